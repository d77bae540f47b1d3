// Watches a program start on an X display, from the outside: how long from its start until its
// first top-level window is mapped, and until that window is painted; its peak memory; and, on
// request, what it spends while nobody touches it. Then it closes the window as a user would and
// waits for the program to end.
//
// usage: startup_probe [--idle SECONDS] [--then COMMAND] PROGRAM [ARGS...]
//
// "Painted" is read from the X server's damage reports: after each report the probe reads the
// window's pixels; once no report has come for a quiet spell, the pixels are final, and the
// painted time is the first report after which the window already showed them. So the probe
// costs the program nothing until its window is mapped, and then one read per burst of drawing.
//
// --then runs a shell command once the window is painted (PROBE_WINDOW holds the window's id),
// then waits for the window to settle again. --idle then watches the program for SECONDS: CPU
// time and context switches of all its threads, and the damage reports of its window.
//
// Prints one line of key=value pairs (map_cpu_ms and cpu_ms: the program's CPU time until its
// window was mapped and until it settled); the program's own output goes to standard error.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Both programs under test draw their whole first frame within a few tens of milliseconds of
// the map; a spell this long without a damage report means the window is done.
constexpr auto kQuiet = 750ms;
constexpr auto kStartLimit = 30s;
constexpr auto kExitLimit = 15s;

[[noreturn]] void Exit(const std::string& message) {
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(1);
}

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Windows go away under our feet when the program ends; the event loop notices that on its own.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// What the threads of a process have used so far.
struct Usage {
    long ticks = 0;         // user + system time, in clock ticks
    long long cpuNs = 0;    // time on a CPU
    long voluntary = 0;     // blocked and woken again
    long nonvoluntary = 0;  // preempted
    std::map<std::string, long> wakeupsByThread;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A number of /proc/.../status, by the name that starts its line.
long StatusField(const std::string& status, const std::string& name) {
    const std::string key = "\n" + name + ":";
    const auto at = status.find(key);
    return at == std::string::npos ? 0 : std::atol(status.c_str() + at + key.size());
}

Usage UsageOf(pid_t pid) {
    Usage usage;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const std::string stat = ReadFile(task.path() / "stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos) {
            continue;
        }
        // After the name: state is field 3, utime and stime are fields 14 and 15.
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i >= 14) {
                usage.ticks += std::atol(field.c_str());
            }
        }
        std::istringstream(ReadFile(task.path() / "schedstat")) >> field;
        usage.cpuNs += std::atoll(field.c_str());
        const std::string status = ReadFile(task.path() / "status");
        const long voluntary = StatusField(status, "voluntary_ctxt_switches");
        usage.voluntary += voluntary;
        usage.nonvoluntary += StatusField(status, "nonvoluntary_ctxt_switches");
        std::string name = stat.substr(stat.find('(') + 1, close - stat.find('(') - 1);
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        usage.wakeupsByThread[name + "/" + task.path().filename().string()] = voluntary;
    }
    return usage;
}

class Probe {
public:
    Probe() : display_(XOpenDisplay(nullptr)) {
        if (!display_) {
            Exit("cannot open the display");
        }
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            Exit("the display has no DAMAGE extension");
        }
        XSetErrorHandler(IgnoreXError);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~Probe() { XCloseDisplay(display_); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    void Start(char** argv) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
        start_ = Clock::now();
        const int failed = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            Exit(std::string("cannot start ") + argv[0]);
        }
    }

    // Until the window is mapped and then quiet; returns the map and painted times.
    std::pair<double, double> WaitUntilPainted() {
        const Clock::time_point deadline = start_ + kStartLimit;
        while (window_ == None || Clock::now() - lastReport_ < kQuiet) {
            if (Clock::now() > deadline) {
                Fail("no painted window in time");
            }
            Handle(window_ == None ? deadline : lastReport_ + kQuiet);
        }
        return {Ms(start_, mappedAt_), Ms(start_, PaintedAt())};
    }

    void Run(const std::string& command) {
        setenv("PROBE_WINDOW", std::to_string(window_).c_str(), 1);
        if (std::system(command.c_str()) != 0) {
            Fail("the command failed: " + command);
        }
        lastReport_ = Clock::now();
        while (Clock::now() - lastReport_ < kQuiet) {
            Handle(lastReport_ + kQuiet);
        }
    }

    // Watches the program left alone for the given time.
    std::string Idle(std::chrono::seconds span) {
        const Usage before = UsageOf(pid_);
        const int reportsBefore = reports_;
        const Clock::time_point end = Clock::now() + span;
        while (Clock::now() < end) {
            Handle(end);
        }
        const Usage after = UsageOf(pid_);
        std::ostringstream line;
        line << " idle_s=" << span.count() << " cpu_ticks=" << after.ticks - before.ticks
             << " cpu_us=" << (after.cpuNs - before.cpuNs) / 1000
             << " wakeups=" << after.voluntary - before.voluntary
             << " preempted=" << after.nonvoluntary - before.nonvoluntary
             << " repaints=" << reports_ - reportsBefore << " woken_threads=";
        const char* separator = "";
        for (const auto& [thread, count] : after.wakeupsByThread) {
            const auto earlier = before.wakeupsByThread.find(thread);
            const long woken =
                count - (earlier == before.wakeupsByThread.end() ? 0 : earlier->second);
            if (woken > 0) {
                line << separator << thread << ":" << woken;
                separator = ",";
            }
        }
        return line.str();
    }

    // The CPU time that all threads of the program have used so far, and when the window was
    // mapped.
    double CpuMs() const { return UsageOf(pid_).cpuNs / 1e6; }
    double MappedCpuMs() const { return mappedCpuMs_; }

    long PeakRssKb() const {
        return StatusField(ReadFile("/proc/" + std::to_string(pid_) + "/status"), "VmHWM");
    }

    // As the close button of the title bar does.
    void Close() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
        const Clock::time_point deadline = Clock::now() + kExitLimit;
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                Fail("the program did not end when its window was closed");
            }
            std::this_thread::sleep_for(10ms);
        }
        pid_ = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Exit("the program did not end cleanly");
        }
    }

