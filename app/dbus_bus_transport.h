#pragma once
// The pet bus on the user's D-Bus session bus. A message is one broadcast signal
// com.mosswick.pets.bus from the object /com/mosswick/pets with a single a{sv} argument whose
// values are texts (s), numbers (d) or booleans (b). Signals of any other shape are dropped
// and entries of any other type left out. Delivery happens in the thread that made the
// transport (the main thread), from its event loop; at most kMaxPerSecond signals a second are
// taken, the rest dropped unread.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QObject>
#include <QVariantMap>

#include "link/bus_transport.h"

namespace pets {

// The message as D-Bus carries it, and back.
QVariantMap toVariantMap(const BusMessage& message);
BusMessage fromVariantMap(const QVariantMap& map);

class DBusBusTransport final : public QObject, public BusTransport {
    Q_OBJECT

  public:
    // `connection` is connected.
    explicit DBusBusTransport(QDBusConnection connection);
    // Waits up to 0.5 s until everything posted has reached the bus.
    ~DBusBusTransport() override;

    void post(const BusMessage& message) override;
    void listen(Receiver receiver) override;

  private slots:
    void receive(const QDBusMessage& message);

  public:
    static constexpr int kMaxPerSecond = 200;

  private:
    QDBusConnection connection_;
    Receiver receiver_;
    QElapsedTimer window_;  // the current second of receiving
    int inWindow_ = 0;      // signals seen in it
};

}  // namespace pets
