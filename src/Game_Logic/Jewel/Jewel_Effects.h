/*
 * Gives the game its effects and sounds through interfaces, and its record icons through a static
 * pool. An Add call returns the new object for the caller to keep or destroy, or null when none
 * could be made. Icons are not destroyed after use but returned with Destroy and filled anew by
 * Create.
 */
#pragma once
// The jewel game's effect layer, its sound events, the record icon of one
// eliminated group and the boss's spell-choosing state behaviour.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Jewel/Jewel_BoardData.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "PexaBase5/FreeBusyPool.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

class Jewel_Effect : public engine::Component, public IJewelEffect {
public:
    std::array<engine::AssetPtr, 15> m_elemEliPfbs;
    // One that fails to load is reported by the Add call that needs it, not by Init.
    engine::AssetPtr m_elemEliSelectPfb, m_brickEliPfb, m_levelCleanPfb, m_dirllEliPfb, m_cleanPfb, m_attackShotPfb,
        m_attackNetPfb;

    void Init() override;
    // Kinds 1-15 only; others are logged and give nothing.
    engine::SceneObject* AddElemEliEff(int32_t kind, engine::Vector3 position) override;
    engine::SceneObject* AddElemEliSelectEff(engine::Transform* parent) override;
    engine::SceneObject* AddBrickEliEff(engine::Vector3 position) override;
    engine::SceneObject* AddLevelCleanEff() override;
    engine::SceneObject* AddDirllEliEff(engine::Transform* parent) override;
    engine::SceneObject* AddCleanEff(engine::Vector3 position) override;
    engine::SceneObject* AddAttackShotEff() override;
    engine::SceneObject* AddAttackNetEff() override;

private:
    // A copy of the template under `parent` (local placement kept), or none.
    engine::SceneObject* make(const engine::AssetPtr& pfb, engine::Transform* parent, const char* what);
};

// Holds no state of its own; each call just starts or schedules a sound.
class Jewel_Sound : public IJewelSound {
public:
    static std::string ElemEliPath(int32_t comboCount);

    void PlayEffectElemDropBox() override;
    void PlayEffectElemEli(int32_t comboCount) override;
    void PlayEffectElemDrop(float time) override;
    void PlayEffectMainBlast() override;
    void PlayEffectBombFly() override;
    void PlayEffectBomb() override;
};

class Jewel_EliOnce : public engine::Component {
public:
    using Pool = FreeBusyPool<engine::Ref<engine::SceneObject>>;

    // Stays true through reuse, as the found children remain valid.
    bool m_bIsInit = false;
    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::Label> m_txt;

    // Has to be set through the static Init before the first Create.
    static engine::AssetPtr eliOncePfb;
    static Pool eliOnceGoList;

    static void Init(engine::AssetPtr pfb);
    static Jewel_EliOnce* Create(const Jewel_EliOnceData& onceData);
    // Accepts null, and ignores an icon that is already free.
    static void Destroy(Jewel_EliOnce* eliOnce);

    void Init(const Jewel_EliOnceData& onceData);
    void ShowEliNum();
    // Releases the icon two seconds later, unless it was released or reused before that.
    void Disappear();
    void DisappearInstant();
    // Strips the falling body and then returns the icon to the pool.
    void Destroy();

private:
    // Raised by each Create, so a delayed release from an earlier use does nothing.
    uint32_t m_use = 0;
};

class Jewel_SpellAniState : public engine::StateBehaviour {
public:
    // Static, so all instances of the behaviour advance the same count; it runs from 1 at the
    // first act to 4.
    static int32_t spellCount;

    // Counts the entry and gives the spell action to play.
    static int32_t ChooseSpell(bool isFirstAct, int32_t spell1, int32_t spell2, int32_t spell3);
    void onStateEnter(engine::StateAnimator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};
