#pragma once
// The pet's Random while the controller looks ahead: a copy of the pet stepped into the
// future shares its source with the real pet, so a draw made ahead would take a value the
// real pet is owed later (and an input arriving meanwhile would shift every draw after it).
// While looking ahead, draws therefore never reach the source: they answer the middle of
// their range and are only noted, and the look-ahead stops at that frame, which the real pet
// then steps with the real draw. Stepped or not, the pet draws the same values in the same
// order as when it is stepped 60 times a second. Main thread only.

#include <memory>

#include "pet/random.h"

namespace pets {

class LookaheadRandom final : public Random {
  public:
    explicit LookaheadRandom(std::shared_ptr<Random> source) : source_(std::move(source)) {}

    double uniform(double lo, double hi) override {
        return ahead_ ? drawnAhead((lo + hi) / 2) : source_->uniform(lo, hi);
    }
    int index(int count) override { return ahead_ ? drawnAhead(0) : source_->index(count); }
    bool coin() override { return ahead_ ? drawnAhead(false) : source_->coin(); }

    // Starts looking ahead (no draw seen yet) or ends it.
    void lookAhead(bool on) {
        ahead_ = on;
        drewAhead_ = false;
    }
    // Whether something was drawn since looking ahead started.
    bool drewAhead() const { return drewAhead_; }

  private:
    template <typename T>
    T drawnAhead(T value) {
        drewAhead_ = true;
        return value;
    }

    std::shared_ptr<Random> source_;
    bool ahead_ = false;
    bool drewAhead_ = false;
};

}  // namespace pets
