#pragma once
// The overlays that rise or bounce around the head: sleep letters, hearts, music notes, the
// "!" and "?" marks and an emoji icon. Each is a pure function of the clock `t` (seconds)
// and its arguments; positions are view points with y up. Text is placed by the
// bottom-left corner of its line box.

#include <QColor>
#include <QString>
#include <string>

#include "character/char.h"
#include "render/art_store.h"
#include "render/canvas.h"

namespace pets::Painter {

// Three "Z" drifting up and to the right of `origin`, growing and fading, a third of a cycle
// apart (sleepLetters(), render/placement.h).
void zzz(Canvas& g, ArtStore& store, double t, Vec2 origin);
// Five hearts rising from `top` about `x`, at opacity factor `a` (0 … 1).
void hearts(Canvas& g, const Char& c, double t, double x, double top, double a);
// Three music notes rising from `top` about `x`, at full strength.
void notes(Canvas& g, ArtStore& store, const Char& c, double t, double x, double top);
// `text` bouncing above (x − 8, top), coloured `color` at opacity `a`.
void mark(Canvas& g, ArtStore& store, const QString& text, const QColor& color, double t, double x,
          double top, double a);
// The emoji `text` bouncing above (x − 15, top), always opaque.
void icon(Canvas& g, ArtStore& store, const std::string& text, double t, double x, double top);

}  // namespace pets::Painter
