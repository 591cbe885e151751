#pragma once
// A predictable Random: uniform() returns the same fraction of every range, index() counts
// up through every value in turn, coin() alternates starting with heads.

#include "pet/random.h"

namespace pets::testing {

class FakeRandom final : public Random {
  public:
    explicit FakeRandom(double fraction = 0.5) : fraction_(fraction) {}

    double uniform(double lo, double hi) override { return lo + fraction_ * (hi - lo); }
    int index(int count) override { return next_++ % count; }
    bool coin() override { return heads_ = !heads_; }

  private:
    double fraction_;
    int next_ = 0;
    bool heads_ = false;
};

}  // namespace pets::testing
