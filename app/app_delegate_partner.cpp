// The partner at launch and at the end, the joint actions of the menu, and calling the partner
// over or, when it does not run, starting its app.
#include <filesystem>
#include <system_error>

#include "app/app_delegate.h"
#include "app/download_page.h"

namespace pets {

void AppDelegate::connectPartner() {
    if (!c.partnerID || !platform_.bus) return;
    partner_ = std::make_unique<Partner>(
        pet_, platform_.bus, platform_.scheduler,
        Partner::Hooks{.now = [clock = platform_.clock] { return clock->now(); },
                       .play = [this](const std::string& name) { play(name); },
                       .menuChanged = [this] { rebuildStatusMenu(); }});
}

void AppDelegate::applicationWillTerminate() {
    if (partner_) partner_->bye();
}

void AppDelegate::pairDo(const std::string& action) {
    if (action == "call") {
        doCallPartner();
    } else if (partner_) {
        partner_->start(action);
        hearPet();
    }
}

void AppDelegate::doCallPartner() {
    if (!c.partnerID) return;
    if (partner_ && partner_->call()) return;
    if (const std::optional<std::string> app = findPartnerApp()) {
        pet_.startPose("hop", false);
        play("call");
        platform_.workspace->openApp(*app);
        return;
    }
    const std::string& n = c.partnerName;
    const Alert missing{"还没有装" + n + "桌宠",
                        "装上" + n + "桌宠以后，就能把它叫出来一起玩啦。",
                        {"去下载", "算了"}};
    if (ask(missing) == 0) platform_.workspace->openUrl(PETS_DOWNLOAD_PAGE);
}

// The partner's bundle beside this app's own, else the app registered under its identifier.
std::optional<std::string> AppDelegate::findPartnerApp() const {
    if (!platform_.bundleDir.empty()) {
        const std::filesystem::path beside =
            std::filesystem::path(platform_.bundleDir).parent_path() / (c.partnerName + "桌宠.app");
        std::error_code error;
        if (std::filesystem::exists(beside, error)) return beside.string();
    }
    return platform_.workspace->appForIdentifier("com.mosswick." + *c.partnerID + "pet");
}

}  // namespace pets
