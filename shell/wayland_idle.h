#pragma once
// Seconds since any input on a Wayland session, told by the compositor over a Wayland
// connection of its own: ext-idle-notify-v1 where offered, else org_kde_kwin_idle. The
// compositor says when the seat has had no input for a second and when input resumes; the
// connection is read only when it has something to say. Main thread only, after the
// application object exists.

#include <functional>
#include <memory>

namespace pets {

class WaylandIdle {
  public:
    // Connects to $WAYLAND_DISPLAY and asks for the seat's idle notifications.
    WaylandIdle();
    ~WaylandIdle();
    WaylandIdle(const WaylandIdle&) = delete;
    WaylandIdle& operator=(const WaylandIdle&) = delete;

    // Whether the compositor answers (connected, and offering one of the two protocols).
    bool available() const;
    // Seconds since the seat's last input, to within a second; negative when not available.
    double secondsSinceInput() const;
    // Follows short quiet spells too (ext-idle-notify-v1 only; nothing without it): `began`
    // runs once the seat has had no input for `quietMs`, `ended` at the next input of any kind.
    void watchQuietSpells(unsigned quietMs, std::function<void()> began,
                          std::function<void()> ended);

    struct Connection;

  private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace pets
