#pragma once
// One pet on the desktop: builds the controller's platform (the desktop, the window, the tray
// item, settings, sound, messages, the partner's bus), the controller over it, the window's
// frames, the pet's methods on the session bus and the frame tick, and launches the pet. For
// the application object's lifetime; main thread only.

#include <QApplication>
#include <QDBusConnection>
#include <QString>
#include <memory>
#include <optional>

#include "app/app_delegate.h"
#include "render/art_store.h"
#include "shell/compositor_bridge.h"
#include "shell/frame_timer.h"
#include "shell/kwin_script.h"
#include "shell/pet_control.h"
#include "shell/pet_frames.h"
#include "shell/pet_window.h"
#include "shell/qt_desktop.h"

namespace pets {

class PetShell {
  public:
    // The pet of character `c` as the app `appId`, its artwork, sounds and icons in
    // `resources`, on the session `bus` (which may be disconnected).
    PetShell(QApplication& qtApp, const Char& c, const QString& appId, const QString& resources,
             QDBusConnection bus);
    PetShell(const PetShell&) = delete;
    PetShell& operator=(const PetShell&) = delete;

  private:
    AppPlatform platform(QApplication& qtApp, const Char& c, const QString& appId,
                         const QString& resources, QDBusConnection bus);
    // Frames hold while a menu or a modal message is open (closing it is input).
    static bool held();

    // On a Wayland session the compositor may tell where the pointer is and that keys went
    // down, which the X server sees over X windows only; null elsewhere.
    std::shared_ptr<const CompositorBridge> bridge_;
    // KDE Plasma's KWin reports the pointer through a script of ours that the pet runs in it
    // (and gives Escape to the pet's open menu through another).
    std::optional<KWinScript> kwinScript_;
    std::shared_ptr<QtDesktop> desktop_;
    ArtStore store_;
    std::shared_ptr<PetWindow> window_;
    AppDelegate app_;
    PetControl control_;
    PetFrames frames_;
    FrameTimer timer_;
};

}  // namespace pets
