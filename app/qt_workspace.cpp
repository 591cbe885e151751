#include "app/qt_workspace.h"

#include <QDesktopServices>
#include <QUrl>

namespace pets {

bool QtWorkspace::openUrl(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http")) return false;
    return QDesktopServices::openUrl(link);
}

}  // namespace pets
