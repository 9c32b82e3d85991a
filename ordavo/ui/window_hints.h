#pragma once

class QWidget;

namespace ordavo {

/// Asks the window manager not to let the user move `window`, by leaving moving out of the functions that its hints
/// allow, beside the title-bar buttons that they already name. Only X11's window managers read such hints; elsewhere
/// this does nothing. The window must have its native window, and be asked again whenever that is made anew.
void forbidMoving(QWidget& window);

} // namespace ordavo
