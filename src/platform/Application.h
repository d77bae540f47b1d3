#pragma once

#include <QApplication>

// The application object. An exception of ours (or any std::exception) that escapes an event
// handler ends that handler only: its message is shown in an error box and the event loop goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    // The program reads no command line: Qt sees only the program's name.
    TApplication();

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of an error that ended a handler.
    static void ShowException(const QString& message);
};
