// The joint actions two pets play together and the answers to the partner's messages. Every
// step that starts or answers a joint action marks this pet busy first, so that its poses are
// not announced back to the partner.
#include <algorithm>
#include <cmath>
#include <map>

#include "app/app_delegate.h"
#include "link/pair.h"

namespace pets {

namespace {

// Seconds.
constexpr double kBusyAfterStart = 5;
constexpr double kBusyAfterCommand = 4;
constexpr double kBusyAfterCall = 8;
// Shorter than kBusyAfterStart, so a teasing pet is still busy when makeUp() renews the mark,
// which then lasts until 2.6 + 4 = 6.6 s after the tease.
constexpr double kMakeUpDelay = 2.6;
constexpr double kReactCooldown = 8;
constexpr double kCallDelayAwake = 0.2;
constexpr double kCallDelayWoken = 1.0;
constexpr double kWalkIfFartherThan = 30;  // points

// The two halves of a joint action; each command used here is a key of the answers table in
// obey().
struct JointStep {
    std::string localPose;
    std::string command;  // sent to the partner
};

}  // namespace

// A call is handed on before the alive check, so it also goes ahead when no partner is alive.
void AppDelegate::pairDo(const std::string& action) {
    if (action == "call") {
        doCallPartner();
        return;
    }
    if (!partnerAlive()) return;
    const double px = link->partnerPos->x;
    pairBusyUntil = p_.clock->now() + kBusyAfterStart;
    if (action == "hug") {
        hug(px);
        return;
    }
    // Only characters with a "naughty" pose use it to tease; the others wiggle, and the partner is
    // told "teased" either way.
    const bool naughty = std::any_of(c.poses.begin(), c.poses.end(),
                                     [](const PoseEntry& p) { return p.key == "naughty"; });
    const std::map<std::string, JointStep> steps = {
        {"greet", {"hop", "greet"}},
        {"dance", {"dance", "dance"}},
        {"music", {"music", "music"}},
        {"tease", {naughty ? "naughty" : "wiggle", "teased"}},
    };
    const auto step = steps.find(action);
    if (step == steps.end()) return;
    faceTo(px);
    pet.startPose(step->second.localPose, true);
    link->send("cmd", {{"cmd", step->second.command}});
    if (action == "tease") later(kMakeUpDelay, [](AppDelegate& app) { app.makeUp(); });
}

// Both meeting points are worked out here and the partner is sent its own, so the two pets walk by
// one calculation.
void AppDelegate::hug(double px) {
    const Pair::HugTargets targets = Pair::hugTargets(pet.x, px);
    link->send("cmd", {{"cmd", std::string("walkTo")}, {"x", targets.partner}});
    walkToThenLove(targets.own);
}

// Runs some seconds after the tease, so the partner is checked again: it may have gone meanwhile.
void AppDelegate::makeUp() {
    if (!partnerAlive()) return;
    pairBusyUntil = p_.clock->now() + kBusyAfterCommand;
    link->send("cmd", {{"cmd", std::string("reconcile")}});
    faceTo(link->partnerPos->x);
    poseAndSound("love");
}

// The partner's position is read on arrival, not at the start, because it may have moved; if it is
// unknown by then, the walk ends without the pose.
void AppDelegate::walkToThenLove(double x) {
    pet.startWalkTo(x, [this] {
        if (!link || !link->partnerPos) return;
        faceTo(link->partnerPos->x);
        poseAndSound("love");
    });
}

void AppDelegate::handlePair(const BusMessage& msg) {
    if (!link || !link->partnerPos) return;
    const double px = link->partnerPos->x;
    const std::optional<std::string> type = textAt(msg, "type");
    if (type == "evt") {
        if (const auto name = textAt(msg, "name")) answerEvent(*name, px);
    } else if (type == "cmd") {
        if (const auto cmd = textAt(msg, "cmd")) obey(*cmd, msg, px);
    }
}

// Only an idle pet reacts, so an event never interrupts a walk, a pose or sleep. The cooldown
// starts only once there is an answer, so events without one don't use it up.
void AppDelegate::answerEvent(const std::string& name, double px) {
    const double now = p_.clock->now();
    if (pet.mode != Mode::idle || !(now - lastReact > kReactCooldown)) return;
    const std::optional<std::string> answer = Pair::reaction(name, c.id);
    if (!answer) return;
    lastReact = now;
    faceTo(px);
    poseAndSound(*answer);
}

// Unlike an event, a command is obeyed in any mode but a drag, where the user holds the pet.
void AppDelegate::obey(const std::string& cmd, const BusMessage& msg, double px) {
    if (pet.mode == Mode::drag) return;
    pairBusyUntil = p_.clock->now() + kBusyAfterCommand;
    static const std::map<std::string, std::string> kAnswers = {
        {"greet", "happy"},    {"dance", "dance"},    {"music", "music"},
        {"teased", "annoyed"}, {"reconcile", "love"},
    };
    if (const auto answer = kAnswers.find(cmd); answer != kAnswers.end()) {
        faceTo(px);
        poseAndSound(answer->second);
    } else if (cmd == "call") {
        answerCall(msg, px);
    } else if (cmd == "walkTo") {
        // Without an x the target is the pet's own place.
        walkToThenLove(numberAt(msg, "x").value_or(pet.x));
    }
}

void AppDelegate::answerCall(const BusMessage& msg, double px) {
    const bool wasAsleep = pet.mode == Mode::sleep;
    if (wasAsleep) {
        pet.setIdle();
        voice_.play("wake", c);
    }
    const double cx = numberAt(msg, "x").value_or(px);
    const double target = Pair::callTarget(pet.x, cx, pet.screenMin, pet.screenMax);
    // Replaces the shorter busy time obey() has just set, as the delay and the walk come before
    // the greeting.
    pairBusyUntil = p_.clock->now() + kBusyAfterCall;
    later(wasAsleep ? kCallDelayWoken : kCallDelayAwake,
          [target, cx](AppDelegate& app) { app.greetingWalk(target, cx); });
}

void AppDelegate::greetingWalk(double target, double cx) {
    auto greet = [this, cx] {
        faceTo(cx);
        poseAndSound("happy");
    };
    // The distance is measured after the delay, from where the pet stands by then; at exactly 30
    // points it greets on the spot.
    if (std::abs(pet.x - target) > kWalkIfFartherThan) {
        pet.startWalkTo(target, greet);
    } else {
        greet();
    }
}

// Sets the turn's target along with the facing so that both agree; an x equal to the pet's own
// counts as the side of larger x.
void AppDelegate::faceTo(double x) {
    pet.faceDir = x >= pet.x ? 1 : -1;
    pet.turnTarget = pet.faceDir;
}

// Plays the voice directly, not through onPetEvent(), which would also announce the name to the
// partner.
void AppDelegate::poseAndSound(const std::string& pose) {
    pet.startPose(pose, false);
    voice_.play(pose, c);
}

// The scheduled call holds only a weak pointer, so a step whose time comes after the controller is
// gone is dropped. Steps get the controller as an argument and should not capture this.
void AppDelegate::later(double seconds, std::function<void(AppDelegate&)> step) {
    p_.scheduler->after(seconds, [self = std::weak_ptr<AppDelegate*>(self_), step] {
        if (const auto app = self.lock()) step(**app);
    });
}

}  // namespace pets
