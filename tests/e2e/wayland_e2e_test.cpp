// The real pet app under headless Wayland compositors with Xwayland (sway, mutter, GNOME Shell
// and KWin), next
// to a native Wayland window that reports the clicks and keys it gets.
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSettings>
#include <algorithm>
#include <optional>

#include "tests/e2e/pet_reports.h"
#include "tests/e2e/wayland_session.h"
#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

using Compositor = WaylandSession::Compositor;

// Polls `condition` with the event loop running (the bus delivers from it).
bool until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
    return waitFor(
        [&] {
            QCoreApplication::processEvents();
            return condition();
        },
        timeout);
}

// A process's output, line by line, as the test has read it so far.
struct Output {
    explicit Output(QProcess* p) : process(p) {}
    bool printed(const std::function<bool(const QString&)>& match) {
        process->waitForReadyRead(20);
        while (process->canReadLine())
            lines.push_back(QString::fromUtf8(process->readLine()).trimmed());
        for (; seen < lines.size(); ++seen) {
            if (match(lines[seen])) {
                ++seen;
                return true;
            }
        }
        return false;
    }
    bool waitFor(const QString& prefix, std::chrono::milliseconds timeout = 10s) {
        return e2e::waitFor(
            [&] { return printed([&](const QString& l) { return l.startsWith(prefix); }); },
            timeout);
    }
    QProcess* process;
    QStringList lines;
    qsizetype seen = 0;  // lines before this one were matched or passed over
};

// Where the pet stands on the screen: its window and a point well inside its body.
struct PetPlace {
    QString window;
    int x = 0;
    int bodyY = 0;
};

class OnWayland : public ::testing::TestWithParam<Compositor> {
  protected:
    void SetUp() override { ASSERT_TRUE(session.ready()) << session.failure().toStdString(); }

