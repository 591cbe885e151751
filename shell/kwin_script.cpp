/*
 * Fills the pet's bus name into a KWin script, writes the result to the runtime folder and has
 * KWin load and start it over D-Bus. The constructor does this in a fixed order: look for KWin,
 * write the copy, unload, load, start. file_ and running_ record what was reached, and the
 * destructor goes by them.
 */
#include "shell/kwin_script.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace pets {

namespace {

constexpr const char* kKWin = "org.kde.KWin";
constexpr int kReplyTimeoutMs = 2000;

}  // namespace

KWinScript::KWinScript(QDBusConnection bus, const QString& petBusName, const QString& role,
                       const char* script)
    : bus_(std::move(bus)), pluginName_(petBusName + "." + role) {
    if (!bus_.isConnected() || !bus_.interface()->isServiceRegistered(kKWin).value()) return;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return;
    file_ = runtime + "/" + pluginName_ + ".js";
    const QByteArray text = QString::fromUtf8(script).replace("PET_BUS_NAME", petBusName).toUtf8();
    QSaveFile copy(file_);
    // The copy must be complete on disk before KWin is given its path. An empty file_ tells the
    // destructor there is nothing to remove.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size() || !copy.commit()) {
        file_.clear();
        return;
    }
    callScripting("unloadScript", {pluginName_});
    const QDBusMessage loaded = callScripting("loadScript", {file_, pluginName_});
    // A reply alone is not enough: an id of 0 or more counts as loaded, -1 does not, and start is
    // called only after that.
    running_ = loaded.type() == QDBusMessage::ReplyMessage && !loaded.arguments().isEmpty() &&
               loaded.arguments().front().toInt() >= 0 &&
               callScripting("start", {}).type() == QDBusMessage::ReplyMessage;
    if (!running_) {
        std::fprintf(stderr, "%s: KWin did not run the pet's script: %s\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(loaded.errorMessage()));
    }
}

KWinScript::~KWinScript() {
    if (running_) callScripting("unloadScript", {pluginName_});
    if (!file_.isEmpty()) QFile::remove(file_);
}

QDBusMessage KWinScript::callScripting(const QString& method, const QVariantList& args) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kKWin, "/Scripting", "org.kde.kwin.Scripting", method);
    call.setArguments(args);
    return bus_.call(call, QDBus::Block, kReplyTimeoutMs);
}

}  // namespace pets
