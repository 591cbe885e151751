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

DBusBusTransport::DBusBusTransport(QDBusConnection connection)
    : connection_(std::move(connection)) {
    connection_.connect(QString(), kPath, kInterface, kMember, this, SLOT(receive(QDBusMessage)));
}

DBusBusTransport::~DBusBusTransport() {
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

void DBusBusTransport::receive(const QDBusMessage& message) {
    // A pair says a few things a second; a peer that floods the bus must not starve the frames.
    if (!window_.isValid() || window_.elapsed() >= 1000) {
        window_.restart();
        inWindow_ = 0;
    }
    if (++inWindow_ > kMaxPerSecond) return;
    if (!receiver_ || message.signature() != "a{sv}") return;
    receiver_(fromVariantMap(qdbus_cast<QVariantMap>(message.arguments().constFirst())));
}

}  // namespace pets
