/*
 * Narrows the bus traffic down to what the partner addresses to this pet, folds its periodic
 * reports into the public fields and forwards the rest to a callback. Presence is not stored but
 * worked out on demand from the arrival time of the last report.
 */
#include "link/pair_link.h"

#include <limits>
#include <utility>

namespace pets {

PairLink::PairLink(std::string meId, std::string partnerId, std::shared_ptr<BusTransport> bus,
                   std::function<double()> now)
    : me(std::move(meId)),
      partner(std::move(partnerId)),
      bus_(std::move(bus)),
      now_(std::move(now)) {
    bus_->listen([this](const BusMessage& message) { recv(message); });
}

PairLink::~PairLink() {
    // The bus is shared and may outlive this link, so the listener holding a bare `this` has to be
    // replaced here.
    bus_->listen({});
}

void PairLink::send(const std::string& type, const BusMessage& extra) {
    BusMessage message = {{"type", type}, {"from", me}, {"to", partner}};
    // Extras are written last, so an entry named "type", "from" or "to" would replace the standard
    // one.
    for (const auto& [key, value] : extra)
        message[key] = value;
    bus_->post(message);
}

void PairLink::recv(const BusMessage& message) {
    if (textAt(message, "from") != partner || textAt(message, "to") != me) return;
    const std::optional<std::string> type = textAt(message, "type");
    if (!type) return;
    const std::optional<double> x = numberAt(message, "x");
    const std::optional<double> y = numberAt(message, "y");
    if (*type == "state" && x && y) {
        const double size = numberAt(message, "size").value_or(1);
        // A size outside (0, 4], such as 5, counts as 1.
        partnerPos = Position{*x, *y, now_(), size > 0 && size <= 4 ? size : 1};
        partnerSleeping = boolAt(message, "sleep").value_or(false);
        partnerWelcoming = boolAt(message, "welcome").value_or(false);
        partnerBusy = boolAt(message, "busy").value_or(false);
        return;
    }
    if (*type == "bye") {
        // Only the position goes; the sleep, welcome and busy flags keep their last values.
        partnerPos.reset();
        return;
    }
    if (onMessage) onMessage(message);
}

bool PairLink::alive() const {
    return now_() < aliveUntil();
}

double PairLink::aliveUntil() const {
    return partnerPos ? partnerPos->at + 3 : -std::numeric_limits<double>::infinity();
}

}  // namespace pets
