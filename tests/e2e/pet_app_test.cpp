// The real pet app on a private X desktop, driven with xdotool.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "app/desktop_entry.h"
#include "app/settings_store.h"
#include "tests/e2e/pet_reports.h"
#include "tests/e2e/traced_pet.h"
#include "tests/e2e/x_cover.h"
#include "tests/e2e/x_input_shape.h"
#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

// 糯糯 stands 310 points left of the right edge, on the bottom edge (openbox reserves nothing):
// its ground point is at x 970, and the 340 × 380 window has its ground line 22 points above
// its bottom edge.
constexpr int kPetX = XSession::kWidth - 310;
constexpr int kWinX = kPetX - 170;
constexpr int kWinY = XSession::kHeight + 22 - 380;
constexpr int kBodyY = XSession::kHeight - 100;  // y-down: 100 points above the ground

struct RunningPet : PetProcess {
    explicit RunningPet(XSession& on, bool acceptWelcome = true,
                        QProcessEnvironment env = QProcessEnvironment(),
                        const QString& exe = PETS_NUONUO_EXE)
        : PetProcess(on, exe, std::move(env)) {
        if (acceptWelcome) dismissWelcomeIfShown();
        ready = waitFor([&] { return readLine() == "ready"; }, 15s);
        waitFor([&] { return !window().isEmpty(); });
    }

    QString readLine() {
        process->waitForReadyRead(20);
        return QString::fromUtf8(process->readLine()).trimmed();
    }
    // Moves the pointer to (px, py); true when the window takes clicks there exactly when
    // the point is over the pet.
    bool pointTo(int px, int py, bool overPet) {
        session.xdotool({"mousemove", QString::number(px), QString::number(py)});
        QString w;
        if (!waitFor([&] { return !(w = window()).isEmpty(); })) return false;
        const Geometry at = session.geometry(w);
        return takesClicksAt(session.environment().value("DISPLAY"), w, {px - at.x, py - at.y}) ==
               overPet;
    }
    // On a first run the pet comes first, then its welcome beside it: two windows, the
    // smaller one the welcome. Answers it with Return.
    void dismissWelcomeIfShown() {
        if (QFile::exists(session.configHome() + "/mosswick/nuonuopet.ini")) return;
        QString dialog;
        const bool shown = waitFor([&] {
            for (const QString& w : session.visibleWindowsOf(process->processId())) {
                if (session.geometry(w).width != 340)
                    dialog = w;
                else
                    petAtWelcome = session.geometry(w);
            }
            return !dialog.isEmpty() && petAtWelcome.width == 340;
        });
        if (!shown) return;
        welcomeShown = true;
        welcomeTitle = session.property(dialog, "_NET_WM_NAME");
        welcomeAt = session.geometry(dialog);
        session.xdotool({"windowactivate", "--sync", dialog});
        session.xdotool({"key", "--clearmodifiers", "Return"});
    }

    bool ready = false;
    bool welcomeShown = false;
    QString welcomeTitle;
    Geometry welcomeAt;     // the welcome's own area (without its frame)
    Geometry petAtWelcome;  // the pet's window while the welcome is open
};

class PetApp : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session.ready()) << "Xvfb, dbus-daemon or openbox did not start";
    }
    XSession session;
};

// True once `pet`'s context menu is on screen and holds the keyboard, so keys reach it.
bool menuIsOpen(XSession& session, RunningPet& pet) {
    return session.visibleWindowsOf(pet.process->processId()).size() >= 2 &&
           keyboardIsGrabbed(session.environment().value("DISPLAY"));
}

