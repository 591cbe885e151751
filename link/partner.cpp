/*
 * Drives one pet's side of the pair. Each tick sends the report when it is due, refreshes the menu
 * after a change and ends an overlap, while messages from the link pass through the scheduler and
 * become poses, sounds and walks. What follows a walk waits in a single slot until the pet
 * arrives. The busy deadline ties these together: until it passes, events are not announced and
 * the pet does not step aside.
 */
#include "link/partner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "link/pair.h"

namespace pets {

namespace {

// Seconds.
constexpr double kStateEvery = 0.8;  // between position reports
constexpr double kLowerIdWaits = 3;  // of overlap before the lower id moves
constexpr double kBusyAfterStart = 5;
constexpr double kBusyAfterCommand = 4;
constexpr double kBusyAfterCall = 8;
constexpr double kBusyAfterCalling = 5;
constexpr double kMakeUpDelay = 2.6;
constexpr double kReactCooldown = 8;
constexpr double kCallDelayAwake = 0.2;
constexpr double kCallDelayWoken = 1.0;
// Points at size 1.
constexpr double kOverlapX = 170;
constexpr double kOverlapY = 140;
// The same 4 pt below which Pet::startWalkTo counts the pet as already there.
constexpr double kShortestStep = 4;
constexpr double kWalkIfFartherThan = 30;

}  // namespace

// Members are initialised in the order they are declared: `link_` copies `hooks.now` before
// `hooks_` takes the whole struct by move, so `link_` must stay declared first.
Partner::Partner(Pet& pet, std::shared_ptr<BusTransport> bus, std::shared_ptr<Scheduler> scheduler,
                 Hooks hooks)
    : pet_(pet),
      link_(pet.c().id, pet.c().partnerID.value_or(""), std::move(bus), hooks.now),
      scheduler_(std::move(scheduler)),
      hooks_(std::move(hooks)) {
    // Handling waits for the scheduler, so no pose or walk starts inside the bus's callback. The
    // message is copied because the reference need not last until then.
    link_.onMessage = [this](const BusMessage& msg) {
        later(0, [msg](Partner& partner) { partner.handle(msg); });
    };
}

void Partner::tick() {
    report();
    const bool alive = link_.alive();
    if (alive != lastAlive_ || link_.partnerSleeping != lastSleeping_) {
        lastAlive_ = alive;
        lastSleeping_ = link_.partnerSleeping;
        hooks_.menuChanged();
    }
    keepApart();
}

void Partner::report() {
    const double now = hooks_.now();
    if (now - lastStateSent_ > kStateEvery) {
        lastStateSent_ = now;
        BusMessage state = {
            {"x", pet_.x}, {"y", pet_.y}, {"size", pet_.size}, {"sleep", pet_.mode == Mode::sleep}};
        if (welcoming_) state["welcome"] = true;
        if (hidden_) state["busy"] = true;
        link_.send("state", std::move(state));
    }
}

double Partner::quietUntil() const {
    const bool alive = link_.alive();
    // A change the menu has not been told of yet makes the next tick act.
    if (alive != lastAlive_ || link_.partnerSleeping != lastSleeping_) return kDistantPast;
    if (!alive) return lastStateSent_ + kStateEvery;
    if (overlapsPartner()) return kDistantPast;
    // With the last report sent at 10 s and the partner last heard at 8 s, this gives min(10.8,
    // 11) = 10.8.
    return std::min(lastStateSent_ + kStateEvery, link_.aliveUntil());
}

Pair::Sizes Partner::sizes() const {
    return {pet_.size, link_.partnerPos ? link_.partnerPos->size : 1};
}

// Both pets closer than the overlap distances; only while the link is alive (it knows where
// the partner is).
bool Partner::overlapsPartner() const {
    const double between = sizes().between();
    // Both axes must be close. Sizes 1 and 2 average 1.5, so the limits become 255 pt across and
    // 210 pt up.
    return std::abs(pet_.x - link_.partnerPos->x) < kOverlapX * between &&
           std::abs(pet_.y - link_.partnerPos->y) < kOverlapY * between;
}

void Partner::announce(const std::string& name) {
    if (alive() && hooks_.now() > busyUntil_ && Pair::reactable(name))
        link_.send("evt", {{"name", name}});
}

void Partner::bye() {
    link_.send("bye");
}

void Partner::busyFor(double seconds) {
    busyUntil_ = hooks_.now() + seconds;
}

void Partner::keepApart() {
    const double now = hooks_.now();
    // The alive check comes before overlapsPartner(), which reads the partner's position without
    // testing it. Each of these conditions also restarts the overlap clock.
    if (!link_.alive() || link_.partnerBusy || !(now > busyUntil_) || !overlapsPartner()) {
        overlapSince_.reset();
        return;
    }
    if (!overlapSince_) overlapSince_ = now;
    // The clock keeps running while the pet is doing something else, so that time counts towards
    // the wait.
    if (pet_.mode != Mode::idle) return;
    const bool greater = link_.me > link_.partner;
    // The greater id moves at once and the lower one only after more than 3 s, so the two do not
    // both set off at the first moment of overlap.
    if (!greater && now - *overlapSince_ <= kLowerIdWaits) return;
    const double px = link_.partnerPos->x;
    const double d = Pair::apartDir(pet_.x, px, greater);
    const double target = Pair::apartTarget(px, d, pet_.screenMin, pet_.screenMax, sizes());
    if (std::abs(target - pet_.x) >= kShortestStep) walkTo(target, nullptr);
    overlapSince_.reset();
}

bool Partner::call() {
    if (!alive()) return false;
    if (link_.partnerBusy) return true;  // there, but not to be called now
    busyFor(kBusyAfterCalling);
    faceTo(link_.partnerPos->x);
    pet_.startPose("hop", false);
    hooks_.play("call");
    link_.send("cmd", {{"cmd", std::string("call")}, {"x", pet_.x}});
    return true;
}

void Partner::start(const std::string& action) {
    if (!alive() || link_.partnerBusy) return;
    const double px = link_.partnerPos->x;
    busyFor(kBusyAfterStart);
    if (action == "hug") {
        hug(px);
        return;
    }
    const std::vector<PoseEntry>& poses = pet_.c().poses;
    const bool naughty = std::any_of(poses.begin(), poses.end(),
                                     [](const PoseEntry& p) { return p.key == "naughty"; });
    const std::optional<Pair::JointStep> step = Pair::jointStep(action, naughty);
    if (!step) return;
    faceTo(px);
    pet_.startPose(step->pose, true);
    link_.send("cmd", {{"cmd", step->command}});
    // The pose and command above fall within the 5 s busy time; makeUp() then sets a new one, so a
    // tease keeps the pet busy until 2.6 + 4 = 6.6 s after its start.
    if (action == "tease") later(kMakeUpDelay, [](Partner& partner) { partner.makeUp(); });
}

void Partner::hug(double px) {
    const Pair::HugTargets targets = Pair::hugTargets(pet_.x, px, sizes());
    // The partner's end answers "walkTo" with walkToThenLove() as well, so both pets finish the
    // hug with the same pose.
    link_.send("cmd", {{"cmd", std::string("walkTo")}, {"x", targets.partner}});
    walkToThenLove(targets.own);
}

void Partner::makeUp() {
    // The partner may have left during the delay; this also guarantees the position read below.
    if (!alive()) return;
    busyFor(kBusyAfterCommand);
    link_.send("cmd", {{"cmd", std::string("reconcile")}});
    faceTo(link_.partnerPos->x);
    poseAndSound("love");
}

void Partner::walkToThenLove(double x) {
    walkTo(x, [this] {
        // A "bye" during the walk clears the position; the pet then stays where it arrived without
        // posing.
        if (!link_.partnerPos) return;
        faceTo(link_.partnerPos->x);
        poseAndSound("love");
    });
}

void Partner::handle(const BusMessage& msg) {
    // The position can be missing here: before the partner's first report, or when a "bye" came in
    // between receipt and handling.
    if (!link_.partnerPos || hidden_) return;
    const double px = link_.partnerPos->x;
    const std::optional<std::string> type = textAt(msg, "type");
    if (type == "evt") {
        if (const auto name = textAt(msg, "name")) answerEvent(*name, px);
    } else if (type == "cmd") {
        if (const auto cmd = textAt(msg, "cmd")) obey(*cmd, msg, px);
    }
}

void Partner::answerEvent(const std::string& name, double px) {
    const double now = hooks_.now();
    if (pet_.mode != Mode::idle || !(now - lastReact_ > kReactCooldown)) return;
    const std::optional<std::string> answer = Pair::reaction(name, link_.me);
    if (!answer) return;
    // The cooldown starts only once there is an answer, so events without one do not use it up.
    lastReact_ = now;
    faceTo(px);
    poseAndSound(*answer);
}

void Partner::obey(const std::string& cmd, const BusMessage& msg, double px) {
    if (pet_.mode == Mode::drag) return;
    busyFor(kBusyAfterCommand);
    if (const std::optional<std::string> answer = Pair::answer(cmd)) {
        faceTo(px);
        poseAndSound(*answer);
    } else if (cmd == "call") {
        answerCall(msg, px);
    } else if (cmd == "walkTo") {
        // Without an "x" the target is the pet's own place, so it poses on the spot.
        walkToThenLove(numberAt(msg, "x").value_or(pet_.x));
    }
}

void Partner::answerCall(const BusMessage& msg, double px) {
    const bool wasAsleep = pet_.mode == Mode::sleep;
    if (wasAsleep) {
        pet_.setIdle();
        hooks_.play("wake");
    }
    // The caller's position sent with the call is preferred to the one from its last report.
    const double cx = numberAt(msg, "x").value_or(px);
    const double target = Pair::callTarget(pet_.x, cx, pet_.screenMin, pet_.screenMax, sizes());
    // Replaces the shorter busy time obey() has just set, to cover the delay and the walk.
    busyFor(kBusyAfterCall);
    later(wasAsleep ? kCallDelayWoken : kCallDelayAwake,
          [target, cx](Partner& partner) { partner.greetingWalk(target, cx); });
}

void Partner::greetingWalk(double target, double cx) {
    auto greet = [this, cx] {
        faceTo(cx);
        poseAndSound("happy");
    };
    // At size 2 the limit is 60 pt: a pet 50 pt away greets from where it stands, one 70 pt away
    // walks first.
    if (std::abs(pet_.x - target) > kWalkIfFartherThan * pet_.size) {
        walkTo(target, greet);
    } else {
        greet();
    }
}

void Partner::walkTo(double x, std::function<void()> then) {
    // Replaces the follow-up of an earlier walk, which then never runs.
    afterWalk_ = std::move(then);
    pet_.startWalkTo(x);
    // When the pet is already there, startWalkTo() only raises the flag; it is cleared and the
    // follow-up runs at once. Otherwise the follow-up waits for a later arrived().
    if (std::exchange(pet_.arrived, false)) arrived();
}

void Partner::arrived() {
    // The slot is emptied before the call, so a follow-up that starts another walk can fill it
    // again without losing its own follow-up.
    const std::function<void()> then = std::move(afterWalk_);
    afterWalk_ = nullptr;
    if (then) then();
}

void Partner::faceTo(double x) {
    pet_.faceDir = x >= pet_.x ? 1 : -1;
    pet_.turnTarget = pet_.faceDir;
}

void Partner::poseAndSound(const std::string& pose) {
    pet_.startPose(pose, false);
    hooks_.play(pose);
}

void Partner::later(double seconds, std::function<void(Partner&)> step) {
    // `self_` is the only lasting owner of the pointer, so once this object is destroyed lock()
    // fails and the step is dropped.
    scheduler_->after(seconds, [self = std::weak_ptr<Partner*>(self_), step] {
        if (const auto partner = self.lock()) step(**partner);
    });
}

}  // namespace pets
