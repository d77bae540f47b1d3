#!/usr/bin/env bash
# Usage: test_install_deps.sh
# Runs scripts/install-deps against stand-ins for id, sudo, dpkg-query, apt-get and sleep on a PATH
# of their own, and checks what each kind of user meets: root, a user with sudo, a user without it,
# an apt lock held by another run, and another apt failure. The stand-ins record what they were
# asked; the sleep stand-in only records, so the waits cost nothing.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
install_deps=$(cd "$here/../.." && pwd)/scripts/install-deps

work=$(mktemp -d "${TMPDIR:-/tmp}/tumbix-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL [$case_name]: $*" >&2
  failures=$((failures + 1))
}

# The real tools that the script and the stand-ins use; nothing else of the system's PATH, so that
# a real sudo or apt-get can never be reached.
tools="$work/tools"
mkdir "$tools"
for tool in bash env grep tee mktemp rm mv cat true; do
  ln -s "$(type -P "$tool")" "$tools/$tool"
done

# Writes the stand-ins of a case into $fakes (and sudo into $state/sudo-bin), each reading and
# recording the case's state in $state.
write_fakes() {
  # Under sudo (FAKE_SUDO set) the user is root.
  cat >"$fakes/id" <<END_OF_FAKE
#!/usr/bin/env bash
case \$1 in
  -u) if [ -n "\${FAKE_SUDO:-}" ]; then echo 0; else cat "$state/uid"; fi ;;
  -nG) cat "$state/groups" ;;
  *) exit 1 ;;
esac
END_OF_FAKE

  # Installed: every package but those listed in "absent"; apt-get install takes them off.
  cat >"$fakes/dpkg-query" <<END_OF_FAKE
#!/usr/bin/env bash
status=0
for arg in "\$@"; do
  case \$arg in -*) continue ;; esac
  if grep -qxF "\$arg" "$state/absent"; then
    echo "dpkg-query: no packages found matching \$arg" >&2
    status=1
  else
    echo "installed \$arg"
  fi
done
exit \$status
END_OF_FAKE

  # Like sudo with env_reset: the command gets a clean environment but for what its own command
  # line sets. "sudo_allowed" lets the user in without a password, "sudo_password" with one (taken
  # as typed), so that -n refuses.
  cat >"$state/sudo-bin/sudo" <<END_OF_FAKE
#!/usr/bin/env bash
if [ "\$1" = -n ]; then
  shift
  [ -f "$state/sudo_allowed" ] || { echo "sudo: a password is required" >&2; exit 1; }
fi
[ -f "$state/sudo_allowed" ] || [ -f "$state/sudo_password" ] ||
  { echo "sudo: you are not in the sudoers file" >&2; exit 1; }
echo "sudo \$*" >>"$state/log"
exec env -i PATH="\$PATH" FAKE_SUDO=1 "\$@"
END_OF_FAKE

  # Fails with apt's own messages while "lock_held_for" counts down from a number (or for ever),
  # and with another error while "apt_broken" exists.
  cat >"$fakes/apt-get" <<END_OF_FAKE
#!/usr/bin/env bash
held=\$(cat "$state/lock_held_for")
if [ "\$held" = forever ] || [ "\$held" -gt 0 ]; then
  [ "\$held" = forever ] || echo \$((held - 1)) >"$state/lock_held_for"
  echo "apt-get \$* (refused: lock)" >>"$state/log"
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  exit 100
fi
if [ -f "$state/apt_broken" ]; then
  echo "apt-get \$* (refused: broken)" >>"$state/log"
  echo "E: Unable to correct problems, you have held broken packages." >&2
  exit 100
fi
echo "apt-get \$* as uid \$(id -u) with DEBIAN_FRONTEND=\${DEBIAN_FRONTEND-unset}" >>"$state/log"
if [ "\$1" = install ]; then
  for arg in "\$@"; do
    grep -vxF -- "\$arg" "$state/absent" >"$state/absent.new" || true
    mv "$state/absent.new" "$state/absent"
  done
fi
END_OF_FAKE

  cat >"$fakes/sleep" <<END_OF_FAKE
#!/usr/bin/env bash
echo "\$1" >>"$state/sleeps"
END_OF_FAKE

  chmod +x "$fakes/id" "$fakes/dpkg-query" "$fakes/apt-get" "$fakes/sleep" "$state/sudo-bin/sudo"
}

# new_case NAME: a fresh machine state and its stand-ins. By default the user is root, every
# package is installed, sudo is not on the PATH and no lock is held.
new_case() {
  case_name=$1
  state="$work/$case_name"
  fakes="$state/bin"
  mkdir -p "$fakes" "$state/sudo-bin"
  echo 0 >"$state/uid"
  echo users >"$state/groups"
  echo 0 >"$state/lock_held_for"
  : >"$state/absent"
  : >"$state/log"
  : >"$state/sleeps"
  sudo_on_path=false
  write_fakes
}