TEST_F(PetApp, WelcomesOnFirstRunOnlyAndStandsAtTheHomeCorner) {
    {
        RunningPet pet(session);
        ASSERT_TRUE(pet.ready);
        ASSERT_TRUE(pet.welcomeShown);
        EXPECT_TRUE(pet.welcomeTitle.endsWith("\"糯糯\"")) << pet.welcomeTitle.toStdString();
        // The pet already stands at home; its welcome is above its head (184 points of
        // body from the bottom edge, room for a title bar above the welcome), reaching left
        // from its middle.
        EXPECT_EQ(pet.petAtWelcome, (Geometry{kWinX, kWinY, 340, 380}));
        const Geometry& welcome = pet.welcomeAt;
        const int bottom = welcome.y + welcome.height;
        EXPECT_LE(bottom, XSession::kHeight - 184) << welcome.y << "+" << welcome.height;
        EXPECT_GE(bottom, XSession::kHeight - 184 - 50) << welcome.y << "+" << welcome.height;
        EXPECT_NEAR(welcome.x + welcome.width, kPetX, 2) << welcome.x << "+" << welcome.width;
        // The welcome may still be on its way out: wait until the pet's is the only window.
        QString w;
        ASSERT_TRUE(waitFor([&] { return !(w = pet.window()).isEmpty(); }));
        EXPECT_TRUE(waitFor([&] {
            return session.geometry(w) == Geometry{kWinX, kWinY, 340, 380};
        })) << session.geometry(w).x
            << "," << session.geometry(w).y;
        pet.process->terminate();
        pet.process->waitForFinished(5000);
    }
    QSettings stored(session.configHome() + "/mosswick/nuonuopet.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value(Settings::kWelcomeShown).toString(), "true");

    RunningPet again(session, false);  // no welcome now: ready without any key
    EXPECT_TRUE(again.ready);
}

TEST_F(PetApp, OnAnEnglishDesktopTheWelcomeIsTitledInEnglish) {
    QProcessEnvironment english;
    english.insert("LANG", "en_US.UTF-8");
    RunningPet pet(session, true, english);
    ASSERT_TRUE(pet.welcomeShown);
    EXPECT_TRUE(pet.welcomeTitle.endsWith("\"Nuonuo\"")) << pet.welcomeTitle.toStdString();
}

TEST_F(PetApp, FloatsAboveOnEveryWorkspaceOutOfTheTaskbar) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    EXPECT_TRUE(session.property(w, "_NET_WM_DESKTOP").endsWith("4294967295"));
    const QString state = session.property(w, "_NET_WM_STATE");
    for (const char* atom :
         {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        EXPECT_TRUE(state.contains(atom)) << atom << " in " << state.toStdString();
    }
}

// Under a window that reports the clicks it gets: 140 points beside the pet clicks fall
// through to it; over its body the pet takes them, also a click in the same instant the
// pointer arrives there.
void expectClicksBesideThePetToFallThrough(XSession& session, RunningPet& pet) {
    QProcess* below =
        session.start("xev", {"-geometry", QString("400x400+%1+%2").arg(kWinX).arg(kWinY)});
    int presses = 0;
    auto countPresses = [&] {
        below->waitForReadyRead(20);
        presses += static_cast<int>(
            QString::fromUtf8(below->readAllStandardOutput()).count("ButtonPress"));
        return presses;
    };
    ASSERT_TRUE(waitFor([&] {
        return !session.run("xdotool", {"search", "--onlyvisible", "--name", "Event Tester"})
                    .isEmpty();
    }));
    session.xdotool({"windowraise", pet.shownWindow()});

    ASSERT_TRUE(pet.pointTo(kPetX - 140, kBodyY, false));
    session.xdotool({"click", "1"});
    EXPECT_TRUE(waitFor([&] { return countPresses() == 1; }));
    session.xdotool({"mousemove", QString::number(kPetX), QString::number(kBodyY), "click", "1"});
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "1"});
    ASSERT_TRUE(pet.pointTo(kPetX - 140, kBodyY, false));
    session.xdotool({"click", "1"});
    EXPECT_TRUE(waitFor([&] { return countPresses() >= 2; }));
    EXPECT_EQ(countPresses(), 2) << "a click on the pet's body fell through";
}

TEST_F(PetApp, ClicksBesideThePetReachTheWindowBelow) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    expectClicksBesideThePetToFallThrough(session, pet);
}

TEST_F(PetApp, DraggingMovesThePetAndTheDropLeavesItThere) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"mousedown", "1"});
    for (int step = 1; step <= 10; ++step) {
        session.xdotool(
            {"mousemove", QString::number(kPetX - 30 * step), QString::number(kBodyY - 10 * step)});
    }
    session.xdotool({"mouseup", "1"});
    const Geometry dropped{kWinX - 300, kWinY - 100, 340, 380};
    EXPECT_TRUE(waitFor([&] { return session.geometry(w) == dropped; }))
        << session.geometry(w).x << "," << session.geometry(w).y;
    EXPECT_FALSE(waitFor([&] { return !(session.geometry(w) == dropped); }, 1s))
        << "the pet moved after the drop";
}

// Nothing to see, nothing to draw: while the screen saver is on the pet draws no frames, and
// it draws again as soon as the screen comes back.
TEST_F(PetApp, HoldsItsFramesWhileTheScreenSaverIsOn) {
    QProcessEnvironment env;
    env.insert("PETS_TRACE", "1");
    RunningPet pet(session, true, env);
    ASSERT_TRUE(pet.ready);
    session.run("xset", {"s", "activate"});
    EXPECT_TRUE(waitFor([&] { return pet.readLine() == "frames held"; }));
    session.run("xset", {"s", "reset"});
    EXPECT_TRUE(waitFor([&] { return pet.readLine() == "frames resumed"; }));
}

