#pragma once
// Per-scene registries of the table item, the table's connection parameters
// and the local player node, keyed by the active scene's name, so a scene can
// find the objects it left behind.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_FactoryGlobalParams.h"

// A class to instantiate: its exact type and how to make one.
template <class Base>
struct QARV_GDClass {
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Base>()> make;
    explicit operator bool() const { return static_cast<bool>(make); }
};

class QARV_GDUtil {
public:
    QARV_GDUtil() = delete;

    template <class Base>
    using Class = QARV_GDClass<Base>;
    template <class Base, class T>
    static Class<Base> classOf() {
        return Class<Base>{typeid(T), [] { return std::shared_ptr<Base>(std::make_shared<T>()); }};
    }

    // Missing classes are the base ones. Without bSaveOtherScreen every entry
    // of the active scene is made anew; with it an entry of exactly that class stays.
    static void init(Class<PlayerNodeBase> playerClass = {}, Class<QARV_TableItem> tableItemClass = {},
                     Class<QARV_FactoryGlobalParams> globalParamsClass = {}, bool bSaveOtherScreen = false);

    static std::shared_ptr<QARV_TableItem> tableItem();
    static std::shared_ptr<QARV_FactoryGlobalParams> globalParams();
    static std::shared_ptr<PlayerNodeBase> myPlay();
    static void set_myPlay(std::shared_ptr<PlayerNodeBase> node) { _dicPlayerNode[_strLastSceneName] = std::move(node); }
    static const std::map<std::string, std::shared_ptr<QARV_TableItem>>& tableItemAll() { return _dicTableItem; }
    static const std::map<std::string, std::shared_ptr<QARV_FactoryGlobalParams>>& globalParamsAll() {
        return _dicGlobalParams;
    }
    static const std::map<std::string, std::shared_ptr<PlayerNodeBase>>& myPlayAll() { return _dicPlayerNode; }
    static const Class<PlayerNodeBase>& getPlayerType() { return playerClass; }
    static void ResetTableItem();
    static void ResetMyPlay();

    static void Reset();

    static inline std::string _strLastSceneName;
    static inline std::string lastStr;

private:
    template <class Base>
    static void place(std::map<std::string, std::shared_ptr<Base>>& dic, Class<Base>& last, Class<Base> cls,
                      const std::string& key, bool keep);

    static inline std::map<std::string, std::shared_ptr<QARV_TableItem>> _dicTableItem;
    static inline std::map<std::string, std::shared_ptr<QARV_FactoryGlobalParams>> _dicGlobalParams;
    static inline std::map<std::string, std::shared_ptr<PlayerNodeBase>> _dicPlayerNode;
    static inline Class<PlayerNodeBase> playerClass;
    static inline Class<QARV_TableItem> tableItemClass;
    static inline Class<QARV_FactoryGlobalParams> globalParamsClass;
};
