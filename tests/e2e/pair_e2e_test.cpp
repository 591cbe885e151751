// Both real pet apps and the launcher on one private X desktop and one private session bus.
// The pets run with PETS_TRACE, so their menus and sound cues can be read from their output;
// the test itself listens on the pet bus as a third process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <optional>

#include "app/settings_store.h"
#include "shell/dbus_bus_transport.h"
#include "tests/e2e/traced_pet.h"
#include "tests/e2e/x_input_shape.h"
#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

// Home corners on the 1280 × 800 desktop: 糯糯 310 points from the right edge, 朵朵 120; a point
// on each body 100 points above the ground (y down).
constexpr int kNuonuoX = XSession::kWidth - 310;
constexpr int kDuoduoX = XSession::kWidth - 120;
constexpr int kBodyY = XSession::kHeight - 100;

class PairApps : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.ready()) << "Xvfb, dbus-daemon or openbox did not start";
        // Both pets have shown their welcome before.
        for (const char* app : {"nuonuopet", "duoduopet"})
            markWelcomeShown(session.configHome(), app);
        bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "pair-e2e"));
        ASSERT_TRUE(bus->isConnected());
        watch = std::make_unique<DBusBusTransport>(*bus, QString());  // hears everyone
        watch->listen([this](const BusMessage& m) { heard.push_back(m); });
    }
    void TearDown() override {
        for (const qint64 pid : detached) {
            ::kill(static_cast<pid_t>(pid), SIGTERM);
            if (!waitFor([&] { return ended(pid); }, 5s)) ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
        watch.reset();
        QDBusConnection::disconnectFromBus("pair-e2e");
    }

    // Whether the test heard a message of `type` from `from` on the bus.
    bool heardFrom(const char* from, const char* type) const {
        return std::any_of(heard.begin(), heard.end(), [&](const BusMessage& m) {
            return textAt(m, "from") == from && textAt(m, "type") == type;
        });
    }
    // How many position reports the test heard from `from`.
    long statesFrom(const char* from) const {
        return std::count_if(heard.begin(), heard.end(), [&](const BusMessage& m) {
            return textAt(m, "from") == from && textAt(m, "type") == "state";
        });
    }
    // Sends SIGTERM to `pet` (whose id is `id`): it ends at once, with exit code 0 and its bye.
    void terminateAndExpectBye(TracedPet& pet, const char* id) {
        pet.process->terminate();
        EXPECT_TRUE(until([&] { return pet.process->state() == QProcess::NotRunning; }, 5s))
            << "the signal was lost";
        EXPECT_EQ(pet.process->exitCode(), 0);
        EXPECT_TRUE(until([&] { return heardFrom(id, "bye"); }, 2s));
    }
    // The process owning a pet's identifier on the bus, remembered to be ended by the test.
    qint64 detachedPet(const char* id) {
        const QDBusReply<uint> pid =
            bus->interface()->servicePid(QString("com.mosswick.%1pet").arg(id));
        if (!pid.isValid()) return 0;
        detached.push_back(pid.value());
        return pid.value();
    }
    // Moves the pointer over (x, y); true when `pet`'s window takes the clicks there.
    bool pointAtPet(TracedPet& pet, int x, int y) {
        session.xdotool({"mousemove", QString::number(x), QString::number(y)});
        const QString display = session.environment().value("DISPLAY");
        return waitFor([&] {
            const Geometry at = session.geometry(pet.window());
            return takesClicksAt(display, pet.window(), {x - at.x, y - at.y});
        });
    }
    // Opens `pet`'s context menu and types `keys` into it.
    bool useMenu(TracedPet& pet, int x, const QStringList& keys) {
        if (!pointAtPet(pet, x, kBodyY)) return false;
        session.xdotool({"click", "3"});
        const qint64 pid = pet.process->processId();
        const QString display = session.environment().value("DISPLAY");
        // The menu is visible a moment before it holds the keyboard: keys wait for that.
        if (!waitFor([&] {
                return session.visibleWindowsOf(pid).size() >= 2 && keyboardIsGrabbed(display);
            }))
            return false;
        session.xdotool(QStringList{"key", "--delay", "40"} + keys);
        session.xdotool({"mousemove", "100", "100"});  // no stroking while the pets act
        return true;
    }

    XSession session;
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<DBusBusTransport> watch;
    std::vector<BusMessage> heard;
    std::vector<qint64> detached;  // pets started by the apps, not by the test
};

