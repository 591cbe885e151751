#pragma once
// The contact sheet of a character: every pose of its menu and the poses it plays on its
// own or on request, each at a few instants, then the views, walking, typing, falling
// asleep and a drag, in a grid of captioned cells.

#include <QImage>
#include <vector>

#include "character/char.h"
#include "render/art_store.h"
#include "tools/petpreview/shot.h"

namespace pets::preview {

// The sheet's moments, in reading order.
std::vector<Shot> sheetShots(const Char& c);

// Renders `shots` of character `c` into a sheet of `columns` cells a row: each cell is the
// pet window rendered at `ratio` device pixels per point (at least 1), shown `scale` times
// its size in points.
QImage contactSheet(const Char& c, ArtStore& store, const std::vector<Shot>& shots, double ratio,
                    double scale, int columns = 8);

}  // namespace pets::preview
