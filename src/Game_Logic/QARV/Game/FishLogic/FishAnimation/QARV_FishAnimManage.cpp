/*
 * Runs fish animations in two ways. A fish with a ClipPlayer or StateAnimator lets the engine play
 * its clips and has a QARV_FishAnimation record; any other fish has a QARV_FishAnimInfo record,
 * and its vertex frames are written to its mesh here. Register chooses the kind of record, Play
 * starts an animation, Update paces Step, which advances the vertex fish, and Clear or Forget
 * returns the record to an idle list. A vertex fish must be registered before Play has any effect
 * on it.
 */
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"

#include <algorithm>

#include "Game_Logic/Utils/IdleRecords.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/Util/QARV_AnimatorUtil.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/VertexFrameCache.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// A record belongs to the fish with the same main and sub id, not the same address. The first
// match in the list wins.
template <class R>
R* findRecord(const std::vector<std::unique_ptr<R>>& list, const QARV_FishBase* fish) {
    if (!fish) return nullptr;
    for (const auto& r : list)
        if (r->m_fishBase && r->m_fishBase->m_iMainID == fish->m_iMainID && r->m_fishBase->m_iSubID == fish->m_iSubID)
            return r.get();
    return nullptr;
}

using idle_records::moveToIdle;
using idle_records::takeIdle;

bool hasClip(engine::ClipPlayer* a, const std::string& name) { return a && a->state(name); }

}  // namespace

// Ten thousand ticks make a millisecond.
int64_t QARV_FishAnimManage::NowMs() { return engine::WallClock::utcTicks() / 10000; }

engine::Task QARV_FishAnimManage::StartInit() { co_await engine::nextFrame(); }

const QARV_FishAnimData* QARV_FishAnimManage::DataOf(const QARV_FishBase* fish) {
    auto it = m_dicFishAnimData.find(fish->m_iFishType);
    return it == m_dicFishAnimData.end() ? nullptr : it->second.get();
}

QARV_FishAnimation* QARV_FishAnimManage::FindAnimation(const QARV_FishBase* fish) const {
    return findRecord(m_lisFishAnimation, fish);
}

QARV_FishAnimInfo* QARV_FishAnimManage::FindAnimInfo(const QARV_FishBase* fish) const {
    return findRecord(m_lisFishAnimInfo, fish);
}

void QARV_FishAnimManage::Register(QARV_FishBase* fish) {
    if (!fish) return;
    if (!fish->m_pAnimation && !fish->m_pAnimator) {
        std::unique_ptr<QARV_FishAnimInfo> r = takeIdle(m_lisIdleFishAnimInfo);
        // A record from the idle list may hold the values of its last fish, so they are reset
        // here. It starts stopped and waits for Play.
        r->m_fishBase = fish;
        r->m_curAnimIndex = 0;
        r->m_curAnimInteral = 1;
        r->m_iUpdateCount = 0;
        r->m_curAnimName.clear();
        r->m_nextAnimName.clear();
        r->m_bStop = true;
        engine::SceneObject* body = fish->m_pFishBodyInfo.get();
        r->m_mesh = body ? body->getInChildren<engine::MeshFilter>(true) : nullptr;
        r->m_lisAnimInteral.clear();
        // One interval per animation, in the order of animNames. An interval of 1 shows a new
        // frame on every step.
        if (const QARV_FishAnimData* d = DataOf(fish)) r->m_lisAnimInteral.assign(d->animNames.size(), 1);
        fish->m_pAnimationInfo = r.get();
        m_lisFishAnimInfo.push_back(std::move(r));
        return;
    }
    std::unique_ptr<QARV_FishAnimation> r = takeIdle(m_lisIdleFishAnimation);
    r->m_bStop = false;
    r->m_fishBase = fish;
    r->m_curAnimName.clear();
    m_lisFishAnimation.push_back(std::move(r));
}

void QARV_FishAnimManage::Clear(QARV_FishBase* fish) {
    if (!fish) return;
    if (QARV_FishAnimInfo* v = FindAnimInfo(fish)) {
        // The fish's pointer is cleared only if it still leads to this record.
        if (fish->m_pAnimationInfo == v) fish->m_pAnimationInfo = nullptr;
        v->m_fishBase = nullptr;
        moveToIdle(m_lisFishAnimInfo, m_lisIdleFishAnimInfo, v);
        return;
    }
    if (QARV_FishAnimation* a = FindAnimation(fish)) {
        fish->m_pAnimation = nullptr;
        a->m_fishBase = nullptr;
        moveToIdle(m_lisFishAnimation, m_lisIdleFishAnimation, a);
    }
}