// A pet's welcome on a first run: the window of `pet` beside its 340-wide pet window.
struct Welcome {
    QString title;
    Geometry at;
    QString window;
};
std::optional<Welcome> welcomeOf(XSession& x, TracedPet& pet) {
    std::optional<Welcome> found;
    waitFor([&] {
        const auto windows = x.visibleWindowsOf(pet.process->processId());
        if (windows.size() != 2) return false;
        for (const QString& w : windows) {
            const Geometry g = x.geometry(w);
            if (g.width != 340) found = Welcome{x.property(w, "_NET_WM_NAME"), g, w};
        }
        return found.has_value();
    });
    return found;
}

TEST(PairFirstRun, EachWelcomeStandsBesideItsOwnPetWithItsName) {
    XSession session;
    ASSERT_TRUE(session.ready());
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    // One after the other: 朵朵's first, then, once it is closed, 糯糯's.
    const std::optional<Welcome> d = welcomeOf(session, duoduo);
    ASSERT_TRUE(d);
    session.xdotool({"windowactivate", "--sync", d->window});
    session.xdotool({"key", "--clearmodifiers", "Return"});
    const std::optional<Welcome> n = welcomeOf(session, nuonuo);
    ASSERT_TRUE(n);
    EXPECT_TRUE(n->title.endsWith("\"糯糯\"")) << n->title.toStdString();
    EXPECT_TRUE(d->title.endsWith("\"朵朵\"")) << d->title.toStdString();
    // Each reaches left from its own pet's middle, above that pet's head.
    EXPECT_NEAR(n->at.x + n->at.width, kNuonuoX, 2);
    EXPECT_NEAR(d->at.x + d->at.width, kDuoduoX, 2);
    EXPECT_LE(n->at.y + n->at.height, XSession::kHeight - 184);
    EXPECT_LE(d->at.y + d->at.height, XSession::kHeight - 214);
}

// A pet whose welcome is open is on the screen, and so for its partner too: 朵朵's menu shows
// 糯糯 running while 糯糯 still welcomes the user.
TEST_F(PairApps, APetStillWelcomingTheUserIsThereForItsPartner) {
    QFile::remove(session.configHome() + "/mosswick/nuonuopet.ini");  // its first run
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    ASSERT_TRUE(welcomeOf(session, nuonuo)) << "no welcome";
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    EXPECT_TRUE(until([&] { return duoduo.seesPartner(); }, 15s))
        << duoduo.lastMenu().toStdString();
    EXPECT_EQ(session.visibleWindowsOf(nuonuo.process->processId()).size(), 2u)
        << "the welcome closed meanwhile";
}

TEST_F(PairApps, SeeEachOtherWithinASecondAndPlayTogether) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(until(
        [&] {
            return nuonuo.printed([](const QString& l) { return l == "ready"; }) &&
                   duoduo.printed([](const QString& l) { return l == "ready"; });
        },
        15s));
    QElapsedTimer sinceReady;
    sinceReady.start();
    ASSERT_TRUE(until([&] { return nuonuo.seesPartner() && duoduo.seesPartner(); }, 1s))
        << nuonuo.lastMenu().toStdString() << "\n"
        << duoduo.lastMenu().toStdString();
    std::printf("[ figure ] both menus showed the partner %lld ms after both were ready\n",
                static_cast<long long>(sinceReady.elapsed()));
    EXPECT_TRUE(nuonuo.lastMenu().contains("|找朵朵玩|叫朵朵过来|"));
    EXPECT_TRUE(duoduo.lastMenu().contains("|找糯糯玩|叫糯糯过来|"));

    // 动作, 飞一飞, 睡觉, 找朵朵玩 ▸ 打个招呼.
    ASSERT_TRUE(useMenu(nuonuo, kNuonuoX, {"Down", "Down", "Down", "Down", "Right", "Return"}));
    EXPECT_TRUE(until([&] { return heardFrom("nuonuo", "cmd"); }));
    EXPECT_TRUE(until([&] {
        return duoduo.printed([](const QString& l) { return l == "sound dd_happy"; });
    })) << "朵朵 answers the greeting";
    EXPECT_TRUE(nuonuo.printed([](const QString& l) { return l == "sound nn_hop"; }));
}

