#pragma once
// What a test hears of one pet on the pet bus: its "state" reports (every 0.8 s, sent from its
// frames). D-Bus delivers from the event loop: wait with until() (tests/e2e/traced_pet.h).

#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

#include "link/bus_message.h"
#include "shell/dbus_bus_transport.h"

namespace pets::e2e {

// The reports of the pet that owns `petName` on the bus of `env`, as heard so far: how many, and
// whether the last said it sleeps.
class PetReports {
  public:
    explicit PetReports(const QProcessEnvironment& env,
                        const QString& petName = "com.mosswick.nuonuopet")
        : bus_(QDBusConnection::connectToBus(env.value("DBUS_SESSION_BUS_ADDRESS"), kName)),
          transport_(bus_, petName) {
        transport_.listen([this](const BusMessage& message) {
            if (textAt(message, "type") != "state") return;
            asleep = boolAt(message, "sleep");
            ++count;
        });
    }
    ~PetReports() { QDBusConnection::disconnectFromBus(kName); }
    PetReports(const PetReports&) = delete;
    PetReports& operator=(const PetReports&) = delete;

    int count = 0;
    std::optional<bool> asleep;

  private:
    static constexpr const char* kName = "pets-e2e-listener";
    QDBusConnection bus_;
    DBusBusTransport transport_;
};

}  // namespace pets::e2e
