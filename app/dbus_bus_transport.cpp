#include "app/dbus_bus_transport.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <type_traits>
#include <utility>

namespace pets {

namespace {

const QString kPath = QStringLiteral("/com/mosswick/pets");
const QString kInterface = QStringLiteral("com.mosswick.pets");
const QString kMember = QStringLiteral("bus");

}  // namespace

QVariantMap toVariantMap(const BusMessage& message) {
    QVariantMap map;
    for (const auto& [key, value] : message) {
        std::visit(
            [&map, &key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    map.insert(QString::fromStdString(key), QString::fromStdString(v));
                } else {
                    map.insert(QString::fromStdString(key), v);
                }
            },
            value);
    }
    return map;
}

BusMessage fromVariantMap(const QVariantMap& map) {
    BusMessage message;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const std::string key = it.key().toStdString();
        switch (it.value().metaType().id()) {
            case QMetaType::QString:
                message[key] = it.value().toString().toStdString();
                break;
            case QMetaType::Double:
                message[key] = it.value().toDouble();
                break;
            case QMetaType::Bool:
                message[key] = it.value().toBool();
                break;
            default:
                break;
        }
    }
    return message;
}

void DBusBusListener::receive(const QDBusMessage& message) {
    // A pair says a few things a second; a peer that floods the bus must not starve the frames.
    if (!window_.isValid() || window_.elapsed() >= 1000) {
        window_.restart();
        inWindow_ = 0;
    }
    if (++inWindow_ > DBusBusTransport::kMaxPerSecond || message.signature() != "a{sv}") return;
    const BusMessage taken =
        fromVariantMap(qdbus_cast<QVariantMap>(message.arguments().constFirst()));
    QMetaObject::invokeMethod(
        target_, [deliver = deliver_, taken] { deliver(taken); }, Qt::QueuedConnection);
}

DBusBusTransport::DBusBusTransport(QDBusConnection connection)
    : connection_(std::move(connection)),
      listener_(new DBusBusListener(this, [this](const BusMessage& m) {
          if (receiver_) receiver_(m);
      })) {
    listener_->moveToThread(&thread_);
    thread_.start();
    connection_.connect(QString(), kPath, kInterface, kMember, listener_,
                        SLOT(receive(QDBusMessage)));
}

DBusBusTransport::~DBusBusTransport() {
    connection_.disconnect(QString(), kPath, kInterface, kMember, listener_,
                           SLOT(receive(QDBusMessage)));
    thread_.quit();
    thread_.wait();
    delete listener_;
    // The bus answers in order, so once it has answered, every earlier signal has left.
    connection_.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "GetId"),
                     QDBus::Block, 500);
}

void DBusBusTransport::post(const BusMessage& message) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, kMember);
    signal << toVariantMap(message);
    connection_.send(signal);
}

void DBusBusTransport::listen(Receiver receiver) {
    receiver_ = std::move(receiver);
}

}  // namespace pets
