#pragma once
// Reads a window's X input region, to see where clicks reach it.

#include <QPoint>
#include <QString>

namespace pets::e2e {

// True when clicks at `at` (pixels from the top-left of `window` on `display`, ":N") reach the
// window: the point is inside its input region.
bool takesClicksAt(const QString& display, const QString& window, QPoint at);

}  // namespace pets::e2e
