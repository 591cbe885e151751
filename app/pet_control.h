#pragma once
// What other programs of the user may ask of a running pet, on the pet's own name on the
// session bus (com.mosswick.<id>pet), object /com/mosswick/pet, interface
// com.mosswick.pets.Pet:
//   Quit()  the pet says goodbye to its partner and ends, as its menu's "退出" does.
// The session bus admits the user's own programs only. Both sides are here: the object the pet
// exports and the call that `--quit` makes.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

namespace pets {

inline constexpr const char* kPetObjectPath = "/com/mosswick/pet";
inline constexpr const char* kPetInterface = "com.mosswick.pets.Pet";

// The pet's side: each Quit() call runs `quit` (from the event loop).
class PetControl final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.mosswick.pets.Pet")

  public:
    explicit PetControl(std::function<void()> quit) : quit_(std::move(quit)) {}
    // Puts this object on `bus` at kPetObjectPath; false when that failed.
    bool exportOn(QDBusConnection& bus);

  public slots:
    Q_SCRIPTABLE void Quit();

  private:
    std::function<void()> quit_;
};

// The asking side: what became of asking the pet that owns `busName` to quit.
enum class QuitAnswer {
    quitting,    // it took the call and is ending
    notRunning,  // nobody owns the name, or there is no session bus
    failed,      // the owner did not take the call (its message is in `why`)
};
QuitAnswer askPetToQuit(const QString& busName, QString* why = nullptr);

}  // namespace pets