    // A native window over the whole screen, with the keyboard, to click and type into.
    Output startWitness(const QStringList& arguments = {}) {
        QProcessEnvironment env;
        env.insert("QT_QPA_PLATFORM", "wayland");
        Output witness(session.start(PETS_WITNESS_EXE, arguments, env));
        EXPECT_TRUE(witness.waitFor("ready"));
        EXPECT_TRUE(witness.waitFor("focus")) << "the native window never got the keyboard";
        EXPECT_TRUE(typeIntoWitness(witness, "z")) << "the native window gets no keys";
        return witness;
    }
    // 糯糯, past its welcome, with its trace and a sound server to play its cues.
    Output startPet(QProcessEnvironment env = {}) {
        markWelcomeShown(session.configHome(), "nuonuopet");
        env.insert("PETS_PRINT_READY", "1");
        env.insert("PETS_TRACE", "1");
        Output pet(session.start(PETS_NUONUO_EXE, {}, env));
        EXPECT_TRUE(pet.waitFor("ready", 20s));
        return pet;
    }
    void startSoundServer() {
        session.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "-n",
                                     "--load=module-null-sink sink_name=pets",
                                     "--load=module-native-protocol-unix", "--log-target=stderr"});
        EXPECT_TRUE(waitFor([&] {
            return runIn(session.environment(), "pactl", {"info"}).contains("Server Name");
        }));
    }
    // Types `letters` and waits until the native window has the last.
    bool typeIntoWitness(Output& witness, const QString& letters) {
        return session.type(letters) && witness.waitFor("key " + letters.right(1));
    }

    // The pet's one visible window, where it stands at the home corner. The pet's 340 × 380
    // frame stands 310 points from the right edge on the bottom edge, or just above it where
    // the compositor keeps windows on the screen (mutter). Xwayland gives a window every click
    // on it, so the window covers only the part of the frame the pet is drawn in.
    PetPlace placeOf(Output& pet) {
        PetPlace place;
        EXPECT_TRUE(waitFor([&] {
            const auto windows = session.visibleWindowsOf(pet.process->processId());
            place.window = windows.size() == 1 ? windows.front() : QString();
            return !place.window.isEmpty();
        }));
        const int width = session.screen().width();
        const int height = session.screen().height();
        const QRect frame(width - 310 - 170, height + 22 - 380, 340, 380);
        const QRect raised = frame.translated(0, height - 1 - frame.bottom());
        QRect shown;
        EXPECT_TRUE(waitFor([&] {
            const Geometry g = session.geometry(place.window);
            shown = QRect(g.x, g.y, g.width, g.height);
            return (frame.contains(shown) || raised.contains(shown)) && shown.width() < 340;
        })) << shown.x()
            << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        place.x = frame.x() + 170;
        place.bodyY = (frame.contains(shown) ? frame.y() : raised.y()) + 380 - 22 - 100;
        return place;
    }
    // Points at the pet and waits until the X server has the pointer over its window.
    bool pointAtThePet(const PetPlace& place) {
        if (!session.pointTo(place.x, place.bodyY)) return false;
        const QString over = "window:" + QString::number(place.window.toULong());
        return waitFor([&] {
            return runIn(session.environment(), "xdotool", {"getmouselocation"}).contains(over);
        });
    }

    // How many windows of `pet` are shown: 1, or 2 with its menu open.
    std::size_t windowsShown(Output& pet) const {
        return session.visibleWindowsOf(pet.process->processId()).size();
    }
    // Opens the pet's menu with a right click on it.
    void openMenu(Output& pet, const PetPlace& place) {
        ASSERT_TRUE(pointAtThePet(place)) << "the pointer never came over the pet";
        ASSERT_TRUE(session.click("right"));
        ASSERT_TRUE(until([&] { return windowsShown(pet) == 2; })) << "no menu";
    }
    // Calls the pet's bridge `method` with `args` from a connection of the test's own, not the
    // compositor's; the pet's answer.
    QDBusMessage callBridgeAsAnotherProgram(const QString& method, const QVariantList& args) {
        QDBusMessage forged =
            QDBusMessage::createMethodCall("com.mosswick.nuonuopet", "/com/mosswick/pet/bridge",
                                           "com.mosswick.pets.Bridge", method);
        forged.setArguments(args);
        QDBusConnection bus = QDBusConnection::connectToBus(
            session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "pets-e2e-forger");
        const QDBusMessage answer = bus.call(forged);
        QDBusConnection::disconnectFromBus("pets-e2e-forger");
        return answer;
    }

    WaylandSession session{GetParam()};
};

TEST_P(OnWayland, ThePetStandsBottomRightTakesOnlyItsOwnClicksAndNeverTheFocus) {
    startSoundServer();
    Output witness = startWitness();
    Output pet = startPet();
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());

    EXPECT_TRUE(typeIntoWitness(witness, "bc"));
    // Beside the pet the click reaches the native window; on the pet the pet hears it.
    ASSERT_TRUE(session.pointTo(place.x - 140, place.bodyY));
    ASSERT_TRUE(session.click("left"));
    EXPECT_TRUE(witness.waitFor("press"));
    EXPECT_TRUE(pointAtThePet(place)) << "the pointer never came over the pet";
    ASSERT_TRUE(session.click("left"));
    EXPECT_TRUE(pet.waitFor("sound nn_click"));
    EXPECT_FALSE(witness.printed([](const QString& l) { return l.startsWith("press"); }))
        << "the click on the pet fell through";
    // The keyboard stayed with the native window.
    EXPECT_TRUE(typeIntoWitness(witness, "de"));
}

