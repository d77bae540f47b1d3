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
// thread, after a turn that is running has ended. A signal that the program's starter set to be
// ignored (nohup, a background job) stays ignored. The previous dispositions come back when the
// object goes. One object at a time. Where there are no POSIX signals it does nothing.
class DesktopSignals {
public:
    explicit DesktopSignals(QWidget& mainWindow);
    ~DesktopSignals();
    DesktopSignals(const DesktopSignals&) = delete;
    DesktopSignals& operator=(const DesktopSignals&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> FWatch;
};

}  // namespace platform