// Covered by an opaque window above it, the pet draws no frames; uncovered, or with the cover
// moved off it, it draws again. Windows it shows through (translucent, at an opacity below
// full, or not all over it) hold nothing: with them in place a full cover's going lets frames
// resume; nor does a cover once its opacity falls below full. Nor does a window that lets
// every click through, as a compositor's overlay window does.
TEST_F(PetApp, HoldsItsFramesWhileAnOpaqueWindowCoversIt) {
    QProcessEnvironment env;
    env.insert("PETS_TRACE", "1");
    RunningPet pet(session, true, env);
    ASSERT_TRUE(pet.ready);
    const Geometry at = session.geometry(pet.shownWindow());
    const QString display = session.environment().value("DISPLAY");
    const auto printed = [&](const char* line) {
        return waitFor([&] { return pet.readLine() == line; }, 20s);
    };

    XCover cover(display, at);
    cover.show();
    ASSERT_TRUE(printed("frames held"));
    cover.hide();
    EXPECT_TRUE(printed("frames resumed")) << "unmapped";
    cover.show();
    ASSERT_TRUE(printed("frames held"));
    cover.moveTo(at.x - 100, at.y);
    EXPECT_TRUE(printed("frames resumed")) << "moved off a part of it";
    cover.hide();
    cover.moveTo(at.x, at.y);

    struct SeenThrough {
        const char* what;
        Geometry at;
        bool translucent;
        double opacity;
    };
    const SeenThrough throughs[] = {
        {"translucent", at, true, 1},
        {"at 0.9 opacity", at, false, 0.9},
        {"a pixel short on the left", {at.x + 1, at.y, at.width - 1, at.height}, false, 1},
        {"a pixel short at the top", {at.x, at.y + 1, at.width, at.height - 1}, false, 1},
    };
    for (const SeenThrough& through : throughs) {
        XCover above(display, through.at, through.translucent);
        if (through.opacity < 1) above.setOpacity(through.opacity);
        above.show();
        cover.show();
        ASSERT_TRUE(printed("frames held")) << through.what;
        cover.hide();
        EXPECT_TRUE(printed("frames resumed")) << through.what;
    }

    cover.show();
    ASSERT_TRUE(printed("frames held"));
    cover.setOpacity(0.3);
    EXPECT_TRUE(printed("frames resumed")) << "its opacity lowered";
    cover.setOpacity(1);
    ASSERT_TRUE(printed("frames held")) << "its opacity full again";
    cover.letClicksThrough();
    EXPECT_TRUE(printed("frames resumed")) << "letting every click through";
}

// A fullscreen window the window manager makes active in front of the pet's monitor hides the
// pet; when the window leaves fullscreen the pet is back where it stood.
TEST_F(PetApp, HidesBehindAFullscreenWindowAndComesBackWhereItWas) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    const Geometry at = session.geometry(pet.shownWindow());
    session.start("xmessage", {"-title", "fullscreen-cover", "a film"});
    ASSERT_TRUE(waitFor([&] { return session.run("wmctrl", {"-l"}).contains("fullscreen-cover"); }))
        << "the window manager never managed the window";
    session.run("wmctrl", {"-a", "fullscreen-cover"});
    session.run("wmctrl", {"-r", "fullscreen-cover", "-b", "add,fullscreen"});
    EXPECT_TRUE(waitFor([&] { return session.visibleWindowsOf(pet.process->processId()).empty(); }))
        << "still shown in front of a fullscreen window";

    session.run("wmctrl", {"-r", "fullscreen-cover", "-b", "remove,fullscreen"});
    QString back;
    ASSERT_TRUE(waitFor([&] { return !(back = pet.window()).isEmpty(); })) << "never came back";
    const Geometry now = session.geometry(back);
    EXPECT_EQ(now.x, at.x);
    EXPECT_EQ(now.y, at.y);
}

TEST_F(PetApp, ASecondaryClickOpensTheMenu) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "3"});
    EXPECT_TRUE(waitFor([&] { return menuIsOpen(session, pet); }));
    session.xdotool({"key", "Escape"});
}

TEST_F(PetApp, ASecondLaunchLeavesQuietly) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    QProcess* second = session.start(PETS_NUONUO_EXE, {});
    EXPECT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(session.visibleWindowsOf(pet.process->processId()).size(), 1u);
}

// The colour of one screen pixel as "r,g,b".
QString screenPixel(XSession& session, int x, int y) {
    const QString shot = session.configHome() + "/shot.png";
    session.run("import", {"-window", "root", "-crop", QString("1x1+%1+%2").arg(x).arg(y), shot});
    return session
        .run("convert",
             {shot, "-format", "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]", "info:"})
        .trimmed();
}

TEST_F(PetApp, TheWindowIsTransparentAroundThePetWithAndWithoutACompositor) {
    session.run("xsetroot", {"-solid", "white"});  // black would hide a black window
    for (const bool compositor : {false, true}) {
        QProcess* manager = compositor ? session.start("xcompmgr", {}) : nullptr;
        if (manager) {
            ASSERT_TRUE(waitFor([&] {
                return !session.run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).isEmpty();
            }));
        }
        RunningPet pet(session);
        ASSERT_TRUE(pet.ready);
        // Inside the window, far from the pet's body, the desktop shows as it does beside it.
        // (The desktop's colour is read in the top-left corner, where no window ever is.)
        const QString desktop = screenPixel(session, 5, 5);
        EXPECT_TRUE(waitFor([&] {
            return screenPixel(session, kWinX + 20, kWinY + 20) == desktop;
        })) << (compositor ? "with" : "without")
            << " a compositor: " << screenPixel(session, kWinX + 20, kWinY + 20).toStdString()
            << " against " << desktop.toStdString();
        EXPECT_NE(screenPixel(session, kPetX, kBodyY), desktop) << "the pet itself is drawn";
        pet.process->terminate();
        pet.process->waitForFinished(5000);
        if (manager) manager->terminate();
    }
}

