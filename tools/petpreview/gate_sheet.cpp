/*
 * Replays a moment tick by tick to compare what is rendered with what a gated viewer sees. One pet
 * is staged up to the shot's time; each column then steps it once, renders it, asks the gate about
 * that tick and draws three cells. Pet, gate and last shown image carry over between columns, so
 * the columns must be made in order.
 */
#include "tools/petpreview/gate_sheet.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "pet/random.h"
#include "render/frame_gate.h"
#include "render/frame_renderer.h"

namespace pets::preview {

namespace {

constexpr int kGap = 4;
constexpr int kMark = 6;
const QColor kBackground(238, 235, 228);
const QColor kCellBackground(250, 248, 244);
const QColor kDrawn(214, 92, 70);

// |a − b| per channel, four times brighter, on black.
QImage difference(const QImage& a, const QImage& b) {
    QImage out(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // A difference of 10 shows as 40; from 64 on the result is held at 255.
            const auto channel = [](int u, int v) { return std::min(255, 4 * std::abs(u - v)); };
            out.setPixel(x, y,
                         qRgb(channel(qRed(p), qRed(q)) + channel(qAlpha(p), qAlpha(q)) / 4,
                              channel(qGreen(p), qGreen(q)), channel(qBlue(p), qBlue(q))));
        }
    }
    return out;
}

}  // namespace

QImage gateSheet(const Char& c, ArtStore& store, const Shot& shot, int count, double ratio,
                 const QRectF& area, double zoom) {
    const QSize cell = (area.size() * zoom).toSize();
    QImage sheet(kGap + count * (cell.width() + kGap), kGap + 3 * (cell.height() + kGap) + kMark,
                 QImage::Format_RGB32);
    sheet.fill(kBackground);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    Pet pet(c, std::make_shared<StdRandom>(7));
    attachArtwork(pet, store);
    stage(pet, shot);
    // stage() has already played frames 0 to begun - 1, so the columns go on from begun, 30 for a
    // time of 0.5 s, and typing keeps its keystroke rhythm.
    const int begun = static_cast<int>(std::lround(shot.time * 60));
    FrameGate gate(&store);
    QImage full;
    QImage shown;
    // drawImage takes its source in image pixels: a width of 340 points is 680 pixels at ratio 2.
    const QRectF source(area.topLeft() * ratio, area.size() * ratio);
    for (int i = 0; i < count; ++i) {
        playFrame(pet, shot, begun + i);
        renderFrame(full, pet, store, ratio);
        const bool drawn = gate.admit(pet, ratio);
        // Should the gate refuse the very first tick, its frame is shown all the same, as there is
        // no earlier one to repeat.
        if (drawn || shown.isNull()) shown = full.copy();
        const int x = kGap + i * (cell.width() + kGap);
        const QImage rows[] = {full, shown, difference(full, shown)};
        for (int r = 0; r < 3; ++r) {
            const QRect target(x, kGap + r * (cell.height() + kGap), cell.width(), cell.height());
            painter.fillRect(target, kCellBackground);
            painter.drawImage(QRectF(target), rows[r], source);
        }
        if (drawn) painter.fillRect(x, sheet.height() - kMark, cell.width(), kMark - 2, kDrawn);
    }
    return sheet;
}

}  // namespace pets::preview
