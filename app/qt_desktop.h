#pragma once
// Screens and the pointer from Qt, converted to global points with y up from the primary
// screen's bottom-left; idle times from the X server, else from the session (SessionIdle).

#include <QPointF>
#include <memory>

#include "app/desktop.h"

namespace pets {

class SessionIdle;
class X11Idle;

// The primary screen's bottom edge in Qt's global coordinates: where y up counts from.
double primaryBottomEdge();
// A position in Qt's global coordinates (y down from the primary screen's top-left) in the
// pets' global points (y up from the primary screen's bottom-left).
Vec2 toYUp(QPointF global);

class QtDesktop final : public Desktop {
  public:
    QtDesktop();
    ~QtDesktop() override;

    std::vector<Screen> screens() const override;
    Vec2 pointer() const override;
    double secondsSinceInput() const override;
    double secondsSinceKeyDown() const override;

  private:
    std::unique_ptr<X11Idle> idle_;
    std::unique_ptr<SessionIdle> sessionIdle_;  // where the X server cannot tell
};

}  // namespace pets
