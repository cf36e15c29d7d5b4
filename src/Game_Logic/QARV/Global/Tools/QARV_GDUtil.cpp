/*
 * Keeps one table item, one parameter object and one player node per scene name. init chooses the
 * classes and fills the entries for the active scene, and the accessors then read the entries
 * under the name it remembered. The classes last used are remembered as well, so that the reset
 * methods can build fresh objects later.
 */
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"

#include <typeinfo>

#include "engine/core/Scenes.h"

template <class Base>
void QARV_GDUtil::place(std::map<std::string, std::shared_ptr<Base>>& dic, Class<Base>& last, Class<Base> cls,
                        const std::string& key, bool keep) {
    if (keep) {
        auto it = dic.find(key);
        // An object is kept only if its type is exactly the requested one; a derived class does
        // not count as a match.
        if (it != dic.end() && it->second && std::type_index(typeid(*it->second)) == cls.type) return;
    }
    // The object has to be made before cls is moved from in the next line.
    dic[key] = cls.make();
    last = std::move(cls);
}

void QARV_GDUtil::init(Class<PlayerNodeBase> player, Class<QARV_TableItem> table,
                       Class<QARV_FactoryGlobalParams> params, bool bSaveOtherScreen) {
    const std::string key = engine::Scenes::activeName();
    // A class left empty by the caller falls back to the game's own.
    if (!table) table = classOf<QARV_TableItem, QARV_TableItem>();
    if (!params) params = classOf<QARV_FactoryGlobalParams, QARV_FactoryGlobalParams>();
    if (!player) player = classOf<PlayerNodeBase, QARV_PlayerNode>();
    place(_dicTableItem, tableItemClass, std::move(table), key, bSaveOtherScreen);
    place(_dicGlobalParams, globalParamsClass, std::move(params), key, bSaveOtherScreen);
    place(_dicPlayerNode, playerClass, std::move(player), key, bSaveOtherScreen);
    // The accessors use this name, not the active scene, so after a scene change they answer for
    // the old scene until init runs again.
    _strLastSceneName = key;
}

namespace {

template <class T>
std::shared_ptr<T> entry(const std::map<std::string, std::shared_ptr<T>>& dic, const std::string& key) {
    // find adds nothing to the map, so asking before init gives null and leaves no empty entry.
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : it->second;
}

}  // namespace

std::shared_ptr<QARV_TableItem> QARV_GDUtil::tableItem() { return entry(_dicTableItem, _strLastSceneName); }
std::shared_ptr<QARV_FactoryGlobalParams> QARV_GDUtil::globalParams() {
    return entry(_dicGlobalParams, _strLastSceneName);
}
std::shared_ptr<PlayerNodeBase> QARV_GDUtil::myPlay() { return entry(_dicPlayerNode, _strLastSceneName); }

// Replaces the entry of the remembered scene only. Holders of the old shared pointer keep the old
// object.
void QARV_GDUtil::ResetTableItem() {
    if (tableItemClass) _dicTableItem[_strLastSceneName] = tableItemClass.make();
}

void QARV_GDUtil::ResetMyPlay() {
    if (playerClass) _dicPlayerNode[_strLastSceneName] = playerClass.make();
}

// Afterwards the accessors return null, and the two resets above do nothing until init has run
// again.
void QARV_GDUtil::Reset() {
    _dicTableItem.clear();
    _dicGlobalParams.clear();
    _dicPlayerNode.clear();
    playerClass = {};
    tableItemClass = {};
    globalParamsClass = {};
    _strLastSceneName.clear();
    lastStr.clear();
}
