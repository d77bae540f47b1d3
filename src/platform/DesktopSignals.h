#pragma once

#include <memory>

class QWidget;

namespace platform {

// Ends the program the way the desktop asks it to: SIGTERM (logout, kill), SIGINT (Ctrl+C) and
// SIGHUP (the terminal went away) close the main window exactly as Exit does, so that everything
// the window saves on its way out is saved. Modal dialogs and menus that stand open are closed
// first, the way their own close button would close them.
//
// The handler only writes to a pipe; the closing happens in the event loop of the user-interface
// thread, after a turn that is running has ended. Once the main window has begun to close, by a
// signal or otherwise, later signals change nothing: what the window does on its way out is never
// cut off. A signal that the program's starter set to be ignored (nohup, a background job) stays
// ignored. The previous dispositions come back when the object goes, unless IgnoreUntilExit was
// called. One object at a time. Where there are no POSIX signals it does nothing.
class DesktopSignals {
public:
    explicit DesktopSignals(QWidget& mainWindow);
    ~DesktopSignals();

    // For the program's last steps, after its event loop: from now until the process ends the
    // three signals are ignored, and the previous dispositions never come back.
    void IgnoreUntilExit();
    DesktopSignals(const DesktopSignals&) = delete;
    DesktopSignals& operator=(const DesktopSignals&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> FWatch;
};

}  // namespace platform