// Compares addresses and reads nothing from the fish, unlike Clear, which needs its ids. It
// searches both lists and frees every record that points to it.
void QARV_FishAnimManage::Forget(const QARV_FishBase* fish) {
    auto drop = [fish](auto& used, auto& idle) {
        // Going backwards keeps the indices still to be visited valid after an erase.
        for (size_t i = used.size(); i-- > 0;)
            if (used[i]->m_fishBase == fish) {
                used[i]->m_fishBase = nullptr;
                idle.push_back(std::move(used[i]));
                used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
            }
    };
    drop(m_lisFishAnimInfo, m_lisIdleFishAnimInfo);
    drop(m_lisFishAnimation, m_lisIdleFishAnimation);
}

void QARV_FishAnimManage::Play(QARV_FishBase* fish, const std::string& animName, const std::string& nextAnimName) {
    if (FishGameStop() || !fish) return;
    if (animName.empty()) {
        logs().LogWarning("animName is not null");
        return;
    }
    engine::ClipPlayer* legacy = fish->m_pAnimation.get();
    engine::StateAnimator* animator = fish->m_pAnimator.get();
    if (legacy || animator) {
        QARV_FishAnimation* rec = FindAnimation(fish);
        const float speed = rec ? rec->m_fSpeed : 1.0f;
        // An unknown clip changes nothing: the current animation goes on and the record keeps its
        // name.
        if (legacy ? !hasClip(legacy, animName) : !QARV_AnimatorUtil::IsContainClip(animator, animName)) return;
        if (rec) {
            rec->m_curAnimName = animName;
            rec->m_bStop = false;
        }
        if (legacy) {
            // A ClipPlayer keeps its speed per clip, so the fish's speed has to be set again on
            // each clip that starts.
            legacy->state(animName)->speed = speed;
            legacy->play(animName);
            if (!nextAnimName.empty()) legacy->playQueued(nextAnimName);
        } else {
            animator->setEnabled(true);
            animator->speed = speed;
            animator->play(animName, 0, 0.0f);
            if (!nextAnimName.empty()) animator->crossFade(nextAnimName, 0.1f, 0, 0.0f);
        }
        engine::ClipPlayer* eff = fish->m_pAnimationeff.get();
        // The second player follows only if it has a clip of that name.
        if (hasClip(eff, animName)) {
            eff->state(animName)->speed = speed;
            eff->play(animName);
            if (!nextAnimName.empty()) eff->playQueued(nextAnimName);
        }
        return;
    }
    const QARV_FishAnimData* d = DataOf(fish);
    QARV_FishAnimInfo* v = FindAnimInfo(fish);
    if (!d || !v) return;
    const int32_t index = d->IndexOf(animName);
    if (index < 0) {
        logs().LogWarning("fishType:" + std::to_string(fish->m_iFishType) + " " + animName + " is not exists");
        return;
    }
    v->m_curAnimName = animName;
    v->m_nextAnimName = nextAnimName;
    // Nothing is drawn here. Step counts up before it writes, so the first frame it writes is
    // number 1, and frame 0 comes when a loop starts over.
    v->m_curAnimIndex = 0;
    v->m_iUpdateCount = 0;
    v->m_bStop = false;
    // The index counts in animNames and is used for verties, wrapModes, time and the intervals
    // too, so these lists must keep the same order.
    v->m_curAnimNameIndex = index;
    v->m_curAnimInteral = static_cast<size_t>(index) < v->m_lisAnimInteral.size() ? v->m_lisAnimInteral[static_cast<size_t>(index)] : 1;
}

void QARV_FishAnimManage::Stop(QARV_FishBase* fish, bool bInit) {
    if (!fish) return;
    if (fish->m_pAnimation || fish->m_pAnimator) {
        if (engine::ClipPlayer* a = fish->m_pAnimation.get())
            a->stop();
        else if (engine::StateAnimator* an = fish->m_pAnimator.get())
            an->setEnabled(false);
        if (engine::ClipPlayer* eff = fish->m_pAnimationeff.get()) eff->stop();
        if (QARV_FishAnimation* rec = FindAnimation(fish)) rec->m_bStop = true;
        return;
    }
    if (QARV_FishAnimInfo* v = FindAnimInfo(fish)) {
        v->m_bStop = true;
        // With bInit the name is cleared as well, and Step passes over a record without a name.
        // Otherwise the name and frame stay readable.
        if (bInit) {
            v->m_curAnimIndex = 0;
            v->m_curAnimInteral = 1;
            v->m_iUpdateCount = 0;
            v->m_curAnimName.clear();
        }
    }
}