// Sleep is read from the pet's own reports on the pet bus ("state", every 0.8 s).
TEST_P(OnWayland, DoesNotFallAsleepWhileANativeWindowIsTypedInto) {
    Output witness = startWitness();
    PetReports reports(session.environment());
    bool sleptWhileTyping = false;
    QProcessEnvironment env;
    env.insert("PETS_TEST_AWAY_SECONDS", "3");
    Output pet = startPet(env);
    ASSERT_TRUE(until([&] { return reports.count > 0; }));

    // A key after each of the pet's reports, for three times the away time (twelve reports).
    for (const int first = reports.count; reports.count < first + 12;) {
        EXPECT_TRUE(typeIntoWitness(witness, "k"));
        const int before = reports.count;
        ASSERT_TRUE(until([&] { return reports.count > before; })) << "the pet stopped reporting";
        sleptWhileTyping = sleptWhileTyping || reports.asleep.value_or(false);
    }
    EXPECT_FALSE(sleptWhileTyping) << "the pet fell asleep while the user typed";
    // Left alone, it falls asleep; a key wakes it.
    EXPECT_TRUE(until([&] { return reports.asleep.value_or(false); }, 30s)) << "never fell asleep";
    EXPECT_TRUE(typeIntoWitness(witness, "w"));
    EXPECT_TRUE(until([&] { return !reports.asleep.value_or(true); })) << "a key did not wake it";
}

// The pointer rested on the pet (which takes it for stroking) and went on to a native window,
// where the X server may go on seeing it over the pet: once the user has been away the pet
// sleeps all the same, and the next key wakes it. (The hand on the mouse keeps the user
// present, 3 s being the away time here, until the pet is stroked.)
TEST_P(OnWayland, FallsAsleepAfterThePointerRestedOnIt) {
    Output witness = startWitness();
    PetReports reports(session.environment());
    QProcessEnvironment env;
    env.insert("PETS_TEST_AWAY_SECONDS", "3");
    Output pet = startPet(env);
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());
    ASSERT_TRUE(pointAtThePet(place)) << "the pointer never came over the pet";
    ASSERT_TRUE(
        waitFor([&] { return session.nudge() && pet.waitFor("sound nn_petted", 250ms); }, 20s))
        << "resting on the pet did not stroke it";
    ASSERT_TRUE(session.pointTo(place.x - 400, place.bodyY - 200));

    EXPECT_TRUE(until([&] { return reports.asleep.value_or(false); }, 30s)) << "never fell asleep";
    EXPECT_TRUE(typeIntoWitness(witness, "w"));
    EXPECT_TRUE(until([&] { return !reports.asleep.value_or(true); })) << "a key did not wake it";
    EXPECT_TRUE(pet.waitFor("sound nn_wake")) << "it woke without its cue";
}

// Over the desktop's own windows only the compositor knows the pointer: GNOME Shell tells the
// pet through the pets' extension, KWin through the script the pet runs in it. The eyes go
// where the pointer goes over the native window; nobody else is taken at their word.
TEST_P(OnWayland, TheEyesFollowThePointerOverNativeWindows) {
    if (GetParam() != Compositor::gnomeShell && GetParam() != Compositor::kwin)
        GTEST_SKIP() << "neither mutter alone nor sway tells a client where the pointer is";
    Output witness = startWitness();
    Output pet = startPet();
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());
    ASSERT_TRUE(session.pointTo(session.screen().width() - 20, place.bodyY - 300));
    EXPECT_TRUE(pet.waitFor("eyes right")) << "the eyes did not turn to the pointer on the right";
    ASSERT_TRUE(session.pointTo(100, place.bodyY - 300));
    EXPECT_TRUE(pet.waitFor("eyes left")) << "the eyes did not follow the pointer to the left";
    // Another program saying the pointer is on the right is not heard: the eyes stay left
    // over two of the pet's reports (frames drawn since).
    PetReports reports(session.environment());
    EXPECT_EQ(callBridgeAsAnotherProgram("PointerAt",
                                         {session.screen().width() - 20, place.bodyY - 300,
                                          session.screen().width(), session.screen().height()})
                  .type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(until([&] { return reports.count >= 2; })) << "the pet stopped reporting";
    EXPECT_FALSE(pet.printed([](const QString& l) { return l == "eyes right"; }))
        << "the pet took another program's word for the pointer";
    const QString notices = QString::fromUtf8(pet.process->readAllStandardError());
    EXPECT_FALSE(notices.contains("gnome-extensions") || notices.contains("KWin did not"))
        << notices.toStdString();
}

