#pragma once
// The pet bus on the user's D-Bus session bus. A message is one broadcast signal
// com.mosswick.pets.bus from the object /com/mosswick/pets with a single a{sv} argument whose
// values are texts (s), numbers (d) or booleans (b). Signals of any other shape are dropped
// and entries of any other type left out.
//
// Only one sender is heard: the current owner of a well-known bus name (the partner's pet name,
// which a pet owns while it runs). The bus daemon filters on it, so signals from anyone else
// never reach this process. What does arrive is read, checked and counted on a thread of the
// transport's own: a message of more than kMaxEntries entries or kMaxSize characters is dropped
// before it becomes a BusMessage, and at most kMaxPerSecond a second from one sender are handed
// on, so a flood never fills the main thread's queue. Delivery happens in the thread that made
// the transport (the main thread), from its event loop.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QThread>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "link/bus_transport.h"

namespace pets {

// The message as D-Bus carries it.
QVariantMap toVariantMap(const BusMessage& message);
// The signal's message, read entry by entry; none when it has another shape, more than
// kMaxEntries entries or more than kMaxSize characters of keys and texts.
std::optional<BusMessage> readBusSignal(const QDBusMessage& signal);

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
    // Counts one signal of `sender` in the current second; false once it is over the limit.
    bool withinLimit(const QString& sender);

    QObject* target_;
    std::function<void(const BusMessage&)> deliver_;
    QElapsedTimer window_;          // the current second of receiving
    QHash<QString, int> inWindow_;  // signals seen in it, by sender's unique name
};

class DBusBusTransport final : public QObject, public BusTransport {
    Q_OBJECT

  public:
    // `connection` is connected. Hears only the owner of the well-known name `heard`
    // ("com.mosswick.<partner id>pet"), or every sender when `heard` is empty (observers).
    DBusBusTransport(QDBusConnection connection, QString heard);
    // Waits up to 0.5 s until everything posted has reached the bus.
    ~DBusBusTransport() override;

    void post(const BusMessage& message) override;
    void listen(Receiver receiver) override;

    static constexpr int kMaxPerSecond = 200;  // from one sender
    static constexpr int kMaxEntries = 32;
    static constexpr int kMaxSize = 64 * 1024;  // characters of keys and texts

  private:
    QDBusConnection connection_;
    QString heard_;
    Receiver receiver_;
    QThread thread_;
    DBusBusListener* listener_;  // lives in thread_
};

}  // namespace pets
