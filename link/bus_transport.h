#pragma once
// The pet bus as one process sees it: a per-user broadcast that hands a message to every
// listening process that hears its sender. Addressing is inside the messages; which senders a
// transport hears is its own (the D-Bus one hears only the partner).

#include <functional>

#include "link/bus_message.h"

namespace pets {

class BusTransport {
  public:
    using Receiver = std::function<void(const BusMessage&)>;

    virtual ~BusTransport() = default;
    // Broadcasts `message`. Returns at once; a message that cannot go out is lost silently.
    virtual void post(const BusMessage& message) = 0;
    // From now on every message the transport hears goes to `receiver` on the main thread, in
    // arrival order and never from inside post(). An empty receiver stops the delivery.
    virtual void listen(Receiver receiver) = 0;
};

}  // namespace pets
