/*
 * Decides from the environment whether to install the English texts, and looks up single texts and
 * whole menus in what is installed. The status item wrapper sends each menu through the same
 * lookup before passing it on, so its callers keep handing over source texts.
 */
#include "shell/language.h"

#include <QTranslator>

namespace pets {

namespace {

constexpr const char* kContext = "pets";

class LocalizedStatusItem final : public StatusItem {
  public:
    explicit LocalizedStatusItem(std::shared_ptr<StatusItem> item) : item_(std::move(item)) {}
    void setMenu(const Menu& menu, MenuCommand run) override {
        item_->setMenu(localized(menu), std::move(run));
    }

  private:
    std::shared_ptr<StatusItem> item_;
};

}  // namespace

bool desktopSpeaksEnglish() {
    // An empty variable is passed over and the first non-empty one decides alone: LANGUAGE=de with
    // LANG=en_US.UTF-8 gives false.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) return value.startsWith("en");
    }
    return false;
}

bool speakTheDesktopsLanguage(QCoreApplication& app, const QString& qmFile) {
    if (!desktopSpeaksEnglish()) return false;
    auto* english = new QTranslator(&app);
    if (!english->load(qmFile)) {
        delete english;
        return false;
    }
    return QCoreApplication::installTranslator(english);
}

QString localized(const std::string& text) {
    return QCoreApplication::translate(kContext, text.c_str());
}

Menu localized(const Menu& menu) {
    // Works on a copy, so the caller's menu keeps its source texts; submenus are handled by
    // recursion, which ends at an empty one.
    Menu out = menu;
    for (MenuItem& item : out) {
        if (!item.title.empty()) item.title = localized(item.title).toStdString();
        item.submenu = localized(item.submenu);
    }
    return out;
}

std::shared_ptr<StatusItem> localized(std::shared_ptr<StatusItem> item) {
    return std::make_shared<LocalizedStatusItem>(std::move(item));
}

}  // namespace pets
