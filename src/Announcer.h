#pragma once

// Speech for a screen reader without an announcement call of the accessibility bridge (Qt 6.4 has
// none). A text is told as a notification that is shown inside a status bar: Orca speaks a shown
// notification at once, without the word "notification" when it lies in a status bar, and without
// moving the focus. Neither object is a widget: nothing is drawn and no window opens.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

class TAnnouncer {
public:
    // The notifications belong to the window.
    explicit TAnnouncer(QWidget* window) : FWindow(window) {}
    ~TAnnouncer();
    TAnnouncer(const TAnnouncer&) = delete;
    TAnnouncer& operator=(const TAnnouncer&) = delete;

    // Whether anyone listens: assistive technology on the accessibility bus, or a test's hook.
    // Nothing of the narration is worth building otherwise.
    static bool Listening() { return Hook() || QAccessible::isActive(); }

    // The seam for tests: while a hook is set, it hears every announcement instead of the
    // accessibility bus. The program never sets it.
    using THook = std::function<void(const QString&)>;
    static void SetHook(THook hook) { Hook() = std::move(hook); }

    // Tells the text, if anyone listens; an empty text says nothing.
    void Announce(const QString& text);

    // The text of the last announcement.
    const QString& Text() const { return FText; }

private:
    static THook& Hook() {
        static THook hook;
        return hook;
    }

    QPointer<QWidget> FWindow;
    QString FText;
    QAccessible::Id FStatus = 0;  // the status bar, registered at the first announcement
    QAccessible::Id FNotice = 0;  // the notification inside it
};
