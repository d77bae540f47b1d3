# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
JOBS       ?= $(shell nproc)
# One job more than cores for the builds and the Release tree's tests: while a job waits (on the
# disk, on a link, on a program under test that mostly waits for its display) a core has work.
BUSY_JOBS  ?= $(shell echo $$(($(JOBS) + 1)))
CMAKE_GEN  := -G "Unix Makefiles"

.PHONY: run test check build build-bench build-asan build-fuzz fuzz deps bench assets package \
	translations clean

# Warnings are errors in `make test` only, our CI: `make run` and `make package` build with
# whatever newer compiler a user has, which may warn about something new. WERROR=ON or OFF sets it
# for the trees a command builds; left empty, a tree keeps the setting it was last built with, so
# the benchmarks after `make test` need no rebuild. Switching a tree's setting rebuilds it.
WERROR ?=
werror_flag = $(if $(WERROR),-DTUMBIX_WERROR=$(WERROR))
configure_release = cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release $(werror_flag)

deps:
	@scripts/install-deps

build: deps
	$(configure_release)
	cmake --build $(BUILD) -j $(BUSY_JOBS)

# The benchmarks of the Release tree, which its "all" leaves out.
build-bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks

# ASAN_TARGETS names what the sanitizer tree builds; left empty, everything.
build-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTUMBIX_SANITIZE=ON \
		$(werror_flag)
	cmake --build $(ASAN_BUILD) -j $(BUSY_JOBS) $(if $(ASAN_TARGETS),--target $(ASAN_TARGETS))

# The libFuzzer targets (fuzz/), built with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DTUMBIX_FUZZ=ON $(werror_flag)
	cmake --build $(FUZZ_BUILD) -j $(BUSY_JOBS) --target fuzzers

# Builds only the program and its audio module: a user needs no tests, and after `make test`
# these are all that is rebuilt without warnings as errors.
run: WERROR = OFF
run: deps
	$(configure_release)
	cmake --build $(BUILD) -j $(JOBS) --target tumbix
	$(BUILD)/tumbix

# Every test, each kind (its ctest label, tests/CMakeLists.txt) once, in the tree where it finds
# most: the unit suites built with AddressSanitizer and UndefinedBehaviorSanitizer, which catch all
# that the Release build would and more, with the whole games of the real program and their leak
# check; in the Release tree, the build that players get, the fit of every language, the soak, the
# end-to-end scripts, the package and the checks of the committed files; then each fuzz target's
# past findings and a short fuzzing run of each. The tests of a tree run side by side, and a tree
# without tests fails.
CTEST = ctest --output-on-failure --no-tests=error
RELEASE_TESTS = fit|source|package|soak|e2e
ASAN_TESTS = unit|e2e-leaks
# The sanitizer tree and the fuzz targets run as one ctest run (SANITIZED_RUN lists both trees),
# so that the fuzzers take the core that the long end-to-end game leaves idle.
SANITIZED_RUN ?= build-sanitized
test: WERROR = ON
# The sanitizer tree builds only the programs that its tests run.
test: ASAN_TARGETS = tumbix tumbix_tests tumbix_sound_tests tumbix_screen_tests
test: build build-asan build-fuzz
	cd $(BUILD) && $(CTEST) -j $(BUSY_JOBS) -L '^($(RELEASE_TESTS))$$'
	mkdir -p $(SANITIZED_RUN)
	printf 'subdirs("%s" "%s")\n' "$(abspath $(ASAN_BUILD))" "$(abspath $(FUZZ_BUILD))" \
		>$(SANITIZED_RUN)/CTestTestfile.cmake
	cd $(SANITIZED_RUN) && $(CTEST) -j $(JOBS) -L '^($(ASAN_TESTS)|fuzz)$$'

# The inner loop: the unit and fit suites of the Release tree, in under a minute once it is built.
check: build
	cd $(BUILD) && $(CTEST) -j $(JOBS) -L '^(unit|fit)$$'

# Fuzzes each target for FUZZ_SECONDS; failing inputs are kept in $(FUZZ_BUILD)/fuzz/artifacts/.
fuzz: build-fuzz
	status=0; for target in fuzz_wave fuzz_form_reader fuzz_ini_reader fuzz_settings fuzz_saved_game; do \
		fuzz/run-fuzzer $(FUZZ_BUILD)/fuzz/$$target $(FUZZ_SECONDS) || status=1; \
	done; exit $$status

bench: build-bench
	$(BUILD)/bench/tumbix_bench

# The start-up against a bare Qt window of the same shape, and what the game spends while nobody
# touches it: bench/startup.sh and bench/idle.sh, on a private X display and sound server.
.PHONY: bench-startup bench-idle bench-scale bench-huge-settings soak
bench-startup: build-bench
	bench/startup.sh $(BUILD)

# One step of a ball and a whole Expert turn at desktop scales 1, 2 and 3.
bench-scale: build-bench
	bench/scale.sh $(BUILD)

bench-idle: build-bench
	bench/idle.sh $(BUILD)

# Settings files of every size, up to 200 MB: time to the window, memory held, time to exit, and
# the score board with names that fill the largest file the game takes.
bench-huge-settings: build-bench
	bench/huge_settings.sh $(BUILD)

# Ten thousand seeded games played to a full board, with games per second (not in `make test`).
soak: build
	bench/soak.sh $(BUILD)

# The Debian package of the Release build, made by CPack: $(BUILD)/tumbix_<version>_<arch>.deb
package: WERROR = OFF
package: build
	cmake --build $(BUILD) --target package

# Brings every catalogue in translations/ up to date with the texts of the sources (lupdate), and
# the desktop entry's and the metadata's translations in packaging/po/ with those files (xgettext,
# msgmerge); ADD=xx first starts translations/tumbix_xx.ts and packaging/po/xx.po for a new
# language (xx: fr, pt_BR, ...).
translations: deps
	$(configure_release)
	TUMBIX_ADD_LANGUAGE=$(ADD) cmake --build $(BUILD) --target translations

# Regenerates the committed pictures and sounds (they are deterministic: the same bytes each time).
assets: build
	$(BUILD)/tools/make_assets assets

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(SANITIZED_RUN)
