#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEvent.h"

#include <algorithm>

#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Time.h"

PlayableInstance* PlayableBase::playableInstance() {
    if (!mPlayableInstance) mPlayableInstance = engine::Ref<PlayableInstance>(sceneObject()->getInParent<PlayableInstance>(true));
    return mPlayableInstance.get();
}

void PlayableEvent::OnTriggerBegin() {
    if (luaTable.isNil()) InitLua();
}

void PlayableEvent::Trigger() {
    if (mIsTriggered) {
        LogManager::getInst()->Log("事件重叠:" + sceneObject()->name(), __FILE__, __LINE__);
        ++mLeftTriggerCount;
        return;
    }
    mIsTriggered = true;
    mPlayingTime = 0;
    ++mHaveTriggeredCount;
    if (currentClip) currentClip->triggerCount = mHaveTriggeredCount;
    if (!IsSegment())
        if (PlayableInstance* inst = playableInstance()) inst->AddPlayingEvent(this);
    if (!currentClip || currentClip->isEnabled) OnTriggerBegin();
}

void PlayableEvent::OnEnableFunc() {
    if (mParentEvent) return;
    if (triggerCount >= 1 && triggerCount == mHaveTriggeredCount) return;
    PlayableInstance* inst = playableInstance();
    if (!inst || !inst->HasPlayed()) return;
    SetCurrentClip();
    Trigger();
}

void PlayableEvent::SetCurrentClip() {
    if (mClipList.size() == 1) {
        currentClip = mClipList.front();
        return;
    }
    PlayableInstance* inst = playableInstance();
    engine::TimelinePlayer* director = inst ? inst->director() : nullptr;
    if (director) {
        const double t = director->time();
        for (const auto& c : mClipList) {
            if (c->beginTime <= t && t <= c->beginTime + c->duration) {
                currentClip = c;
                return;
            }
        }
    }
    if (!currentClip) LogManager::getInst()->LogError("事件的当前clip没有找到", __FILE__, __LINE__);
}

void PlayableEvent::UpdateEvent() {
    if (!pause()) mPlayingTime += engine::Time::deltaTime();
}

void PlayableEvent::MoveClipToTime(double curTime) {
    if (currentClip) setBeginTime(currentClip->localBeginTime + curTime);
}

void PlayableEvent::OnFinish() {
    if (!mIsTriggered) return;
    mIsTriggered = false;
    OnTriggerEnd();
}

void PlayableEvent::InitCurrentClip() {
    if (!currentClip && !mClipList.empty()) currentClip = mClipList.front();
}

void PlayableEvent::AddClip(std::shared_ptr<PlayableClip> clip) {
    if (!clip) return;
    if (!currentClip) currentClip = clip;
    mClipList.push_back(std::move(clip));
}

double PlayableEvent::beginTime() const { return currentClip ? currentClip->beginTime : 0; }

void PlayableEvent::setBeginTime(double t) {
    if (!currentClip) return;
    currentClip->beginTime = t;
    if (currentClip->clip) currentClip->clip->start = t;
}

double PlayableEvent::duration() const { return currentClip ? currentClip->duration : 1.0; }

void PlayableEvent::setDuration(double d) {
    if (!currentClip) return;
    currentClip->duration = d;
    if (currentClip->clip) currentClip->clip->duration = d;
}

float PlayableEvent::GetTimeWeight() const {
    return std::clamp(static_cast<float>(mPlayingTime) / static_cast<float>(duration()), 0.0f, 1.0f);
}

double PlayableEvent::GetTimeWeightDouble() const { return std::clamp(mPlayingTime / duration(), 0.0, 1.0); }

int32_t PlayableEvent::GetParentSegmentLoopCount() const {
    if (!currentClip || !currentClip->parentSegment) return 0;
    return currentClip->parentSegment->loopCount();
}

void PlayableEvent::AddNextEvent(PlayableEvent* next) {
    if (!next) return;
    next->mParentEvent = engine::Ref<PlayableEvent>(this);
    mNextEventList.emplace_back(next);
    if (!next->sceneObject()->activeSelf()) next->sceneObject()->setActive(true);
}

void PlayableEvent::TriggerNextEventList() {
    for (auto& ref : mNextEventList) {
        PlayableEvent* next = ref.get();
        if (next && next != this && !next->isTriggered()) next->Trigger();
    }
}

void PlayableEvent::OnPlayableInstanceInit() {
    if (luaTable.isNil()) InitLua();
}
