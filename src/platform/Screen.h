#pragma once

class QWidget;

namespace platform {

// Moves the window, frame included, to the middle of the screen's free area.
void CentreOnScreen(QWidget& window);

}  // namespace platform