TEST_F(PairApps, DraggingOneOntoTheOtherMakesOneWalkAway) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(until([&] { return nuonuo.seesPartner() && duoduo.seesPartner(); }, 15s));
    const QString a = nuonuo.shownWindow();
    const QString b = duoduo.shownWindow();
    ASSERT_TRUE(pointAtPet(duoduo, kDuoduoX, kBodyY));
    session.xdotool({"mousedown", "1"});
    for (int x = kDuoduoX - 20; x >= kNuonuoX + 10; x -= 20)
        session.xdotool({"mousemove", QString::number(x), QString::number(kBodyY)});
    session.xdotool({"mouseup", "1"});
    session.xdotool({"mousemove", "100", "100"});
    ASSERT_TRUE(waitFor([&] {
        return std::abs(session.geometry(a).x - session.geometry(b).x) < 170;
    })) << "the drop left them overlapping";
    EXPECT_TRUE(waitFor(
        [&] { return std::abs(session.geometry(a).x - session.geometry(b).x) >= 170; }, 20s))
        << session.geometry(a).x << " " << session.geometry(b).x;
}

TEST_F(PairApps, QuittingOneSaysByeAndTheOtherShowsItAsNotRunning) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(until([&] { return nuonuo.seesPartner() && duoduo.seesPartner(); }, 15s));
    ASSERT_TRUE(useMenu(nuonuo, kNuonuoX, {"Up", "Return"}));  // 退出, the last entry
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    ASSERT_TRUE(until([&] { return heardFrom("nuonuo", "bye"); }));
    EXPECT_TRUE(until([&] { return !duoduo.seesPartner(); }, 2s))
        << "sooner than the 3 s a silent partner takes";
    EXPECT_TRUE(duoduo.lastMenu().contains("|找糯糯玩（糯糯没在运行）|把糯糯叫出来|"));
    std::printf("[ figure ] 朵朵's menu showed 糯糯 gone %lld ms after the quit was chosen\n",
                static_cast<long long>(sinceQuit.elapsed()));
    EXPECT_TRUE(until([&] { return nuonuo.process->state() == QProcess::NotRunning; }));
    EXPECT_EQ(nuonuo.process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(nuonuo.process->exitCode(), 0);
}

TEST_F(PairApps, ATerminationSignalStillSaysBye) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(until([&] { return nuonuo.seesPartner() && duoduo.seesPartner(); }, 15s));
    nuonuo.process->terminate();  // SIGTERM, as when the session ends
    ASSERT_TRUE(until([&] { return heardFrom("nuonuo", "bye"); }));
    EXPECT_TRUE(until([&] { return !duoduo.seesPartner(); }, 2s));
    EXPECT_TRUE(until([&] { return nuonuo.process->state() == QProcess::NotRunning; }));
    EXPECT_EQ(nuonuo.process->exitCode(), 0);
}

// SIGTERM while the first-run welcome is open (before the event loop has even started) ends
// the pet at once, and it says bye.
TEST_F(PairApps, ATerminationSignalDuringTheWelcomeEndsThePetWithItsBye) {
    ASSERT_TRUE(QFile::remove(session.configHome() + "/mosswick/nuonuopet.ini"));
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    const qint64 pid = nuonuo.process->processId();
    ASSERT_TRUE(waitFor([&] { return session.visibleWindowsOf(pid).size() == 2; }, 15s))
        << "no welcome beside the pet";
    terminateAndExpectBye(nuonuo, "nuonuo");
}

