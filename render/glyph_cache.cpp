/*
 * Turns plain text into fillable outlines and looks up emoji fonts, trying a map first and storing
 * what it had to build. Outlines are keyed by text and weight, emoji fonts by pixel size. Nothing
 * is erased from the maps, so returned references last as long as the cache.
 */
#include "render/glyph_cache.h"

#include <QFontMetricsF>
#include <QTransform>

namespace pets {

namespace {

// Outlines are built at this pixel size and scaled down to size 1.
constexpr int kReferenceSize = 100;

QFont::Weight qtWeight(TextWeight weight) {
    switch (weight) {
        case TextWeight::bold:
            return QFont::Bold;
        case TextWeight::heavy:
            return QFont::ExtraBold;
        case TextWeight::regular:
            break;
    }
    return QFont::Normal;
}

}  // namespace

const GlyphRun& GlyphCache::run(const QString& text, TextWeight weight) {
    const auto key = std::make_pair(text, weight);
    if (auto it = runs_.find(key); it != runs_.end()) return it->second;

    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(kReferenceSize);
    font.setWeight(qtWeight(weight));
    // Hinting would fit the shapes to the pixel grid of the reference size, distorting them at
    // other scales.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath outline;
    outline.addText(0, 0, font, text);
    const double unit = 1.0 / kReferenceSize;
    // Outline and descent shrink by the same factor: a descent of 25 pixels at size 100 becomes
    // 0.25.
    GlyphRun run{QTransform::fromScale(unit, unit).map(outline),
                 QFontMetricsF(font).descent() * unit};
    return runs_.emplace(key, std::move(run)).first->second;
}

const GlyphCache::SizedFont& GlyphCache::emoji(int pixelSize) {
    if (auto it = emoji_.find(pixelSize); it != emoji_.end()) return it->second;
    QFont font;
    font.setFamilies({QStringLiteral("Noto Color Emoji")});
    font.setPixelSize(pixelSize);
    const double descent = QFontMetricsF(font).descent();
    return emoji_.emplace(pixelSize, SizedFont{font, descent}).first->second;
}

bool GlyphCache::emojiDrawable(const QString& text) {
    if (auto it = emojiDrawable_.find(text); it != emojiDrawable_.end()) return it->second;
    // The answer is kept per text alone, so size 30 stands for every size.
    const QFontMetricsF metrics(emoji(30).font);
    bool drawable = true;
    for (const char32_t code : text.toUcs4()) {
        // Variation selectors and joiners shape a picture and have no glyph of their own.
        if (code == 0xfe0f || code == 0xfe0e || code == 0x200d) continue;
        // One missing character makes the whole text false; empty text stays true.
        drawable = drawable && metrics.inFontUcs4(code);
    }
    return emojiDrawable_.emplace(text, drawable).first->second;
}

}  // namespace pets
