#include "shell/qt_alerts.h"

#include "shell/language.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "app/alert_placement.h"
#include "shell/qt_desktop.h"

namespace pets {

namespace {

// Room left above a box for the window manager's title bar, which is not known before the
// box is mapped, points.
constexpr int kTitleBar = 32;

// Moves `box` (its frame) beside the pet whose body is `pet` (global points, y up), on the
// pet's screen.
void placeBesidePet(QMessageBox& box, const ScreenRect& pet) {
    const double base = primaryBottomEdge();
    const QPoint centre(static_cast<int>(std::lround(pet.midX())),
                        static_cast<int>(std::lround(base - (pet.minY() + pet.h / 2))));
    const QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen || !box.windowHandle()) return;
    const QRect a = screen->availableGeometry();
    const ScreenRect area =
        ScreenRect::of(a.x(), base - (a.y() + a.height()), a.width(), a.height());
    const double height = box.height() + kTitleBar;
    const Vec2 origin = placeBeside(pet, box.width(), height, area);
    box.windowHandle()->setFramePosition(
        QPoint(static_cast<int>(std::lround(origin.x)),
               static_cast<int>(std::lround(base - (origin.y + height)))));
}

// A message box that takes its place beside the pet once it has its final size, before it
// is mapped (so it never shows elsewhere first).
class BoxBesidePet final : public QMessageBox {
  public:
    explicit BoxBesidePet(std::optional<ScreenRect> pet) : pet_(pet) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (pet_) placeBesidePet(*this, *pet_);
    }

  private:
    std::optional<ScreenRect> pet_;
};

}  // namespace

int QtAlerts::run(const Alert& alert) {
    BoxBesidePet box(alert.near);
    box.setWindowTitle(title_);
    box.setText(localized(alert.message));
    box.setInformativeText(localized(alert.informative));
    std::vector<QPushButton*> buttons;
    for (const std::string& title : alert.buttons) {
        buttons.push_back(box.addButton(localized(title), QMessageBox::AcceptRole));
    }
    if (!buttons.empty()) {
        box.setDefaultButton(buttons.front());
        box.setEscapeButton(buttons.back());  // Escape and the close button choose the last
    }
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    }
    // Closed without a choice (the app is ending): the answer Escape gives.
    return buttons.empty() ? 0 : static_cast<int>(buttons.size() - 1);
}

}  // namespace pets
