#pragma once
// Fish 4038's death show: the wheel that picks the kill's multiplier (drawn
// from the kill's seed, so every client at the table sees the same strip), the
// multiplier's flight to the score board and the board's rolling score. The
// timeline's reactions call these operations by name.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/SimpleNumberScroll.h"
#include "Game_Logic/QARV/Global/Util/Timeline/TimelineEvents.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentRandom.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class ClipPlayer;
class Image;
class Label;
class Renderer;
class SceneObject;
class SpriteAtlas;
class Texture;
}  // namespace engine
class PlayableInstance;

class TimelineHandler_4038 : public Common::Util::Timeline::TimeLineEventHandler {
public:
    // The wheel strip: a multiplier per slot and where the wheel stops.
    struct MultyStrip {
        std::vector<int32_t> arr;
        int32_t chooseIndex = -1;
        int64_t chooseValue = 0;
    };
    // False (logged) when the strip cannot hold every multiplier once.
    static bool BuildMultyStrip(int32_t length, int32_t maxMulty, int64_t multyValue, bool special,
                                SegmentRandom& random, MultyStrip& out);
    // Whether the spectators' copy of a player's show is skipped for them
    // (the skip helper's answer for the show's player index).
    static inline std::function<bool(int32_t playerIndex)> shouldAutoSkipSpectatorPerform;

    engine::Ref<engine::Object> scoreBoardPanel;
    engine::Ref<engine::Camera> performCamera, uiCamera;
    engine::Ref<engine::ClipPlayer> animScoreBoard;
    engine::Ref<engine::Label> txtScore;
    engine::Ref<SimpleNumberScroll> numberScroll;
    engine::Ref<engine::ClipPlayer> rollAnim;
    engine::Ref<engine::SceneObject> effRolling, effChoose, effRollFinal, effBroken;
    engine::Ref<engine::Renderer> effNumberRenderer;
    engine::Ref<engine::Image> multyFly;
    engine::Ref<engine::SceneObject> multyFlyObj, multyFlyEff;
    std::vector<engine::Ref<engine::ClipPlayer>> scrollNumsAnim;
    float scoreRollTime = 2.5f;
    int32_t maxMulty = 5;
    float multyFlyTime = 1.0f;
    float hideScoreBoardDelayTime = 1.0f;
    std::vector<std::shared_ptr<engine::Texture>> numberTexture2Ds;
    int64_t multyValue = 1;
    int64_t chooseMultyValue = 1;
    int32_t chooseScrollIndex = 0;
    bool hasSpecialMultyPerform = false;
    int64_t nowScoreShowBet = 0;
    int32_t numRollAudioId = -1;
    std::string multySpriteName = "mgy_multy_";
    bool endMultyScrollPerform = false;
    int32_t rollAudioId = 0;
    std::unique_ptr<SegmentRandom> random;
    engine::TweenPtr m_pSuperComboItemTweener;
    std::shared_ptr<engine::SpriteAtlas> m_multySpriteAtlas;
    bool m_suppressMultyVisual = false;
    std::string _loopAudioPath;
    int32_t _loopAudioIdCounter = 0;
    std::set<std::string> _playedAudioPaths;
    MultyStrip strip;  // the strip last built

    void onDisable() override;

    void InitData();
    void SetMultyWheelHierarchyActive(bool active);
    void HideScroll();
    void HideMainCamera();
    void ShowScoreBoard(bool needChangePos);
    void AddBet(float duration);
    void RollScore(int64_t addBet, float duration, bool needHideScoreBoard);
    void Explotion();
    void TriggerExplosionNormal(int32_t) {}
    void PlayBossAudioItem(const std::string& path);
    int32_t PlayAudioItem(const std::string& name, bool loop);
    void StopAudioItem(int32_t id);
    void StopAllPlayedAudio();
    engine::Vector3 GetFlyPos() { return {}; }
    void PlayMultyTransfer();
    bool CheckMultyPerformEnd() const { return endMultyScrollPerform; }
    void StopPerformEffectsOnSkip();
    void SetScrollSprites();
    void PlayMultyScroll(float duration);
    void HideChooseNum();
    void StartSpecialEndPerform();
    void DoFinish();
    void SetHasSpecialPerform(bool value) { hasSpecialMultyPerform = value; }
    void ScrollEndEvent(SimpleNumberScroll::EventType event);
    void MultyFly(float delay);
    void MultyFlyEnd();
    void PlayNumRollAudio(bool bEnd);
    void PlayOneShot(const std::string& soundName) override { PlayAudioItem(soundName, false); }

private:
    PlayableInstance* Instance() const;
    int64_t ShotBet() const;
    std::shared_ptr<engine::Sprite> SlotSprite(int32_t slot) const;
    engine::Task SpecialEndTask();
    engine::Task MultyFlyTask(float delay);
    engine::TweenPtr m_flyTween;
};
