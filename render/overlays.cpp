/*
 * Draws the small symbols that float or hop around the head, each computed afresh from the clock,
 * so nothing has to be stored between frames. Hearts and notes run on a phase from 0 to 1 that
 * sets position and opacity together; the opacity is a half sine, zero at both ends, which hides
 * the jump from the top back to the start. The marks and the icon hop on the absolute value of a
 * sine, so they only rise from their resting place.
 */
#include "render/overlays.h"

#include <cmath>
#include <numbers>

#include "render/color.h"
#include "render/shapes.h"

namespace pets::Painter {

namespace {

constexpr double kPi = std::numbers::pi;

// The music notes: an eighth note for the even-numbered ones, beamed eighths for the others.
const QString kEighthNote = QStringLiteral(u"\u266A");
const QString kSecondNote = QStringLiteral(u"\u266B");

// Rounding down rather than toward zero keeps the result from 0 up to 1 for a negative clock too:
// −0.25 gives 0.75.
double fract(double v) {
    return v - std::floor(v);
}

}  // namespace

void zzz(Canvas& g, ArtStore& store, double t, Vec2 origin) {
    const GlyphRun& z = store.glyphs().run(QStringLiteral("Z"), TextWeight::heavy);
    for (const SleepLetter& letter : sleepLetters(t, origin))
        g.fillText({letter.at.x, letter.at.y}, z, letter.size,
                   rgba(0.35, 0.45, 0.75, letter.alpha));
}

void hearts(Canvas& g, const Char& c, double t, double x, double top, double a) {
    const double h = c.heightPt;
    const double tt = 0.55 * t;
    const QColor color = rgb(c.heart);
    for (int i = 0; i < 5; ++i) {
        const double ph = fract(i / 5.0 + tt);
        const double hx = x + 0.22 * h * std::sin(2.1 * i + 5 * ph) + (i - 2) * 6;
        const double hy = top - 6 + 0.42 * h * ph;
        // The size swells from 6 to 13 at a phase of about 0.42 and is back at 6 from 0.83 on; the
        // cap at 1 keeps the sine from going negative and the heart from shrinking below 6.
        const double size = 6 + 7 * std::sin(std::min(1.2 * ph, 1.0) * kPi);
        g.save();
        g.setAlpha(std::sin(ph * kPi) * a);
        g.fillPath(heartPath(hx, hy, size), color);
        g.restore();
    }
}

void notes(Canvas& g, ArtStore& store, const Char& c, double t, double x, double top) {
    const double h = c.heightPt;
    const double tt = 0.5 * t;
    // Both references are held through the loop, so the first run must stay valid while the second
    // is fetched.
    const GlyphRun& eighth = store.glyphs().run(kEighthNote, TextWeight::bold);
    const GlyphRun& second = store.glyphs().run(kSecondNote, TextWeight::bold);
    for (int i = 0; i < 3; ++i) {
        const double ph = fract(i / 3.0 + tt);
        const double nx = x + (i - 1) * 0.2 * h + 8 * std::sin(6 * ph + i);
        const double ny = top - 4 + 0.4 * h * ph;
        g.fillText({nx, ny}, i % 2 == 0 ? eighth : second, 22,
                   withAlpha(rgb(c.heart), std::sin(ph * kPi)));
    }
}

void mark(Canvas& g, ArtStore& store, const QString& text, const QColor& color, double t, double x,
          double top, double a) {
    // The hop scales with the opacity, so a fading mark also settles down to `top`.
    const double bounce = std::abs(std::sin(9 * t)) * 5 * a;
    g.fillText({x - 8, top + bounce}, store.glyphs().run(text, TextWeight::heavy), 36,
               withAlpha(color, a));
}

void icon(Canvas& g, ArtStore& store, const std::string& text, double t, double x, double top) {
    // Without a font that has the picture (the colour emoji font is only recommended) the pet
    // goes without it rather than show a box.
    const QString picture = QString::fromStdString(text);
    if (!store.glyphs().emojiDrawable(picture)) return;
    const double bounce = std::abs(std::sin(8 * t)) * 4;
    const GlyphCache::SizedFont& font = store.glyphs().emoji(30);
    // The shift of 15 is half the size of 30 asked for above, which centres the picture roughly on
    // x.
    g.drawText({x - 15, top + bounce}, picture, font.font, font.descent, Qt::black);
}

}  // namespace pets::Painter