# run_install_deps [VAR=VALUE...]: runs the script as the state says, in an environment holding
# only PATH and the given variables; its output and status go to the case.
run_install_deps() {
  local path="$fakes:$tools"
  if $sudo_on_path; then
    path="$state/sudo-bin:$path"
  fi
  status=0
  env -i PATH="$path" "$@" "$tools/bash" "$install_deps" >"$state/out" 2>&1 || status=$?
}

shown() { printf '\n%s' "$(cat "$1")"; }
expect_status() {
  if [ "$1" = nonzero ]; then
    [ "$status" -ne 0 ] || fail "exited 0, expected a failure; output:$(shown "$state/out")"
  elif [ "$status" -ne "$1" ]; then
    fail "exited $status, expected $1; output:$(shown "$state/out")"
  fi
}
expect_output() {
  grep -qF -- "$1" "$state/out" || fail "no '$1' in the output:$(shown "$state/out")"
}
expect_log() {
  grep -qF -- "$1" "$state/log" || fail "no '$1' in the calls:$(shown "$state/log")"
}
expect_no_apt_get() {
  if grep -q 'apt-get' "$state/log"; then
    fail "apt-get was run:$(shown "$state/log")"
  fi
}
expect_installed() {
  [ ! -s "$state/absent" ] || fail "still missing: $(tr '\n' ' ' <"$state/absent")"
}

new_case all-present
run_install_deps
expect_status 0
[ ! -s "$state/out" ] || fail "output although nothing is missing:$(shown "$state/out")"
expect_no_apt_get

new_case root
printf '%s\n' cmake lintian >"$state/absent"
run_install_deps
expect_status 0
expect_log "apt-get update -q as uid 0 with DEBIAN_FRONTEND=noninteractive"
expect_log "apt-get install -y -q --no-install-recommends cmake lintian as uid 0"
if grep -q '^sudo' "$state/log"; then
  fail "root went through sudo"
fi
expect_installed
# Once installed, the next run has nothing to do.
: >"$state/log"
run_install_deps
expect_status 0
expect_no_apt_get

# A user whom sudo lets in without a password, and one whose group lets them in with theirs. sudo's
# reset environment must still hand apt-get the front end: the caller's own if it has one.
for user in "passwordless:sudo_allowed:users:" "sudo-group:sudo_password:users sudo:readline"; do
  IFS=: read -r label permission groups frontend <<<"$user"
  new_case "user-$label"
  echo 1000 >"$state/uid"
  echo "$groups" >"$state/groups"
  touch "$state/$permission"
  sudo_on_path=true
  echo weston >"$state/absent"
  if [ -n "$frontend" ]; then
    run_install_deps "DEBIAN_FRONTEND=$frontend"
  else
    run_install_deps
  fi
  expect_status 0
  expected_frontend=${frontend:-noninteractive}
  expect_log "sudo DEBIAN_FRONTEND=$expected_frontend LC_ALL=C.UTF-8 apt-get install"
  expect_log "apt-get install -y -q --no-install-recommends weston as uid 0 with DEBIAN_FRONTEND=$expected_frontend"
  expect_installed
done

# A user who may not use sudo, whether it is there or not: told what is missing and how to get it,
# and nothing is run.
for sudo_there in true false; do
  new_case "user-without-sudo-on-path-$sudo_there"
  echo 1000 >"$state/uid"
  sudo_on_path=$sudo_there
  printf '%s\n' g++ weston >"$state/absent"
  run_install_deps
  expect_status nonzero
  expect_output "these Debian packages are missing: g++ weston"
  expect_output "su -c 'apt-get update && apt-get install --no-install-recommends g++ weston'"
  expect_no_apt_get
  [ "$(grep -c . "$state/absent")" -eq 2 ] || fail "packages were installed"
done

new_case lock-freed
echo xvfb >"$state/absent"
echo 3 >"$state/lock_held_for"
run_install_deps
expect_status 0
expect_output "another package manager holds the lock; waiting for it to finish (at most 600 s)"
[ "$(grep -c 'waiting for it' "$state/out")" -eq 1 ] || fail "the wait was announced more than once"
[ "$(tr '\n' ' ' <"$state/sleeps")" = "5 5 5 " ] || fail "waits: $(tr '\n' ' ' <"$state/sleeps")"
expect_log "apt-get update -q as uid 0"
expect_installed

new_case lock-never-freed
echo xvfb >"$state/absent"
echo forever >"$state/lock_held_for"
run_install_deps TUMBIX_APT_LOCK_WAIT=20
expect_status 100
expect_output "another package manager still holds the lock after 20 s"
waited=0
while read -r seconds; do waited=$((waited + seconds)); done <"$state/sleeps"
[ "$waited" -eq 20 ] || fail "waited $waited s in all, not 20"
if grep -q 'install' "$state/log"; then
  fail "install was tried after the update had failed"
fi

# Any other apt failure ends the script at once, with apt's status.
new_case apt-fails
echo xvfb >"$state/absent"
touch "$state/apt_broken"
run_install_deps
expect_status 100
expect_output "E: Unable to correct problems"
[ ! -s "$state/sleeps" ] || fail "waited after an error that is not a lock"
[ "$(grep -c 'apt-get' "$state/log")" -eq 1 ] || fail "apt-get was run again after its error"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install-deps test passed"