// Escape closes the pet's menu while a native window has the keyboard (under GNOME Shell and
// KWin the compositor's bridge tells the pet; sway gives the menu the keyboard while it is
// open); the key goes to the menu only, and the native window types on.
TEST_P(OnWayland, EscapeClosesItsMenuAndTheNativeWindowKeepsTheKeyboard) {
    if (GetParam() == Compositor::mutter)
        GTEST_SKIP() << "mutter alone lets no client hear a key of another's";
    Output witness = startWitness();
    PetReports reports(session.environment());
    Output pet = startPet();
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());
    for (const char* round : {"first menu", "second menu"}) {
        SCOPED_TRACE(round);
        openMenu(pet, place);
        if (HasFatalFailure()) return;
        // Another program cannot close it: it stays open over two of the pet's reports.
        EXPECT_EQ(callBridgeAsAnotherProgram("CloseMenu", {}).type(), QDBusMessage::ReplyMessage);
        const int before = reports.count;
        ASSERT_TRUE(until([&] { return reports.count >= before + 2; })) << "no reports";
        EXPECT_EQ(windowsShown(pet), 2u) << "the pet closed its menu at another program's word";
        ASSERT_TRUE(session.pressEscape());
        EXPECT_TRUE(until([&] { return windowsShown(pet) == 1; })) << "Escape left the menu open";
    }
    EXPECT_TRUE(typeIntoWitness(witness, "q")) << "the native window lost the keyboard";
    EXPECT_FALSE(witness.printed([](const QString& l) { return l == "key \x1b"; }))
        << "the native window got the Escape meant for the menu";
    ASSERT_TRUE(session.pressEscape());
    EXPECT_TRUE(witness.waitFor("key \x1b")) << "Escape stayed the pet's after its menu closed";
}

