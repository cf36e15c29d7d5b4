/*
 * Gives the panels of a death performance one shared life cycle and leaves their content to
 * subclasses. The base carries the clip player, the clip names and the times of the last change
 * and end clips. A subclass says which kind it is through panelType and fills in the empty hooks
 * for data, show and hide. Score board and combo panels add references to the labels, images and
 * effects they work with; combo levels are separate behaviours the combo panel refers to, not
 * panels themselves.
 */
#pragma once
// The UI panels of a death performance (score board, combo, main panel):
// registered by type on the instance, shown with their show clip or a pop,
// hidden by deactivation, with throttled number-change clips.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
class Font;
class Image;
class Label;
class SceneObject;
class Transform;
}  // namespace engine

class PlayablePanel : public PlayableBase {
public:
    // The values are spelled out, so a kind added in between leaves the numbers of the others
    // alone. A panel that does not override panelType answers Unknown.
    enum class EPanelType : int32_t {
        Unknown = 0,
        Background = 1,
        Explosion = 2,
        ScoreBoard = 3,
        Combo = 4,
        ExtraBet = 5,
        Wave = 6,
        Main = 7
    };
    static const char* TypeName(EPanelType type);

    engine::Ref<engine::ClipPlayer> animList;
    // Clip names in `animList`; empty: none.
    std::string showAnim, hideAnim;
    std::vector<engine::Ref<engine::SceneObject>> hidePlayParticles;
    std::string changeClip;
    std::string incEndClip;
    engine::Ref<engine::SceneObject> incEndParticle;
    // Both times start far below zero, so a gap measured from them looks long past before a clip
    // has played: at clock 2 it is about a billion.
    float mLastPlayedChangeClipTime = -1e9f;
    float mPlayEndClipTime = -1e9f;

    virtual EPanelType panelType() const { return EPanelType::Unknown; }
    // This hook, OnShow and OnHide are empty in the base, so an override has no base work to call.
    virtual void SyncPanelData() {}
    virtual void PlayShowAnim();
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Hide();

    void onCreate() override;
    void onEnable() override;
    void onLateUpdate() override;

    static void SetTextList(const std::string& value, engine::Label* text,
                            const std::vector<engine::Ref<engine::Label>>* textList);
    void SetHideParticleVisible(bool v);
    bool IsAnimationExist(std::string_view animName) const;
    void PlayAnimation(std::string_view anim, float fadeTime = 0);
    void StopAnimation(std::string_view anim);
    void StopAnimationByName(std::string_view anim);
    void StopAllAnimation();
    void PlayIncClip();
    void PlayIncEndClip();

private:
    float clipLength(std::string_view name) const;
    engine::Task popIn();
    engine::Task hideTask();
};

class PlayablePanelScoreBoard : public PlayablePanel {
public:
    engine::Ref<engine::Label> textScore;
    engine::Ref<engine::Image> imageIcon, imageBg;
    std::vector<engine::Ref<engine::Label>> textScoreList;
    bool scoreToUIGold = true;
    bool scoreDivideMulti = false;
    bool autoChangeFont = false;
    int32_t autoChangeFontSize = 26;
    engine::Vector3 centerOffset;
    engine::Ref<engine::Transform> rootSlot;
    engine::Ref<engine::Label> incTextScore;
    engine::Ref<engine::SceneObject> levelEffect2, levelEffect3;

    EPanelType panelType() const override { return EPanelType::ScoreBoard; }
};

class PlayablePanelComboLevel : public FishBehaviour {
public:
    int32_t comboCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> openEffectList;
    engine::Ref<engine::SceneObject> playEffect;

    // Only inactive effects change; active ones stay as they are.
    void SetEffectActive(bool f);
    void SetEffectActiveExclude(bool f);
};

class PlayablePanelCombo : public PlayablePanel {
public:
    std::vector<engine::Ref<engine::Label>> textComboList, textComboListWithX;
    std::vector<engine::Ref<engine::Image>> imageNormal, imageSuper;
    std::vector<engine::Ref<PlayablePanelComboLevel>> levelList;
    int32_t superComboScore = 1000;
    // Held by shared_ptr, so the font stays alive at least as long as the panel refers to it.
    std::shared_ptr<engine::Font> superFont;
    std::vector<engine::Ref<PlayablePanelComboLevel>> excludelevelList;

    EPanelType panelType() const override { return EPanelType::Combo; }
};

class PlayablePanelMain : public PlayablePanel {
public:
    EPanelType panelType() const override { return EPanelType::Main; }
    // Empty here, so a main panel without a skip button needs no override.
    virtual void HideSkipBtn() {}
};
