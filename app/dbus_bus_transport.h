#pragma once
// The pet bus on the user's D-Bus session bus. A message is one broadcast signal
// com.mosswick.pets.bus from the object /com/mosswick/pets with a single a{sv} argument whose
// values are texts (s), numbers (d) or booleans (b). Signals of any other shape are dropped
// and entries of any other type left out. Delivery happens in the thread that made the
// transport (the main thread), from its event loop. Signals are read, checked and counted on a
// thread of the transport's own: at most kMaxPerSecond a second are handed on, the rest are
// dropped there, so a peer flooding the bus never fills the main thread's queue.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QVariantMap>
#include <functional>

#include "link/bus_transport.h"

namespace pets {

// The message as D-Bus carries it, and back.
QVariantMap toVariantMap(const BusMessage& message);
BusMessage fromVariantMap(const QVariantMap& map);

// Reads the signals on the transport's listening thread and hands the ones it takes to `deliver`
// on the thread that made the transport.
class DBusBusListener final : public QObject {
    Q_OBJECT

  public:
    DBusBusListener(QObject* target, std::function<void(const BusMessage&)> deliver)
        : target_(target), deliver_(std::move(deliver)) {}

  public slots:
    void receive(const QDBusMessage& message);

  private:
    QObject* target_;
    std::function<void(const BusMessage&)> deliver_;
    QElapsedTimer window_;  // the current second of receiving
    int inWindow_ = 0;      // signals seen in it
};

class DBusBusTransport final : public QObject, public BusTransport {
    Q_OBJECT

  public:
    // `connection` is connected.
    explicit DBusBusTransport(QDBusConnection connection);
    // Waits up to 0.5 s until everything posted has reached the bus.
    ~DBusBusTransport() override;

    void post(const BusMessage& message) override;
    void listen(Receiver receiver) override;

    static constexpr int kMaxPerSecond = 200;

  private:
    QDBusConnection connection_;
    Receiver receiver_;
    QThread thread_;
    DBusBusListener* listener_;  // lives in thread_
};

}  // namespace pets
