#pragma once
// The open popups, ordinary ones and those that pause the game, and one script
// callback told about every show (kind 1) and hide (kind 0), so the script can
// decide to pause the game. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

namespace Utilities {

class PopupManager {
public:
    using PopupCallback = engine::lua::Callback<void(int32_t, engine::Object*)>;

    static PopupManager* Instance();
    static void clear();

    static void show(engine::Object* popup, bool pauseGame);
    static void hide(engine::Object* popup);
    static void checkPopups(int32_t kind, engine::Object* popup);
    static bool checkContains(engine::Object* popup);
    static bool checkContainsPauseGame(engine::Object* popup);
    static int32_t getPopupCount();
    static int32_t getPauseGamePopupCount();
    static int32_t getAllPopupCount();

    PopupCallback m_pCallBack;

private:
    using List = std::vector<engine::Ref<engine::Object>>;
    static bool contains(const List& list, engine::Object* popup);
    static bool removeFrom(List& list, engine::Object* popup);

    static inline std::unique_ptr<PopupManager> _instance;
    List m_pLstPopupObjects;
    List m_pLstPauseGamePopupObjects;
};

}  // namespace Utilities
