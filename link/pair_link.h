#pragma once
// One app's end of the pet bus: announces this pet, keeps the partner's last reported position
// and sleep flag, and hands the partner's other messages on. A message counts only when it
// comes from the partner ("from") and is addressed to this app ("to"); the partner is alive
// while its last position is younger than 3 s. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "link/bus_message.h"
#include "link/bus_transport.h"

namespace pets {

class PairLink {
  public:
    // The partner's last reported position (global points, y up) and when it arrived, on
    // this app's own clock, with the size it stands at (Pet::size; 1 from a partner that does
    // not say).
    struct Position {
        double x;
        double y;
        double at;
        double size = 1;
    };

    // Listens on `bus` until destroyed; `now` gives monotonic seconds.
    PairLink(std::string me, std::string partner, std::shared_ptr<BusTransport> bus,
             std::function<double()> now);
    ~PairLink();
    PairLink(const PairLink&) = delete;
    PairLink& operator=(const PairLink&) = delete;

    // Posts {"type": type, "from": me, "to": partner} with every entry of `extra` added.
    void send(const std::string& type, const BusMessage& extra = {});
    // Takes one bus message: keeps a valid "state", forgets the position on "bye", drops what
    // is not from the partner to this app, and passes every other message to `onMessage`.
    void recv(const BusMessage& message);
    // True while the partner's last position is less than 3 s old.
    bool alive() const;
    // When the partner stops being alive unless it is heard from again (the distant past
    // without a position).
    double aliveUntil() const;

    const std::string me;
    const std::string partner;
    std::optional<Position> partnerPos;  // none at first and after "bye"
    bool partnerSleeping = false;
    bool partnerWelcoming = false;  // its last report said its welcome is open
    bool partnerBusy = false;       // its last report said it is hidden (a fullscreen window)
    std::function<void(const BusMessage&)> onMessage;

  private:
    std::shared_ptr<BusTransport> bus_;
    std::function<double()> now_;
};

}  // namespace pets
