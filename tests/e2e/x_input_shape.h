#pragma once
// Reads the X server's input state: where clicks reach a window, who holds the keyboard.

#include <QPoint>
#include <QString>

namespace pets::e2e {

// True when clicks at `at` (pixels from the top-left of `window` on `display`, ":N") reach the
// window: the point is inside its input region.
bool takesClicksAt(const QString& display, const QString& window, QPoint at);

// True when some client holds the keyboard grab on `display`, as an open menu does: keys sent
// now reach the menu. A menu is visible a moment before it takes the grab.
bool keyboardIsGrabbed(const QString& display);

}  // namespace pets::e2e
