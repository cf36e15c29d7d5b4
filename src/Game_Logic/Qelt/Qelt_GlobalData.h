#pragma once
// The mahjong game's shared static values, set by the scripts and the runner.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/lua/LuaHost.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class SpriteAtlas;
class Qelt_LogicRunner;

class Qelt_GlobalData {
public:
    Qelt_GlobalData() = delete;

    static inline int32_t GAME_ID = 20;
    static inline engine::Ref<engine::SceneObject> uiParent;
    static inline engine::Ref<engine::Camera> uiCamera;
    static inline engine::lua::LuaHost* gameSvr = nullptr;
    static inline engine::Ref<Qelt_LogicRunner> gameRunner;
    static inline engine::Ref<engine::SceneObject> goCdMj;
    static inline std::shared_ptr<SpriteAtlas> m_pAtalsCds;

    static bool inLobby();
    static bool inGame();
    // A copy of the template, active by `visible`, under the parent (world
    // placement kept, the parent's layer) when both exist.
    static engine::SceneObject* AddChild(engine::SceneObject* parent, engine::SceneObject* templ, bool visible);
    // Back to the start values (a new game).
    static void Reset();
};