// Points in the band under the pet's feet (the window's bottom 30 points) brighter than a
// quarter: where the keyboard comes up while the user types.
int brightUnderTheFeet(XSession& session, int windowX, int windowY) {
    const QString shot = session.configHome() + "/band.png";
    session.run("import", {"-window", "root", "-crop",
                           QString("340x30+%1+%2").arg(windowX).arg(windowY + 350), shot});
    return session
        .run("convert", {shot, "+repage", "-colorspace", "gray", "-threshold", "25%", "-format",
                         "%[fx:int(mean*w*h)]", "info:"})
        .trimmed()
        .toInt();
}

TEST_F(PetApp, TypingBringsUpTheKeyboard) {
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    // Lift the pet off the screen's bottom edge so the whole scene is on screen.
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"mousedown", "1"});
    for (int step = 1; step <= 10; ++step)
        session.xdotool({"mousemove", QString::number(kPetX), QString::number(kBodyY - 20 * step)});
    session.xdotool({"mouseup", "1"});
    const int top = kWinY - 200;
    ASSERT_TRUE(waitFor([&] { return session.geometry(pet.window()).y == top; }));
    session.xdotool({"mousemove", "100", "100"});

    // (the Return that closed the welcome message was typing too: let it pass)
    EXPECT_TRUE(waitFor([&] { return brightUnderTheFeet(session, kWinX, top) < 20; }))
        << "something under the feet before typing";
    EXPECT_TRUE(waitFor([&] {
        session.xdotool({"type", "--delay", "40", "hello"});
        return brightUnderTheFeet(session, kWinX, top) > 200;
    })) << brightUnderTheFeet(session, kWinX, top);
}

// The loudest 16-bit sample among those `recorder` has printed since the last call.
int loudestSample(QProcess& recorder) {
    recorder.waitForReadyRead(50);
    const QByteArray raw = recorder.readAllStandardOutput();
    int peak = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
        const auto sample = static_cast<qint16>(static_cast<quint8>(raw[i]) |
                                                (static_cast<quint8>(raw[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST_F(PetApp, AClickOnThePetIsHeard) {
    // A private sound server whose only output is a null sink we can listen to.
    session.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "-n",
                                 "--load=module-null-sink sink_name=pets",
                                 "--load=module-native-protocol-unix", "--log-target=stderr"});
    ASSERT_TRUE(waitFor([&] { return session.run("pactl", {"info"}).contains("Server Name"); }));
    session.run("pactl", {"set-default-sink", "pets"});
    QProcess* recorder = session.start(
        "parec", {"-d", "pets.monitor", "--format=s16le", "--rate=22050", "--channels=1"});
    RunningPet pet(session);
    ASSERT_TRUE(pet.ready);
    loudestSample(*recorder);  // whatever came before the click

    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "1"});
    int peak = 0;
    EXPECT_TRUE(waitFor([&] {
        peak = std::max(peak, loudestSample(*recorder));
        return peak > 1000;
    })) << "loudest sample "
        << peak;
}

// The desktop's do-not-disturb (GNOME's notification banners off, in the session's own dconf)
// holds the pet's sounds, and they come back with the banners. A click is heard by its pose
// ("pose …") and, but for the quiet, its sound ("sound nn_click").
TEST_F(PetApp, DoNotDisturbHoldsItsSounds) {
    const auto banners = [&](const QString& on) {
        session.run("gsettings", {"set", "org.gnome.desktop.notifications", "show-banners", on});
    };
    banners("false");
    QProcessEnvironment env;
    env.insert("PETS_TRACE", "1");
    RunningPet pet(session, true, env);
    ASSERT_TRUE(pet.ready);
    QStringList lines;
    const auto printed = [&](const QString& prefix) {
        return waitFor([&] {
            const QString line = pet.readLine();
            if (!line.isEmpty()) lines << line;
            return line.startsWith(prefix);
        });
    };
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "1"});
    ASSERT_TRUE(printed("pose ")) << "the click was not heard";
    banners("true");
    ASSERT_TRUE(printed("quiet off")) << lines.join(" | ").toStdString();
    // Farther than a double click's reach from the first.
    ASSERT_TRUE(pet.pointTo(kPetX + 24, kBodyY, true));
    session.xdotool({"click", "1"});
    ASSERT_TRUE(printed("sound nn_click")) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.filter("sound nn_click").size(), 1) << "a sound while the desktop was quiet";
}

// GNOME's (on Xorg), MATE's and Xfce's window managers keep ordinary windows inside the work
// area: there too the pet's feet stand on its bottom, clicks beside the pet pass (also through
// the frame Xfce's compositor puts around it), and a click on it takes no focus.
TEST(PetAppUnderWorkAreaKeepers, StandsOnTheGroundAndLetsClicksBesideItThrough) {
    const QStringList managers[] = {
        {"metacity"}, {"xfwm4", "--compositor=off"}, {"xfwm4", "--compositor=on"}};
    for (const QStringList& manager : managers) {
        SCOPED_TRACE(manager.join(' ').toStdString());
        XSession session(false);
        ASSERT_TRUE(session.ready()) << "Xvfb or dbus-daemon did not start";
        ASSERT_TRUE(session.startWindowManager(manager));
        markWelcomeShown(session.configHome(), "nuonuopet");
        RunningPet pet(session, false);
        ASSERT_TRUE(pet.ready);
        const QString w = pet.shownWindow();
        EXPECT_TRUE(waitFor([&] {
            return session.geometry(w) == Geometry{kWinX, kWinY, 340, 380};
        })) << session.geometry(w).x
            << "," << session.geometry(w).y;
        expectClicksBesideThePetToFallThrough(session, pet);
        ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
        session.xdotool({"click", "1"});
        EXPECT_NE(session.run("xdotool", {"getwindowfocus"}).trimmed(), w) << "it took the focus";
    }
}

