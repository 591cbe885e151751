#pragma once
// The creators' accounts behind the "去账号看看" submenu. The profile addresses are build
// settings with working defaults (PETS_DOUYIN_*_URL and PETS_XHS_*_URL, app/CMakeLists.txt).

#include <map>
#include <string>

namespace pets {

struct Account {
    std::string name;
    std::string douyin;  // profile URL
    std::string xhs;     // profile URL
};

const std::map<std::string, Account>& accountList();
// "duoduonuonuo" for "duoduo" and "nuonuo", "lanlanxixi" for "lanlan" and "xixi", else "guoguo".
std::string ownAccountKey(const std::string& charId);

}  // namespace pets
