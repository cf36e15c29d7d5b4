/*
 * Sorts a loaded body's clips into appear, swim, stand-by and leave lists and plays them by
 * setting animator parameters. OnFishResetInfo stores the fish, and OnFishLoaded then takes the
 * animator from its prefab, so they must run in that order. After that, a clip's place in its list
 * is the number written to the kind's index parameter. Without an animator the play and pause
 * calls have no effect on the body and the state queries answer false.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/AnimatorCtrl/FishAnimatorController.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntity.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishPrefabInfo.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

// Parameter names are hashed once at start-up, so playing a clip passes a number instead of a
// string.
const int32_t FishAnimatorController::kAppearIndex = engine::nameHash("AppearIndex");
const int32_t FishAnimatorController::kSwimIndex = engine::nameHash("SwimIndex");
const int32_t FishAnimatorController::kStandByIndex = engine::nameHash("StandByIndex");
const int32_t FishAnimatorController::kLeaveIndex = engine::nameHash("LeaveIndex");
const int32_t FishAnimatorController::kPlayStandBy = engine::nameHash("PlayStandBy");
const int32_t FishAnimatorController::kPlayLeave = engine::nameHash("PlayLeave");
const int32_t FishAnimatorController::kSkipAppear = engine::nameHash("SkipAppear");

// The animator's enabled flag is the whole pause state; with no animator the answer is false, even
// after a request to pause.
bool FishAnimatorController::IsPaused() const { return _animator && !_animator->enabled(); }

void FishAnimatorController::SetIsPaused(bool paused) {
    if (_animator) _animator->setEnabled(!paused);
}

int FishAnimatorController::RandomIndex(const ClipList& clips) {
    // An empty list gives 0, so the play calls without an index still have a number to send.
    return clips.empty() ? 0 : engine::Random::range(0, static_cast<int>(clips.size()));
}

void FishAnimatorController::Play(int index, int32_t indexParam, int32_t trigger) {
    // Stored before the animator check, so the chosen index can be read even when there is no
    // animator to play it.
    _currentAnimIndex = index;
    if (!_animator) return;
    // The index goes in before the trigger, so that the transition the trigger starts finds the
    // new clip number. A trigger of 0 means the kind has none.
    _animator->setInteger(indexParam, index);
    if (trigger != 0) _animator->setTrigger(trigger);
}

void FishAnimatorController::SkipAppearAnim() {
    if (_animator) _animator->setTrigger(kSkipAppear);
}

float FishAnimatorController::Duration(const ClipList& clips, int index) {
    // Covers a negative index, one past the end and an empty slot. For an empty list even index 0
    // fails, since 0 >= 0, so asking for the length of a clip drawn from no clips logs an error
    // and gives 0.
    if (index < 0 || index >= static_cast<int>(clips.size()) || !clips[static_cast<size_t>(index)]) {
        LogManager::getInst()->LogError(fmt::format("$target index {0}, clip is null!", index));
        return 0;
    }
    return clips[static_cast<size_t>(index)]->length;
}

float FishAnimatorController::MaxDuration(const ClipList& clips) {
    float longest = 0;
    // Null clips count as 0 and an empty list gives 0; unlike Duration, nothing is logged.
    for (const auto& c : clips) longest = std::max(longest, c ? c->length : 0.0f);
    return longest;
}

bool FishAnimatorController::IsPlaying(const char* tag) const {
    // Reads the tag of the current state on layer 0, not the clip name, so it depends on the tags
    // set in the animator.
    return _animator && _animator->currentStateInfo(0).isTag(tag);
}

void FishAnimatorController::OnFishResetInfo(IFishEntity* fish, QARV_FishGeneralInfo&) { _fishEntity = fish; }

void FishAnimatorController::OnFishLoaded() {
    // Pooled fish are loaded on every spawn: start the lists afresh, so every
    // index drawn names a clip the animator holds.
    _appearClips.clear();
    _swimClips.clear();
    _standByClips.clear();
    _leaveClips.clear();
    // No fish or no prefab info leaves the animator null and the lists empty, which the other
    // methods accept.
    IFishPrefabInfo* prefab = _fishEntity ? _fishEntity->GetFishPrefabInfo() : nullptr;
    _animator = prefab ? prefab->GetAnimatorInfo() : nullptr;
    if (!_animator) return;
    const std::pair<const char*, ClipList*> kinds[] = {
        {"swim", &_swimClips}, {"standby", &_standByClips}, {"appear", &_appearClips}, {"leave", &_leaveClips}};
    for (const auto& clip : _animator->clips()) {
        if (!clip) continue;
        // The name is lowered in a copy, so "Swim_02" matches "swim" while the clip keeps its own
        // name. The unsigned char parameter matters: tolower is undefined for negative values
        // other than EOF.
        std::string lower = clip->name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& [prefix, list] : kinds)
            if (lower.rfind(prefix, 0) == 0) {
                // The first matching prefix takes the clip; one that matches none is in no list
                // and cannot be chosen by index.
                list->push_back(clip);
                break;
            }
    }
    // A reused animator may still hold the indexes and triggers of its last spawn. Parameters are
    // tested first because not every animator needs to define all of them.
    for (const char* p : {"AppearIndex", "SwimIndex", "StandByIndex", "LeaveIndex"})
        if (_animator->hasParameter(p)) _animator->setInteger(p, 0);
    for (const char* t : {"PlayStandBy", "PlayLeave", "SkipAppear"})
        if (_animator->hasParameter(t)) _animator->resetTrigger(t);
}

void FishAnimatorController::OnDestroy() {
    _appearClips.clear();
    _swimClips.clear();
    _standByClips.clear();
    _leaveClips.clear();
}
