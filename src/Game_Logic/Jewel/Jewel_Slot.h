#pragma once
// The jewel board's script entry: set-up, the callbacks the round fires, the
// round entry, pause and the level clean. One live instance.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

class SpriteAtlas;
class Jewel_GameConfig;
class Jewel_Matrix;
class IJewelMatrixBg;
class IJewelBrickBg;
class IJewelEffect;
class IJewelRecord;

namespace engine {
class SceneObject;
}

class Jewel_Slot : public engine::Component {
public:
    using Action = engine::lua::Callback<void()>;
    using IntAction = engine::lua::Callback<void(int32_t)>;

    static engine::Ref<Jewel_Slot> Instance;

    // The game's start-up: fills every presentation hook with the real piece.
    // Run when the board is created, before its script initialises it.
    static void InstallGameHooks();

    std::shared_ptr<SpriteAtlas> m_sprAtlas;
    std::shared_ptr<Jewel_GameConfig> m_conf;
    engine::Ref<engine::Component> m_matrixBg;
    engine::Ref<engine::Component> m_brickBg;
    engine::Ref<Jewel_Matrix> m_matrix;
    engine::Ref<engine::Component> m_effect;
    engine::Ref<engine::Component> m_record;

    IntAction m_onStart;                                                // (addExp)
    engine::lua::Callback<void(int32_t, engine::Vector3)> m_onShowBox;  // (kind 1 silver / 2 gold, world position)
    Action m_onEliDirll;
    engine::lua::Callback<void(int32_t, int32_t, int32_t)> m_onEliOnce;           // (cells, type, value)
    engine::lua::Callback<void(int32_t, int32_t, int32_t, int32_t)> m_onExt;      // (count, spells 1-3)
    Action m_onPlayerLevelUp;
    IntAction m_onEliTotal;  // (winValue)
    Action m_onEliTotalOver;
    Action m_onLevelClean;
    Action m_onCleanAniOver;
    Action m_onEnd;

    void Init(std::shared_ptr<Jewel_GameConfig> conf, const std::string& spriteAtlasPath,
              const std::string& elemNormalPfbPath, const std::string& elemSpecialPfbPath,
              const std::string& elemBgPfbPath, const std::string& brickPfbPath, const std::string& eliOncePfbPath);
    void InitLevel(int32_t level, int32_t brickCount);
    void RoundBegin(const engine::Bytes& pMsg, int32_t betValue);
    void PlayLevelCleanAni();
    void LevelCleanInstant();
    int32_t GetLevel();
    int32_t GetBrick();
    void Pause();
    void Resume();

    static void SetUIDepth(engine::SceneObject* go, int32_t order);
    static void AutoDestroy(engine::SceneObject* go, float time);

    IJewelMatrixBg* matrixBg() const;
    IJewelBrickBg* brickBg() const;
    IJewelEffect* effect() const;
    IJewelRecord* record() const;
    // The configuration in use; all zeros before Init.
    const Jewel_GameConfig& conf() const;

    void onCreate() override;
    void onDestroy() override;

private:
    void cleanStep();
};
