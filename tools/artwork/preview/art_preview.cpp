// Renders review sheets of a character's artwork: the still images at on-screen size over a
// light and a dark background, and the front and side views drawn by the renderer's own body
// painter in chosen states (the flapping bands at the top and bottom of their swing at the
// gains the pet plays, pupils moved, lids, happy eyes, a lifted paw), so a sheet shows what
// the pet will show.
//
// Usage: art_preview <nuonuo|duoduo> <resource-dir> <out-dir>
// Reads <resource-dir>/art/; writes <out-dir>/<id>_still.png and <out-dir>/<id>_states.png.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "character/builtin_chars.h"
#include "pet/pet.h"
#include "pet/random.h"
#include "render/art_store.h"
#include "render/canvas.h"
#include "render/sprite.h"

namespace {

using pets::Char;

constexpr double kRatio = 2;    // device pixels per point on the sheets
constexpr double kMargin = 16;  // points of room around a drawn view for the swinging bands

// One state of the body to show.
struct State {
    QString label;
    double swing = 0;  // 1: the view's first band at the top of its swing, -1: at the bottom
    double gain = 0;   // flap gain; 0 holds every band at rest
    double gazeX = 0;  // -1..1, right positive
    double gazeY = 0;  // -1..1, up positive
    double lid = 0;    // 0 open .. 1 closed
    bool happy = false;
    double blush = 0;
    bool pawUp = false;  // typing, the first front leg raised
};

// The pet time at which the first band of `flaps` is at the top (swing 1) or bottom (-1) of
// its swing; 0 when there is no band.
double swingTime(const std::vector<pets::Flap>& flaps, double swing) {
    if (flaps.empty() || swing == 0) return 0;
    const pets::Flap& f = flaps.front();
    const double period = 2 * std::numbers::pi / f.speed;
    const double t = (std::copysign(std::numbers::pi / 2, swing) - f.phase) / f.speed;
    return t - period * std::floor(t / period);
}

// One view in state `s`, drawn by the body painter at kRatio device pixels a point.
QImage drawView(pets::ArtStore& store, const Char& c, bool front, const State& s) {
    const QImage* img = store.art(front ? c.front : c.side);
    const QImage* frontImg = store.art(c.front);
    const double k = c.heightPt / frontImg->height() * (front ? 1 : c.sideRel);
    const double w = img->width() * k + 2 * kMargin;
    const double h = img->height() * k + 2 * kMargin;

    pets::Pet pet(c, std::make_shared<pets::StdRandom>(1));
    pets::attachArtwork(pet, store);
    pet.t = swingTime(front ? c.frontFlaps : c.sideFlaps, s.swing);
    pet.gazeX = s.gazeX;
    pet.gazeY = s.gazeY;
    if (s.pawUp) {
        pet.typingA = 1;
        pet.pawPress = {0, 1};
    }
    pets::Motion m;
    m.gain = s.gain;
    m.lid = s.lid;
    m.happy = s.happy;
    m.blush = s.blush;

    QImage out(static_cast<int>(std::ceil(w * kRatio)), static_cast<int>(std::ceil(h * kRatio)),
               QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(kRatio);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    pets::Canvas g(painter, h);
    const double anchor = front ? c.frontAnchor : c.sideAnchor;
    const pets::Painter::BodyView view{front ? c.front : c.side, front, 1, false, 1};
    pets::Painter::sprite(g, store, view, c, m, pet, kMargin + anchor * img->width() * k, kMargin);
    return out;
}

// One picture of a sheet: a label, the image and its size on the sheet in pixels.
struct Cell {
    QString label;
    QImage image;
    QSizeF size;
};

Cell imageCell(const QString& label, const QImage& image, double scale) {
    return {label, image, QSizeF(image.width() * scale, image.height() * scale)};
}

Cell viewCell(const QString& label, const QImage& image) {
    return {label, image, QSizeF(image.width(), image.height())};
}

// Lays the cells out in rows, once over a light and once over a dark background.
QImage sheet(const std::vector<Cell>& cells, int columns) {
    double w = 0, h = 0;
    for (const Cell& c : cells) {
        w = std::max(w, c.size.width());
        h = std::max(h, c.size.height());
    }
    const int cw = int(std::ceil(w)) + 24, ch = int(std::ceil(h)) + 40;
    const int rows = int((cells.size() + columns - 1) / columns);
    QImage out(cw * columns, ch * rows * 2, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font;
    font.setPixelSize(15);
    p.setFont(font);
    for (int shade = 0; shade < 2; ++shade) {
        const QColor bg = shade == 0 ? QColor(239, 234, 224) : QColor(35, 37, 44);
        p.fillRect(0, shade * ch * rows, out.width(), ch * rows, bg);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell& c = cells[i];
            const int x = int(i % std::size_t(columns)) * cw;
            const int y = (shade * rows + int(i / std::size_t(columns))) * ch;
            // Standing on a common ground line, centred in the cell.
            p.drawImage(
                QRectF(QPointF(x + (cw - c.size.width()) / 2, y + 8 + h - c.size.height()), c.size),
                c.image);
            p.setPen(shade == 0 ? QColor(80, 70, 60) : QColor(210, 205, 200));
            p.drawText(QRect(x, y + ch - 30, cw, 26), Qt::AlignCenter, c.label);
        }
    }
    return out;
}

QImage statesSheet(pets::ArtStore& store, const Char& c) {
    const std::vector<State> frontStates = {
        {.label = "rest"},
        {.label = "flap up", .swing = 1, .gain = 1},
        {.label = "flap down", .swing = -1, .gain = 1},
        {.label = "flutter up ×4.5", .swing = 1, .gain = 4.5},
        {.label = "flutter down ×4.5", .swing = -1, .gain = 4.5},
        {.label = "look up-right", .gazeX = 1, .gazeY = 1},
        {.label = "look down-left", .gazeX = -1, .gazeY = -1},
        {.label = "lids half", .lid = 0.5},
        {.label = "lids closed", .lid = 1},
        {.label = "happy + blush", .happy = true, .blush = 1},
        {.label = "paw raised", .pawUp = true},
    };
    std::vector<Cell> cells;
    for (const State& s : frontStates)
        cells.push_back(viewCell(s.label, drawView(store, c, true, s)));
    const QImage frontSheet = sheet(cells, 6);

    cells.clear();
    for (const State& s :
         {State{.label = "side rest"}, State{.label = "side up ×2.5", .swing = 1, .gain = 2.5},
          State{.label = "side down ×2.5", .swing = -1, .gain = 2.5},
          State{.label = "side up ×4.5", .swing = 1, .gain = 4.5},
          State{.label = "side down ×4.5", .swing = -1, .gain = 4.5}}) {
        cells.push_back(viewCell(s.label, drawView(store, c, false, s)));
    }
    const QImage sideSheet = sheet(cells, 5);

    QImage states(std::max(frontSheet.width(), sideSheet.width()),
                  frontSheet.height() + sideSheet.height(), QImage::Format_ARGB32_Premultiplied);
    states.fill(QColor(128, 128, 128));
    QPainter p(&states);
    p.drawImage(0, 0, frontSheet);
    p.drawImage(0, frontSheet.height(), sideSheet);
    return states;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: art_preview <nuonuo|duoduo> <resource-dir> <out-dir>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::string id = argv[1];
    if (id != "nuonuo" && id != "duoduo") {
        std::fprintf(stderr, "unknown character '%s'\n", id.c_str());
        return 2;
    }
    const Char c = id == "nuonuo" ? pets::nuonuoChar() : pets::duoduoChar();
    pets::ArtStore store(QString::fromLocal8Bit(argv[2]));
    const QImage* front = store.art(c.front);
    const QImage* side = store.art(c.side);
    if (!front || !side) {
        std::fprintf(stderr, "cannot read the artwork in %s/art\n", argv[2]);
        return 1;
    }
    // On-screen size at a device pixel ratio of 2: heightPt points are 2 × heightPt pixels.
    const double frontScale = kRatio * c.heightPt / front->height();
    const double sideScale = frontScale * c.sideRel;
    const QImage still =
        sheet({imageCell("front", *front, frontScale), imageCell("side", *side, sideScale)}, 2);

    const QString prefix = QString::fromLocal8Bit(argv[3]) + "/" + QString::fromStdString(id);
    if (!still.save(prefix + "_still.png") || !statesSheet(store, c).save(prefix + "_states.png")) {
        std::fprintf(stderr, "cannot write to %s\n", argv[3]);
        return 1;
    }
    return 0;
}
