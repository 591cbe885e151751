// The compositor's reports on a private dbus-daemon: they count only from the connection that
// owns org.gnome.Shell or org.kde.KWin at that moment, whoever else calls.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

#include "shell/compositor_bridge.h"
#include "tests/app_qt/private_bus.h"

namespace pets {
namespace {

class BridgeOnABus : public PrivateBus {
  protected:
    void SetUp() override {
        PrivateBus::SetUp();
        pet_ = connect("pet").baseService();
    }
    // Sends the call from `from` and waits for the pet's answer.
    bool report(QDBusConnection from, const QString& method, const QVariantList& args) {
        QDBusMessage call = QDBusMessage::createMethodCall(pet_, kBridgeObjectPath,
                                                           "com.mosswick.pets.Bridge", method);
        call.setArguments(args);
        QDBusPendingCall answer = from.asyncCall(call);
        return spinUntil([&] { return answer.isFinished(); }) && !answer.isError();
    }
    bool pointerAt(QDBusConnection from, int x) {
        return report(std::move(from), "PointerAt", {x, 300, 1920, 1080});
    }
    QString pet_;
};

TEST_F(BridgeOnABus, HearsTheCompositorsOwnConnectionOnly) {
    QDBusConnection kwin = connect("kwin");
    ASSERT_TRUE(kwin.registerService("org.kde.KWin"));
    CompositorBridge bridge(connect("pet"));
    QDBusConnection stranger = connect("stranger");

    ASSERT_TRUE(pointerAt(stranger, 10));
    ASSERT_TRUE(report(stranger, "KeysPressed", {1u}));
    EXPECT_FALSE(bridge.pointer()) << "a stranger's report counted";
    EXPECT_LT(bridge.secondsSinceKeyDown(), 0) << "a stranger's keys counted";

    // The owner of the name when the bridge started, and one that comes after.
    ASSERT_TRUE(pointerAt(kwin, 20));
    ASSERT_TRUE(bridge.pointer());
    EXPECT_EQ(bridge.pointer()->at, QPoint(20, 300));
    EXPECT_EQ(bridge.pointer()->layout, QSize(1920, 1080));
    QDBusConnection shell = connect("shell");
    ASSERT_TRUE(shell.registerService("org.gnome.Shell"));
    ASSERT_TRUE(pointerAt(shell, 30));
    EXPECT_EQ(bridge.pointer()->at.x(), 30);
    ASSERT_TRUE(report(shell, "KeysPressed", {2u}));
    EXPECT_GE(bridge.secondsSinceKeyDown(), 0);

    // A name given up no longer vouches for its old owner; its next owner is heard.
    ASSERT_TRUE(shell.unregisterService("org.gnome.Shell"));
    ASSERT_TRUE(pointerAt(shell, 40));
    EXPECT_EQ(bridge.pointer()->at.x(), 30) << "the shell's old connection was still heard";
    ASSERT_TRUE(stranger.registerService("org.gnome.Shell"));
    ASSERT_TRUE(pointerAt(stranger, 50));
    EXPECT_EQ(bridge.pointer()->at.x(), 50);
}

TEST_F(BridgeOnABus, AnEmptyLayoutIsIgnored) {
    QDBusConnection shell = connect("shell");
    ASSERT_TRUE(shell.registerService("org.gnome.Shell"));
    CompositorBridge bridge(connect("pet"));
    ASSERT_TRUE(report(shell, "PointerAt", {10, 10, 0, 1080}));
    EXPECT_FALSE(bridge.pointer());
}

}  // namespace
}  // namespace pets
