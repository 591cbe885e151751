// The pet bus on a private dbus-daemon: what goes out as a signal comes back as the same
// message to every listener that hears its sender, the sender included; only the owner of the
// heard name is heard; other shapes, oversized messages and one sender's flood are dropped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <functional>

#include "shell/dbus_bus_transport.h"
#include "tests/app_qt/private_bus.h"

namespace pets {
namespace {

using namespace std::chrono_literals;

const QString kOwned = QStringLiteral("com.mosswick.onepet");

BusMessage numbered(double n) {
    return {{"type", std::string("state")}, {"n", n}};
}

TEST_F(PrivateBus, EveryListenerHearsTheMessageWithItsTypes) {
    QDBusConnection sender = connect("one");
    ASSERT_TRUE(sender.registerService(kOwned));
    DBusBusTransport one(sender, kOwned);
    DBusBusTransport two(connect("two"), kOwned);
    std::vector<BusMessage> heardByOne;
    std::vector<BusMessage> heardByTwo;
    one.listen([&](const BusMessage& m) { heardByOne.push_back(m); });
    two.listen([&](const BusMessage& m) { heardByTwo.push_back(m); });
    const BusMessage sent = {{"type", std::string("state")},
                             {"from", std::string("糯糯")},
                             {"x", 1290.5},
                             {"sleep", false}};
    one.post(sent);
    ASSERT_TRUE(spinUntil([&] { return heardByOne.size() == 1 && heardByTwo.size() == 1; }));
    EXPECT_EQ(heardByOne[0], sent);
    EXPECT_EQ(heardByTwo[0], sent);
}

TEST_F(PrivateBus, DropsOtherShapesAndLeavesOutOtherTypes) {
    DBusBusTransport transport(connect("listener"), QString());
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
    ASSERT_TRUE(spinUntil([&] { return !heard.empty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (BusMessage{{"type", std::string("evt")}, {"name", std::string("hop")}}));
}

// Whoever owns the heard name is heard, also one that takes it after the listener started;
// anyone else, speaking as the partner or not, is not, nor a former owner.
TEST_F(PrivateBus, HearsOnlyTheCurrentOwnerOfTheHeardName) {
    DBusBusTransport transport(connect("pet"), kOwned);
    std::vector<double> heard;
    transport.listen([&](const BusMessage& m) { heard.push_back(numberAt(m, "n").value_or(-1)); });
    DBusBusTransport first(connect("first"), QString());
    DBusBusTransport impostor(connect("impostor"), QString());
    DBusBusTransport second(connect("second"), QString());
    QDBusConnection firstBus = QDBusConnection(QStringLiteral("first"));
    QDBusConnection secondBus = QDBusConnection(QStringLiteral("second"));

    impostor.post(numbered(1));
    ASSERT_TRUE(firstBus.registerService(kOwned));
    first.post(numbered(2));
    impostor.post(numbered(3));
    ASSERT_TRUE(spinUntil([&] { return !heard.empty(); }));
    ASSERT_TRUE(firstBus.unregisterService(kOwned));
    ASSERT_TRUE(secondBus.registerService(kOwned));
    first.post(numbered(4));
    second.post(numbered(5));
    ASSERT_TRUE(spinUntil([&] { return heard.size() >= 2; }));
    impostor.post(numbered(6));
    second.post(numbered(7));
    ASSERT_TRUE(spinUntil([&] { return heard.size() >= 3; }));
    EXPECT_EQ(heard, (std::vector<double>{2, 5, 7}));
}

// A message too large or with too many entries never becomes a pet message; one just under
// the limits does.
TEST_F(PrivateBus, DropsMessagesOverTheSizeLimits) {
    QDBusConnection sender = connect("big");
    ASSERT_TRUE(sender.registerService(kOwned));
    DBusBusTransport big(sender, kOwned);
    DBusBusTransport transport(connect("small"), kOwned);
    std::vector<double> heard;
    transport.listen([&](const BusMessage& m) { heard.push_back(numberAt(m, "n").value_or(-1)); });
    struct Case {
        double n;
        BusMessage message;
    };
    const std::string longText(DBusBusTransport::kMaxSize, 'x');
    BusMessage manyEntries = numbered(1);
    for (int i = 0; i < DBusBusTransport::kMaxEntries; ++i)
        manyEntries["k" + std::to_string(i)] = true;
    BusMessage justUnder = numbered(4);
    justUnder["text"] = longText.substr(0, DBusBusTransport::kMaxSize - 16);
    for (const Case& tc : {
             Case{1, manyEntries},
             Case{2, {{"n", 2.0}, {"text", longText}}},
             Case{3, {{"n", 3.0}, {longText, true}}},
             Case{4, justUnder},
             Case{5, numbered(5)},
         }) {
        big.post(tc.message);
    }
    ASSERT_TRUE(spinUntil([&] { return !heard.empty() && heard.back() == 5; }));
    EXPECT_EQ(heard, (std::vector<double>{4, 5}));
}

// The limit of signals a second is counted per sender: one that floods drops its own, not
// another's.
TEST_F(PrivateBus, ASenderThatFloodsDoesNotSilenceAnother) {
    DBusBusTransport observer(connect("observer"), QString());
    int flood = 0;
    bool heardQuiet = false;
    observer.listen([&](const BusMessage& m) {
        if (textAt(m, "type") == "quiet")
            heardQuiet = true;
        else
            ++flood;
    });
    DBusBusTransport flooder(connect("flooder"), QString());
    DBusBusTransport quiet(connect("quiet"), QString());
    for (int i = 0; i < 5 * DBusBusTransport::kMaxPerSecond; ++i) {
        flooder.post(numbered(i));
        if (i == 2 * DBusBusTransport::kMaxPerSecond) quiet.post({{"type", std::string("quiet")}});
    }
    EXPECT_TRUE(spinUntil([&] { return heardQuiet; }));
    EXPECT_TRUE(spinUntil([&] { return flood >= DBusBusTransport::kMaxPerSecond; }))
        << "the flooder's first signals of a second are taken too";
}

}  // namespace
}  // namespace pets
