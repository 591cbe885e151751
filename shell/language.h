#pragma once
// The pets speak Chinese; English where the desktop's language is English: the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set starts with "en". C, POSIX and every other
// language keep the Chinese exactly. The English comes through Qt's translation system
// (translations/pets_en.ts, the Chinese as the source; built into pets_en.qm).

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <string>

#include "app/menu.h"

namespace pets {

// Whether the desktop's language, by the variables above, is English.
bool desktopSpeaksEnglish();
// Installs the English texts (`qmFile`) when the desktop speaks English; false when it does
// not, or they cannot be read (the pet then speaks Chinese).
bool speakTheDesktopsLanguage(QCoreApplication& app, const QString& qmFile);

// `text` in the language installed (itself where it has no translation).
QString localized(const std::string& text);
// `menu` with every title localized.
Menu localized(const Menu& menu);
// `item` showing its menus localized.
std::shared_ptr<StatusItem> localized(std::shared_ptr<StatusItem> item);

}  // namespace pets
