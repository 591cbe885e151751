/*
 * Both ends of the pet's D-Bus control: the slots a running pet exports, and the blocking calls
 * another process makes to them. A slot hands the request to the callback given at construction
 * and turns the outcome into a reply or a D-Bus error. The asking functions share callPet and turn
 * what comes back into an enum, so their callers need no D-Bus types.
 */
#include "shell/pet_control.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>
#include <optional>

namespace pets {

bool PetControl::exportOn(QDBusConnection& bus) {
    // Only slots marked Q_SCRIPTABLE are exported; another public slot stays out of reach of the
    // bus without that mark.
    return bus.isConnected() &&
           bus.registerObject(kPetObjectPath, this, QDBusConnection::ExportScriptableSlots);
}

void PetControl::Quit() {
    // After the reply has gone: the caller hears that the pet took it, then the pet ends.
    QTimer::singleShot(0, this, [this] { quit_(); });
}

QString PetControl::React(const QString& pose) {
    switch (react_(pose)) {
        case Reaction::played:
            return "played";
        case Reaction::asleep:
            return "asleep";
        case Reaction::unknownPose:
            // The error is the reply to this call; the empty string returned after it is not sent.
            sendErrorReply(
                "com.mosswick.pets.Error.UnknownPose",
                QString("no pose \"%1\"; the poses are: %2").arg(pose, poses_.join(", ")));
            return {};
        case Reaction::tooSoon:
            sendErrorReply("com.mosswick.pets.Error.TooSoon",
                           QString("one pose every %1 s at most").arg(kReactionGap));
            return {};
    }
    return {};
}

namespace {

// Calls `method` of the pet that owns `busName`; none when nobody owns it (or no session bus).
std::optional<QDBusMessage> callPet(const QString& busName, const QString& method,
                                    const QVariantList& args) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because the name lookup goes through its interface. Asking
    // for the owner beforehand is what separates "not running" from a call that failed.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(busName).value())
        return std::nullopt;
    QDBusMessage call =
        QDBusMessage::createMethodCall(busName, kPetObjectPath, kPetInterface, method);
    call.setArguments(args);
    return bus.call(call);
}

}  // namespace

QuitAnswer askPetToQuit(const QString& busName, QString* why) {
    const std::optional<QDBusMessage> reply = callPet(busName, "Quit", {});
    if (!reply) return QuitAnswer::notRunning;
    if (reply->type() == QDBusMessage::ReplyMessage) return QuitAnswer::quitting;
    if (why) *why = reply->errorMessage();
    return QuitAnswer::failed;
}

ReactAnswer askPetToReact(const QString& busName, const QString& pose, QString* why) {
    const std::optional<QDBusMessage> reply = callPet(busName, "React", {pose});
    if (!reply) return ReactAnswer::notRunning;
    // Any answer other than "asleep" counts as played, so a new answer word in React needs a case
    // here too.
    if (reply->type() == QDBusMessage::ReplyMessage && !reply->arguments().isEmpty())
        return reply->arguments().front().toString() == "asleep" ? ReactAnswer::asleep
                                                                 : ReactAnswer::played;
    if (why) *why = reply->errorMessage();
    return ReactAnswer::refused;
}

}  // namespace pets
