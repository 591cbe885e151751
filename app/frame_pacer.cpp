/*
 * Rounds now to the nearest frame and aims one beyond: 2.6 periods after the origin, that is frame
 * 4.
 */
#include "app/frame_pacer.h"

#include <cmath>

namespace pets {

double FramePacer::delayAfter(double now) const {
    const double frame = std::floor((now - origin_) / period_ + 0.5) + 1;
    return origin_ + frame * period_ - now;
}

}  // namespace pets
