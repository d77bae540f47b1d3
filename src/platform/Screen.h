#pragma once

class QWidget;

namespace platform {

// Moves the window, frame included, to the middle of the screen's free area.
void CentreOnScreen(QWidget& window);

// Shows the window again if it was minimised, puts it in front and asks for the focus, and does
// the same for the modal dialog it is showing, if any. Whether the focus moves is the desktop's
// choice (rules against stealing the focus); a Wayland desktop may only mark the window.
void BringToFront(QWidget& window);

}  // namespace platform
