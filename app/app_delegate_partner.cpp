// The partner's presence: the link at launch, the position report and the menu refresh of
// every frame, keeping the two pets apart, calling the partner over (or starting its app),
// and the goodbye.
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/app_delegate.h"
#include "app/download_page.h"
#include "link/pair.h"

namespace pets {

namespace {

constexpr double kStateEvery = 0.8;  // seconds between position reports
constexpr double kOverlapX = 170;    // points
constexpr double kOverlapY = 140;    // points
constexpr double kLowerIdWaits = 3;  // seconds of overlap before the lower id moves
constexpr double kShortestStep = 4;  // points
constexpr double kBusyAfterCalling = 5;

}  // namespace

void AppDelegate::connectPartner() {
    if (!c.partnerID || !p_.bus) return;
    link = std::make_unique<PairLink>(c.id, *c.partnerID, p_.bus,
                                      [clock = p_.clock] { return clock->now(); });
    link->onMessage = [this](const BusMessage& msg) {
        later(0, [msg](AppDelegate& app) { app.handlePair(msg); });
    };
}

void AppDelegate::applicationWillTerminate() {
    if (link) link->send("bye");
}

void AppDelegate::partnerTick() {
    const double now = p_.clock->now();
    if (now - lastStateSent > kStateEvery) {
        lastStateSent = now;
        link->send("state", {{"x", pet.x}, {"y", pet.y}, {"sleep", pet.mode == Mode::sleep}});
    }
    const bool alive = link->alive();
    if (alive != lastPartnerAlive || link->partnerSleeping != lastPartnerSleeping) {
        lastPartnerAlive = alive;
        lastPartnerSleeping = link->partnerSleeping;
        rebuildStatusMenu();
    }
    keepApart(*link);
}

void AppDelegate::keepApart(PairLink& l) {
    const double now = p_.clock->now();
    if (!l.alive() || !(now > pairBusyUntil)) {
        overlapSince.reset();
        return;
    }
    const double px = l.partnerPos->x;
    const double py = l.partnerPos->y;
    if (!(std::abs(pet.x - px) < kOverlapX && std::abs(pet.y - py) < kOverlapY)) {
        overlapSince.reset();
        return;
    }
    if (!overlapSince) overlapSince = now;
    if (pet.mode != Mode::idle) return;
    const bool greater = c.id > l.partner;
    if (!greater && now - *overlapSince <= kLowerIdWaits) return;
    const double d = Pair::apartDir(pet.x, px, greater);
    const double target = Pair::apartTarget(px, d, pet.screenMin, pet.screenMax);
    if (std::abs(target - pet.x) >= kShortestStep) pet.startWalkTo(target, {});
    overlapSince.reset();
}

void AppDelegate::doCallPartner() {
    if (!c.partnerID) return;
    if (partnerAlive()) {
        pairBusyUntil = p_.clock->now() + kBusyAfterCalling;
        faceTo(link->partnerPos->x);
        pet.startPose("hop", false);
        voice_.play("call", c);
        link->send("cmd", {{"cmd", std::string("call")}, {"x", pet.x}});
        return;
    }
    if (const std::optional<std::string> app = findPartnerApp()) {
        pet.startPose("hop", false);
        voice_.play("call", c);
        p_.workspace->openApp(*app);
        return;
    }
    const std::string& n = c.partnerName;
    const Alert missing{"还没有装" + n + "桌宠",
                        "装上" + n + "桌宠以后，就能把它叫出来一起玩啦。",
                        {"去下载", "算了"}};
    if (ask(missing) == 0) p_.workspace->openUrl(PETS_DOWNLOAD_PAGE);
}

// The partner's bundle beside this app's own, else the app registered under its identifier.
std::optional<std::string> AppDelegate::findPartnerApp() const {
    if (!p_.bundleDir.empty()) {
        const std::filesystem::path beside =
            std::filesystem::path(p_.bundleDir).parent_path() / (c.partnerName + "桌宠.app");
        std::error_code error;
        if (std::filesystem::exists(beside, error)) return beside.string();
    }
    return p_.workspace->appForIdentifier("com.mosswick." + *c.partnerID + "pet");
}

}  // namespace pets