private:
    // Ends the program under watch too.
    [[noreturn]] void Fail(const std::string& message) {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        Exit(message);
    }

    struct Shot {
        Clock::time_point at;
        std::uint64_t hash;
    };

    // Handles the events that come until the given time, or the first batch of them.
    void Handle(Clock::time_point until) {
        if (!XPending(display_)) {
            XFlush(display_);
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(std::max<long>(0, wait.count())));
        }
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            Dispatch(event, Clock::now());
        }
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            Exit("the program ended by itself");
        }
    }

    void Dispatch(const XEvent& event, Clock::time_point at) {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
            !event.xcreatewindow.override_redirect) {
            // Watched from its creation, so that no drawing is missed.
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && window_ == None && !event.xmap.override_redirect) {
            window_ = event.xmap.window;
            mappedAt_ = at;
            mappedCpuMs_ = CpuMs();
            lastReport_ = at;
            TakeShot(at);
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display_, damage.damage, None, None);
            if (damage.drawable == window_) {
                ++reports_;
                lastReport_ = at;
                TakeShot(at);
            }
        }
    }

    std::optional<std::uint64_t> Hash() {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, window_, &attributes) ||
            attributes.map_state != IsViewable) {
            return std::nullopt;
        }
        XImage* image = XGetImage(display_, window_, 0, 0, attributes.width, attributes.height,
                                  AllPlanes, ZPixmap);
        if (!image) {
            return std::nullopt;
        }
        // FNV-1a over the size and the pixels.
        std::uint64_t hash = 14695981039346656037ull;
        const auto mix = [&hash](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ull; };
        for (const int side : {attributes.width, attributes.height}) {
            for (int shift = 0; shift < 32; shift += 8) {
                mix(static_cast<unsigned char>(side >> shift));
            }
        }
        const int rowBytes = attributes.width * image->bits_per_pixel / 8;
        for (int y = 0; y < attributes.height; ++y) {
            const auto* row =
                reinterpret_cast<const unsigned char*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < rowBytes; ++x) {
                mix(row[x]);
            }
        }
        XDestroyImage(image);
        return hash;
    }

    void TakeShot(Clock::time_point at) {
        if (const auto hash = Hash()) {
            shots_.push_back({at, *hash});
        }
    }

    Clock::time_point PaintedAt() {
        const auto final = Hash();
        if (!final) {
            Fail("the window went away");
        }
        for (const Shot& shot : shots_) {
            if (shot.hash == *final) {
                return shot.at;
            }
        }
        Fail("the window changed without a damage report");
    }

    Display* display_;
    Window root_ = None;
    int damageEvent_ = 0;
    pid_t pid_ = 0;
    Window window_ = None;
    Clock::time_point start_;
    Clock::time_point mappedAt_;
    double mappedCpuMs_ = 0;
    Clock::time_point lastReport_;
    int reports_ = 0;
    std::vector<Shot> shots_;
};

}  // namespace

int main(int argc, char** argv) {
    int idleSeconds = 0;
    std::string then;
    int next = 1;
    for (; next + 1 < argc; next += 2) {
        const std::string option = argv[next];
        if (option == "--idle") {
            idleSeconds = std::atoi(argv[next + 1]);
        } else if (option == "--then") {
            then = argv[next + 1];
        } else {
            break;
        }
    }
    if (next >= argc || argv[next][0] == '-') {
        std::fprintf(stderr,
                     "usage: startup_probe [--idle SECONDS] [--then COMMAND] PROGRAM [ARGS...]\n");
        return 2;
    }

    Probe probe;
    probe.Start(argv + next);
    const auto [mapped, painted] = probe.WaitUntilPainted();
    std::printf("map_ms=%.1f painted_ms=%.1f map_cpu_ms=%.1f cpu_ms=%.1f", mapped, painted,
                probe.MappedCpuMs(), probe.CpuMs());
    if (!then.empty()) {
        probe.Run(then);
    }
    if (idleSeconds > 0) {
        std::printf("%s", probe.Idle(std::chrono::seconds(idleSeconds)).c_str());
    }
    std::printf(" peak_rss_kb=%ld\n", probe.PeakRssKb());
    std::fflush(stdout);
    probe.Close();
    return 0;
}
