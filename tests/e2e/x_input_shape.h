#pragma once
// Reads a window's X input region, to see whether clicks pass through it.

#include <QString>

namespace pets::e2e {

// True when the window on `display` (":N") has an empty input region (clicks fall through).
bool inputRegionEmpty(const QString& display, const QString& window);

}  // namespace pets::e2e
