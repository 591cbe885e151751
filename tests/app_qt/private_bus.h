#pragma once
// A private dbus-daemon for one test, and connections of their own to it, as separate
// processes would have.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace pets {

// Spins the event loop until `condition` holds or 5 s pass.
inline bool spinUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The daemon, from construction to destruction, and the connections made to it.
class PrivateDaemon {
  public:
    PrivateDaemon() {
        daemon_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateDaemon() {
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        daemon_.waitForFinished(3000);
    }
    PrivateDaemon(const PrivateDaemon&) = delete;
    PrivateDaemon& operator=(const PrivateDaemon&) = delete;

    bool running() const { return !address_.isEmpty(); }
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

class PrivateBus : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(daemon_.running());
        ASSERT_TRUE(connect("a").isConnected());
    }
    QDBusConnection connect(const QString& name) { return daemon_.connect(name); }

  private:
    PrivateDaemon daemon_;
};

}  // namespace pets
