#pragma once
// The pet app's controller: owns the character, the pet, its voice and pointer gestures, and
// drives them over narrow platform interfaces: the 60 Hz tick, the menu and its commands,
// the welcome message, the reminders and automatic sleep. Main thread only.

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/alerts.h"
#include "app/clock.h"
#include "app/desktop.h"
#include "app/menu.h"
#include "app/pointer_input.h"
#include "app/settings_store.h"
#include "app/window_host.h"
#include "app/workspace.h"
#include "character/char.h"
#include "pet/pet.h"
#include "pet/random.h"
#include "pet/sound_out.h"
#include "pet/voice.h"

namespace pets {

// Everything the controller needs of the platform. Every pointer is set.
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
    std::string resourceDir;                     // holds art/ and sounds/
    std::function<void(const Menu&)> popUpMenu;  // context menu at the pointer; returns on close
    std::function<void()> terminate;             // ends the event loop
};

inline constexpr double kDistantPast = -std::numeric_limits<double>::infinity();

class AppDelegate {
  public:
    AppDelegate(Char c, AppPlatform platform);

    // Launch: home corner, welcome, window, pet events, status menu. The caller then starts
    // the 60 Hz timer that calls tick().
    void applicationDidFinishLaunching();
    void tick();
    Menu buildMenu() const;
    // Runs a menu item's command.
    void perform(MenuAction action, const std::string& value);

    void openAccount(const std::string& url);
    void doPose(const std::string& key);
    void doWalk();
    void doVoice();
    void doAutoSleep();
    void doRemind();
    void doSleep();
    void doHome();
    void quit();

    void homeCorner();
    void showWelcomeOnce();
    // The union of every screen's frame; null with no screens.
    ScreenRect allFrame() const;

    const Char c;
    Pet pet;
    PointerInput view;
    double last;
    std::vector<double> clickTimes;
    double lastKd = 99;
    double petT = 0;
    double petCool = 0;
    double outT = 0;
    int lastRemindHour = -1;
    double activeSec = 0;
    double secAcc = 0;

  private:
    void onPetEvent(const std::string& name);
    void onClick();
    void onDouble();
    void petting(Vec2 m, double dt);
    void typingAndSleep();
    void oncePerSecond(double a, double idle);
    void clickThrough(Vec2 m);
    void rebuildStatusMenu();
    bool setting(const char* key) const { return p_.settings->boolFor(key); }
    void toggle(const char* key) { p_.settings->setBool(key, !setting(key)); }

    AppPlatform p_;
    Voice voice_;
    double idle_ = 0;  // seconds since any input, read once per tick
};

}  // namespace pets
