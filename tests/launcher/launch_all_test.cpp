// When the launcher opens and when it ends, against a clock that moves only when told.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "launcher/launch_all.h"

namespace pets {
namespace {

// A run of the launcher: opens complete when the test says so, those in `instant` while
// they are issued (and those completed, as having worked unless the test says otherwise).
struct LauncherRun {
    // launchAll runs inside this constructor, so `opened` is already filled when a test gets the
    // object. The callbacks keep `this`, so the run must stay where it was built for as long as
    // they can be called.
    explicit LauncherRun(const std::vector<std::string>& paths,
                         std::set<std::string> instant = {}) {
        launchAll(paths, {[this, instant](const std::string& path, std::function<void(bool)> done) {
                              opened.push_back(path);
                              if (instant.contains(path)) {
                                  // Calls back from inside the open call, before launchAll has
                                  // gone on to the next path.
                                  done(true);
                              } else {
                                  pendingOpens[path] = std::move(done);
                              }
                          },
                          [this](double seconds, std::function<void()> task) {
                              // Timers are keyed by the moment they fall due, not by their delay:
                              // 0.5 s asked for at 0.9 is stored under 1.4.
                              timers.emplace(now + seconds, std::move(task));
                          },
                          [this](int status) {
                              exits.push_back(now);
                              statuses.push_back(status);
                          }});
    }
    // The callback leaves the map before it runs, so each open completes once; at() throws for a
    // path that is not pending.
    void complete(const std::string& path, bool worked = true) {
        auto done = std::move(pendingOpens.at(path));
        pendingOpens.erase(path);
        done(worked);
    }
    // Lets time pass up to `t`, firing the timers due on the way.
    void until(double t) {
        // The first timer is looked up afresh each turn because a task may add more. `now` moves
        // to the due time before the task runs, so a delay started in it counts from there.
        while (!timers.empty() && timers.begin()->first <= t) {
            now = timers.begin()->first;
            auto task = std::move(timers.begin()->second);
            timers.erase(timers.begin());
            task();
        }
        now = t;
    }

    double now = 0;
    std::vector<std::string> opened;
    std::map<std::string, std::function<void(bool)>> pendingOpens;
    std::multimap<double, std::function<void()>> timers;
    // Filled together with `statuses`, one entry per exit call, so a second exit would show up as
    // an extra element.
    std::vector<double> exits;
    std::vector<int> statuses;
};

TEST(Launcher, OpensEveryAppAtOnceAndEndsHalfASecondAfterTheLastCompletes) {
    LauncherRun run({"/Pets/a.app", "/Pets/b.app"});
    // Both are open before either has completed, so no open waits for the one before it.
    EXPECT_EQ(run.opened, (std::vector<std::string>{"/Pets/a.app", "/Pets/b.app"}));
    run.until(0.3);
    run.complete("/Pets/a.app");
    run.until(0.9);
    run.complete("/Pets/b.app");
    run.until(1.39);
    EXPECT_TRUE(run.exits.empty());
    run.until(20);
    // The later open completes at 0.9, and 0.9 + 0.5 = 1.4. Running on to 20 passes the 10 s
    // cut-off too, which must not end the launcher a second time.
    EXPECT_EQ(run.exits, std::vector<double>{1.4}) << "once, 0.5 s after the later open";
}

TEST(Launcher, AnOpenThatFailsLeavesTheOthersAndEndsWithStatusOne) {
    LauncherRun run({"/Pets/gone.app", "/Pets/b.app"});
    run.complete("/Pets/gone.app", false);
    run.complete("/Pets/b.app");
    run.until(20);
    EXPECT_EQ(run.opened, (std::vector<std::string>{"/Pets/gone.app", "/Pets/b.app"}));
    // Both complete at time 0, the failed one included, so the end comes at 0 + 0.5.
    EXPECT_EQ(run.exits, std::vector<double>{0.5});
    EXPECT_EQ(run.statuses, std::vector<int>{1});

    // The counterpart: when every open works the status is 0.
    LauncherRun worked({"/Pets/a.app"}, {"/Pets/a.app"});
    worked.until(20);
    EXPECT_EQ(worked.statuses, std::vector<int>{0});
}

TEST(Launcher, WithNothingToOpenEndsAfterHalfASecond) {
    LauncherRun run({});
    run.until(20);
    EXPECT_EQ(run.exits, std::vector<double>{0.5});
}

TEST(Launcher, AnOpenThatCompletesWhileIssuedDoesNotEndTheWaitForTheOthers) {
    // The first open completes before the second is issued. If that counted as the last one, the
    // launcher would end at 0.5, which the check at 0.9 would catch.
    LauncherRun run({"/Pets/a.app", "/Pets/b.app"}, {"/Pets/a.app"});
    run.until(0.9);
    EXPECT_TRUE(run.exits.empty());
    run.complete("/Pets/b.app");
    run.until(20);
    EXPECT_EQ(run.exits, std::vector<double>{1.4});

    // With every open complete at time 0, the half second runs from the start.
    LauncherRun instant({"/Pets/a.app", "/Pets/b.app"}, {"/Pets/a.app", "/Pets/b.app"});
    instant.until(20);
    EXPECT_EQ(instant.exits, std::vector<double>{0.5});
}

TEST(Launcher, AnOpenThatNeverCompletesIsCutOffAt10Seconds) {
    LauncherRun run({"/Pets/a.app", "/Pets/hangs.app"});
    run.complete("/Pets/a.app");
    // One finished open does not start the half second while another is pending. The cut-off
    // counts from the start and adds no delay: the exit is at 10, not 10.5.
    run.until(9.99);
    EXPECT_TRUE(run.exits.empty());
    run.until(20);
    EXPECT_EQ(run.exits, std::vector<double>{10});
}

}  // namespace
}  // namespace pets
