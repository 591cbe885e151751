#pragma once
// Key presses on a Wayland session whose compositor reports the pointer but not keys (KWin,
// through the pet's script): the first input after a short quiet spell (kQuietMs, from the
// compositor's idle notifications) counts as a key press when no pointer report has moved the
// pointer by kSettleMs after it. Keys are never named; so a click or a turn of the wheel with the
// pointer still counts as a key too.

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <optional>

#include "shell/compositor_bridge.h"

namespace pets {

class WaylandIdle;

class QuietSpellKeys final : public QObject {
  public:
    static constexpr unsigned kQuietMs = 40;  // typing leaves longer gaps between keys
    static constexpr int kSettleMs = 60;      // a move's first report comes well within this

    // Follows `idle`'s quiet spells (which must outlive this), the pointer as `bridge` has it.
    QuietSpellKeys(WaylandIdle& idle, std::shared_ptr<const CompositorBridge> bridge);

    // Seconds since the last key press counted; negative before the first.
    double secondsSinceKeyDown() const;

  private:
    void quietBegan();
    void inputAfterQuiet();

    std::shared_ptr<const CompositorBridge> bridge_;
    std::optional<QPoint> quietAt_;  // the pointer when the quiet began, as last reported
    QElapsedTimer sinceKey_;
};

}  // namespace pets
