// Renders review sheets of a character's artwork: the still images at on-screen size over a
// light and a dark background, and the front and side images in the states the renderer puts
// them in (flapping bands at full swing, pupils moved and covered, lids, happy eyes, a lifted
// paw). The cuts follow the character record exactly, so a sheet shows what the pet will show.
//
// Usage: art_preview <nuonuo|duoduo> <art-dir> <out-dir>
// Writes <out-dir>/<id>_still.png and <out-dir>/<id>_states.png.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "character/builtin_chars.h"

namespace {

using pets::Char;

QColor colorOf(const pets::RGBc& c) {
    return QColor::fromRgbF(float(c.r / 255), float(c.g / 255), float(c.b / 255));
}

QRectF rectOf(const pets::Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// One renderer state to show.
struct State {
    QString label;
    double swing = 0;  // sin() of every flap, -1..1
    double gain = 1;   // flap gain
    double gazeX = 0;  // -1..1, right positive
    double gazeY = 0;  // -1..1, up positive
    double lid = 0;    // 0 open .. 1 closed
    bool happy = false;
    double blush = 0;
    double pawUp = 0;  // sprite pixels the first front leg is raised (typing)
};

void drawFlaps(QPainter& p, const QImage& img, const std::vector<pets::Flap>& flaps,
               const State& s) {
    const double W = img.width();
    for (const pets::Flap& f : flaps) {
        const double xS = std::max(std::min(f.x0, f.x1) - 3, 0.0);
        const double xE = std::min(std::max(f.x0, f.x1) + 3, W);
        const int yS = int(f.y0) - 3;
        const int yE = int(f.y1) + 3;
        const double span = f.farX - f.rootX;
        for (double x = xS; x < xE; x += 6) {
            const double sw = std::min(xE - x, 6.0);
            const double u = std::clamp((x + sw / 2 - f.rootX) / span, 0.0, 1.0);
            const double d = std::pow(u, 1.5) * s.swing * f.amp * s.gain;
            const QRect cut = QRect(int(x), yS, int(sw), yE - yS).intersected(img.rect());
            if (cut.isEmpty()) continue;
            // The slice is stretched into the full band height even when the image edge cut it.
            p.drawImage(QRectF(x, f.y0 - 3 - d, sw + 2.5, f.y1 - f.y0 + 6), img, cut);
        }
    }
}

void drawEyes(QPainter& p, const QImage& img, const Char& c, const State& s) {
    const bool look = std::abs(s.gazeX) > 0.02 || std::abs(s.gazeY) > 0.02;
    for (const pets::PupilCfg& e : c.eyes) {
        const double ex = e.eye.cx, ey = e.eye.cy, erx = e.eye.rx, ery = e.eye.ry;
        const double sc = ery / 116, sv = std::max(sc, 0.2);
        if (s.blush > 0.01) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgbF(1.0f, 0.45f, 0.55f, float(0.38 * s.blush)));
            p.drawEllipse(QRectF(ex - 0.95 * erx, ey + 0.95 * ery, 1.9 * erx, 0.95 * ery));
        }
        const double a = s.happy ? 1 : s.lid;
        if (look && !s.happy && s.lid < 0.03) {
            p.save();
            const double dd = std::max(6 * sv, 2.0);
            QPainterPath eyeClip;
            eyeClip.addEllipse(QPointF(ex, ey), erx - dd, ery - dd);
            p.setClipPath(eyeClip);
            const double ee = std::max(5 * sv, 3.5);
            p.save();
            QPainterPath cover;
            cover.addEllipse(QPointF(e.px, e.py), e.prx + ee, e.pry + ee);
            p.setClipPath(cover, Qt::IntersectClip);
            const QRectF coverRect(e.px - e.prx - ee - 1, e.py - e.pry - ee - 1,
                                   2 * e.prx + 2 * ee + 2, 2 * e.pry + 2 * ee + 2);
            if (e.fillColor) {
                p.fillRect(coverRect, colorOf(*e.fillColor));
            } else {
                p.drawImage(coverRect, img, rectOf(e.fill ? *e.fill : c.eyeFill));
            }
            p.restore();
            const QPointF g(s.gazeX * c.gazeMX, -s.gazeY * c.gazeMY);
            const double q = std::max(3 * sv, 2.0), r = std::max(1.5 * sv, 1.0);
            QPainterPath moved;
            moved.addEllipse(QPointF(e.px, e.py) + g, e.prx + r, e.pry + r);
            p.setClipPath(moved, Qt::IntersectClip);
            const QRectF pupil(e.px - e.prx - q, e.py - e.pry - q, 2 * e.prx + 2 * q,
                               2 * e.pry + 2 * q);
            p.drawImage(pupil.translated(g), img, pupil);
            p.restore();
        }
        if (a > 0.03) {
            const double p8 = std::max(8 * sv, 4.0);
            const QRectF r8(ex - erx - p8, ey - ery - p8, 2 * erx + 2 * p8, 2 * ery + 2 * p8);
            const double w = std::max(4 * sv, 3.0), P = std::max(6 * sv, 3.0);
            const double lidY = ey - ery - P + a * (2 * ery + 2 * P);
            p.save();
            QPainterPath lidClip;
            lidClip.addEllipse(QPointF(ex, ey), erx + w, ery + w);
            p.setClipPath(lidClip);
            p.setClipRect(QRectF(r8.x(), r8.y(), r8.width(), lidY - r8.y()), Qt::IntersectClip);
            p.drawImage(r8, img, rectOf(c.skin));
            p.restore();
            QPainterPath line;
            double width = 0;
            if (s.happy) {
                width = std::max(11 * sv, 3.5);
                line.moveTo(ex - 0.7 * erx, ey + 16 * sc);
                line.quadTo(ex, ey - 56 * sc, ex + 0.7 * erx, ey + 16 * sc);
            } else {
                width = std::max(9 * sv, 3.0);
                const double yL = std::min(ey + 0.55 * ery, lidY);
                line.moveTo(ex - 0.82 * erx, yL - 6 * sc * a);
                line.quadTo(ex, yL + 16 * sc * a, ex + 0.82 * erx, yL - 6 * sc * a);
            }
            p.setPen(QPen(colorOf(c.line), width, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
        }
    }
}

// Draws one view in sprite pixels (y down), as the renderer composes it.
QImage compose(const QImage& img, const Char& c, bool front, const State& s) {
    QImage out(img.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto& flaps = front ? c.frontFlaps : c.sideFlaps;
    const bool typing = front && s.pawUp > 0 && c.frontLegs.size() >= 2;
    QPainterPath holes;
    holes.setFillRule(Qt::OddEvenFill);
    holes.addRect(-img.width(), -img.height(), 4.0 * img.width(), 4.0 * img.height());
    for (const pets::Flap& f : flaps)
        holes.addRect(QRectF(QPointF(f.x0, f.y0), QPointF(f.x1, f.y1)));
    if (typing) {
        for (const pets::Leg& l : c.frontLegs)
            holes.addRect(QRectF(l.x0, l.y0, l.x1 - l.x0, l.y1 - l.y0));
    }
    p.save();
    p.setClipPath(holes);
    p.drawImage(0, 0, img);
    p.restore();
    drawFlaps(p, img, flaps, s);
    if (front) drawEyes(p, img, c, s);
    if (typing) {
        for (std::size_t i = 0; i < c.frontLegs.size(); ++i) {
            const pets::Leg& l = c.frontLegs[i];
            const double up = i == 0 ? s.pawUp : 0;
            const double yT8 = std::max(l.y0 - 8, 0.0);
            const QRectF cut(l.x0, yT8, l.x1 - l.x0, l.y1 - yT8);
            p.drawImage(cut.translated(0, -up), img, cut);
        }
    }
    return out;
}

// One picture of a sheet: a label, the composed sprite and its on-screen scale.
struct Cell {
    QString label;
    QImage image;
    double scale;
};

// Lays the cells out in rows, once over a light and once over a dark background.
QImage sheet(const std::vector<Cell>& cells, int columns) {
    double w = 0, h = 0;
    for (const Cell& c : cells) {
        w = std::max(w, c.image.width() * c.scale);
        h = std::max(h, c.image.height() * c.scale);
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
            const QSizeF size(c.image.width() * c.scale, c.image.height() * c.scale);
            // Standing on a common ground line, centred in the cell.
            p.drawImage(
                QRectF(QPointF(x + (cw - size.width()) / 2, y + 8 + h - size.height()), size),
                c.image);
            p.setPen(shade == 0 ? QColor(80, 70, 60) : QColor(210, 205, 200));
            p.drawText(QRect(x, y + ch - 30, cw, 26), Qt::AlignCenter, c.label);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: art_preview <nuonuo|duoduo> <art-dir> <out-dir>\n");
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
    const QString artDir = QString::fromLocal8Bit(argv[2]);
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    const QImage front(artDir + "/" + QString::fromStdString(c.front) + ".png");
    const QImage side(artDir + "/" + QString::fromStdString(c.side) + ".png");
    if (front.isNull() || side.isNull()) {
        std::fprintf(stderr, "cannot read the artwork in %s\n", argv[2]);
        return 1;
    }
    // On-screen size at a device pixel ratio of 2: heightPt points are 2 × heightPt pixels.
    const double frontScale = 2 * c.heightPt / front.height();
    const double sideScale = frontScale * c.sideRel;

    const QImage still = sheet({{"front", front, frontScale}, {"side", side, sideScale}}, 2);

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
        {.label = "paw raised", .pawUp = 14},
    };
    std::vector<Cell> cells;
    for (const State& s : frontStates)
        cells.push_back({s.label, compose(front, c, true, s), frontScale});
    const QImage frontSheet = sheet(cells, 6);

    cells.clear();
    for (const State& s :
         {State{.label = "side rest"}, State{.label = "side up ×2.5", .swing = 1, .gain = 2.5},
          State{.label = "side down ×2.5", .swing = -1, .gain = 2.5},
          State{.label = "side up ×4.5", .swing = 1, .gain = 4.5},
          State{.label = "side down ×4.5", .swing = -1, .gain = 4.5}}) {
        cells.push_back({s.label, compose(side, c, false, s), sideScale});
    }
    const QImage sideSheet = sheet(cells, 5);

    QImage states(std::max(frontSheet.width(), sideSheet.width()),
                  frontSheet.height() + sideSheet.height(), QImage::Format_ARGB32_Premultiplied);
    states.fill(QColor(128, 128, 128));
    {
        QPainter p(&states);
        p.drawImage(0, 0, frontSheet);
        p.drawImage(0, frontSheet.height(), sideSheet);
    }
    const QString prefix = outDir + "/" + QString::fromStdString(id);
    if (!still.save(prefix + "_still.png") || !states.save(prefix + "_states.png")) {
        std::fprintf(stderr, "cannot write to %s\n", argv[3]);
        return 1;
    }
    return 0;
}
