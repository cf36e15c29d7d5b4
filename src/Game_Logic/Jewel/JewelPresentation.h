#pragma once
// What the board drives of its presentation (element views, backgrounds,
// brick wall, effects, record panel, sounds): small interfaces, and the
// hooks that put the real pieces in place. A piece whose hook is empty is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Vector.h"
#include "Game_Logic/Jewel/Jewel_BoardData.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class IJewelElem {
public:
    virtual ~IJewelElem() = default;
    // Starts the slide to `pos` (board-local); the seconds until it lands.
    virtual float Move(engine::Vector3 pos) = 0;
    virtual void MoveInstant(engine::Vector3 pos) = 0;
    virtual void EliminateSelect() = 0;
    virtual void Eliminate() = 0;
    virtual void Disappear() = 0;
    virtual void DisapperInstant() = 0;
};

class IJewelMatrixBg {
public:
    virtual ~IJewelMatrixBg() = default;
    virtual void Init(const std::string& elemBgPfbPath) = 0;
    virtual void InitLevel(int32_t level) = 0;
};

class IJewelBrickBg {
public:
    virtual ~IJewelBrickBg() = default;
    virtual void Init(const std::string& brickPfbPath) = 0;
    virtual void InitLevel(int32_t level, int32_t brickCount) = 0;
    virtual int32_t GetLevel() = 0;
    virtual int32_t GetBrick() = 0;
    // Whether the last brick of a level broke since the last call; clears it.
    virtual bool CheckIsLevelClean() = 0;
    // The brick a drill flies to, and its breaking when the drill lands.
    virtual engine::Transform* GetCurrentBrick() { return nullptr; }
    virtual void OnEliDirll() {}
};

// Each Add... returns the new effect object (or null), which the caller destroys.
class IJewelEffect {
public:
    virtual ~IJewelEffect() = default;
    virtual void Init() = 0;
    virtual engine::SceneObject* AddLevelCleanEff() = 0;
    virtual engine::SceneObject* AddCleanEff(engine::Vector3 position) = 0;
    virtual engine::SceneObject* AddAttackShotEff() = 0;
    virtual engine::SceneObject* AddAttackNetEff() = 0;
    // The element views' effects: an elimination at a board-local position,
    // the selection glow as the parent's first child, the drill's trail on it.
    virtual engine::SceneObject* AddElemEliEff(int32_t /*kind*/, engine::Vector3 /*position*/) { return nullptr; }
    virtual engine::SceneObject* AddElemEliSelectEff(engine::Transform* /*parent*/) { return nullptr; }
    virtual engine::SceneObject* AddDirllEliEff(engine::Transform* /*parent*/) { return nullptr; }
    // A brick breaking at its wall-local position.
    virtual engine::SceneObject* AddBrickEliEff(engine::Vector3 /*position*/) { return nullptr; }
};

class IJewelRecord {
public:
    virtual ~IJewelRecord() = default;
    virtual void Init(const std::string& eliOncePfbPath) = 0;
    virtual void OnEliOnce(const std::shared_ptr<Jewel_EliOnceData>& once, engine::Vector3 position) = 0;
    virtual void OnClean() = 0;
};

class IJewelSound {
public:
    virtual ~IJewelSound() = default;
    virtual void PlayEffectElemDropBox() = 0;
    virtual void PlayEffectElemEli(int32_t comboCount) = 0;
    // Plays `time` seconds later.
    virtual void PlayEffectElemDrop(float time) = 0;
    virtual void PlayEffectMainBlast() = 0;
    virtual void PlayEffectBombFly() {}
    virtual void PlayEffectBomb() {}
};

// The board's presentation hooks: the game's start-up (Jewel_Slot's
// InstallGameHooks, run when the board is created) fills each with the real
// piece; tests replace single ones afterwards.
struct JewelPresentation {
    // Each adds its piece to the given object and returns it (a component
    // implementing the matching interface).
    engine::Hook<engine::Component*(engine::SceneObject*)> addMatrixBg{"JewelPresentation::addMatrixBg", "Jewel"};
    engine::Hook<engine::Component*(engine::SceneObject*)> addBrickBg{"JewelPresentation::addBrickBg", "Jewel"};
    engine::Hook<engine::Component*(engine::SceneObject*)> addEffect{"JewelPresentation::addEffect", "Jewel"};
    engine::Hook<engine::Component*(engine::SceneObject*)> addRecord{"JewelPresentation::addRecord", "Jewel"};
    // The element views' set-up: the board's sibling "matrixForward" and the
    // two templates loaded by path.
    engine::Hook<void(engine::Transform*, engine::AssetPtr, engine::AssetPtr)> initElems{"JewelPresentation::initElems",
                                                                                         "Jewel"};
    // An idle element view of the kind (a component implementing IJewelElem).
    engine::Hook<engine::Component*(Jewel_ElemType)> createElem{"JewelPresentation::createElem", "Jewel"};
    // The board's sounds (they live as long as the process).
    engine::Hook<IJewelSound*()> sound{"JewelPresentation::sound", "Jewel"};

    static JewelPresentation& installed();
};

template <class I>
I* jewelPiece(const engine::Ref<engine::Component>& c) {
    return dynamic_cast<I*>(c.get());
}
