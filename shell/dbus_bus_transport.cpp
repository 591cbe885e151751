#include "shell/dbus_bus_transport.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <type_traits>
#include <utility>

namespace pets {

namespace {

const QString kPath = QStringLiteral("/com/mosswick/pets");
const QString kInterface = QStringLiteral("com.mosswick.pets");
const QString kMember = QStringLiteral("bus");

// Adds one entry of a text, number or boolean to `message` and counts its characters into
// `size`; entries of other types are left out.
void addEntry(BusMessage& message, const QString& key, const QVariant& value, qsizetype& size) {
    size += key.size();
    switch (value.metaType().id()) {
        case QMetaType::QString: {
            const QString text = value.toString();
            size += text.size();
            if (size <= DBusBusTransport::kMaxSize) message[key.toStdString()] = text.toStdString();
            break;
        }
        case QMetaType::Double:
            message[key.toStdString()] = value.toDouble();
            break;
        case QMetaType::Bool:
            message[key.toStdString()] = value.toBool();
            break;
        default:
            break;
    }
}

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

std::optional<BusMessage> readBusSignal(const QDBusMessage& signal) {
    // Qt hands a map that came over the bus still packed; it is unpacked one entry at a time,
    // so reading stops at the entry that makes the message too large.
    if (signal.signature() != "a{sv}" ||
        signal.arguments().constFirst().metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto map = qvariant_cast<QDBusArgument>(signal.arguments().constFirst());
    BusMessage message;
    qsizetype size = 0;
    int entries = 0;
    bool fits = true;
    map.beginMap();
    while (fits && !map.atEnd()) {
        if (++entries > DBusBusTransport::kMaxEntries) {
            fits = false;
            break;
        }
        QString key;
        QDBusVariant value;
        map.beginMapEntry();
        map >> key >> value;
        map.endMapEntry();
        addEntry(message, key, value.variant(), size);
        fits = size <= DBusBusTransport::kMaxSize;
    }
    map.endMap();  // also when stopped early: it lets go of the message
    if (!fits) return std::nullopt;
    return message;
}

bool DBusBusListener::withinLimit(const QString& sender) {
    if (!window_.isValid() || window_.elapsed() >= 1000) {
        window_.restart();
        inWindow_.clear();
    }
    return ++inWindow_[sender] <= DBusBusTransport::kMaxPerSecond;
}

void DBusBusListener::receive(const QDBusMessage& message) {
    // A pair says a few things a second; a sender that floods the bus must not starve the
    // frames, nor a partner the other senders an observer hears.
    if (!withinLimit(message.service())) return;
    std::optional<BusMessage> taken = readBusSignal(message);
    if (!taken) return;
    QMetaObject::invokeMethod(
        target_, [deliver = deliver_, m = std::move(*taken)] { deliver(m); }, Qt::QueuedConnection);
}

DBusBusTransport::DBusBusTransport(QDBusConnection connection, QString heard)
    : connection_(std::move(connection)),
      heard_(std::move(heard)),
      listener_(new DBusBusListener(this, [this](const BusMessage& m) {
          if (receiver_) receiver_(m);
      })) {
    listener_->moveToThread(&thread_);
    thread_.start();
    // With a well-known name as the sender, the daemon's match rule follows its owner.
    connection_.connect(heard_, kPath, kInterface, kMember, listener_, SLOT(receive(QDBusMessage)));
}

DBusBusTransport::~DBusBusTransport() {
    connection_.disconnect(heard_, kPath, kInterface, kMember, listener_,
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
