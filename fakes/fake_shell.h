#pragma once
// The window, status item, alerts and workspace as a test sees them: every call recorded.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/alerts.h"
#include "app/menu.h"
#include "app/window_host.h"
#include "app/workspace.h"
#include "character/char.h"

namespace pets::testing {

class FakeWindow final : public WindowHost {
  public:
    void show() override {
        ++shows;
        shown = true;
        boxWhenShown = inputBox;
    }
    void hide() override { shown = false; }
    void setSize(double s) override { size = s; }
    void moveTo(double x, double y) override { asked = {x, y}; }
    Vec2 origin() const override { return placed.value_or(asked); }
    void setInputBox(const ScreenRect& box) override { inputBox = box; }
    void requestRedraw() override {
        ++redraws;
        if (onRedraw) onRedraw();
    }
    void beginLookAhead(double) override { lookedAhead.clear(); }
    bool drawsAhead(const Pet& pet, double ahead) override {
        const bool draws = !look || look(pet, lookedAhead);
        if (draws) lookedAhead.push_back(ahead);
        return draws;
    }
    void endLookAhead() override {}

    int shows = 0;
    bool shown = false;
    int redraws = 0;
    std::function<void()> onRedraw;  // after each redraw asked for
    // Whether a frame of the pet would be drawn, after those the look-ahead found before it
    // (their times ahead); null: every frame would (the pet never waits).
    std::function<bool(const Pet&, const std::vector<double>& before)> look;
    std::vector<double> lookedAhead;  // the frames the look-ahead found, seconds ahead
    double size = 1;
    Vec2 asked{0, 0};
    std::optional<Vec2> placed;  // where a window manager keeps the window instead
    ScreenRect inputBox;         // null until set
    ScreenRect boxWhenShown;     // the input box when show() was called
};

class FakeStatusItem final : public StatusItem {
  public:
    void setMenu(const Menu& m, MenuCommand command) override {
        menu = m;
        run = std::move(command);
        ++builds;
    }
    Menu menu;
    MenuCommand run;  // what choosing an item of `menu` calls
    int builds = 0;
};

class FakeAlerts final : public Alerts {
  public:
    int run(const Alert& alert) override {
        shown.push_back(alert);
        if (onRun) onRun();
        return answer;
    }
    std::vector<Alert> shown;
    std::function<void()> onRun;  // called while the alert is "open"
    int answer = 0;               // the button the user chooses
};

// Apps are registered in `entries` (identifier to desktop entry path); openApp records.
class FakeWorkspace final : public Workspace {
  public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::optional<std::string> appForIdentifier(const std::string& identifier) const override {
        const auto found = entries.find(identifier);
        if (found == entries.end()) return std::nullopt;
        return found->second;
    }
    bool openApp(const std::string& path) override {
        openedApps.push_back(path);
        return true;
    }
    std::vector<std::string> opened;
    std::map<std::string, std::string> entries;
    std::vector<std::string> openedApps;
};

}  // namespace pets::testing
