#pragma once
// The pet app's controller: owns the character, the pet, its voice and pointer gestures, and
// drives them over narrow platform interfaces: the tick (the pet steps 60 times a simulated
// second, woken only for the frames it draws), the menu and its commands,
// the welcome message, the reminders and automatic sleep, and, over the pet bus, everything
// the pet does with its partner. Main thread only.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/alerts.h"
#include "app/autostart.h"
#include "app/clock.h"
#include "app/desktop.h"
#include "app/lookahead_random.h"
#include "app/menu.h"
#include "app/pointer_input.h"
#include "app/reaction.h"
#include "app/settings_store.h"
#include "app/window_host.h"
#include "app/workspace.h"
#include "character/char.h"
#include "link/bus_transport.h"
#include "link/partner.h"
#include "link/scheduler.h"
#include "pet/pet.h"
#include "pet/random.h"
#include "pet/sound_out.h"
#include "pet/voice.h"

namespace pets {

// Everything the controller needs of the platform. Every pointer is set, except `bus`.
struct AppPlatform {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Desktop> desktop;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<SoundOut> sound;
    std::shared_ptr<Workspace> workspace;
    std::shared_ptr<Alerts> alerts;
    std::shared_ptr<WindowHost> window;
    std::shared_ptr<StatusItem> status;
    std::shared_ptr<Random> random;
    std::string resourceDir;  // holds art/ and sounds/
    // The context menu at the pointer, whose items call the command; returns on close.
    std::function<void(const Menu&, const MenuCommand&)> popUpMenu;
    std::function<void()> terminate;  // ends the event loop
    // The pet bus; null without a session bus, and the pet then runs alone.
    std::shared_ptr<BusTransport> bus = nullptr;
    std::shared_ptr<Scheduler> scheduler = nullptr;  // the main thread's delayed calls
    std::string bundleDir = {};  // this app's own bundle directory; empty when unknown
    // Starting at login; null: the menu has no switch for it.
    std::shared_ptr<Autostart> autostart = nullptr;
    double awaySeconds = 600;  // without input this long, an idle pet falls asleep by itself
};

class AppDelegate {
  public:
    AppDelegate(Char c, AppPlatform platform);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // Launch: home corner, partner link, pet events, the window shown with the pet's first
    // frame, status menu, then the welcome beside the pet. The caller then starts the frame
    // timer that calls tick().
    void applicationDidFinishLaunching();
    // Steps the pet the 1/60 s frames due since the last tick (each exactly as a 60 Hz tick
    // would), asks for its frame, and returns the seconds the caller may wait before the next
    // tick: whole frames, at least one, until the first frame that would be drawn or act for
    // as long as nothing from outside (input, the pointer, a message, a menu) changes; the
    // caller ticks at once (at the next frame) when something does.
    double tick();
    // Steps the frames that ended by now (the desktop as the last frame read it, as nothing
    // from outside changed since), so that what comes from outside next (a click, a command,
    // a message) meets the pet where a 60 Hz tick would have left it. The next tick draws.
    void catchUp();
    // The frames are held (a menu or a modal message is open) instead of a tick: the pet
    // stands still meanwhile, and the next tick or catch-up after the hold steps at most
    // kResumeFrames, as after any other stall. Its partner still hears where it is.
    void hold();
    Menu buildMenu() const;
    // Runs a menu item's command.
    void perform(MenuAction action, const std::string& value);

    void openAccount(const std::string& url);
    void doPose(const std::string& key);
    // Plays the pose `key` with its sound, as the menu's 动作 does, for another program of the
    // user: only a pose of the character's own, not while the pet sleeps, and no sooner than
    // kReactionGap after the last one played.
    Reaction react(const std::string& key);
    void doWalk();
    void doVoice();
    void doAutostart();
    // Turns hiding while a fullscreen window is in front (on by default) off or on again.
    void doFullscreenHide();
    // Stands the pet at the size called `key` ("small", "medium" or "large"; anything else
    // changes nothing), kept in the settings.
    void doSize(const std::string& key);
    void doCallPartner();
    void doPairGreet() { pairDo("greet"); }
    void doPairDance() { pairDo("dance"); }
    void doPairMusic() { pairDo("music"); }
    void doPairHug() { pairDo("hug"); }
    void doPairTease() { pairDo("tease"); }
    void doAutoSleep();
    void doRemind();
    void doSleep();
    void doHome();
    void quit();
    // Says goodbye to the partner; called once when the app is about to end.
    void applicationWillTerminate();

    // Starts the joint action "greet", "dance", "music", "hug" or "tease" with a partner that
    // is alive; "call" is doCallPartner().
    void pairDo(const std::string& action);
    // The partner; null when the character has none or there is no pet bus.
    Partner* partner() { return partner_.get(); }

    void homeCorner();
    // The welcome, on the first run only: at once; but when the partner may be welcoming the
    // user too (both started together), the pet whose name sorts later waits until its
    // partner's welcome has closed, or until it has heard no partner for kWelcomeWait.
    void showWelcomeOnce();

    const Char c;
    Pet& pet() { return pet_; }
    const Pet& pet() const { return pet_; }
    // Where the window's pointer gestures go.
    PointerInput& pointer() { return view_; }
    // Seconds until stroking may start the "petted" pose again.
    double pettingCooldown() const { return now_.petCool; }
    // Seconds of activity counted towards the rest reminder.
    double activeSeconds() const { return activeSec_; }

    static constexpr double kFrame = 1.0 / 60;   // seconds a step
    static constexpr int kMaxWait = 30;          // frames a tick may hold (0.5 s)
    static constexpr int kFramesAhead = 6;       // frames drawn that a look-ahead finds, at most
    static constexpr int kResumeFrames = 3;      // frames stepped at most after a hold (0.05 s)
    static constexpr double kWelcomeWait = 1.5;  // seconds a welcome waits to hear the partner

