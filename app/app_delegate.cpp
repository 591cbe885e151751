#include "app/app_delegate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/pet_sizes.h"
#include "app/standing_area.h"

namespace pets {

AppDelegate::AppDelegate(Char character, AppPlatform platform)
    : c(std::move(character)),
      random_(std::make_shared<LookaheadRandom>(platform.random)),
      now_{Pet(c, random_)},
      ahead_(now_),
      view_(pet_),
      last_(platform.clock->now()),
      platform_(std::move(platform)),
      voice_(
          platform_.sound, platform_.random, [clock = platform_.clock] { return clock->now(); },
          [settings = platform_.settings] { return settings->boolFor(Settings::kVoiceMuted); },
          platform_.resourceDir),
      screens_(platform_.desktop->screens()) {}

void AppDelegate::applicationDidFinishLaunching() {
    pet_.size = storedPetSize(*platform_.settings).scale;
    platform_.window->setSize(pet_.size);
    homeCorner();
    connectPartner();
    view_.onEvent = [this](const std::string& name) { onPetEvent(name); };
    view_.onMenu = [this] { platform_.popUpMenu(buildMenu(), command()); };
    view_.onClick = [this] { onClick(); };
    view_.onDouble = [this] { onDouble(); };
    platform_.window->setInputBox(inputBox());
    placeWindow();
    platform_.window->show();
    rebuildStatusMenu();
    // The pet is there first, so its welcome can stand beside it.
    showWelcomeOnce();
}

void AppDelegate::onPetEvent(const std::string& name) {
    play(name);
    if (partner_) partner_->announce(name);
}

void AppDelegate::play(const std::string& cue) {
    if (!hiddenBehindFullscreen_ && !platform_.desktop->doNotDisturb()) voice_.play(cue, c);
}

void AppDelegate::hearPet() {
    for (const std::string& name : std::exchange(pet_.events, {}))
        onPetEvent(name);
}

void AppDelegate::homeCorner() {
    const std::vector<Screen> screens = platform_.desktop->screens();
    if (!screens.empty()) {
        const ScreenRect& v = screens.front().visibleFrame;
        const double h = c.homeFromRight * pet_.size;
        pet_.x = h >= 0 ? v.maxX() - h : v.minX() - h;
        pet_.y = v.minY();
    }
    pet_.turn = 0;
    pet_.turnTarget = 0;
}

void AppDelegate::showWelcomeOnce() {
    if (setting(Settings::kWelcomeShown)) return;
    if (partner_ && platform_.scheduler && c.partnerID && c.id > *c.partnerID) {
        welcomeAfterThePartners(platform_.clock->now() + kWelcomeWait);
        return;
    }
    welcome();
}

void AppDelegate::welcomeAfterThePartners(double giveUpAt) {
    constexpr double kWelcomeLook = 0.25;
    platform_.scheduler->after(kWelcomeLook, [this, giveUpAt] {
        const bool heard = partner_->alive();
        if (heard ? !partner_->welcoming() : platform_.clock->now() >= giveUpAt) {
            welcome();
        } else {
            welcomeAfterThePartners(giveUpAt);
        }
    });
}

void AppDelegate::welcome() {
    platform_.settings->setBool(Settings::kWelcomeShown, true);
    // The partner hears, while this one is open, that it should wait with its own.
    if (partner_) partner_->setWelcoming(true);
    ask({c.title + "来啦！", c.welcome, {"好的"}});
    if (partner_) partner_->setWelcoming(false);
}

ScreenRect AppDelegate::petBox() const {
    const double H = heightOf(pet_);
    return ScreenRect::of(pet_.x - 0.5 * H, pet_.y, H, H + c.hover * pet_.size);
}

int AppDelegate::ask(Alert alert) {
    alert.near = petBox();
    return platform_.alerts->run(alert);
}

Vec2 AppDelegate::windowOrigin() const {
    return {pet_.x - kPetCx * pet_.size, pet_.y - kGroundY * pet_.size};
}

void AppDelegate::placeWindow() {
    const Vec2 origin = windowOrigin();
    platform_.window->moveTo(origin.x, origin.y);
    platform_.window->requestRedraw();
}

double AppDelegate::tick() {
    if (behindFullscreen()) {
        if (!hiddenBehindFullscreen_) {
            hiddenBehindFullscreen_ = true;
            platform_.window->hide();
            if (partner_) partner_->setHidden(true);
        }
        hold();
        return kMaxWait * kFrame;
    }
    if (hiddenBehindFullscreen_) {
        hiddenBehindFullscreen_ = false;
        platform_.window->show();
        if (partner_) partner_->setHidden(false);
    }
    const double now = platform_.clock->now();
    resumeAfterHold(now);
    const int due = framesDue(now);
    FrameInput fresh = readDesktop();
    stepping_ = true;
    if (due > 1) {
        // Anything read differently than before came after the frames that are only caught
        // up (it would have woken the caller at once): they see the desktop as it was.
        FrameInput before = input_.value_or(fresh);
        stepFrames(due - 1, before, false);
    }
    last_ += kFrame;
    stepFrame(last_, fresh, true);
    stepping_ = false;
    input_ = std::move(fresh);
    platform_.window->requestRedraw();
    return holdTime();
}

void AppDelegate::catchUp() {
    if (!input_ || stepping_ || hiddenBehindFullscreen_)
        return;  // not from inside a step (a sound cue's events)
    const double now = platform_.clock->now();
    resumeAfterHold(now);
    // A frame that ends within a thousandth of a frame from now counts as ended.
    const double ended = std::floor((now - last_) / kFrame + 1e-3);
    if (!(ended >= 1 && ended <= 2 * kMaxWait)) return;  // the next tick starts afresh
    stepping_ = true;
    stepFrames(static_cast<int>(ended), *input_, true);
    stepping_ = false;
}

void AppDelegate::stepFrames(int frames, FrameInput& in, bool partnerOnLast) {
    for (int i = 1; i <= frames; ++i) {
        last_ += kFrame;
        aged(in);
        stepFrame(last_, in, partnerOnLast && i == frames);
    }
}

bool AppDelegate::behindFullscreen() const {
    // The window first: asking the setting builds its key's string (on the heap), each tick.
    const std::optional<ScreenRect> full = platform_.desktop->fullscreenWindow();
    return full && full->contains(pet_.x, pet_.y + 1) && !setting(Settings::kFullscreenHideOff);
}

void AppDelegate::hold() {
    held_ = true;
    if (partner_) partner_->report();
}

void AppDelegate::resumeAfterHold(double now) {
    if (!held_) return;
    held_ = false;
    last_ = std::max(last_, now - kResumeFrames * kFrame);
}

int AppDelegate::framesDue(double now) {
    const double behind = std::round((now - last_) / kFrame);
    if (behind >= 1 && behind <= 2 * kMaxWait) return static_cast<int>(behind);
    // A clock set back must not run the pet backwards, nor a long stop make it race.
    last_ = now - kFrame;
    return 1;
}

void AppDelegate::aged(FrameInput& in) {
    in.idle += kFrame;
    in.keyDown += kFrame;
}

AppDelegate::FrameInput AppDelegate::readDesktop() const {
    return {platform_.desktop->screens(), platform_.desktop->pointer(),
            platform_.desktop->secondsSinceInput(), platform_.desktop->secondsSinceKeyDown()};
}

void AppDelegate::stepFrame(double now, const FrameInput& in, bool last) {
    landWhenScreensChange(now, in.screens);
    followWindow(now);
    const bool woke = advance(now_, in);
    hearPet();
    if (std::exchange(pet_.arrived, false) && partner_) partner_->arrived();
    placeWindow(now);
    if (woke) play("wake");
    secAcc_ += kFrame;
    if (secAcc_ >= 1) {
        const double elapsed = secAcc_;
        secAcc_ = 0;
        oncePerSecond(elapsed, in.idle);
        hearPet();
    }
    // The partner acts on its own clock, and never before the last frame: the caller waited
    // no longer than the partner had nothing to do.
    if (partner_ && last) partner_->tick();
}

bool AppDelegate::advance(PetWithTimers& f, const FrameInput& in) const {
    Pet& pet = f.pet;
    const double H = heightOf(pet);
    if (!in.screens.empty()) {
        const Span walkable = walkableSpan(in.screens, {pet.x, pet.y}, H);
        pet.screenMin = walkable.min;
        pet.screenMax = walkable.max;
    }

    // The pointer's offset from the pet's eyes in the points of its drawing, so the eyes and
    // the turn follow it alike at every size.
    const Vec2 m = in.pointer;
    const double dx = (m.x - pet.x) / pet.size;
    const double dy = (m.y - (pet.y + 0.62 * H)) / pet.size;
    pet.lookTowards(Pet::gazeTowards(dx, dy), kFrame);
    if (pet.mode == Mode::idle) pet.updateTurn(dx, dy, kFrame);

    pet.step(kFrame);

    // Always on a monitor: a walk, drag or call that would leave them ends at the nearest
    // point on one, and so does a change of the monitors.
    if (!in.screens.empty()) {
        const Vec2 on = nearestStandingPoint(in.screens, {pet.x, pet.y}, H);
        pet.x = on.x;
        pet.y = on.y;
    }
    petting(f, m, in.idle);
    const bool wasAutoSlept = pet.mode == Mode::sleep && pet.autoSlept;
    typingAndSleep(f, in);
    return wasAutoSlept && pet.mode != Mode::sleep;
}

int AppDelegate::framesToWait() {
    const double quietUntil =
        partner_ ? partner_->quietUntil() : std::numeric_limits<double>::infinity();
    if (quietUntil <= last_ + kFrame || windowOffAskedPlace()) return 1;
    ahead_ = now_;
    FrameInput in = *input_;
    double secAcc = secAcc_;
    random_->lookAhead(true);
    platform_.window->beginLookAhead(in.idle);
    // Past the first frame drawn or moving the window the look goes on, for the window to
    // draw a few ahead (a walk's as well, each shown where the window then is).
    int wait = 0;
    int drawn = 0;
    int frames = 1;
    Vec2 at{pet_.x, pet_.y};
    for (; frames < kMaxWait && drawn < kFramesAhead; ++frames) {
        const double t = last_ + frames * kFrame;
        aged(in);
        secAcc += kFrame;
        if (secAcc >= 1 || t >= quietUntil) break;
        const bool woke = advance(ahead_, in);
        if (woke || !ahead_.pet.events.empty() || ahead_.pet.arrived || random_->drewAhead()) break;
        const bool moves = ahead_.pet.x != at.x || ahead_.pet.y != at.y;
        at = {ahead_.pet.x, ahead_.pet.y};
        const bool draws = platform_.window->drawsAhead(ahead_.pet, frames * kFrame);
        if (draws) ++drawn;
        if ((draws || moves) && wait == 0) wait = frames;
    }
    platform_.window->endLookAhead();
    random_->lookAhead(false);
    return wait > 0 ? wait : frames;
}

void AppDelegate::petting(PetWithTimers& f, Vec2 m, double idle) const {
    Pet& pet = f.pet;
    const double H = heightOf(pet);
    const double dt = kFrame;
    // A user away strokes nothing, wherever the pointer was left (a Wayland session's X server
    // may go on placing it over the pet after it went to another app's window).
    const bool inside = idle <= platform_.awaySeconds && std::abs(m.x - pet.x) < 0.38 * H &&
                        m.y > pet.y + 0.08 * H && m.y < pet.y + 0.9 * H + c.hover * pet.size;
    f.petCool = std::max(f.petCool - dt, 0.0);
    if (inside) {
        f.petT += dt;
        f.outT = 0;
    } else {
        f.petT = std::max(f.petT - 2 * dt, 0.0);
        f.outT += dt;
    }
    if (inside && pet.mode == Mode::idle && f.petT > 1.3 && f.petCool <= 0) {
        pet.startPose("petted", true);
        f.petT = 0;
    }
    if (pet.mode == Mode::pose && pet.poseName == "petted") {
        if (inside) {
            pet.poseT = std::min(pet.poseT, 20.0);
        } else if (f.outT > 0.5) {
            pet.poseT = pet.poseDur;
            f.petCool = 6;
        }
    }
}

void AppDelegate::typingAndSleep(PetWithTimers& f, const FrameInput& in) const {
    Pet& pet = f.pet;
    const double sinceKeyDown = in.keyDown;
    if (sinceKeyDown < 0.5 && sinceKeyDown < f.lastSinceKeyDown - 0.0005) pet.keystroke();
    f.lastSinceKeyDown = sinceKeyDown;

    if (!setting(Settings::kAutoSleepOff) && pet.mode == Mode::idle &&
        in.idle > platform_.awaySeconds) {
        pet.autoSleep();
    }
    if (pet.mode == Mode::sleep && pet.autoSlept && in.idle < 1.5) pet.setIdle();
}

void AppDelegate::oncePerSecond(double elapsed, double idle) {
    activeSec_ = idle < 90 ? activeSec_ + elapsed : 0;
    if (setting(Settings::kRemindOff) || pet_.mode != Mode::idle ||
        platform_.desktop->doNotDisturb()) {
        return;
    }
    const std::optional<HourMinute> hm = platform_.clock->hourMinute();
    if (hm && hm->minute == 0 && hm->hour != lastRemindHour_ && idle < 300) {
        lastRemindHour_ = hm->hour;
        pet_.startPose("remindHour", true);
    } else if (activeSec_ >= 3000) {
        activeSec_ = 0;
        pet_.startPose("remindRest", true);
    }
}

// Asks for the window at the pet_, remembering since when it has been asked for that place.
void AppDelegate::placeWindow(double now) {
    const Vec2 origin = windowOrigin();
    if (origin.x != askedOrigin_.x || origin.y != askedOrigin_.y) {
        askedOrigin_ = origin;
        askedSince_ = now;
    }
    platform_.window->moveTo(origin.x, origin.y);
}

void AppDelegate::landWhenScreensChange(double now, const std::vector<Screen>& screens) {
    if (screens == screens_) return;
    screens_ = screens;
    if (screens.empty() || pet_.mode == Mode::drag) return;
    const Vec2 ground = nearestGroundPoint(screens, {pet_.x, pet_.y}, heightOf(pet_));
    pet_.x = ground.x;
    pet_.y = ground.y;
    askedSince_ = now;
}

// A window manager that keeps the window elsewhere than asked has the last word: once the
// window has stayed off its asked place for half a second (longer than any answer to a move
// takes), the pet stands where its window really is, so the pointer's gestures, the gaze and
// keeping apart all go by what the user sees. Never during a drag, nor when the pet was
// moved since (it is asked for a new place this frame).
void AppDelegate::followWindow(double now) {
    if (pet_.mode == Mode::drag || now - askedSince_ < 0.5) return;
    const Vec2 asked = windowOrigin();
    if (asked.x != askedOrigin_.x || asked.y != askedOrigin_.y) return;  // moved
    const std::optional<Vec2> real = windowOffAskedPlace();
    if (!real) return;
    pet_.x = real->x + kPetCx * pet_.size;
    pet_.y = real->y + kGroundY * pet_.size;
}

std::optional<Vec2> AppDelegate::windowOffAskedPlace() const {
    const Vec2 real = platform_.window->origin();
    if (std::abs(real.x - askedOrigin_.x) < 1 && std::abs(real.y - askedOrigin_.y) < 1) return {};
    return real;
}

// The box around the pet's body that takes clicks, in window points: a character height
// wide about the ground point, from 6 points below the ground line to 1.05 heights (and
// the hover) above it, all at the pet's size. The ground point never moves inside the window,
// so neither does it.
ScreenRect AppDelegate::inputBox() const {
    const double k = pet_.size;
    const double H = c.heightPt;
    const double bottom = kGroundY - 6;
    return ScreenRect::of(k * (kPetCx - 0.5 * H), k * bottom, k * H,
                          k * (kGroundY + 1.05 * H + c.hover - bottom));
}

void AppDelegate::onClick() {
    if (pet_.mode == Mode::sleep) {
        pet_.setIdle();
        play("wake");
        return;
    }
    const double now = platform_.clock->now();
    std::erase_if(clickTimes_, [now](double t) { return !(now - t < 1.6); });
    clickTimes_.push_back(now);
    if (clickTimes_.size() >= 4) {
        clickTimes_.clear();
        pet_.startPose("annoyed", true);
        hearPet();
        return;
    }
    play("click");
    static const char* const kReactions[] = {"hop", "wiggle", "happy"};
    pet_.startPose(kReactions[platform_.random->index(3)], false);
}

void AppDelegate::onDouble() {
    doWalk();
}

void AppDelegate::rebuildStatusMenu() {
    platform_.status->setMenu(buildMenu(), command());
}

MenuCommand AppDelegate::command() {
    return
        [self = std::weak_ptr<AppDelegate*>(self_)](MenuAction action, const std::string& value) {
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
        case MenuAction::doFullscreenHide:
            doFullscreenHide();
            break;
        case MenuAction::doSize:
            doSize(value);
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
    if (!url.empty()) platform_.workspace->openUrl(url);
}

void AppDelegate::doPose(const std::string& key) {
    if (!key.empty()) pet_.startPose(key, true);
    hearPet();
}

Reaction AppDelegate::react(const std::string& key) {
    const auto own = std::find_if(c.poses.begin(), c.poses.end(),
                                  [&](const PoseEntry& pose) { return pose.key == key; });
    if (own == c.poses.end()) return Reaction::unknownPose;
    if (pet_.mode == Mode::sleep) return Reaction::asleep;
    const double now = platform_.clock->now();
    if (lastReaction_ && now - *lastReaction_ < kReactionGap) return Reaction::tooSoon;
    lastReaction_ = now;
    doPose(key);
    return Reaction::played;
}

void AppDelegate::doWalk() {
    const std::vector<Screen> screens = platform_.desktop->screens();
    const Span walkable = screens.empty() ? Span{pet_.x, pet_.x}
                                          : walkableSpan(screens, {pet_.x, pet_.y}, heightOf(pet_));
    const double mid = (walkable.min + walkable.max) / 2;
    pet_.startWalk(pet_.x > mid ? -1 : 1, 3.5);
    hearPet();
}

void AppDelegate::doVoice() {
    toggle(Settings::kVoiceMuted);
    if (!setting(Settings::kVoiceMuted)) play("click");
    rebuildStatusMenu();
}

void AppDelegate::doAutostart() {
    if (!platform_.autostart) return;
    if (const std::optional<std::string> error =
            platform_.autostart->turn(!platform_.autostart->isOn()))
        ask({"开机启动没能设置好", *error, {"好的"}});
    rebuildStatusMenu();
}

void AppDelegate::doFullscreenHide() {
    toggle(Settings::kFullscreenHideOff);
    rebuildStatusMenu();
}

void AppDelegate::doSize(const std::string& key) {
    const PetSize* chosen = petSizeNamed(key);
    if (!chosen) return;
    storePetSize(*platform_.settings, *chosen);
    // The window grows or shrinks about the pet's ground point, which stays.
    pet_.size = chosen->scale;
    platform_.window->setSize(pet_.size);
    platform_.window->setInputBox(inputBox());
    placeWindow();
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
    pet_.toggleSleep();
    hearPet();
    rebuildStatusMenu();
}

void AppDelegate::doHome() {
    homeCorner();
    pet_.setIdle();
}

void AppDelegate::quit() {
    platform_.terminate();
}

}  // namespace pets