// One X screen of three RandR monitors of unequal sizes, tops aligned: the output's own
// 1280 × 800 on the left (the primary), a 1280 × 400 monitor to its right and an 800 × 300 one
// beyond, with nothing below them. The pet's window moved below one of those from outside (as
// a window manager or a tool might) does not leave the pet where no monitor is: it ends on the
// nearest one.
TEST(PetAppOnUnequalMonitors, APlaceWhereNoMonitorIsEndsOnOne) {
    XSession session(true, 3360, XSession::kHeight);
    ASSERT_TRUE(session.ready());
    session.run("xrandr", {"--newmode", "left", "60", "1280", "1300", "1400", "1500", "800", "810",
                           "820", "830"});
    session.run("xrandr", {"--addmode", "screen", "left"});
    session.run("xrandr",
                {"--fb", "3360x800", "--output", "screen", "--mode", "left", "--primary"});
    session.run("xrandr", {"--setmonitor", "middle", "1280/338x400/106+1280+0", "none"});
    session.run("xrandr", {"--setmonitor", "right", "800/211x300/79+2560+0", "none"});
    ASSERT_TRUE(session.run("xrandr", {"--listmonitors"}).contains("Monitors: 3"));
    markWelcomeShown(session.configHome(), "nuonuopet");
    RunningPet pet(session, false);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    // The ground point, 170 points from the window's left and 22 above its bottom, y down.
    const auto ground = [&] {
        const Geometry g = session.geometry(w);
        return QPoint(g.x + 170, g.y + 380 - 22);
    };
    const auto onAMonitor = [&] {
        const QPoint p = ground();
        return (p.x() <= 1280 && p.y() <= 800) ||
               (p.x() >= 1280 && p.x() <= 2560 && p.y() <= 400) || (p.x() >= 2560 && p.y() <= 300);
    };
    for (const int x : {1800, 3000}) {  // below the middle monitor, below the right one
        const Geometry home{kWinX, kWinY, 340, 380};
        ASSERT_TRUE(waitFor([&] { return session.geometry(w) == home; }))
            << "not at home: " << ground().x() << "," << ground().y();
        session.xdotool({"windowmove", w, QString::number(x - 170), QString::number(kWinY)});
        ASSERT_TRUE(waitFor([&] { return session.geometry(w).x != kWinX; })) << "it stayed";
        EXPECT_TRUE(waitFor(onAMonitor)) << x << ": " << ground().x() << "," << ground().y();
        session.xdotool({"windowmove", w, QString::number(kWinX), QString::number(kWinY)});
    }
}

// The screen shrunk to almost nothing and grown back: the pet stands on its ground after
// each change, never above it with its head off the screen. (No window manager: none moves
// the window back onto the screen.)
TEST(PetAppOnAChangingScreen, StandsOnTheGroundAfterEachChange) {
    XSession session(false);
    ASSERT_TRUE(session.ready());
    markWelcomeShown(session.configHome(), "nuonuopet");
    RunningPet pet(session, false);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    struct Size {
        const char* mode;
        int width;
        int height;
    };
    PetReports reports(session.environment());
    for (const Size& size : {Size{"tiny", 100, 100}, Size{"laptop", 1280, 800}}) {
        const QString w0 = QString::number(size.width);
        const QString h0 = QString::number(size.height);
        session.run("xrandr", {"--newmode", size.mode, "1", w0, w0, w0, w0, h0, h0, h0, h0});
        session.run("xrandr", {"--addmode", "screen", size.mode});
        session.run("xrandr", {"--output", "screen", "--mode", size.mode});
        // The window's ground line (22 points above its bottom) on the screen's bottom.
        EXPECT_TRUE(waitFor([&] {
            const Geometry g = session.geometry(w);
            return g.y + 380 - 22 == size.height;
        })) << size.mode
            << ": " << session.geometry(w).x << "," << session.geometry(w).y;
        // It stays a while on each size: past the half second in which the pet takes a
        // window off its asked place for a window manager's answer (two reports).
        const int before = reports.count;
        EXPECT_TRUE(until([&] { return reports.count >= before + 2; })) << "no reports";
    }
}

// A copy of 糯糯's bundle under `dir` whose files for which `replace` is true (relative paths
// under Resources/) are FIFOs; returns its executable.
QString bundleWithFifos(const QString& dir, const std::function<bool(const QString&)>& replace) {
    const QString from = QFileInfo(PETS_NUONUO_EXE).absolutePath();
    QDir().mkpath(dir);
    QFile::copy(PETS_NUONUO_EXE, dir + "/nuonuopet");
    QFile::setPermissions(dir + "/nuonuopet", QFile::ReadOwner | QFile::ExeOwner);
    QDirIterator files(from + "/Resources", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = QDir(from + "/Resources").relativeFilePath(file);
        const QString copy = dir + "/Resources/" + relative;
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (replace(relative)) {
            ::mkfifo(QFile::encodeName(copy).constData(), 0600);
        } else {
            QFile::copy(file, copy);
        }
    }
    return dir + "/nuonuopet";
}