bool QARV_FishAnimManage::isPlay(QARV_FishBase* fish, const std::string& clipName) {
    if (!fish) return false;
    // A ClipPlayer answers for whatever clip it plays; clipName counts only for a StateAnimator.
    // Vertex fish get false here, and GetBStop is the call that knows their state.
    if (engine::ClipPlayer* a = fish->m_pAnimation.get()) return a->isPlaying();
    if (engine::StateAnimator* an = fish->m_pAnimator.get()) return QARV_AnimatorUtil::ClipIsPlaying(an, clipName);
    return false;
}

float QARV_FishAnimManage::GetSpeed(QARV_FishBase* fish) {
    if (fish && fish->m_pAnimation)
        if (QARV_FishAnimation* rec = FindAnimation(fish)) return rec->m_fSpeed;
    return 1.0f;
}

void QARV_FishAnimManage::ChangeSpeed(QARV_FishBase* fish, float speed) {
    if (FishGameStop() || !fish) return;
    engine::ClipPlayer* legacy = fish->m_pAnimation.get();
    engine::StateAnimator* animator = fish->m_pAnimator.get();
    engine::ClipPlayer* eff = fish->m_pAnimationeff.get();
    if (legacy) {
        QARV_FishAnimation* rec = FindAnimation(fish);
        if (!rec) return;
        // The speed is stored even when no clip has been played yet, and the next Play applies it.
        rec->m_fSpeed = speed;
        if (rec->m_curAnimName.empty()) return;
        if (engine::ClipState* st = legacy->state(rec->m_curAnimName))
            st->speed = speed;
        else
            logs().LogWarning("fishBase.m_pAnimation[animation.m_curAnimName]=null:" + std::to_string(fish->m_iFishType) +
                              "," + rec->m_curAnimName);
        if (hasClip(eff, rec->m_curAnimName)) eff->state(rec->m_curAnimName)->speed = speed;
        return;
    }
    if (animator) {
        QARV_FishAnimation* rec = FindAnimation(fish);
        if (!rec) return;
        rec->m_fSpeed = speed;
        if (rec->m_curAnimName.empty()) return;
        animator->speed = speed;
        if (hasClip(eff, rec->m_curAnimName)) eff->state(rec->m_curAnimName)->speed = speed;
        return;
    }
    // A vertex fish has no single speed, so each of its animations gets a new interval.
    if (const QARV_FishAnimData* d = DataOf(fish))
        for (const std::string& name : d->animNames) ChangeSpeed(fish, name, speed);
}

void QARV_FishAnimManage::ChangeSpeed(QARV_FishBase* fish, const std::string& animName, float speed) {
    // Zero has no interval, as it would divide by zero below, so a vertex fish keeps its old pace.
    if (speed == 0 || FishGameStop() || !fish) return;
    if (engine::ClipPlayer* legacy = fish->m_pAnimation.get()) {
        if (QARV_FishAnimation* rec = FindAnimation(fish)) rec->m_fSpeed = speed;
        if (engine::ClipState* st = legacy->state(animName)) st->speed = speed;
        if (engine::ClipPlayer* eff = fish->m_pAnimationeff.get(); hasClip(eff, animName)) eff->state(animName)->speed = speed;
        return;
    }
    if (fish->m_pAnimator) return;
    const QARV_FishAnimData* d = DataOf(fish);
    QARV_FishAnimInfo* v = FindAnimInfo(fish);
    if (!d || !v) return;
    const int32_t index = d->IndexOf(animName);
    if (index < 0 || static_cast<size_t>(index) >= v->m_lisAnimInteral.size()) return;
    // Speed becomes a number of steps per frame: 0.5 gives 2, 0.25 gives 4, and 0.3 gives 3.33,
    // cut to 3. A speed above 1 still gives 1, so a vertex fish never runs faster than one frame
    // per step. The running animation keeps its interval, because m_curAnimInteral is copied when
    // an animation starts.
    const float ticks = std::max(1.0f / speed, 1.0f);
    // A tiny speed gives a value beyond int32_t, and casting that would be undefined, so it is
    // capped.
    v->m_lisAnimInteral[static_cast<size_t>(index)] = ticks < 2147483647.0f ? static_cast<int32_t>(ticks) : 2147483647;
}