  private:
    // Looks again every kWelcomeLook seconds whether the welcome may show (until `giveUpAt`
    // without a partner heard).
    void welcomeAfterThePartners(double giveUpAt);
    void welcome();
    // What a frame reads of the desktop.
    struct FrameInput {
        std::vector<Screen> screens;
        Vec2 pointer;
        double idle;     // seconds since any input
        double keyDown;  // seconds since a key press
    };
    // The pet and what its frames count besides it: what a look ahead steps.
    struct PetWithTimers {
        Pet pet;
        double petT = 0;
        double petCool = 0;
        double outT = 0;
        double lastSinceKeyDown = 99;  // the seconds since a key press the last frame read
    };

    // The number of frames due at `now`: one after a clock set back or a gap of more than
    // a second (the time in between is lost, as a stopped machine's is).
    int framesDue(double now);
    // One 1/60 s frame ending at `now` with the desktop read as `in`; `last`: the last frame
    // of this tick.
    void stepFrame(double now, const FrameInput& in, bool last);
    // `frames` frames after the last one stepped, each with `in` aged by a frame;
    // `partnerOnLast`: the last of them is the last of this tick.
    void stepFrames(int frames, FrameInput& in, bool partnerOnLast);
    // The pet's own part of a frame: all of it but the window, the voice, the once-a-second
    // duty and the partner. True when the pet woke by itself (as input came back).
    bool advance(PetWithTimers& f, const FrameInput& in) const;
    // Frames until the first that would be drawn, sound, move the window, draw a random
    // value, run the once-a-second duty or the partner's: stepped on a copy with the desktop
    // as last read, aged; 1 … kMaxWait. The window hears of each frame drawn the copy comes
    // to before a sound, a random value or a duty, up to kFramesAhead.
    int framesToWait();
    // Seconds the caller may wait.
    double holdTime() { return framesToWait() * kFrame; }
    FrameInput readDesktop() const;
    // `in` one frame later without input: the times since input a frame longer.
    static void aged(FrameInput& in);
    void onPetEvent(const std::string& name);
    // Plays and announces what the pet did since the last time (its events), in order.
    void hearPet();
    // Plays the sound cue `cue`, unless the pet is hidden or the desktop asks for quiet.
    void play(const std::string& cue);
    // Whether the pet stands where the active window is fullscreen, and hides there.
    bool behindFullscreen() const;
    void onClick();
    void onDouble();
    // idle: seconds since the user's last input.
    void petting(PetWithTimers& f, Vec2 m, double idle) const;
    void typingAndSleep(PetWithTimers& f, const FrameInput& in) const;
    // The duties of each second: `elapsed` seconds since the last call, `idle` seconds since
    // any input.
    void oncePerSecond(double elapsed, double idle);
    ScreenRect inputBox() const;
    // The character's height on screen at `pet`'s size, points.
    double heightOf(const Pet& pet) const { return c.heightPt * pet.size; }
    // The window's bottom-left for the pet where it stands (global points, y up).
    Vec2 windowOrigin() const;
    void placeWindow(double now);
    // After the monitors changed, the pet lands on the ground of the one nearest to it, and
    // its window's place is asked anew (the old one may mean another place now).
    void landWhenScreensChange(double now, const std::vector<Screen>& screens);
    void followWindow(double now);
    // After a hold, the frame clock moved up so that at most kResumeFrames are due at `now`.
    void resumeAfterHold(double now);
    // Where the window really is, when that is a point or more from where it was asked to be.
    std::optional<Vec2> windowOffAskedPlace() const;
    void rebuildStatusMenu();
    // perform() on this controller while it exists, for the menus the platform shows.
    MenuCommand command();
    void connectPartner();
    bool partnerAlive() const { return partner_ && partner_->alive(); }
    std::optional<std::string> findPartnerApp() const;
    // Moves the window to the pet and asks for a frame.
    void placeWindow();
    // The pet's body (global points): where its messages go beside.
    ScreenRect petBox() const;
    // Shows `alert` beside the pet and returns the chosen button.
    int ask(Alert alert);
    bool setting(const char* key) const { return platform_.settings->boolFor(key); }
    void toggle(const char* key) { platform_.settings->setBool(key, !setting(key)); }

    std::shared_ptr<LookaheadRandom> random_;  // the pet's
    PetWithTimers now_;
    Pet& pet_ = now_.pet;
    PetWithTimers ahead_;  // a copy of now_, stepped into the future by framesToWait()
    PointerInput view_;
    double last_;                          // the end of the last frame stepped, on the clock
    std::optional<FrameInput> input_;      // the desktop as the last frame saw it
    bool stepping_ = false;                // inside tick() or catchUp()
    bool held_ = false;                    // hold() since the last tick or catch-up
    bool hiddenBehindFullscreen_ = false;  // the window is hidden; the pet holds
    std::vector<double> clickTimes_;
    int lastRemindHour_ = -1;
    std::optional<double> lastReaction_;  // the clock's time of the last pose played for a program
    double activeSec_ = 0;
    double secAcc_ = 0;
    AppPlatform platform_;
    Voice voice_;
    std::vector<Screen> screens_;  // the monitors as the last frame found them
    Vec2 askedOrigin_{0, 0};       // where the window was last asked to be
    double askedSince_ = std::numeric_limits<double>::infinity();  // since when; never yet
    std::unique_ptr<Partner> partner_;
    std::shared_ptr<AppDelegate*> self_ = std::make_shared<AppDelegate*>(this);  // weakly held
};

}  // namespace pets
