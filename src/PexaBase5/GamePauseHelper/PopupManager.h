#pragma once
// The open popups, ordinary ones and those that pause the game, and one script
// callback told about every show (kind 1) and hide (kind 0), so the script can
// decide to pause the game. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

namespace Utilities {

class PopupManager {
public:
    using PopupCallback = engine::lua::Callback<void(int32_t, engine::SceneObject*)>;

    PopupManager() = default;
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;

    static PopupManager* Instance();
    static void clear();

    static void show(engine::SceneObject* popup, bool pauseGame);
    static void hide(engine::SceneObject* popup);
    static void checkPopups(int32_t kind, engine::SceneObject* popup);
    static bool checkContains(engine::SceneObject* popup);
    static bool checkContainsPauseGame(engine::SceneObject* popup);
    static int32_t getPopupCount();
    static int32_t getPauseGamePopupCount();
    static int32_t getAllPopupCount();

    PopupCallback m_pCallBack;

private:
    using List = std::vector<engine::Ref<engine::SceneObject>>;
    static bool contains(const List& list, engine::SceneObject* popup);
    static bool removeFrom(List& list, engine::SceneObject* popup);

    static inline std::unique_ptr<PopupManager> _instance;
    List m_pLstPopupObjects;
    List m_pLstPauseGamePopupObjects;
};

}  // namespace Utilities
