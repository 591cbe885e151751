// The fonts the package lets a system draw the pets' Chinese with (either of two) each have
// every Chinese character the program shows: all those in its sources' texts. And without a
// font that has an emoji, the pet goes without the picture rather than draw a box.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QString>
#include <set>

#include "render/glyph_cache.h"

namespace pets {
namespace {

bool chinese(char32_t code) {
    return (code >= 0x3000 && code <= 0x303f) || (code >= 0x4e00 && code <= 0x9fff) ||
           (code >= 0xff00 && code <= 0xffef);
}

// Every Chinese character of the program's sources (the texts it shows are all there).
std::set<char32_t> chineseOfTheSources() {
    std::set<char32_t> codes;
    for (const char* folder : {"app", "character", "link", "pet", "render", "launcher"}) {
        QDirIterator files(QString(PETS_SOURCE_DIR) + "/" + folder, {"*.cpp", "*.h", "*.in"},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            for (const char32_t code : QString::fromUtf8(file.readAll()).toUcs4())
                if (chinese(code)) codes.insert(code);
        }
    }
    return codes;
}

TEST(TextFonts, EachChineseFontThePackageAcceptsHasEveryCharacterShown) {
    const std::set<char32_t> shown = chineseOfTheSources();
    ASSERT_GT(shown.size(), 100u) << "the sources' texts were not found";
    for (const char* family : {"Noto Sans CJK SC", "WenQuanYi Micro Hei"}) {
        SCOPED_TRACE(family);
        const QFont font(family);
        ASSERT_EQ(QFontInfo(font).family(), family) << "not installed (scripts/install-deps.sh)";
        const QRawFont raw = QRawFont::fromFont(font);
        QString missing;
        for (const char32_t code : shown)
            if (!raw.supportsCharacter(code)) missing += QString::fromUcs4(&code, 1);
        EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
    }
}

TEST(TextFonts, AnEmojiIsDrawnOnlyWhereAFontHasIt) {
    GlyphCache glyphs;
    EXPECT_TRUE(glyphs.emojiDrawable("☕"));
    EXPECT_FALSE(glyphs.emojiDrawable(QString::fromUcs4(U"\U000F0000", 1)))  // private use
        << "a picture no font has counts as drawable";
}

}  // namespace
}  // namespace pets
