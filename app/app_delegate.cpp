#include "app/app_delegate.h"

#include <algorithm>
#include <cmath>
#include <utility>


namespace pets {

AppDelegate::AppDelegate(Char character, AppPlatform platform)
    : c(std::move(character)),
      pet(c, platform.random),
      view(pet),
      last(platform.clock->now()),
      p_(std::move(platform)),
      voice_(
          p_.sound, p_.random, [clock = p_.clock] { return clock->now(); },
          [settings = p_.settings] { return settings->boolFor(Settings::kVoiceMuted); },
          p_.resourceDir) {}

void AppDelegate::applicationDidFinishLaunching() {
    homeCorner();
    connectPartner();
    pet.onEvent = [this](const std::string& name) { onPetEvent(name); };
    view.onMenu = [this] { p_.popUpMenu(buildMenu(), command()); };
    view.onClick = [this] { onClick(); };
    view.onDouble = [this] { onDouble(); };
    p_.window->setInputBox(inputBox());
    placeWindow();
    p_.window->show();
    rebuildStatusMenu();
    // The pet is there first, so its welcome can stand beside it.
    showWelcomeOnce();
}

void AppDelegate::onPetEvent(const std::string& name) {
    voice_.play(name, c);
    if (partner_) partner_->announce(name);
}

ScreenRect AppDelegate::allFrame() const {
    ScreenRect all;
    for (const Screen& screen : p_.desktop->screens())
        all = unite(all, screen.frame);
    return all;
}

void AppDelegate::homeCorner() {
    const std::vector<Screen> screens = p_.desktop->screens();
    if (!screens.empty()) {
        const ScreenRect& v = screens.front().visibleFrame;
        const double h = c.homeFromRight;
        pet.x = h >= 0 ? v.maxX() - h : v.minX() - h;
        pet.y = v.minY();
    }
    pet.turn = 0;
    pet.turnTarget = 0;
}

void AppDelegate::showWelcomeOnce() {
    if (setting(Settings::kWelcomeShown)) return;
    p_.settings->setBool(Settings::kWelcomeShown, true);
    ask({c.title + "来啦！", c.welcome, {"好的"}});
}

ScreenRect AppDelegate::petBox() const {
    const double H = c.heightPt;
    return ScreenRect::of(pet.x - 0.5 * H, pet.y, H, H + c.hover);
}

int AppDelegate::ask(Alert alert) {
    alert.near = petBox();
    return p_.alerts->run(alert);
}

void AppDelegate::placeWindow() {
    p_.window->moveTo(pet.x - kPetCx, pet.y - kGroundY);
    p_.window->requestRedraw();
}

void AppDelegate::tick() {
    const double now = p_.clock->now();
    // A clock set back must not run the pet backwards.
    const double dt = std::clamp(now - last, 0.0, 0.05);
    last = now;
    followWindow(now);

    const ScreenRect frame = allFrame();
    pet.screenMin = frame.minX();
    pet.screenMax = frame.maxX();

    const double H = c.heightPt;
    const Vec2 m = p_.desktop->pointer();
    const double dx = m.x - pet.x;
    const double dy = m.y - (pet.y + 0.62 * H);
    pet.lookTowards(Pet::gazeTowards(dx, dy), dt);
    if (pet.mode == Mode::idle) pet.updateTurn(dx, dy, dt);

    pet.step(dt);

    if (!frame.null) {
        pet.x = std::min(std::max(pet.x, frame.minX() + 40), frame.maxX() - 40);
        pet.y = std::min(std::max(pet.y, frame.minY()), frame.maxY() - 0.5 * H);
    }
    placeWindow(now);

    petting(m, dt);
    typingAndSleep();

    secAcc += dt;
    if (secAcc >= 1) {
        const double a = secAcc;
        secAcc = 0;
        oncePerSecond(a, idle_);
    }
    if (partner_) partner_->tick();

    p_.window->requestRedraw();
}

void AppDelegate::petting(Vec2 m, double dt) {
    const double H = c.heightPt;
    const bool inside = std::abs(m.x - pet.x) < 0.38 * H && m.y > pet.y + 0.08 * H &&
                        m.y < pet.y + 0.9 * H + c.hover;
    petCool = std::max(petCool - dt, 0.0);
    if (inside) {
        petT += dt;
        outT = 0;
    } else {
        petT = std::max(petT - 2 * dt, 0.0);
        outT += dt;
    }
    if (inside && pet.mode == Mode::idle && petT > 1.3 && petCool <= 0) {
        pet.startPose("petted", true);
        petT = 0;
    }
    if (pet.mode == Mode::pose && pet.poseName == "petted") {
        if (inside) {
            pet.poseT = std::min(pet.poseT, 20.0);
        } else if (outT > 0.5) {
            pet.poseT = pet.poseDur;
            petCool = 6;
        }
    }
}

void AppDelegate::typingAndSleep() {
    idle_ = p_.desktop->secondsSinceInput();
    const double kd = p_.desktop->secondsSinceKeyDown();
    if (kd < 0.5 && kd < lastKd - 0.0005) pet.keystroke();
    lastKd = kd;

    if (!setting(Settings::kAutoSleepOff) && pet.mode == Mode::idle &&
        idle_ > p_.awaySeconds) {
        pet.autoSleep();
    }
    if (pet.mode == Mode::sleep && pet.autoSlept && idle_ < 1.5) {
        pet.setIdle();
        voice_.play("wake", c);
    }
}

void AppDelegate::oncePerSecond(double a, double idle) {
    activeSec = idle < 90 ? activeSec + a : 0;
    if (setting(Settings::kRemindOff) || pet.mode != Mode::idle) return;
    const std::optional<HourMinute> hm = p_.clock->hourMinute();
    if (hm && hm->minute == 0 && hm->hour != lastRemindHour && idle < 300) {
        lastRemindHour = hm->hour;
        pet.startPose("remindHour", true);
    } else if (activeSec >= 3000) {
        activeSec = 0;
        pet.startPose("remindRest", true);
    }
}

// Asks for the window at the pet, remembering since when it has been asked for that place.
void AppDelegate::placeWindow(double now) {
    const Vec2 origin{pet.x - kPetCx, pet.y - kGroundY};
    if (origin.x != askedOrigin_.x || origin.y != askedOrigin_.y) {
        askedOrigin_ = origin;
        askedSince_ = now;
    }
    p_.window->moveTo(origin.x, origin.y);
}

// A window manager that keeps the window elsewhere than asked has the last word: once the
// window has stayed off its asked place for half a second (longer than any answer to a move
// takes), the pet stands where its window really is, so the pointer's gestures, the gaze and
// keeping apart all go by what the user sees. Never during a drag, nor when the pet was
// moved since (it is asked for a new place this frame).
void AppDelegate::followWindow(double now) {
    if (pet.mode == Mode::drag || now - askedSince_ < 0.5) return;
    if (pet.x - kPetCx != askedOrigin_.x || pet.y - kGroundY != askedOrigin_.y) return;  // moved
    const Vec2 real = p_.window->origin();
    if (std::abs(real.x - askedOrigin_.x) < 1 && std::abs(real.y - askedOrigin_.y) < 1) return;
    pet.x = real.x + kPetCx;
    pet.y = real.y + kGroundY;
}

// The box around the pet's body that takes clicks, in window points: a character height
// wide about the ground point, from 6 points below the ground line to 1.05 heights (and
// the hover) above it. The ground point never moves inside the window, so neither does it.
ScreenRect AppDelegate::inputBox() const {
    const double H = c.heightPt;
    const double bottom = kGroundY - 6;
    return ScreenRect::of(kPetCx - 0.5 * H, bottom, H, kGroundY + 1.05 * H + c.hover - bottom);
}

void AppDelegate::onClick() {
    if (pet.mode == Mode::sleep) {
        pet.setIdle();
        voice_.play("wake", c);
        return;
    }
    const double now = p_.clock->now();
    std::erase_if(clickTimes, [now](double t) { return !(now - t < 1.6); });
    clickTimes.push_back(now);
    if (clickTimes.size() >= 4) {
        clickTimes.clear();
        pet.startPose("annoyed", true);
        return;
    }
    voice_.play("click", c);
    static const char* const kReactions[] = {"hop", "wiggle", "happy"};
    pet.startPose(kReactions[p_.random->index(3)], false);
}

void AppDelegate::onDouble() {
    doWalk();
}

void AppDelegate::rebuildStatusMenu() {
    p_.status->setMenu(buildMenu(), command());
}

MenuCommand AppDelegate::command() {
    return [self = std::weak_ptr<AppDelegate*>(self_)](MenuAction action, const std::string& value) {
        if (const auto app = self.lock()) (*app)->perform(action, value);
    };
}

void AppDelegate::perform(MenuAction action, const std::string& value) {
    switch (action) {
        case MenuAction::none:
            break;
        case MenuAction::openAccount:
            openAccount(value);
            break;
        case MenuAction::doPose:
            doPose(value);
            break;
        case MenuAction::doWalk:
            doWalk();
            break;
        case MenuAction::doVoice:
            doVoice();
            break;
        case MenuAction::doAutostart:
            doAutostart();
            break;
        case MenuAction::doCallPartner:
            doCallPartner();
            break;
        case MenuAction::doPairGreet:
            doPairGreet();
            break;
        case MenuAction::doPairDance:
            doPairDance();
            break;
        case MenuAction::doPairMusic:
            doPairMusic();
            break;
        case MenuAction::doPairHug:
            doPairHug();
            break;
        case MenuAction::doPairTease:
            doPairTease();
            break;
        case MenuAction::doAutoSleep:
            doAutoSleep();
            break;
        case MenuAction::doRemind:
            doRemind();
            break;
        case MenuAction::doSleep:
            doSleep();
            break;
        case MenuAction::doHome:
            doHome();
            break;
        case MenuAction::quit:
            quit();
            break;
    }
}

void AppDelegate::openAccount(const std::string& url) {
    if (!url.empty()) p_.workspace->openUrl(url);
}

void AppDelegate::doPose(const std::string& key) {
    if (!key.empty()) pet.startPose(key, true);
}

void AppDelegate::doWalk() {
    const double mid = allFrame().midX();
    pet.startWalk(pet.x > mid ? -1 : 1, 3.5);
}

void AppDelegate::doVoice() {
    toggle(Settings::kVoiceMuted);
    if (!setting(Settings::kVoiceMuted)) voice_.play("click", c);
    rebuildStatusMenu();
}

void AppDelegate::doAutostart() {
    if (!p_.autostart) return;
    if (const std::optional<std::string> error = p_.autostart->turn(!p_.autostart->isOn()))
        ask({"开机启动没能设置好", *error, {"好的"}});
    rebuildStatusMenu();
}

void AppDelegate::doAutoSleep() {
    toggle(Settings::kAutoSleepOff);
    rebuildStatusMenu();
}

void AppDelegate::doRemind() {
    toggle(Settings::kRemindOff);
    rebuildStatusMenu();
}

void AppDelegate::doSleep() {
    pet.toggleSleep();
    rebuildStatusMenu();
}

void AppDelegate::doHome() {
    homeCorner();
    pet.setIdle();
}

void AppDelegate::quit() {
    p_.terminate();
}

}  // namespace pets
