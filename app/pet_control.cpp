#include "app/pet_control.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>

namespace pets {

bool PetControl::exportOn(QDBusConnection& bus) {
    return bus.isConnected() &&
           bus.registerObject(kPetObjectPath, this, QDBusConnection::ExportScriptableSlots);
}

void PetControl::Quit() {
    // After the reply has gone: the caller hears that the pet took it, then the pet ends.
    QTimer::singleShot(0, this, [this] { quit_(); });
}

QuitAnswer askPetToQuit(const QString& busName, QString* why) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(busName).value())
        return QuitAnswer::notRunning;
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(busName, kPetObjectPath, kPetInterface, "Quit"));
    if (reply.type() == QDBusMessage::ReplyMessage) return QuitAnswer::quitting;
    if (why) *why = reply.errorMessage();
    return QuitAnswer::failed;
}

}  // namespace pets
