#pragma once

#include <QApplication>
#include <functional>
#include <utility>

// The application object. An exception of ours (or any std::exception) that escapes an event
// handler ends that handler only: its message is shown in an error box and the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    // Qt sees only the program's name.
    TApplication();
    // Qt takes its own standard options (-platform, -display, ...) from the command line. Both
    // must outlive the object.
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of an error that ended a handler.
    static void ShowException(const QString& message);

    // Runs an event handler of the program: an exception escaping it ends it there and is shown
    // in the error box. It never unwinds through Qt's own event code, which frees nothing on the
    // way (a mouse event's copy leaks, a menu may keep its state).
    static void HandleExceptions(const std::function<void()>& handler);
};

namespace platform {

// The handler as a slot that runs it through TApplication::HandleExceptions. The slot takes
// exactly the arguments the handler takes, so that connect() hands it only those.
template <class Handler>
auto Guarded(Handler handler) {
    return [handler = std::move(handler)](auto&&... args) -> decltype(handler(args...)) {
        TApplication::HandleExceptions([&] { handler(args...); });
    };
}

}  // namespace platform
