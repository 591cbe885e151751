#pragma once
// The partner as one pet sees it: the link to it over the pet bus, this pet's position reports,
// keeping the two apart, calling it over, the joint actions and the answers to its messages.
// Acts on the pet and asks its owner for the rest through narrow hooks. Every step that starts
// or answers a joint action marks the pet busy first, so that its poses are not announced back
// to the partner. Main thread only.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "link/bus_transport.h"
#include "link/pair.h"
#include "link/pair_link.h"
#include "link/scheduler.h"
#include "pet/pet.h"

namespace pets {

inline constexpr double kDistantPast = -std::numeric_limits<double>::infinity();

class Partner {
  public:
    struct Hooks {
        std::function<double()> now;                   // monotonic seconds
        std::function<void(const std::string&)> play;  // a sound cue of this pet
        std::function<void()> menuChanged;  // the partner came, went, fell asleep or woke
    };

    // Links `pet` (whose character has a partner) with its partner over `bus`; delayed steps
    // run on `scheduler`, the main thread's queue.
    Partner(Pet& pet, std::shared_ptr<BusTransport> bus, std::shared_ptr<Scheduler> scheduler,
            Hooks hooks);
    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;

    // Every frame: the position report every 0.8 s, the menu when the partner's presence or
    // sleep changed, and keeping apart.
    void tick();
    // While the frames are held (a menu or message open): the position report alone, when it
    // is due, so the partner goes on seeing the pet that is there.
    void report();
    // Until when (on the hooks' clock) tick() would do nothing, for a pet that stays where it
    // is and no message from the partner: the next position report, the partner falling
    // silent; the distant past when the next tick acts (or, overlapping the partner, may).
    double quietUntil() const;
    // Tells the partner about the pet's event `name` when it is one to announce, the partner
    // is alive and no joint action is going on.
    void announce(const std::string& name);
    // Starts the joint action "greet", "dance", "music", "hug" or "tease" with a partner that
    // is alive.
    void start(const std::string& action);
    // Calls a partner that is alive over; false, doing nothing, when it is not.
    bool call();
    // Says goodbye; once, when the app is about to end.
    void bye();
    // Walks the pet aside when it has overlapped its partner long enough.
    void keepApart();
    // The pet arrived where the partner walked it: what was to follow the walk, once.
    void arrived();

    bool alive() const { return link_.alive(); }
    bool sleeping() const { return link_.partnerSleeping; }
    // Whether the partner's welcome is open, by its last report.
    bool welcoming() const { return link_.partnerWelcoming; }
    // The reports say that this pet's welcome is open (they carry "welcome": true).
    void setWelcoming(bool on) { welcoming_ = on; }
    // While the pet is hidden (behind a fullscreen window) its reports say it is busy ("busy":
    // true), and it takes no part in what the partner starts or sends.
    void setHidden(bool on) { hidden_ = on; }
    // Whether the partner is there but busy, by its last report: it is neither played with
    // nor called over, and the pets do not walk apart from it.
    bool partnerBusy() const { return link_.partnerBusy; }
    PairLink& link() { return link_; }
    // The end of the joint action in progress; in the distant past when none.
    double busyUntil() const { return busyUntil_; }
    // Marks a joint action in progress for `seconds` from now.
    void busyFor(double seconds);
    // When the pet last answered one of the partner's events; in the distant past when never.
    double lastReaction() const { return lastReact_; }
    // Since when the two have overlapped; none while they do not.
    std::optional<double> overlapSince() const { return overlapSince_; }

  private:
    bool overlapsPartner() const;
    // This pet's size and the partner's last reported one.
    Pair::Sizes sizes() const;
    void handle(const BusMessage& msg);
    void answerEvent(const std::string& name, double px);
    void obey(const std::string& cmd, const BusMessage& msg, double px);
    void answerCall(const BusMessage& msg, double px);
    void greetingWalk(double target, double cx);
    void hug(double px);
    void makeUp();
    void walkToThenLove(double x);
    // Walks the pet to `x`, then (once it has arrived; at once when it is there) `then`.
    void walkTo(double x, std::function<void()> then);
    void faceTo(double x);
    void poseAndSound(const std::string& pose);
    // Runs `step` on the main thread `seconds` from now, if this partner still exists.
    void later(double seconds, std::function<void(Partner&)> step);

    Pet& pet_;
    PairLink link_;
    std::shared_ptr<Scheduler> scheduler_;
    Hooks hooks_;
    bool welcoming_ = false;
    bool hidden_ = false;
    double lastStateSent_ = kDistantPast;
    bool lastAlive_ = false;
    bool lastSleeping_ = false;
    double lastReact_ = kDistantPast;
    double busyUntil_ = kDistantPast;
    std::optional<double> overlapSince_;
    std::function<void()> afterWalk_;  // what follows the walk the partner started, if any
    std::shared_ptr<Partner*> self_ = std::make_shared<Partner*>(this);  // weakly held
};

}  // namespace pets
