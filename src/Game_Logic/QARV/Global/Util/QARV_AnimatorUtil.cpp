/*
 * Answers questions about an animator by scanning its controller's clips or reading its current
 * state, with one shared check in front.
 */
#include "Game_Logic/QARV/Global/Util/QARV_AnimatorUtil.h"

#include "engine/anim/AnimAssets.h"
#include "engine/anim/StateAnimator.h"

namespace {

bool usable(engine::StateAnimator* ani) { return ani && ani->controller(); }

}  // namespace

float QARV_AnimatorUtil::GetClipLength(engine::StateAnimator* ani, const std::string& name) {
    if (!usable(ani) || name.empty()) return 0;
    // Names are compared exactly, including case, and empty clip slots are skipped.
    for (const auto& clip : ani->clips())
        if (clip && clip->name == name) return clip->length;
    return 0;
}

bool QARV_AnimatorUtil::IsContainClip(engine::StateAnimator* ani, const std::string& name) {
    if (!usable(ani) || name.empty()) return false;
    for (const auto& clip : ani->clips())
        if (clip && clip->name == name) return true;
    return false;
}

int32_t QARV_AnimatorUtil::GetClipCount(engine::StateAnimator* ani) {
    // Counts the slots of the clip list, including empty ones that the name searches skip.
    return usable(ani) ? static_cast<int32_t>(ani->clips().size()) : 0;
}

bool QARV_AnimatorUtil::ClipIsPlaying(engine::StateAnimator* ani, const std::string& name) {
    if (!usable(ani) || name.empty() || !ani->enabled()) return false;
    const engine::AnimatorStateInfo info = ani->currentStateInfo(0);
    // The name is matched against the state, not the clip it plays, and progress is not looked at.
    return info.isName(name) && info.speed > 0;
}
