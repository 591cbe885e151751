/*
 * Copies the changed part of a frame into the window's backing store and flushes just that part,
 * converting between the frame's device pixels and the window's points.
 */
#include "shell/backing_store_presenter.h"

#include <QPainter>

namespace pets {

void BackingStorePresenter::present(const QImage& frame, const QRect& area, QPoint windowAt) {
    if (store_.size() != window_.size()) store_.resize(window_.size());
    const double ratio = frame.devicePixelRatio();
    const QRectF device(area.translated(-windowAt));
    // Rounded outward to whole points, then clipped to the window: at ratio 2, device pixels 3 to
    // 8 become points 1 to 4.
    const QRect points = QRectF(device.topLeft() / ratio, device.size() / ratio).toAlignedRect() &
                         QRect(QPoint(0, 0), window_.size());
    if (points.isEmpty()) return;
    store_.beginPaint(points);
    {
        QPainter painter(store_.paintDevice());
        // Replaces the old pixels, alpha included; blending would leave the previous frame showing
        // through transparent places.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect source(points.topLeft() * ratio + windowAt, points.size() * ratio);
        painter.drawImage(points, frame, source);
    }
    store_.endPaint();
    store_.flush(points);
}

}  // namespace pets
