#pragma once
// What the frame gate lets a viewer see: `count` consecutive 60 Hz ticks of a moment of the
// pet, one column a tick, in three rows: the frame of that tick, the frame the gate shows then
// (the last it let through), and their difference four times brighter; each cut to `area`
// (frame points, y down) and shown `zoom` times its size in points. A column whose tick drew a
// frame is marked under it.

#include <QImage>
#include <QRectF>

#include "character/char.h"
#include "render/art_store.h"
#include "tools/petpreview/shot.h"

namespace pets::preview {

QImage gateSheet(const Char& c, ArtStore& store, const Shot& shot, int count, double ratio,
                 const QRectF& area, double zoom);

}  // namespace pets::preview