// A native fullscreen window in front hides the pet, as the compositor's bridge tells; the pet
// is back where it stood once the window goes.
TEST_P(OnWayland, HidesBehindANativeFullscreenWindow) {
    if (GetParam() != Compositor::gnomeShell && GetParam() != Compositor::kwin)
        GTEST_SKIP() << "neither mutter alone nor sway tells a client which window is active";
    Output pet = startPet();
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());
    // Another program saying so is not heard: the pet stays over two of its reports.
    PetReports reports(session.environment());
    const int width = session.screen().width();
    const int height = session.screen().height();
    EXPECT_EQ(callBridgeAsAnotherProgram("Fullscreen", {0, 0, width, height, width, height}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(until([&] { return reports.count >= 2; })) << "the pet stopped reporting";
    EXPECT_EQ(windowsShown(pet), 1u)
        << "the pet took another program's word for a fullscreen window";

    Output film = startWitness({"--fullscreen"});
    EXPECT_TRUE(waitFor([&] { return windowsShown(pet) == 0; }))
        << "still shown in front of a native fullscreen window";
    film.process->terminate();
    ASSERT_TRUE(film.process->waitForFinished(10000));
    EXPECT_FALSE(placeOf(pet).window.isEmpty()) << "not back at its place";
}

// The pet's script runs in KWin while the pet runs, and goes with it.
TEST_P(OnWayland, ThePetsScriptRunsInKWinWhileThePetRuns) {
    if (GetParam() != Compositor::kwin) GTEST_SKIP() << "a script for KWin only";
    QDBusConnection bus = QDBusConnection::connectToBus(
        session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "pets-e2e-kwin");
    const auto loaded = [&] {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            "org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "isScriptLoaded");
        ask.setArguments({"com.mosswick.nuonuopet.pointer"});
        const QDBusMessage reply = bus.call(ask);
        return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
    };
    Output pet = startPet();
    EXPECT_TRUE(loaded()) << "the pet did not load its script";
    pet.process->terminate();
    ASSERT_TRUE(pet.process->waitForFinished(10000));
    EXPECT_FALSE(loaded()) << "the script outlived the pet";
    EXPECT_TRUE(QDir(session.environment().value("XDG_RUNTIME_DIR"))
                    .entryList({"com.mosswick.nuonuopet.pointer.js"})
                    .isEmpty())
        << "the pet left its copy of the script";
    QDBusConnection::disconnectFromBus("pets-e2e-kwin");
}

// GNOME Shell's extension also tells the pet that keys went down in a native window, and under
// KWin the pet tells them from quiet spells beside the pointer its script reports: the pet
// types along, and not with the pointer moving about.
TEST_P(OnWayland, ThePetTypesAlongWithKeysTypedIntoNativeWindows) {
    if (GetParam() != Compositor::gnomeShell && GetParam() != Compositor::kwin)
        GTEST_SKIP() << "only GNOME Shell and KWin tell where the pointer is, and so what is a key";
    Output witness = startWitness();
    PetReports reports(session.environment());
    Output pet = startPet();
    // Moves after quiet spells (each waits for a report of the pet's, 0.8 s apart).
    for (const int x : {200, 260, 320, 380}) {
        ASSERT_TRUE(session.pointTo(x, 200));
        const int before = reports.count;
        ASSERT_TRUE(until([&] { return reports.count > before; })) << "the pet stopped reporting";
    }
    EXPECT_FALSE(pet.printed([](const QString& l) { return l == "typing"; }))
        << "the pet took the pointer's moves for keys";
    // It types along when it stands at rest, for 2.5 s after the last key: keys, then a pause
    // longer than that, until it does.
    EXPECT_TRUE(
        waitFor([&] { return typeIntoWitness(witness, "abc") && pet.waitFor("typing", 3s); }, 30s))
        << "the pet did not type along";
}

// The pet's menu holds its frames while it is open. Xwayland never hears a click on a native
// window; the menu closes once the pointer has gone to one, and the pet goes on, without the
// keyboard. Twice: the pet opens its menu again after that.
TEST_P(OnWayland, ItsMenuClosesOnAClickOnANativeWindowAndThePetGoesOn) {
    if (GetParam() == Compositor::mutter) {
        GTEST_SKIP() << "mutter 43's Xwayland mostly keeps the X pointer over the pet while the "
                        "pointer is over a native window, and without GNOME Shell's extension "
                        "nothing tells the pet it went there";
    }
    Output witness = startWitness();
    PetReports reports(session.environment());
    Output pet = startPet();
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());
    for (const char* round : {"first menu", "second menu"}) {
        SCOPED_TRACE(round);
        openMenu(pet, place);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(until([&] { return windowsShown(pet) == 1; }, 2s))
            << "the menu closed with the pointer on it";
        ASSERT_TRUE(session.pointTo(place.x - 200, place.bodyY - 150));
        ASSERT_TRUE(session.click("left"));
        EXPECT_TRUE(witness.waitFor("press"));
        EXPECT_TRUE(until([&] { return windowsShown(pet) == 1; })) << "the menu stayed open";

        const int before = reports.count;
        EXPECT_TRUE(until([&] { return reports.count > before; })) << "the pet's frames hold";
    }
    EXPECT_TRUE(typeIntoWitness(witness, "q")) << "the native window lost the keyboard";
}