// FIFOs in place of the artwork, every sound and a tray icon: the pet still starts and paints,
// takes a click (which plays a cue), and ends on SIGTERM; nothing blocks for good.
TEST_F(PetApp, ArtSoundsAndIconsThatAreFifosNeverHangThePet) {
    markWelcomeShown(session.configHome(), "nuonuopet");
    const QString exe = bundleWithFifos(session.configHome() + "/fifo.app", [](const QString& f) {
        return f.startsWith("art/") || f.startsWith("sounds/") || f == "icons/tray_22.png";
    });
    RunningPet pet(session, false, {}, exe);
    ASSERT_TRUE(pet.ready) << "no frame painted";
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "1"});
    pet.process->terminate();
    EXPECT_TRUE(pet.process->waitForFinished(5000)) << "the pet hangs";
    EXPECT_EQ(pet.process->exitCode(), 0);
}

TEST_F(PetApp, WithoutASessionBusStartsAloneAndStillOnlyOnce) {
    QProcessEnvironment noBus;
    noBus.insert("DBUS_SESSION_BUS_ADDRESS", "");
    RunningPet pet(session, true, noBus);
    ASSERT_TRUE(pet.ready);
    QProcess* second = session.start(PETS_NUONUO_EXE, {}, noBus);
    EXPECT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(session.visibleWindowsOf(pet.process->processId()).size(), 1u);
}

// Without a window manager that keeps windows above others on every workspace, the pet's
// window is an override-redirect one: where it is put, and never focused, even when clicked.
TEST(PetAppWithoutWindowManager, StandsAtTheHomeCornerAndNeverTakesTheFocus) {
    XSession session(false);
    ASSERT_TRUE(session.ready()) << "Xvfb or dbus-daemon did not start";
    markWelcomeShown(session.configHome(), "nuonuopet");
    QProcess* typing = session.start("xev", {"-geometry", "200x200+10+10"});
    ASSERT_TRUE(waitFor([&] {
        typing->waitForReadyRead(20);
        return !session.run("xdotool", {"search", "--onlyvisible", "--name", "Event Tester"})
                    .isEmpty();
    }));
    const QString focused =
        session.run("xdotool", {"search", "--onlyvisible", "--name", "Event Tester"}).trimmed();
    session.xdotool({"windowfocus", "--sync", focused});

    RunningPet pet(session, false);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    ASSERT_FALSE(w.isEmpty());
    EXPECT_TRUE(session.run("xwininfo", {"-id", w}).contains("Override Redirect State: yes"));
    EXPECT_TRUE(waitFor([&] {
        return session.geometry(w) == Geometry{kWinX, kWinY, 340, 380};
    })) << session.geometry(w).x
        << "," << session.geometry(w).y;
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "1"});
    session.xdotool({"click", "3"});  // the menu takes the keyboard while it is open
    EXPECT_TRUE(waitFor([&] { return menuIsOpen(session, pet); }));
    session.xdotool({"key", "Escape"});
    EXPECT_TRUE(
        waitFor([&] { return session.visibleWindowsOf(pet.process->processId()).size() == 1; }));
    EXPECT_EQ(session.run("xdotool", {"getwindowfocus"}).trimmed(), focused);
}

// Where no window manager says what docks keep of the screen, the pet stands on a dock's
// strut: started above one, and moved up onto one that comes later.
TEST(PetAppWithoutWindowManager, StandsOnTheDocksStruts) {
    XSession session(false);
    ASSERT_TRUE(session.ready()) << "Xvfb or dbus-daemon did not start";
    markWelcomeShown(session.configHome(), "nuonuopet");
    const QString display = session.environment().value("DISPLAY");
    constexpr int kBar = 40;
    const Geometry onTheBar{kWinX, kWinY - kBar, 340, 380};
    {
        XCover bar(display, {0, XSession::kHeight - kBar, XSession::kWidth, kBar});
        bar.reserveBottom(kBar, XSession::kWidth);
        bar.show();
        RunningPet pet(session, false);
        ASSERT_TRUE(pet.ready);
        const QString w = pet.shownWindow();
        EXPECT_TRUE(waitFor([&] { return session.geometry(w) == onTheBar; }))
            << session.geometry(w).y;
        pet.process->terminate();
        ASSERT_TRUE(pet.process->waitForFinished(5000));
    }
    RunningPet pet(session, false);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    EXPECT_TRUE(waitFor([&] { return session.geometry(w) == Geometry{kWinX, kWinY, 340, 380}; }));
    XCover bar(display, {0, XSession::kHeight - kBar, XSession::kWidth, kBar});
    bar.reserveBottom(kBar, XSession::kWidth);
    bar.show();
    EXPECT_TRUE(waitFor([&] { return session.geometry(w) == onTheBar; }))
        << "a dock that came later: " << session.geometry(w).y;
}

