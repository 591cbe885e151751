/*
 * Shows an alert as a modal box and returns the index of the chosen button, in the order the
 * titles were given.
 */
#include "app/qt_alerts.h"

#include <QMessageBox>
#include <QPushButton>

namespace pets {

int QtAlerts::run(const Alert& alert) {
    QMessageBox box;
    box.setText(QString::fromStdString(alert.message));
    box.setInformativeText(QString::fromStdString(alert.informative));
    std::vector<QPushButton*> buttons;
    for (const std::string& title : alert.buttons) {
        buttons.push_back(box.addButton(QString::fromStdString(title), QMessageBox::AcceptRole));
    }
    if (!buttons.empty()) {
        box.setDefaultButton(buttons.front());
        box.setEscapeButton(buttons.back());  // Escape and the close button choose the last
    }
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    }
    // Without titles Qt supplies its own OK button, which is not in the list, so the answer is 0.
    return 0;
}

}  // namespace pets