float QARV_FishAnimManage::GetAnimTime(QARV_FishBase* fish, const std::string& animName) {
    if (!fish) return 0;
    if (engine::ClipPlayer* legacy = fish->m_pAnimation.get()) {
        if (engine::ClipState* st = legacy->state(animName)) return st->length();
        logs().LogWarning("fishType:" + std::to_string(fish->m_iFishType) + animName);
    } else if (engine::StateAnimator* an = fish->m_pAnimator.get()) {
        if (QARV_AnimatorUtil::IsContainClip(an, animName)) return QARV_AnimatorUtil::GetClipLength(an, animName);
    }
    // Reached also when the player or animator lacks the clip, so the vertex data is the second
    // source. The result is 0 when neither knows the name.
    if (const QARV_FishAnimData* d = DataOf(fish)) {
        const int32_t index = d->IndexOf(animName);
        if (index >= 0 && static_cast<size_t>(index) < d->time.size()) return d->time[static_cast<size_t>(index)];
    }
    return 0;
}

std::string QARV_FishAnimManage::GetCurAnimName(QARV_FishBase* fish) {
    // Both kinds of record are searched, and a fish that has none gives an empty name.
    if (QARV_FishAnimation* a = FindAnimation(fish)) return a->m_curAnimName;
    if (QARV_FishAnimInfo* v = FindAnimInfo(fish)) return v->m_curAnimName;
    return {};
}

bool QARV_FishAnimManage::GetBStop(QARV_FishBase* fish) {
    if (QARV_FishAnimation* a = FindAnimation(fish)) return a->m_bStop;
    if (QARV_FishAnimInfo* v = FindAnimInfo(fish)) return v->m_bStop;
    return false;
}

void QARV_FishAnimManage::Update() {
    if (FishGameStop()) return;
    const int64_t now = NowMs();
    // The first call only sets the starting time. This is wall-clock time, so it can also jump
    // back, and then the count starts again from the new time.
    if (m_iLastTime == 0 || now < m_iLastTime) {
        m_iLastTime = now;
        return;
    }
    if (now - m_iLastTime >= m_frameTime) {
        // Time moves on by one tick and not to now, so the rest is carried over. If a tick were 40
        // ms and 100 ms had passed, one step runs and 60 ms remain for the next Update.
        m_iLastTime += m_frameTime;
        Step();
    }
}

void QARV_FishAnimManage::Step() {
    for (const auto& rp : m_lisFishAnimInfo) {
        QARV_FishAnimInfo* v = rp.get();
        if (v->m_curAnimName.empty() || v->m_bStop || !v->m_fishBase) continue;
        ++v->m_iUpdateCount;
        // With an interval of 3 the frame changes on updates 3, 6 and 9. The test for above 0
        // keeps the remainder from dividing by zero.
        if (v->m_curAnimInteral > 0 && v->m_iUpdateCount % v->m_curAnimInteral != 0) continue;
        const QARV_FishAnimData* d = DataOf(v->m_fishBase);
        if (!d || v->m_curAnimNameIndex < 0 || static_cast<size_t>(v->m_curAnimNameIndex) >= d->verties.size()) continue;
        ++v->m_curAnimIndex;
        const auto* frames = &d->verties[static_cast<size_t>(v->m_curAnimNameIndex)];
        if (v->m_curAnimIndex >= static_cast<int32_t>(frames->size())) {
            const size_t a = static_cast<size_t>(v->m_curAnimNameIndex);
            const bool loop = a < d->wrapModes.size() && d->wrapModes[a] == engine::WrapMode::Loop;
            // A looping animation never goes on to the next name; it repeats until Play or Stop.
            const int32_t next = loop ? -1 : d->IndexOf(v->m_nextAnimName);
            if (loop) {
                v->m_curAnimIndex = 0;
            } else if (!v->m_nextAnimName.empty() && next >= 0) {
                v->m_curAnimName = v->m_nextAnimName;
                // The follower is used once. When it ends in turn, it loops or stops.
                v->m_nextAnimName.clear();
                v->m_curAnimIndex = 0;
                v->m_curAnimNameIndex = next;
                v->m_curAnimInteral = static_cast<size_t>(next) < v->m_lisAnimInteral.size() ? v->m_lisAnimInteral[static_cast<size_t>(next)] : 1;
                // The frame list must change along with the index, or the write below would take a
                // frame from the old animation.
                frames = &d->verties[static_cast<size_t>(next)];
            } else {
                // At the end the index rests on the last frame and the mesh is left as it is. The
                // stop flag keeps later steps away until the next Play.
                v->m_curAnimIndex = static_cast<int32_t>(frames->size()) - 1;
                v->m_bStop = true;
                continue;
            }
        }
        // The index has already moved on, so an animation without a mesh still reaches its end and
        // its follower.
        if (frames->empty() || !v->m_mesh) continue;
        engine::writeVertexFrame(*v->m_mesh, (*frames)[static_cast<size_t>(v->m_curAnimIndex)]);
    }
}
