/*
 * Tests a name against each refused form in turn; dots are searched as a substring, so "a..b" is
 * refused as well as "../a".
 */
#include "Game_Logic/QARV/Game/Effects/QARV_ScriptNames.h"

namespace QARV_ScriptNames {

bool IsSafeAssetKey(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace QARV_ScriptNames
