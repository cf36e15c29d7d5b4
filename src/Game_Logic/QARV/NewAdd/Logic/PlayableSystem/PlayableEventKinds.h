/*
 * Declares the event classes that a performance's objects carry, plus a component whose stored
 * position overrides the usual placement of a PlayableInstance. The event classes are mostly sets
 * of defaults beside a kKindName. Three of them declare their own trigger steps: the score board
 * animation, the score board move and the group bomb. The kinds also connect: an explosion can
 * refer to a score board increase, and a group bomb declares a factory that gives back an
 * explosion.
 */
#pragma once
// The event kinds of a performance and the fixed-position marker. Most only
// run the base steps; their other fields are the template's data.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Font;
class AudioClip;
class Curve;
}  // namespace engine

// PlayableInstance::Play looks for this on its own object. When it is found, the performance goes
// to fixedPosition and takes no depth slot, so the shared slot index does not advance.
class PlayableFixedPosition : public engine::Component {
public:
    engine::Vector3 fixedPosition;
};

// The fields mirror the parameters of PlayableInstance::DoFinish. The types differ, though:
// panelType is a plain int32_t here and an EPanelType there, and customPanel is a general object
// reference, so both need converting when handed on.
class PlayableEventFinish : public PlayableEvent {
public:
    // PlayableInstance::CreateEvent names the new object with T::kKindName, so an event class
    // without this constant cannot be created through it.
    static constexpr const char* kKindName = "PlayableEventFinish";
    int32_t panelType = 3;
    engine::Ref<engine::Object> customPanel;
    bool useProgramHide = false;
    bool enablePanelScale = false;
    float scaleToValue = 0;
    float offsetY = 0;
};

class PlayableEventScoreBoardInc : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventScoreBoardInc";
    bool enableGoldIncEffect = false;
    bool onlyLastPlayIncStopAnim = false;
    std::string soundRollName;
    std::string soundRollStopName;
    bool useScoreRiseSpeedCurve = false;
};

class PlayableEventScoreBoardPlayAnimation : public PlayableEvent {
public:
    enum class EAnimName : int32_t {
        eff_GoldPanel_cx = 0,
        eff_GoldPanel_leijia = 1,
        eff_GoldPanel_leijia_js = 2,
        eff_GoldPanel_xs = 3
    };
    static constexpr const char* kKindName = "PlayableEventScoreBoardPlayAnimation";
    EAnimName eAnimName = EAnimName::eff_GoldPanel_cx;

    void OnTriggerBegin() override;
    void OnTriggerEnd() override;

private:
    static const char* AnimName(EAnimName name);
};

class PlayablePanel;
class PlayableEventScoreBoardMoveToPlayer : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventScoreBoardMoveToPlayer";
    engine::Ref<PlayablePanel> panel;
    bool immediate = false;
    bool enablePanelScale = true;
    float scaleToValue = 0;
    float offsetWeight = -1;
    float offsetY = 0;
    int32_t cPos = 0;
    MoveEnd onMoveEnd;

    void OnTriggerBegin() override;
};

class PlayableEventExplosion : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventExplosion";
    int32_t minCount = 10;
    int32_t maxCount = 20;
    float goldCoinDelay = 1.5f;
    bool flyToScoreBoard = true;
    engine::Ref<PlayableEventScoreBoardInc> scoreBoardIncEvent;
    bool doNotShowGoldEff = false;
    bool doNotShowGoldDrop = false;
    bool isStageExplore = false;
    float stageExploreTime = 0;
    bool isFollowFish = false;
    bool isShowMultiExplore = false;
    engine::Ref<engine::Object> multiExploreFont;
    int32_t multi = 0;
};

class PlayableEventGroupBombGold : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventGroupBombGold";
    float incScoreTime = 1;
    float incScoreDuration = 1;
    bool showGoldScreenEffect = true;
    int32_t screenGoldMinCount = 10;
    int32_t screenGoldMaxCount = 20;
    float goldCoinDelay = 1.5f;
    bool flyToScoreBoard = true;
    std::string soundRollName;
    std::string soundRollStopName;
    bool isShowMultiExplore = false;
    engine::Ref<engine::Object> multiExploreFont;
    int32_t multi = 0;

    void OnTriggerBegin() override;
    // The parameters hide the fields of the same names inside the body, so an unqualified
    // screenGoldMinCount there is the argument and not the member. incScoreDuration is a double
    // here but a float in the field.
    PlayableEventExplosion* CreateExplosion(bool showGoldScreenEffect, int32_t screenGoldMinCount,
                                            int32_t screenGoldMaxCount, bool flyToScoreBoard, double incScoreDuration);
};

class PlayableEventComboPanelInc : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventComboPanelInc";
    engine::Ref<engine::Object> panel;
    bool playDataChangeAudio = true;
};

class PlayableEventComboPanelIncPercent : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventComboPanelIncPercent";
    float weight = 1;
    bool playDataChangeAudio = true;
    bool changeScore = true;
    int32_t mFinalData = 0;
    int32_t finalData() const { return mFinalData; }
};

class PlayableEventPlayProgramAnimation : public PlayableEvent {
public:
    enum class EType : int32_t { Hide = 0, Inc = 1, Show = 2, ComboHideLong = 3 };
    static constexpr const char* kKindName = "PlayableEventPlayProgramAnimation";
    EType eType = EType::Hide;
    int32_t panelType = 0;
    engine::Ref<engine::Transform> customPanel;
};

class PlayableEventPlaySound : public PlayableEvent {
public:
    enum class EDuration : int32_t { Single = 0, Loop = 1 };
    static constexpr const char* kKindName = "PlayableEventPlaySound";
    EDuration durationType = EDuration::Single;
    std::shared_ptr<engine::AudioClip> clip;
    std::string clipName;
    float volume = 1;
    // Splits the sounds in two: PlayableInstance::discoverTrack collects those with false in
    // mSoundList, while Play searches for the first one with true and takes its clipName as the
    // custom background music.
    bool isBgm = false;
    uint32_t weight = 2;
};

// Adds no fields or overrides, so its type and kKindName are what tell it apart from other events.
class PlayableEventShowTurntable : public PlayableEvent {
public:
    static constexpr const char* kKindName = "PlayableEventShowTurntable";
};
