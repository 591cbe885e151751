#pragma once
// One 1440 × 900 screen whose visible frame starts above an 80-point dock; the pointer and
// the idle times are set by the test.

#include "app/desktop.h"

namespace pets::testing {

class FakeDesktop final : public Desktop {
  public:
    std::vector<Screen> screens() const override { return screenList; }
    Vec2 pointer() const override { return pointerAt; }
    double secondsSinceInput() const override { return idle; }
    double secondsSinceKeyDown() const override { return keyDown; }
    std::optional<ScreenRect> fullscreenWindow() const override { return fullscreen; }
    bool doNotDisturb() const override { return quiet; }

    std::vector<Screen> screenList = {
        {ScreenRect::of(0, 0, 1440, 900), ScreenRect::of(0, 80, 1440, 795)}};
    Vec2 pointerAt{0, 0};
    double idle = 0;
    double keyDown = 99;
    std::optional<ScreenRect> fullscreen;
    bool quiet = false;  // do not disturb
};

}  // namespace pets::testing