// What the compositor shows at (x, y), global points: grim's capture of one pixel.
QColor shownAt(const WaylandSession& session, int x, int y) {
    const QString shot = session.configHome() + "/pixel.png";
    runIn(session.environment(), "grim", {"-g", QString("%1,%2 1x1").arg(x).arg(y), shot});
    const QImage image(shot);
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

// The frames go straight to the X server: through Xwayland the compositor shows the pet, and
// the native window around it (grim captures wlroots compositors' screens only).
TEST_P(OnWayland, TheCompositorShowsThePetAndTheNativeWindowAroundIt) {
    if (GetParam() != Compositor::sway) GTEST_SKIP() << "grim needs wlr-screencopy";
    Output witness = startWitness();
    Output pet = startPet();
    const PetPlace place = placeOf(pet);
    ASSERT_FALSE(place.window.isEmpty());
    const QColor background = shownAt(session, 20, 20);
    ASSERT_TRUE(background.isValid()) << "grim captured nothing";
    EXPECT_TRUE(waitFor([&] { return shownAt(session, place.x, place.bodyY) != background; }))
        << "the pet's body is not shown";
    EXPECT_EQ(shownAt(session, place.x - 140, place.bodyY), background);
}

// A StatusNotifierItem host that starts after the pet (waybar's tray, as KDE's panel or
// GNOME's AppIndicator extension would) gets the pet's icon.
TEST_P(OnWayland, ATrayThatComesAfterThePetShowsItsIcon) {
    if (GetParam() != Compositor::sway && GetParam() != Compositor::kwin)
        GTEST_SKIP() << "waybar needs a compositor with layer shell (wlroots, KWin)";
    Output pet = startPet();
    QDBusConnection bus = QDBusConnection::connectToBus(
        session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "pets-e2e-tray");
    // Whether the watcher lists an item ("bus name/object path") of the pet's process.
    const auto registered = [&] {
        QDBusMessage get = QDBusMessage::createMethodCall("org.kde.StatusNotifierWatcher",
                                                          "/StatusNotifierWatcher",
                                                          "org.freedesktop.DBus.Properties", "Get");
        get.setArguments({"org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems"});
        const QDBusMessage reply = bus.call(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
        const QStringList items =
            reply.arguments().front().value<QDBusVariant>().variant().toStringList();
        return std::any_of(items.begin(), items.end(), [&](const QString& i) {
            return bus.interface()->servicePid(i.section('/', 0, 0)).value() ==
                   pet.process->processId();
        });
    };
    QFile config(session.configHome() + "/waybar.json");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"layer": "top", "height": 24, "modules-right": ["tray"]})");
    config.close();
    session.start("waybar", {"-c", config.fileName()});
    EXPECT_TRUE(until(registered, 20s)) << "the pet's icon never reached the tray";
    QDBusConnection::disconnectFromBus("pets-e2e-tray");
}

// On Wayland's own windows the pet still runs, and says in one line what it cannot do there
// (Wayland lets no window refuse the keyboard focus).
TEST_P(OnWayland, OnTheWaylandPlatformThePetRunsAndSaysWhatItCannotDo) {
    QProcessEnvironment env;
    env.insert("QT_QPA_PLATFORM", "wayland");
    Output pet = startPet(env);
    EXPECT_EQ(pet.process->state(), QProcess::Running);
    const QString notice = QString::fromUtf8(pet.process->readAllStandardError());
    EXPECT_TRUE(notice.contains("keyboard focus") && notice.contains("QT_QPA_PLATFORM=xcb"))
        << notice.toStdString();
}

// GNOME Shell with the extension installed but off: the pet says how to turn it on.
TEST(OnGnomeShellWithoutTheExtension, ThePetSaysHowToTurnItOn) {
    WaylandSession session(Compositor::gnomeShell, false);
    ASSERT_TRUE(session.ready()) << session.failure().toStdString();
    QProcess* pet = session.start(PETS_NUONUO_EXE, {});
    QString notice;
    EXPECT_TRUE(waitFor([&] {
        pet->waitForReadyRead(20);
        notice += QString::fromUtf8(pet->readAllStandardError());
        return notice.contains("gnome-extensions enable pets-bridge@mosswick.com");
    })) << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Compositors, OnWayland,
                         ::testing::Values(Compositor::sway, Compositor::mutter,
                                           Compositor::gnomeShell, Compositor::kwin),
                         [](const ::testing::TestParamInfo<Compositor>& param) {
                             switch (param.param) {
                                 case Compositor::sway:
                                     return "sway";
                                 case Compositor::mutter:
                                     return "mutter";
                                 case Compositor::gnomeShell:
                                     return "gnomeShell";
                                 case Compositor::kwin:
                                     return "kwin";
                             }
                             return "";
                         });

}  // namespace
}  // namespace pets::e2e