// Without a window manager nothing keeps the pet above an application that raises its own
// window over it: the pet raises itself again, each time, and its menu opens on its body.
TEST(PetAppWithoutWindowManager, RaisesItselfAboveAnApplicationsWindowRaisedOverIt) {
    XSession session(false);
    ASSERT_TRUE(session.ready()) << "Xvfb or dbus-daemon did not start";
    markWelcomeShown(session.configHome(), "nuonuopet");
    RunningPet pet(session, false);
    ASSERT_TRUE(pet.ready);
    const QString petWindow = pet.shownWindow();
    ASSERT_FALSE(petWindow.isEmpty());
    QProcess* app =
        session.start("xev", {"-geometry", QString("340x380+%1+%2").arg(kWinX).arg(kWinY)});
    QString appWindow;
    ASSERT_TRUE(waitFor([&] {
        appWindow =
            session.run("xdotool", {"search", "--onlyvisible", "--name", "Event Tester"}).trimmed();
        return !appWindow.isEmpty();
    }));
    // The root's children, bottom first, as hexadecimal ids.
    const auto petOnTop = [&] {
        const QString tree = session.run("xwininfo", {"-root", "-children"});
        const auto hex = [](const QString& w) {
            return "0x" + QString::number(w.toULong(), 16) + " ";
        };
        const qsizetype petAt = tree.indexOf(hex(petWindow));
        const qsizetype appAt = tree.indexOf(hex(appWindow));
        return petAt >= 0 && appAt >= 0 && petAt < appAt;
    };
    for (const char* round : {"first raise", "second raise"}) {
        SCOPED_TRACE(round);
        session.xdotool({"windowraise", appWindow});
        EXPECT_TRUE(waitFor(petOnTop)) << "the application's window stays over the pet";
    }
    app->readAllStandardOutput();
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "3"});
    EXPECT_TRUE(waitFor([&] { return menuIsOpen(session, pet); })) << "no menu";
    session.xdotool({"key", "Escape"});
    EXPECT_FALSE(app->readAllStandardOutput().contains("ButtonPress"))
        << "the click on the pet went to the window below";
}

// Without a window manager the windows are restacked by their programs: the pet's window
// raised above its cover draws again, and the cover raised above it holds the frames again.
TEST(PetAppWithoutWindowManager, DrawsAgainRaisedAboveItsCover) {
    XSession session(false);
    ASSERT_TRUE(session.ready()) << "Xvfb or dbus-daemon did not start";
    markWelcomeShown(session.configHome(), "nuonuopet");
    QProcessEnvironment env;
    env.insert("PETS_TRACE", "1");
    RunningPet pet(session, false, env);
    ASSERT_TRUE(pet.ready);
    const QString w = pet.shownWindow();
    ASSERT_FALSE(w.isEmpty());
    const auto printed = [&](const char* line) {
        return waitFor([&] { return pet.readLine() == line; }, 20s);
    };
    XCover cover(session.environment().value("DISPLAY"), session.geometry(w));
    cover.show();
    ASSERT_TRUE(printed("frames held"));
    session.xdotool({"windowraise", w});
    EXPECT_TRUE(printed("frames resumed"));
    cover.show();
    EXPECT_TRUE(printed("frames held"));
}

// The pet's tray icon: a small window of its own, docked in the tray host.
bool hasTrayIcon(XSession& session, RunningPet& pet) {
    for (const QString& w : session.visibleWindowsOf(pet.process->processId())) {
        const Geometry g = session.geometry(w);
        if (g.width > 0 && g.width <= 64 && g.height <= 64) return true;
    }
    return false;
}

TEST_F(PetApp, TheTrayIconAppearsWhicheverStartsFirstThePetOrTheTray) {
    for (const bool trayFirst : {true, false}) {
        QProcess* tray = trayFirst ? session.start("trayer", {"--edge", "top"}) : nullptr;
        if (tray) {
            ASSERT_TRUE(waitFor([&] {
                return !session
                            .run("xdotool", {"search", "--onlyvisible", "--pid",
                                             QString::number(tray->processId())})
                            .isEmpty();
            }));
        }
        RunningPet pet(session);
        ASSERT_TRUE(pet.ready);
        if (!tray) {
            EXPECT_FALSE(hasTrayIcon(session, pet)) << "an icon without a tray host";
            tray = session.start("trayer", {"--edge", "top"});  // the panel comes after the pet
        }
        EXPECT_TRUE(waitFor([&] { return hasTrayIcon(session, pet); }))
            << (trayFirst ? "tray first" : "pet first");
        pet.process->terminate();
        pet.process->waitForFinished(5000);
        tray->terminate();
        tray->waitForFinished(5000);
    }
}

// The context menu's entry `fromBottom` places above its end (1: 退出), chosen with the keys.
void chooseFromTheBottom(XSession& session, RunningPet& pet, int fromBottom) {
    ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
    session.xdotool({"click", "3"});
    ASSERT_TRUE(waitFor([&] { return menuIsOpen(session, pet); }));
    QStringList keys{"key", "--delay", "40"};
    for (int i = 0; i < fromBottom; ++i)
        keys << "Up";
    session.xdotool(keys << "Return");
    session.xdotool({"mousemove", "100", "100"});
}

