#pragma once
// What other programs of the user may ask of a running pet, on the pet's own name on the
// session bus (com.mosswick.<id>pet), object /com/mosswick/pet, interface
// com.mosswick.pets.Pet:
//   Quit()  the pet says goodbye to its partner and ends, as its menu's "退出" does.
//   React(s pose) -> s  the pet plays one of its poses with its sound, as its menu's 动作
//       does, and answers "played", or "asleep" when it sleeps on; a name that is none of its
//       poses gets the error com.mosswick.pets.Error.UnknownPose (its message lists them), one
//       sooner than kReactionGap after the last com.mosswick.pets.Error.TooSoon.
// The session bus admits the user's own programs only. Both sides are here: the object the pet
// exports and the calls that `--quit` and `--react` make.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/reaction.h"

namespace pets {

inline constexpr const char* kPetObjectPath = "/com/mosswick/pet";
inline constexpr const char* kPetInterface = "com.mosswick.pets.Pet";

// The pet's side: each Quit() call runs `quit` (from the event loop); each React() asks `react`,
// with `poses` (the character's pose names) for the message of an unknown one.
class PetControl final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.mosswick.pets.Pet")

  public:
    PetControl(std::function<void()> quit, std::function<Reaction(const QString&)> react,
               QStringList poses)
        : quit_(std::move(quit)), react_(std::move(react)), poses_(std::move(poses)) {}
    // Puts this object on `bus` at kPetObjectPath; false when that failed.
    bool exportOn(QDBusConnection& bus);

  public slots:
    Q_SCRIPTABLE void Quit();
    Q_SCRIPTABLE QString React(const QString& pose);

  private:
    std::function<void()> quit_;
    std::function<Reaction(const QString&)> react_;
    QStringList poses_;
};

// The asking side: what became of asking the pet that owns `busName` to quit.
enum class QuitAnswer {
    quitting,    // it took the call and is ending
    notRunning,  // nobody owns the name, or there is no session bus
    failed,      // the owner did not take the call (its message is in `why`)
};
QuitAnswer askPetToQuit(const QString& busName, QString* why = nullptr);

// The asking side of React: what became of asking the pet that owns `busName` to play `pose`.
enum class ReactAnswer {
    played,
    asleep,      // it sleeps on
    notRunning,  // nobody owns the name, or there is no session bus
    refused,     // not one of its poses, too soon, or it did not take the call (`why` says)
};
ReactAnswer askPetToReact(const QString& busName, const QString& pose, QString* why = nullptr);

}  // namespace pets
