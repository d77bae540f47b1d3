#pragma once

#include <functional>

class QWidget;

namespace platform {

// Moves the window, frame included, to the middle of the screen's free area.
void CentreOnScreen(QWidget& window);

// Shows the window again if it was minimised, puts it in front and asks for the focus, and does
// the same for the modal dialog it is showing, if any. Whether the focus moves is the desktop's
// choice (rules against stealing the focus); a Wayland desktop may only mark the window.
void BringToFront(QWidget& window);

// Runs `changed` whenever the device pixel ratio of the widget may have changed: its window went
// to another screen (Qt 6.4 tells a window's widgets with QEvent::ScreenChangeInternal, before
// they are painted there), or the scale of its screen changed (the screen's dots per inch or
// geometry; then `changed` runs from the event loop, once Qt has taken in the change). The watch
// belongs to the widget.
void WatchScale(QWidget& widget, std::function<void()> changed);

}  // namespace platform
