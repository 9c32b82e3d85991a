#pragma once

class QWidget;

namespace ordavo {

/// Tells the window manager which title-bar buttons and actions `window` has, from its window flags: the buttons
/// those flags name, both as functions and as decorations, so that a manager that follows them draws no button the
/// window does not have; and, unless `movable`, no moving. Some managers, openbox among them, draw every button all
/// the same: a work form then ignores a close and undoes a minimise that it does not offer. Only X11's window managers
/// read such hints; elsewhere this does nothing. The window must have its native window, and be told again whenever
/// that is made anew.
void describeTitleBar(QWidget& window, bool movable);

} // namespace ordavo
