#include "SpineHelper.h"

#include "LogManager.h"

namespace {
bool present(const engine::UiSkeletonPlayer* r, const char* what) {
    if (r) return true;
    LogManager::getInst()->LogError(std::string("SpineHelper.") + what + ": renderer is null");
    return false;
}
}  // namespace

SpineHelper::Entry SpineHelper::SetAnimation(engine::UiSkeletonPlayer* r, int track, const std::string& name,
                                             bool loop) {
    return present(r, "SetAnimation") ? r->setAnimation(track, name, loop) : nullptr;
}

SpineHelper::Entry SpineHelper::SetEmptyAnimation(engine::UiSkeletonPlayer* r, int track, float mixDuration) {
    return present(r, "SetEmptyAnimation") ? r->setEmptyAnimation(track, mixDuration) : nullptr;
}

SpineHelper::Entry SpineHelper::AddAnimation(engine::UiSkeletonPlayer* r, int track, const std::string& name,
                                             bool loop, float delay) {
    return present(r, "AddAnimation") ? r->addAnimation(track, name, loop, delay) : nullptr;
}

SpineHelper::Entry SpineHelper::AddEmptyAnimation(engine::UiSkeletonPlayer* r, int track, float mixDuration,
                                                  float delay) {
    return present(r, "AddEmptyAnimation") ? r->addEmptyAnimation(track, mixDuration, delay) : nullptr;
}

void SpineHelper::ClearAnimation(engine::UiSkeletonPlayer* r, int track) {
    if (present(r, "ClearAnimation")) r->clearTrack(track);
}

void SpineHelper::ClearAnimations(engine::UiSkeletonPlayer* r) {
    if (present(r, "ClearAnimations")) r->clearTracks();
}
