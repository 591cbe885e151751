#pragma once
// The desktop as the pet sees it: screens, the global pointer and how long the user has
// been away. All positions are global points, y up.

#include <optional>
#include <vector>

#include "app/geometry.h"
#include "character/char.h"

namespace pets {

struct Screen {
    ScreenRect frame;
    ScreenRect visibleFrame;  // the frame without panels and docks
    bool operator==(const Screen&) const = default;
};

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Every attached screen; the first is the primary one. May be empty.
    virtual std::vector<Screen> screens() const = 0;
    // The pointer's current position.
    virtual Vec2 pointer() const = 0;
    // Seconds since the user's last input of any kind anywhere on the desktop; 0 when this
    // session cannot tell (the user counts as present: the pet never falls asleep by itself).
    virtual double secondsSinceInput() const = 0;
    // Seconds since the user's last key press anywhere on the desktop; a large value when
    // this session cannot tell.
    virtual double secondsSinceKeyDown() const = 0;
    // The frame of the active window while it is fullscreen (a game, a film, a presentation);
    // none otherwise, and where the session cannot tell.
    virtual std::optional<ScreenRect> fullscreenWindow() const = 0;
    // Whether the desktop asks for quiet (do not disturb): no sounds, no reminders.
    virtual bool doNotDisturb() const = 0;
};

}  // namespace pets
