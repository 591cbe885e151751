// The pet bus on a private dbus-daemon: what goes out as a signal comes back as the same
// message to every listener, the sender included; other shapes are dropped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <functional>

#include "app/dbus_bus_transport.h"

namespace pets {
namespace {

using namespace std::chrono_literals;

// Spins the event loop until `condition` holds or 5 s pass.
bool waitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class PrivateBus : public ::testing::Test {
  protected:
    void SetUp() override {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon_.waitForReadyRead(5000));
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        ASSERT_TRUE(connect("a").isConnected());
    }
    void TearDown() override {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        daemon_.waitForFinished(3000);
    }
    // A connection of its own to the private bus, as another process would have.
    QDBusConnection connect(const QString& name) {
        names_.push_back(name);
        return QDBusConnection::connectToBus(address_, name);
    }

  private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

TEST_F(PrivateBus, EveryListenerHearsTheMessageWithItsTypes) {
    DBusBusTransport one(connect("one"));
    DBusBusTransport two(connect("two"));
    std::vector<BusMessage> heardByOne;
    std::vector<BusMessage> heardByTwo;
    one.listen([&](const BusMessage& m) { heardByOne.push_back(m); });
    two.listen([&](const BusMessage& m) { heardByTwo.push_back(m); });
    const BusMessage sent = {{"type", std::string("state")},
                             {"from", std::string("糯糯")},
                             {"x", 1290.5},
                             {"sleep", false}};
    one.post(sent);
    ASSERT_TRUE(waitFor([&] { return heardByOne.size() == 1 && heardByTwo.size() == 1; }));
    EXPECT_EQ(heardByOne[0], sent);
    EXPECT_EQ(heardByTwo[0], sent);
}

TEST_F(PrivateBus, DropsOtherShapesAndLeavesOutOtherTypes) {
    DBusBusTransport transport(connect("listener"));
    std::vector<BusMessage> heard;
    transport.listen([&](const BusMessage& m) { heard.push_back(m); });
    QDBusConnection other = connect("other");
    auto signal = [] {
        return QDBusMessage::createSignal("/com/mosswick/pets", "com.mosswick.pets", "bus");
    };
    QDBusMessage text = signal();
    text << QString("hello");
    other.send(text);
    QDBusMessage two = signal();
    two << QVariantMap{{"type", "evt"}} << QVariantMap{{"type", "evt"}};
    other.send(two);
    QDBusMessage mixed = signal();
    mixed << QVariantMap{{"type", "evt"},
                         {"count", 3},
                         {"list", QStringList{"a"}},
                         {"inner", QVariant::fromValue(QDBusVariant(1.5))},
                         {"name", "hop"}};
    other.send(mixed);
    ASSERT_TRUE(waitFor([&] { return !heard.empty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (BusMessage{{"type", std::string("evt")}, {"name", std::string("hop")}}));
}

TEST_F(PrivateBus, StopsDeliveringToAnEmptyReceiver) {
    DBusBusTransport transport(connect("quiet"));
    int heard = 0;
    transport.listen([&](const BusMessage&) { ++heard; });
    transport.listen({});
    transport.post({{"type", std::string("bye")}});
    DBusBusTransport probe(connect("probe"));
    bool probed = false;
    probe.listen([&](const BusMessage&) { probed = true; });
    probe.post({{"type", std::string("bye")}});
    ASSERT_TRUE(waitFor([&] { return probed; }));
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace pets