// SIGTERM while the partner-missing message is open (a pet alone in its folder, no partner
// installed) ends the pet with its bye, and does not take the closing for "去下载".
TEST_F(PairApps, ATerminationSignalDuringTheMissingPartnerMessageEndsThePet) {
    const QString home = session.configHome() + "/alone";
    const QString bundle = home + "/糯糯桌宠.app";
    ASSERT_TRUE(QDir().mkpath(bundle) && QDir().mkpath(home + "/bin"));
    ASSERT_TRUE(QFile::copy(PETS_NUONUO_EXE, bundle + "/nuonuopet"));
    QFile::setPermissions(bundle + "/nuonuopet", QFile::ReadOwner | QFile::ExeOwner);
    QFile opener(home + "/bin/xdg-open");  // the desktop's URL opener, recording its calls
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(("#!/bin/sh\necho \"$@\" >> " + home + "/opened\n").toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env;
    env.insert("PATH", home + "/bin:" + session.environment().value("PATH"));
    TracedPet nuonuo(session, bundle + "/nuonuopet", env);
    ASSERT_TRUE(until([&] { return !nuonuo.lastMenu().isEmpty(); }, 15s));
    // 动作, 飞一飞, 睡觉, 找朵朵玩, 把朵朵叫出来.
    ASSERT_TRUE(useMenu(nuonuo, kNuonuoX, {"Down", "Down", "Down", "Down", "Down", "Return"}));
    const qint64 pid = nuonuo.process->processId();
    ASSERT_TRUE(waitFor([&] { return session.visibleWindowsOf(pid).size() == 2; }))
        << "no message that the partner is missing";
    terminateAndExpectBye(nuonuo, "nuonuo");
    EXPECT_FALSE(QFile::exists(home + "/opened")) << "the download page was opened";
}

// A pet whose output nobody reads (a pipe whose reader went away, as when whoever started it
// is gone) goes on when it prints: the write fails, the pet does not vanish.
TEST_F(PairApps, OutputThatNobodyReadsDoesNotEndThePet) {
    QProcessEnvironment env;
    env.insert("PETS_TRACE", "1");  // a line for every menu and sound cue
    session.start("sh", {"-c", "\"$0\" | true", PETS_NUONUO_EXE}, env);
    EXPECT_TRUE(until([&] { return statesFrom("nuonuo") >= 3; })) << "the pet vanished";
    ASSERT_NE(detachedPet("nuonuo"), 0);
}

// The system clock set back an hour, then forward seven, under 糯糯 alone: its reports keep
// coming, and a partner that dies without a word is still seen gone within seconds.
TEST_F(PairApps, SettingTheSystemClockBackOrForwardChangesNothing) {
    const QString shiftFile = session.configHome() + "/wall-clock-shift";
    QProcessEnvironment env;
    env.insert("LD_PRELOAD", PETS_WALL_CLOCK_SHIFT_LIB);
    env.insert("WALL_CLOCK_SHIFT_FILE", shiftFile);
    // The sanitizer's runtime would refuse to come second to the preloaded clock.
    env.insert("ASAN_OPTIONS",
               session.environment().value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    TracedPet nuonuo(session, PETS_NUONUO_EXE, env);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(until([&] { return nuonuo.seesPartner() && duoduo.seesPartner(); }, 15s));
    for (const char* shift : {"-3600", "21600"}) {
        QFile file(shiftFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shift);
        file.close();
        heard.clear();
        EXPECT_TRUE(until([&] { return statesFrom("nuonuo") >= 3; }, 5s))
            << "糯糯 stopped reporting after the clock moved by " << shift << " s";
        EXPECT_TRUE(duoduo.seesPartner()) << shift;
    }
    ::kill(static_cast<pid_t>(duoduo.process->processId()), SIGKILL);
    EXPECT_TRUE(until([&] { return !nuonuo.seesPartner(); }, 6s))
        << "糯糯 still sees a partner that is gone";
}

TEST_F(PairApps, CallingAStoppedPartnerStartsItFromBesideTheOwnBundle) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    ASSERT_TRUE(until([&] { return !nuonuo.lastMenu().isEmpty(); }, 15s));
    // 动作, 飞一飞, 睡觉, 找朵朵玩, 把朵朵叫出来.
    ASSERT_TRUE(useMenu(nuonuo, kNuonuoX, {"Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(until([&] { return heardFrom("duoduo", "state"); }, 15s));
    const qint64 pid = detachedPet("duoduo");
    ASSERT_NE(pid, 0);
    EXPECT_EQ(QFileInfo(QString("/proc/%1/exe").arg(pid)).canonicalFilePath(),
              QFileInfo(PETS_DUODUO_EXE).canonicalFilePath());
    EXPECT_TRUE(until([&] { return nuonuo.seesPartner(); }));
    EXPECT_FALSE(heardFrom("nuonuo", "cmd")) << "starting the partner sends nothing";
}

TEST_F(PairApps, TheLauncherStartsBothOnceAndEndsSoonAfter) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);  // already running: not started twice
    ASSERT_TRUE(until([&] { return !nuonuo.lastMenu().isEmpty(); }, 15s));
    QElapsedTimer running;
    running.start();
    QProcess* launcher = session.start(PETS_LAUNCHER_EXE, {});
    ASSERT_TRUE(launcher->waitForFinished(12000));
    const qint64 ms = running.elapsed();
    std::printf("[ figure ] the launcher ended %lld ms after it started\n",
                static_cast<long long>(ms));
    EXPECT_EQ(launcher->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launcher->exitCode(), 0);
    EXPECT_LT(ms, 9000) << "ended by the 10 s limit, not after its opens";
    EXPECT_TRUE(launcher->readAllStandardOutput().isEmpty());
    // The second 糯糯 says why it does not start; the launcher itself says nothing.
    EXPECT_FALSE(launcher->readAllStandardError().contains("petlauncher:"));

    ASSERT_TRUE(until([&] { return heardFrom("duoduo", "state"); }, 15s));
    ASSERT_NE(detachedPet("duoduo"), 0);
    EXPECT_TRUE(until([&] { return nuonuo.seesPartner(); }));
    const QDBusReply<uint> owner = bus->interface()->servicePid("com.mosswick.nuonuopet");
    EXPECT_EQ(owner.value(), nuonuo.process->processId());
    const QString windows =
        session.run("xdotool", {"search", "--onlyvisible", "--classname", "nuonuopet"});
    EXPECT_EQ(windows.split('\n', Qt::SkipEmptyParts).size(), 1) << "one 糯糯 only";
}

// On their first run, started together by the launcher, the pets welcome the user one after
// the other: 朵朵 first, then 糯糯 once 朵朵's welcome is closed, never one over the other.
TEST_F(PairApps, TheLaunchersTwoFirstRunsWelcomeOneAfterTheOther) {
    for (const char* app : {"nuonuopet", "duoduopet"})
        QFile::remove(session.configHome() + "/mosswick/" + app + ".ini");
    QProcess* launcher = session.start(PETS_LAUNCHER_EXE, {});
    ASSERT_TRUE(launcher->waitForFinished(12000));
    ASSERT_TRUE(
        until([&] { return heardFrom("nuonuo", "state") && heardFrom("duoduo", "state"); }, 15s));
    const qint64 nuonuo = detachedPet("nuonuo");
    const qint64 duoduo = detachedPet("duoduo");
    // A pet's windows besides its own 340-point-wide one: its welcome.
    const auto welcomeOf = [&](qint64 pid) {
        for (const QString& w : session.visibleWindowsOf(pid))
            if (session.geometry(w).width != 340) return w;
        return QString();
    };
    QString first;
    ASSERT_TRUE(waitFor([&] { return !(first = welcomeOf(duoduo)).isEmpty(); }))
        << "朵朵 did not welcome";
    // 糯糯 reports twice more meanwhile, and shows nothing over it.
    const long before = statesFrom("nuonuo");
    ASSERT_TRUE(until([&] { return statesFrom("nuonuo") >= before + 2; }));
    EXPECT_TRUE(welcomeOf(nuonuo).isEmpty()) << "both welcomes at once";
    session.xdotool({"windowactivate", "--sync", first});
    session.xdotool({"key", "--clearmodifiers", "Return"});
    EXPECT_TRUE(waitFor([&] { return !welcomeOf(nuonuo).isEmpty(); }))
        << "糯糯 did not welcome after 朵朵";
    EXPECT_TRUE(welcomeOf(duoduo).isEmpty());
}

// The pets it starts print their notices where the launcher's own go (its standard error):
// 糯糯's settings file, which does not read as settings, is kept aside, and it says so there.
TEST_F(PairApps, ThePetsTheLauncherStartsSayTheirNoticesWhereItWould) {
    QFile settings(session.configHome() + "/mosswick/nuonuopet.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray(Settings::kWelcomeShown) + "=yes\n");
    settings.close();
    QProcess* launcher = session.start(PETS_LAUNCHER_EXE, {});
    ASSERT_TRUE(launcher->waitForFinished(12000));
    EXPECT_EQ(launcher->exitCode(), 0);
    QString said;
    EXPECT_TRUE(waitFor([&] {
        launcher->waitForReadyRead(20);
        said += QString::fromUtf8(launcher->readAllStandardError());
        return said.contains("nuonuopet:") && said.contains("kept as");
    })) << said.toStdString();
    EXPECT_TRUE(until([&] { return detachedPet("nuonuo") != 0 && detachedPet("duoduo") != 0; }));
}

// Without a tray the pets can be ended from the command line (and the desktop entries'
// quit actions, which run it): each says bye as its menu's "退出" does. --help needs neither
// a display nor a bus.
TEST_F(PairApps, TheCommandLineQuitsThePetsAsTheirMenuDoes) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(
        until([&] { return heardFrom("nuonuo", "state") && heardFrom("duoduo", "state"); }, 15s));
    const auto run = [&](const QString& program, const QStringList& args, QString* out = nullptr) {
        QProcess process;
        process.setProcessEnvironment(session.environment());
        process.start(program, args);
        if (!process.waitForFinished(10000)) return -1;
        if (out) {
            *out =
                QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        }
        return process.exitCode();
    };
    EXPECT_EQ(run(PETS_NUONUO_EXE, {"--quit"}), 0);
    EXPECT_TRUE(until([&] { return heardFrom("nuonuo", "bye"); })) << "糯糯 said no bye";
    EXPECT_TRUE(nuonuo.endsWithin(5000)) << "糯糯 did not end";
    QString said;
    EXPECT_EQ(run(PETS_NUONUO_EXE, {"--quit"}, &said), 1) << "none runs";
    EXPECT_TRUE(said.contains("not running")) << said.toStdString();

    EXPECT_EQ(run(PETS_LAUNCHER_EXE, {"--quit"}), 0);
    EXPECT_TRUE(until([&] { return heardFrom("duoduo", "bye"); })) << "朵朵 said no bye";
    EXPECT_TRUE(duoduo.endsWithin(5000)) << "朵朵 did not end";

    QProcess help;
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
        bare.remove(name);
    help.setProcessEnvironment(bare);
    help.start(PETS_NUONUO_EXE, {"--help"});
    ASSERT_TRUE(help.waitForFinished(10000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().startsWith("Usage: nuonuopet"));
}

// An English desktop reads the menu in English; C, Chinese and any other language the Chinese.
TEST_F(PairApps, AnEnglishDesktopReadsEnglishAndAnyOtherTheChinese) {
    const auto menuIn = [&](const QString& language) {
        QProcessEnvironment env;
        env.insert("LANG", language);
        TracedPet pet(session, PETS_NUONUO_EXE, env);
        EXPECT_TRUE(until([&] { return !pet.lastMenu().isEmpty(); }, 15s)) << "no menu";
        const QString menu = pet.lastMenu();
        pet.process->terminate();
        EXPECT_TRUE(pet.endsWithin(5000));
        return menu;
    };
    const QString chinese =
        "menu 动作|---|飞一飞|睡觉|找朵朵玩（朵朵没在运行）|把朵朵叫出来|自动睡觉：已开（久不操作就"
        "睡）|整点提醒：已开（整点和久坐提醒）|声音：已开（点我关闭）|开机启动：已关（点我打开）|全"
        "屏时隐藏：已开（点我关闭）|大小|---|去账号看看|---|回到角落|退出";
    EXPECT_EQ(
        menuIn("en_US.UTF-8"),
        "menu Poses|---|Fly around|Sleep|Play with Duoduo (Duoduo is not running)|Bring "
        "Duoduo out|Sleep when I am away: on (sleeps when you are idle)|Reminders: on (on the "
        "hour and after long sitting)|Sound: on (click to turn off)|Start at login: off "
        "(click to turn on)|Hide during fullscreen: on (click to turn off)|Size|---|Visit our "
        "accounts|---|"
        "Back to the corner|Quit");
    for (const char* language : {"C", "C.UTF-8", "POSIX", "zh_CN.UTF-8", "de_DE.UTF-8"})
        EXPECT_EQ(menuIn(language), chinese) << language;
}

// Other programs make a pet play one of its poses: over the bus as dbus-send does, or with its
// command; a name it has not gets an error that lists its poses, and a flood is held back.
TEST_F(PairApps, OtherProgramsMakeThePetPlayItsPoses) {
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    ASSERT_TRUE(until([&] { return heardFrom("nuonuo", "state"); }, 15s));
    const auto run = [&](const QString& program, const QStringList& args, QString* said) {
        QProcess process;
        process.setProcessEnvironment(session.environment());
        process.start(program, args);
        if (!process.waitForFinished(10000)) return -1;
        *said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    };
    const auto playedCue = [&](const QString& cue) {
        return until([&] { return nuonuo.printed([&](const QString& l) { return l == cue; }); });
    };
    QString said;
    EXPECT_EQ(run("dbus-send",
                  {"--session", "--print-reply", "--dest=com.mosswick.nuonuopet",
                   "/com/mosswick/pet", "com.mosswick.pets.Pet.React", "string:dance"},
                  &said),
              0)
        << said.toStdString();
    EXPECT_TRUE(said.contains("played")) << said.toStdString();
    EXPECT_TRUE(playedCue("sound nn_dance")) << "dbus-send's pose made no sound";

    EXPECT_EQ(run(PETS_NUONUO_EXE, {"--react", "cheer"}, &said), 1);
    EXPECT_TRUE(said.contains("cheer") && said.contains("happy, ")) << said.toStdString();
    // Asks back to back: the first plays, those that follow at once are held back.
    QDBusMessage react = QDBusMessage::createMethodCall(
        "com.mosswick.nuonuopet", "/com/mosswick/pet", "com.mosswick.pets.Pet", "React");
    react.setArguments({"happy"});
    EXPECT_TRUE(waitFor([&] { return bus->call(react).type() == QDBusMessage::ReplyMessage; }));
    const QDBusMessage flooded = bus->call(react);
    EXPECT_EQ(flooded.errorName(), "com.mosswick.pets.Error.TooSoon");
    EXPECT_TRUE(playedCue("sound nn_happy"));

    EXPECT_TRUE(waitFor([&] {
        return run(PETS_NUONUO_EXE, {"--react", "hop"}, &said) == 0;
    })) << said.toStdString();
    EXPECT_TRUE(playedCue("sound nn_hop")) << "--react's pose made no sound";
}

// A launcher copied without the apps its links point at starts nothing, says which are missing
// and ends with a failure.
TEST(CopiedLauncher, WithBrokenLinksSaysWhichAppsAreMissingAndFails) {
    QTemporaryDir dir;
    const QString from = QFileInfo(PETS_LAUNCHER_EXE).path();
    const QString copy = dir.path() + "/糯糯和朵朵.app";
    ASSERT_TRUE(QDir().mkpath(copy + "/Resources/Pets"));
    ASSERT_TRUE(QFile::copy(PETS_LAUNCHER_EXE, copy + "/petlauncher"));
    ASSERT_TRUE(QFile::copy(from + "/bundle.ini", copy + "/bundle.ini"));
    for (const QString& pet : {QString("糯糯桌宠.app"), QString("朵朵桌宠.app")})
        ASSERT_TRUE(QFile::link("../../../" + pet, copy + "/Resources/Pets/" + pet));

    QProcess launcher;
    launcher.start(copy + "/petlauncher", {});
    ASSERT_TRUE(launcher.waitForFinished(12000));
    EXPECT_EQ(launcher.exitCode(), 1);
    const QString said = QString::fromUtf8(launcher.readAllStandardError());
    EXPECT_TRUE(said.contains("糯糯桌宠.app") && said.contains("朵朵桌宠.app"))
        << said.toStdString();
}

}  // namespace
}  // namespace pets::e2e
