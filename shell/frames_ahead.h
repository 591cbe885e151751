#pragma once
// Frames drawn before their ticks. A look-ahead names, in order, the frames the next ticks
// will draw (expect()); where the next of them has not been drawn yet, end() draws all it
// named in one go on the frame worker thread, and the presenter keeps each on the window
// system's side. At its tick a frame kept under the key of the pet then on screen is shown with
// one copy (take()). A frame the last look-ahead did not name is let go, so what is kept stays
// within one look-ahead's frames.
//
// Each kept frame covers its own ink and the ink of the frame before it in the row (the first:
// of the frame on screen when it was drawn), transparent where it draws nothing, so showing it
// over that frame leaves nothing of the old one behind; in a window fitted to the pet, all of
// its part of the frame where that part is not the one before. It is shown only over the very
// frame it was drawn to follow.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "pet/pet.h"
#include "shell/frame_presenter.h"
#include "shell/frame_worker.h"
#include "shell/pet_frames.h"

namespace pets {

class FramesAhead {
  public:
    struct Kept {
        std::uint32_t id = 0;      // the presenter's
        QRect ink;                 // where the frame draws, frame points
        QRect part;                // the part of the frame the window shows with it
        std::vector<QRect> shape;  // its silhouette, where asked for (silhouetteRuns())
    };
    // The window a look-ahead's frames are drawn for.
    struct Window {
        QSize frame;  // the whole frame's size, window points
        QRect ink;    // where the frame on screen draws, frame points
        QRect part;   // the part of the frame the window shows
        bool shapes;  // each frame's silhouette is kept too (no compositor)
        bool fitted;  // the window covers only the pet's part (fittedPart())
    };

    // Begins a look-ahead's names.
    void begin();
    // The next frame the look-ahead found drawn is of `pet`, under `key`.
    void expect(const Pet& pet, const FrameKey& key);
    // The next frame the look-ahead found drawn is not drawn ahead, nor is any after it.
    void close() { closed_ = true; }
    // Ends the names: draws, with `frames` on `worker`, at `ratio` device pixels a point, all
    // it named when the first is not kept for `window` as it is now.
    void end(const PetFrames& frames, FrameWorker& worker, FramePresenter& presenter, double ratio,
             const Window& window);
    // The frame kept under `key` (none: none is) to follow the frame on screen, which draws
    // within `shownInk` with the window showing `shownPart` (frame points); the frames kept
    // before it are let go. The caller owns the id.
    std::optional<Kept> take(const std::optional<FrameKey>& key, const QRect& shownInk,
                             const QRect& shownPart, FramePresenter& presenter);
    // Lets every frame go.
    void clear(FramePresenter& presenter);

  private:
    struct Entry {
        FrameKey key;
        Kept kept;
        QRect afterInk;   // the frame it was drawn to follow: where that draws,
        QRect afterPart;  // and the part of the frame the window showed with it
        bool named = false;
    };
    struct Named {
        FrameKey key;
        Pet pet;
    };

    std::vector<Entry> kept_;  // in the order of their ticks
    std::vector<Named> named_;
    bool closed_ = false;  // a frame that is not drawn ahead was named
    QImage scratch_;       // where the frames are drawn, one after the other
};

}  // namespace pets
