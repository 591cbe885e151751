// A third process that floods the pet bus beside a real partner: thousands of messages a second
// speaking as the partner, well-formed, malformed, with numbers that are not finite, commands,
// messages for other pets and 10 MB texts. The pet hears none of it: its partner stays alive
// throughout, it keeps up with its user and its memory stays flat.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cmath>
#include <limits>

#include "shell/dbus_bus_transport.h"
#include "tests/e2e/traced_pet.h"
#include "tests/e2e/x_input_shape.h"
#include "tests/e2e/x_session.h"

namespace pets::e2e {
namespace {

constexpr int kPetX = XSession::kWidth - 310;
constexpr int kBodyY = XSession::kHeight - 100;
constexpr int kPerSecond = 5000;  // the flood

long residentKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// Seconds of CPU the process has used so far.
double cpuSeconds(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = stat.readAll().split(' ');
    return static_cast<double>(fields.value(13).toLong() + fields.value(14).toLong()) / 100.0;
}

// The flood speaks as the partner: it reports itself far to the left of the pet (x 100 to 300
// against 970), asks for walks to places that are no numbers, and for music, which the pet
// would play with its "music" sound if it heard the flood.
BusMessage floodMessage(int i) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    switch (i % 5) {
        case 0:
            return {{"type", std::string("state")},
                    {"from", std::string("duoduo")},
                    {"to", std::string("nuonuo")},
                    {"x", 100.0 + i % 200},
                    {"y", 0.0},
                    {"sleep", false}};
        case 1:
            return {{"type", std::string("state")},
                    {"from", std::string("duoduo")},
                    {"to", std::string("nuonuo")},
                    {"x", i % 2 ? nan : inf},
                    {"y", -inf}};
        case 2:
            return {{"type", std::string("evt")},
                    {"from", std::string("duoduo")},
                    {"to", std::string("nuonuo")},
                    {"name", std::string(i % 3 ? "annoyed" : "love")}};
        case 3:
            if (i % 3 == 0) {
                return {{"type", std::string("cmd")},
                        {"from", std::string("duoduo")},
                        {"to", std::string("nuonuo")},
                        {"cmd", std::string("music")}};
            }
            return {{"type", std::string("cmd")},
                    {"from", std::string("duoduo")},
                    {"to", std::string("nuonuo")},
                    {"cmd", std::string("walkTo")},
                    {"x", i % 2 ? inf : nan}};
        default:
            return {{"type", std::string("state")},
                    {"from", std::string("xixi")},
                    {"to", std::string("lanlan")},
                    {"x", 1.0},
                    {"y", 2.0}};
    }
}

TEST(BusFlood, AThirdNameIsNotHeardThePartnerStaysAliveAndThePetKeepsUp) {
    XSession session;
    ASSERT_TRUE(session.ready());
    for (const char* app : {"nuonuopet", "duoduopet"})
        markWelcomeShown(session.configHome(), app);
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    TracedPet duoduo(session, PETS_DUODUO_EXE);
    ASSERT_TRUE(until([&] { return nuonuo.seesPartner() && duoduo.seesPartner(); }, 15s));
    QString window;
    ASSERT_TRUE(waitFor([&] { return !(window = nuonuo.window()).isEmpty(); }));
    const qint64 pid = nuonuo.process->processId();
    const std::size_t linesBefore = nuonuo.lines.size();

    QDBusConnection bus = QDBusConnection::connectToBus(
        session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "flood");
    ASSERT_TRUE(bus.isConnected());
    {
        DBusBusTransport peer(bus, QString());
        const long before = residentKb(pid);
        const double cpuBefore = cpuSeconds(pid);
        const std::string huge(10 * 1000 * 1000, 'x');
        for (int i = 0; i < 5; ++i)
            peer.post({{"type", std::string("evt")},
                       {"from", std::string("duoduo")},
                       {"to", std::string("nuonuo")},
                       {"name", huge}});
        QElapsedTimer clock;
        clock.start();
        int sent = 0;
        // 100 messages every 20 ms, for longer than a partner may be silent
        while (clock.elapsed() < 5000) {
            for (int i = 0; i < 100; ++i)
                peer.post(floodMessage(sent++));
            QCoreApplication::processEvents();
            waitFor([&] { return clock.elapsed() * kPerSecond / 1000 >= sent; }, 100ms);
        }
        std::printf("[ figure ] %d messages in %.1f s; the pet used %.2f s of CPU meanwhile\n",
                    sent, static_cast<double>(clock.elapsed()) / 1000.0,
                    cpuSeconds(pid) - cpuBefore);

        // Still with its user: a drag in the middle of the flood moves the pet at once.
        const Geometry start = session.geometry(window);
        session.xdotool({"mousemove", QString::number(kPetX), QString::number(kBodyY)});
        const QString display = session.environment().value("DISPLAY");
        EXPECT_TRUE(takesClicksAt(display, window, {kPetX - start.x, kBodyY - start.y}))
            << "the pet does not take clicks over its body";
        session.xdotool({"mousedown", "1"});
        for (int step = 1; step <= 5; ++step) {
            for (int i = 0; i < 200; ++i)
                peer.post(floodMessage(sent++));
            session.xdotool(
                {"mousemove", QString::number(kPetX - 20 * step), QString::number(kBodyY)});
        }
        session.xdotool({"mouseup", "1"});
        EXPECT_TRUE(waitFor([&] { return session.geometry(window).x <= start.x - 80; }, 5s))
            << "the pet did not follow the drag";

        const long after = residentKb(pid);
        std::printf("[ figure ] resident memory %ld kB before, %ld kB after the flood\n", before,
                    after);
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's quarantine keeps freed memory resident
        EXPECT_LT(after - before, 20 * 1024) << "memory grew with the flood";
#endif
        // The partner was never lost and the flood's commands never obeyed.
        nuonuo.read();
        const auto during = nuonuo.lines.begin() + static_cast<std::ptrdiff_t>(linesBefore);
        EXPECT_TRUE(std::none_of(during, nuonuo.lines.end(), [](const QString& line) {
            return line.startsWith("menu ") && line.contains("没在运行");
        })) << "the partner seemed to come and go";
        EXPECT_TRUE(nuonuo.seesPartner());
        EXPECT_TRUE(std::none_of(during, nuonuo.lines.end(), [](const QString& line) {
            return line == "sound music";
        })) << "the pet obeyed a command from a process that is not its partner";
    }
    QDBusConnection::disconnectFromBus("flood");
}

// Whoever owns the partner's name is heard as the partner (here a process that is not a pet,
// while the partner does not run): its messages of 10 MB texts are dropped while read, its
// report is taken, and the pet's memory stays flat.
TEST(BusFlood, HugeMessagesFromTheOwnerOfThePartnersNameAreDropped) {
    XSession session;
    ASSERT_TRUE(session.ready());
    markWelcomeShown(session.configHome(), "nuonuopet");
    TracedPet nuonuo(session, PETS_NUONUO_EXE);
    ASSERT_TRUE(until([&] { return !nuonuo.lastMenu().isEmpty(); }, 15s));
    const qint64 pid = nuonuo.process->processId();
    QDBusConnection bus = QDBusConnection::connectToBus(
        session.environment().value("DBUS_SESSION_BUS_ADDRESS"), "owner");
    ASSERT_TRUE(bus.registerService("com.mosswick.duoduopet"));
    {
        DBusBusTransport owner(bus, QString("com.mosswick.nobodypet"));
        const long before = residentKb(pid);
        const std::string huge(10 * 1000 * 1000, 'x');
        for (int i = 0; i < 5; ++i)
            owner.post({{"type", std::string("evt")},
                        {"from", std::string("duoduo")},
                        {"to", std::string("nuonuo")},
                        {"name", huge}});
        owner.post(floodMessage(0));  // a report of the partner's place
        EXPECT_TRUE(until([&] { return nuonuo.seesPartner(); })) << "the owner was not heard";
        const long after = residentKb(pid);
        std::printf("[ figure ] five 10 MB messages: resident memory %ld kB before, %ld kB after\n",
                    before, after);
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's quarantine keeps freed memory resident
        EXPECT_LT(after - before, 20 * 1024) << "memory grew with the huge messages";
#endif
    }
    QDBusConnection::disconnectFromBus("owner");
}

}  // namespace
}  // namespace pets::e2e
