#pragma once
// Fonts and text outlines of the overlays, built on first use and kept. Plain text ("Z",
// marks, music notes) is filled from cached outlines, so any size costs the same; colour
// emoji are drawn as text in the colour-emoji font.

#include <QFont>
#include <QString>
#include <map>
#include <utility>

#include "render/canvas.h"

namespace pets {

enum class TextWeight { regular, bold, heavy };

class GlyphCache {
  public:
    // A font with the descent of its line box, in pixels of its size.
    struct SizedFont {
        QFont font;
        double descent;
    };

    // The outline of `text` in the overlay font at size 1.
    const GlyphRun& run(const QString& text, TextWeight weight);
    // The colour-emoji font at `pixelSize` view points.
    const SizedFont& emoji(int pixelSize);
    // Whether the font the emoji are drawn with has every character of `text` (without the
    // colour emoji font, another font may have some, none may have others).
    bool emojiDrawable(const QString& text);

  private:
    std::map<std::pair<QString, TextWeight>, GlyphRun> runs_;
    std::map<int, SizedFont> emoji_;
    std::map<QString, bool> emojiDrawable_;
};

}  // namespace pets