TEST_F(PetApp, AutostartWritesAnEntryThatTheSessionsRunnersStartFromAPathWithSpacesAndQuotes) {
    // The bundle where a user may keep it: a folder whose name has a space, quotes and CJK.
    const QString folder = session.configHome() + "/../我的 'pets' 桌宠";
    ASSERT_TRUE(QDir().mkpath(folder));
    session.run("cp", {"-a", QFileInfo(PETS_NUONUO_EXE).absolutePath(), folder});
    const QString exe = folder + "/" +
                        QFileInfo(QFileInfo(PETS_NUONUO_EXE).absolutePath()).fileName() +
                        "/nuonuopet";
    ASSERT_TRUE(QFileInfo(exe).isExecutable()) << exe.toStdString();
    const QString autostart = session.configHome() + "/autostart";
    const QString entry = autostart + "/com.mosswick.nuonuopet.desktop";

    std::optional<std::vector<std::string>> command;
    {
        RunningPet pet(session, true, {}, exe);
        ASSERT_TRUE(pet.ready);
        ASSERT_FALSE(QFile::exists(entry)) << "off by default";
        chooseFromTheBottom(session, pet, 6);  // 开机启动, above hiding in fullscreen, the
                                               // size, the accounts, home and quit
        ASSERT_TRUE(waitFor([&] { return QFile::exists(entry); }));
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        command = desktopEntryCommand(file.readAll().toStdString());
        pet.process->terminate();
        ASSERT_TRUE(pet.process->waitForFinished(5000));
    }
    ASSERT_TRUE(command);
    EXPECT_EQ(QFileInfo(QString::fromStdString(command->front())).canonicalFilePath(),
              QFileInfo(exe).canonicalFilePath());

    // A new session's runners start what the entry says, GLib's (GNOME's autostart) and dex:
    // the pet comes back, and leaves again when asked to.
    QDBusConnection bus = QDBusConnection::connectToBus(
        session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "pets-e2e-autostart");
    const auto running = [&] {
        return bus.interface()->isServiceRegistered("com.mosswick.nuonuopet").value();
    };
    for (const QStringList& runner :
         {QStringList{"gio", "launch", entry}, QStringList{"dex", "-a", "-s", autostart}}) {
        SCOPED_TRACE(runner.front().toStdString());
        session.run(runner.front(), runner.mid(1));
        EXPECT_TRUE(waitFor(running, 15s)) << "the entry did not start the pet";
        session.run(exe, {"--quit"});
        EXPECT_TRUE(waitFor([&] { return !running(); })) << "the pet did not leave";
    }
    QDBusConnection::disconnectFromBus("pets-e2e-autostart");

    // And the switch turns it off again.
    RunningPet pet(session, false, {}, exe);
    ASSERT_TRUE(pet.ready);
    chooseFromTheBottom(session, pet, 6);
    EXPECT_TRUE(waitFor([&] { return !QFile::exists(entry); }));
}

// 大小 → 大 from the menu: the window grows half as large again about the pet's ground point,
// and takes clicks over the larger body; the next start stands large at once, 1.5 times as far
// from the right edge.
TEST_F(PetApp, TheSizeChosenInTheMenuGrowsThePetAndSurvivesARestart) {
    const auto largeAt = [](int groundX) {
        return Geometry{groundX - 255, XSession::kHeight + 33 - 570, 510, 570};
    };
    {
        RunningPet pet(session);
        ASSERT_TRUE(pet.ready);
        ASSERT_TRUE(pet.pointTo(kPetX, XSession::kHeight - 230, false)) << "above the medium pet";
        ASSERT_TRUE(pet.pointTo(kPetX, kBodyY, true));
        session.xdotool({"click", "3"});
        ASSERT_TRUE(waitFor([&] { return menuIsOpen(session, pet); }));
        // 大小 is fourth from the end; its submenu opens on 小.
        session.xdotool(
            {"key", "--delay", "40", "Up", "Up", "Up", "Up", "Right", "Down", "Down", "Return"});
        QString w;
        EXPECT_TRUE(waitFor([&] {
            return !(w = pet.window()).isEmpty() && session.geometry(w) == largeAt(kPetX);
        })) << session.geometry(w).x
            << "," << session.geometry(w).y << " " << session.geometry(w).width;
        EXPECT_TRUE(pet.pointTo(kPetX, XSession::kHeight - 230, true)) << "the large body";
        pet.process->terminate();
        pet.process->waitForFinished(5000);
    }
    QSettings stored(session.configHome() + "/mosswick/nuonuopet.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value(Settings::kSizeLarge).toString(), "true");

    RunningPet again(session, false);
    ASSERT_TRUE(again.ready);
    EXPECT_EQ(session.geometry(again.window()), largeAt(XSession::kWidth - 465));
}

TEST(PetAppWithoutDisplay, SaysSoAndExits) {
    QProcess pet;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", ":99999");
    env.remove("QT_QPA_PLATFORM");
    pet.setProcessEnvironment(env);
    pet.start(PETS_NUONUO_EXE, {});
    ASSERT_TRUE(pet.waitForFinished(10000));
    EXPECT_NE(pet.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(pet.readAllStandardError()).contains("cannot connect to an X display"));
}

}  // namespace
}  // namespace pets::e2e
