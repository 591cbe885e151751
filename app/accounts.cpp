/*
 * Keeps one fixed table of accounts and maps a character id to one of its keys; unknown ids fall
 * back to a key that exists, so looking up the result always finds an entry.
 */
#include "app/accounts.h"

#include "app/accounts_config.h"

namespace pets {

const std::map<std::string, Account>& accountList() {
    static const std::map<std::string, Account> kAccounts = {
        {"guoguo", {"果果", PETS_DOUYIN_GUOGUO, PETS_XHS_GUOGUO}},
        {"lanlanxixi", {"岚岚和溪溪", PETS_DOUYIN_LANLANXIXI, PETS_XHS_LANLANXIXI}},
        {"duoduonuonuo", {"朵朵和糯糯", PETS_DOUYIN_DUODUONUONUO, PETS_XHS_DUODUONUONUO}},
    };
    return kAccounts;
}

std::string ownAccountKey(const std::string& charId) {
    if (charId == "duoduo" || charId == "nuonuo") return "duoduonuonuo";
    if (charId == "lanlan" || charId == "xixi") return "lanlanxixi";
    return "guoguo";
}

}  // namespace pets
