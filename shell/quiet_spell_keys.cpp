#include "shell/quiet_spell_keys.h"

#include <QTimer>

#include "shell/wayland_idle.h"

namespace pets {

namespace {

std::optional<QPoint> reportedPointer(const CompositorBridge& bridge) {
    const std::optional<ReportedPointer> reported = bridge.pointer();
    return reported ? std::optional(reported->at) : std::nullopt;
}

}  // namespace

QuietSpellKeys::QuietSpellKeys(WaylandIdle& idle, std::shared_ptr<const CompositorBridge> bridge)
    : bridge_(std::move(bridge)) {
    idle.watchQuietSpells(
        kQuietMs, [this] { quietBegan(); }, [this] { inputAfterQuiet(); });
}

void QuietSpellKeys::quietBegan() {
    quietAt_ = reportedPointer(*bridge_);
}

// The pointer's report of a move may come after the input's end of the quiet (they come over
// different connections): look once it must have come.
void QuietSpellKeys::inputAfterQuiet() {
    QTimer::singleShot(kSettleMs, this, [this, at = quietAt_] {
        if (reportedPointer(*bridge_) == at) sinceKey_.restart();
    });
}

double QuietSpellKeys::secondsSinceKeyDown() const {
    return sinceKey_.isValid() ? double(sinceKey_.elapsed()) / 1000 : -1;
}

}  // namespace pets
