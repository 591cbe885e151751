/*
 * Keeps a row of frames painted before they are due, in tick order. A look-ahead calls begin(),
 * then expect() for its frames, then end(), which either trims the row or replaces it with one
 * painted on the worker. take() then uses the row up from the front. An id stays in kept_ until it
 * is dropped or take() hands it out.
 */
#include "shell/frames_ahead.h"

#include <algorithm>

#include "render/ink_bounds.h"
#include "shell/silhouette.h"
#include "shell/window_part.h"

namespace pets {

void FramesAhead::begin() {
    for (Entry& e : kept_)
        e.named = false;
    named_.clear();
    closed_ = false;
}

void FramesAhead::expect(const Pet& pet, const FrameKey& key) {
    if (closed_) return;
    const auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](const Entry& e) { return e.key == key; });
    if (it != kept_.end()) {
        it->named = true;
    } else {
        named_.push_back({key, pet});
    }
}

void FramesAhead::end(const PetFrames& frames, FrameWorker& worker, FramePresenter& presenter,
                      double ratio, const Window& window) {
    // The row is of use only if its front was named again and was drawn to follow what is on
    // screen now. Otherwise even its named entries go.
    const bool firstKept = !kept_.empty() && kept_.front().named &&
                           kept_.front().afterInk == window.ink &&
                           kept_.front().afterPart == window.part;
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->named && firstKept) {
            ++it;
            continue;
        }
        presenter.drop(it->kept.id);
        it = kept_.erase(it);
    }
    if (firstKept || named_.empty()) {
        named_.clear();
        return;
    }
    // None kept: all the frames named, drawn in their order.
    worker.run([&] {
        QRect beforeInk = window.ink;
        QRect beforePart = window.part;
        for (const Named& n : named_) {
            frames.paint(n.pet, scratch_, ratio);
            const QRect ink = inkInPoints(scratch_);
            const QRect part =
                window.fitted && !ink.isEmpty() ? fittedPart(ink, window.frame) : beforePart;
            // With the part unchanged, old ink at x 10 to 19 and new ink at 15 to 24 give an area
            // of 10 to 24, whose transparent left end wipes the old frame.
            const QRect area = part != beforePart ? part : ink.united(beforeInk) & part;
            const std::uint32_t id = presenter.keep(scratch_, toDevicePixels(area, ratio));
            // Stops at the first failure: a later frame would follow one that is missing from the
            // row.
            if (id == 0) break;
            Entry entry{n.key, {id, ink, part, {}}, beforeInk, beforePart, false};
            if (window.shapes) silhouetteRuns(scratch_, entry.kept.shape);
            kept_.push_back(std::move(entry));
            beforeInk = ink;
            beforePart = part;
        }
    });
    named_.clear();
}

std::optional<FramesAhead::Kept> FramesAhead::take(const std::optional<FrameKey>& key,
                                                   const QRect& shownInk, const QRect& shownPart,
                                                   FramePresenter& presenter) {
    if (!key) return std::nullopt;
    const auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](const Entry& e) { return e.key == *key; });
    if (it == kept_.end() || it->afterInk != shownInk || it->afterPart != shownPart)
        return std::nullopt;
    // Moved out before the erase below, which removes this entry too; its id is not dropped, as it
    // passes to the caller.
    Kept kept = std::move(it->kept);
    for (auto before = kept_.begin(); before != it; ++before)
        presenter.drop(before->kept.id);
    kept_.erase(kept_.begin(), it + 1);
    return kept;
}

void FramesAhead::clear(FramePresenter& presenter) {
    for (const Entry& e : kept_)
        presenter.drop(e.kept.id);
    kept_.clear();
    named_.clear();
}

}  // namespace pets
