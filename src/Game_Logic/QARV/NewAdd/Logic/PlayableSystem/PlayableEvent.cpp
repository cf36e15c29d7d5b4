/*
 * Runs a performance event from trigger to finish, and gives event kinds shared helpers for
 * placing and moving panels. OnEnableFunc picks the clip under the timeline's current time and
 * calls Trigger, which resets the playing time, registers the event with the instance unless it is
 * a segment, and starts it. UpdateEvent then adds time until OnFinish ends the run. The placement
 * helpers go through screen space: one camera projects a point to the screen, and another turns it
 * back into a position for the panel or slot.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayablePanel.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/anim/Curve.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"

PlayableInstance* PlayableBase::playableInstance() {
    // Looked up on first use and then kept; while nothing is found, each call searches again.
    if (!mPlayableInstance) mPlayableInstance = engine::Ref<PlayableInstance>(sceneObject()->getInParent<PlayableInstance>(true));
    return mPlayableInstance.get();
}

void PlayableEvent::OnTriggerBegin() {
    // OnPlayableInstanceInit makes the same check, so whichever runs first creates the table and
    // the other leaves it alone.
    if (luaTable.isNil()) InitLua();
}

void PlayableEvent::Trigger() {
    // A trigger during a run does not restart it. It is logged and added to mLeftTriggerCount,
    // while the playing time and mHaveTriggeredCount stay as they are.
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
    // With a disabled clip the event still counts as triggered and still gets registered; only the
    // begin hook is skipped. OnFinish does not look at isEnabled, so an OnTriggerEnd override has
    // to cope with a run whose OnTriggerBegin never ran.
    if (!currentClip || currentClip->isEnabled) OnTriggerBegin();
}

void PlayableEvent::OnEnableFunc() {
    // A chained event waits for its parent's TriggerNextEventList, so enabling its object must not
    // start it.
    if (mParentEvent) return;
    // With triggerCount 2, the third enabling stops here. Trigger does not check the limit itself,
    // so chained events and direct calls are not held by it.
    if (triggerCount >= 1 && triggerCount == mHaveTriggeredCount) return;
    PlayableInstance* inst = playableInstance();
    if (!inst || !inst->HasPlayed()) return;
    SetCurrentClip();
    Trigger();
}

void PlayableEvent::SetCurrentClip() {
    // A single clip is taken whatever the timeline's time is.
    if (mClipList.size() == 1) {
        currentClip = mClipList.front();
        return;
    }
    PlayableInstance* inst = playableInstance();
    engine::TimelinePlayer* director = inst ? inst->director() : nullptr;
    if (director) {
        const double t = director->time();
        for (const auto& c : mClipList) {
            // Both ends are inclusive, so on a shared border the earlier list entry wins: with
            // clips at 0 to 2 and 2 to 4, time 2 selects the first.
            if (c->beginTime <= t && t <= c->beginTime + c->duration) {
                currentClip = c;
                return;
            }
        }
    }
    // When no clip covers the time, the previous clip stays current. The error is logged only if
    // there has been none at all.
    if (!currentClip) LogManager::getInst()->LogError("事件的当前clip没有找到", __FILE__, __LINE__);
}

void PlayableEvent::UpdateEvent() {
    if (!pause()) mPlayingTime += engine::Time::deltaTime();
}

void PlayableEvent::MoveClipToTime(double curTime) {
    // localBeginTime is an offset from curTime: an offset of 0.5 with curTime 10 puts the clip at
    // 10.5.
    if (currentClip) setBeginTime(currentClip->localBeginTime + curTime);
}

void PlayableEvent::OnFinish() {
    if (!mIsTriggered) return;
    // Cleared before the hook, so an OnTriggerEnd override can trigger the event again as a new
    // run, and a second OnFinish without a new trigger does nothing.
    mIsTriggered = false;
    OnTriggerEnd();
}

void PlayableEvent::InitCurrentClip() {
    if (!currentClip && !mClipList.empty()) currentClip = mClipList.front();
}

void PlayableEvent::AddClip(std::shared_ptr<PlayableClip> clip) {
    if (!clip) return;
    // Must come before the push, because the move leaves clip empty.
    if (!currentClip) currentClip = clip;
    mClipList.push_back(std::move(clip));
}

double PlayableEvent::beginTime() const { return currentClip ? currentClip->beginTime : 0; }

void PlayableEvent::setBeginTime(double t) {
    if (!currentClip) return;
    currentClip->beginTime = t;
    // The timeline's own clip is moved along with the event's copy of the time, so that the two
    // agree.
    if (currentClip->clip) currentClip->clip->start = t;
}

double PlayableEvent::duration() const { return currentClip ? currentClip->duration : 1.0; }

void PlayableEvent::setDuration(double d) {
    if (!currentClip) return;
    currentClip->duration = d;
    if (currentClip->clip) currentClip->clip->duration = d;
}

float PlayableEvent::GetTimeWeight() const {
    // Without a current clip the duration is 1, so the weight is then simply the seconds played,
    // up to 1.
    return std::clamp(static_cast<float>(mPlayingTime) / static_cast<float>(duration()), 0.0f, 1.0f);
}

double PlayableEvent::GetTimeWeightDouble() const { return std::clamp(mPlayingTime / duration(), 0.0, 1.0); }

int32_t PlayableEvent::GetParentSegmentLoopCount() const {
    if (!currentClip || !currentClip->parentSegment) return 0;
    return currentClip->parentSegment->loopCount();
}

void PlayableEvent::AddNextEvent(PlayableEvent* next) {
    if (!next) return;
    // The parent is set before the object is activated. If activation leads to OnEnableFunc, it
    // finds the parent and returns; in the other order the event could start at once instead of
    // waiting its turn.
    next->mParentEvent = engine::Ref<PlayableEvent>(this);
    mNextEventList.emplace_back(next);
    if (!next->sceneObject()->activeSelf()) next->sceneObject()->setActive(true);
}

void PlayableEvent::TriggerNextEventList() {
    for (auto& ref : mNextEventList) {
        PlayableEvent* next = ref.get();
        // An event that is still running is passed over, so it does not collect a left-over
        // trigger, and an event chained to itself does not start itself.
        if (next && next != this && !next->isTriggered()) next->Trigger();
    }
}

void PlayableEvent::OnPlayableInstanceInit() {
    if (luaTable.isNil()) InitLua();
}

engine::Camera* PlayableEvent::uiManagerCamera() {
    if (UIManagerStub* ui = UIManager::Get(); ui && ui->UI_CAMERA) return ui->UI_CAMERA.get();
    PlayableInstance* inst = playableInstance();
    return inst ? inst->uiCamera.get() : nullptr;
}

// Gives the space in which a panel's local position is measured, hence the parent and not the
// panel itself. The panel's own parent comes first, then that of the current score board, then the
// instance's root slot.
engine::Transform* PlayableEvent::targetParent(PlayablePanel* panel) {
    if (panel && panel->transform()->parent()) return panel->transform()->parent();
    PlayableInstance* inst = playableInstance();
    if (!inst) return nullptr;
    if (PlayablePanelScoreBoard* board = inst->curScoreBoard(); board && board->transform()->parent())
        return board->transform()->parent();
    return inst->uiRootSlot.get();
}

engine::Vector3 PlayableEvent::screenToPanelLocal(engine::Vector3 screen, PlayablePanel* panel) {
    PlayableInstance* inst = playableInstance();
    if (!inst || !inst->uiCamera) return {};
    const engine::Vector3 world = inst->uiCamera->screenToWorldPoint(screen);
    engine::Transform* parent = targetParent(panel);
    // With no parent to convert into, the world position is returned unchanged.
    return parent ? parent->inverseTransformPoint(world) : world;
}

// Writes screen only when it returns true. The low and high slots count only as a pair; if either
// is missing, the player slot is used and weight has no effect.
bool PlayableEvent::blendedScreenPoint(engine::Transform* uiPlayerSlot, engine::Transform* uiSlotLow,
                                       engine::Transform* uiSlotHigh, float weight, engine::Vector3& screen) {
    engine::Camera* cam = uiManagerCamera();
    if (!cam) return false;
    if (uiSlotLow && uiSlotHigh) {
        const engine::Vector3 low = cam->worldToScreenPoint(uiSlotLow->position());
        const engine::Vector3 high = cam->worldToScreenPoint(uiSlotHigh->position());
        // The blend is done on screen positions, not world ones: x 100 and x 300 at weight 0.25
        // give x 150.
        screen = engine::Vector3::lerp(low, high, std::clamp(weight, 0.0f, 1.0f));
        return true;
    }
    if (!uiPlayerSlot) return false;
    screen = cam->worldToScreenPoint(uiPlayerSlot->position());
    return true;
}

engine::Vector3 PlayableEvent::ConvertTargetToPanelLocal(engine::Transform* targetSlot) {
    engine::Camera* cam = uiManagerCamera();
    if (!cam || !targetSlot) return {};
    // Passing no panel makes the result local to the score board's parent, or to the root slot if
    // there is no such parent.
    return screenToPanelLocal(cam->worldToScreenPoint(targetSlot->position()), nullptr);
}

engine::Vector3 PlayableEvent::ConvertTargetToPanelLocal(engine::Transform* uiPlayerSlot, engine::Transform* uiSlotLow,
                                                         engine::Transform* uiSlotHigh, float weight,
                                                         PlayablePanel* panel) {
    engine::Vector3 screen;
    if (!blendedScreenPoint(uiPlayerSlot, uiSlotLow, uiSlotHigh, weight, screen)) return {};
    return screenToPanelLocal(screen, panel);
}

// The position is projected by the main camera, not the UI one, so it has to be a point in the
// main camera's scene. The second parameter is ignored.
engine::Vector3 PlayableEvent::ConvertMainCameraWorldPosToPanelLocal(engine::Vector3 worldPos, engine::Transform*) {
    engine::Camera* main = engine::Camera::main();
    if (!main) return {};
    return screenToPanelLocal(main->worldToScreenPoint(worldPos), nullptr);
}

// Casts a ray through the screen point onto the plane that passes through planePoint and faces
// along the camera's view, so the result lies at the same depth as planePoint. If that point is 10
// ahead and the ray's direction has 0.8 along the view, t is 10 / 0.8 = 12.5.
engine::Vector3 PlayableEvent::planeHit(engine::Camera* camera, engine::Vector3 screen, engine::Vector3 planePoint) {
    const engine::Ray ray = camera->screenPointToRay(screen);
    const engine::Vector3 normal = camera->transform()->forward();
    const float denom = engine::Vector3::dot(normal, ray.direction);
    // A ray parallel to the plane would divide by zero, and a negative t means that the plane lies
    // behind the ray's origin. Both cases fall back to the camera's plain screen-to-world
    // conversion.
    if (!engine::math::approximately(denom, 0)) {
        const float t = engine::Vector3::dot(planePoint - ray.origin, normal) / denom;
        if (t >= 0) return ray.origin + ray.direction * t;
    }
    return camera->screenToWorldPoint(screen);
}

// The UI slots are projected to the screen by the UI camera, and the world camera then casts that
// point to the depth of srcSlot. The result suits srcSlot's localPosition unless useWorldSpace is
// set or srcSlot has no parent, when it is a world position. A zero vector can also mean that a
// camera or slot was missing.
engine::Vector3 PlayableEvent::ConvertUISlotToPlayableWorldPosUseCameraPlane(engine::Transform* uiPlayerSlot,
                                                                             engine::Transform* uiSlotLow,
                                                                             engine::Transform* uiSlotHigh,
                                                                             float weight, engine::Transform* srcSlot,
                                                                             bool useWorldSpace) {
    PlayableInstance* inst = playableInstance();
    engine::Vector3 screen;
    if (!inst || !inst->worldCamera || !srcSlot ||
        !blendedScreenPoint(uiPlayerSlot, uiSlotLow, uiSlotHigh, weight, screen))
        return {};
    const engine::Vector3 world = planeHit(inst->worldCamera.get(), screen, srcSlot->position());
    if (useWorldSpace || !srcSlot->parent()) return world;
    return srcSlot->parent()->inverseTransformPoint(world);
}

engine::Vector3 PlayableEvent::ConvertUISlotToPlayableWorldPosUseCameraPlaneWorld(engine::Transform* uiPlayerSlot,
                                                                                  engine::Transform* uiSlotLow,
                                                                                  engine::Transform* uiSlotHigh,
                                                                                  float weight,
                                                                                  engine::Transform* srcSlot) {
    return ConvertUISlotToPlayableWorldPosUseCameraPlane(uiPlayerSlot, uiSlotLow, uiSlotHigh, weight, srcSlot, true);
}

// diePos goes straight into the ray cast without being projected, so it must already be a screen
// position.
engine::Vector3 PlayableEvent::ConvertFishDiePosToPlayableWorldPosUsePlane(engine::Vector3 diePos,
                                                                           engine::Transform* srcSlot,
                                                                           engine::Camera* localCamera) {
    if (!localCamera || !srcSlot) return {};
    const engine::Vector3 world = planeHit(localCamera, diePos, srcSlot->position());
    return srcSlot->parent() ? srcSlot->parent()->inverseTransformPoint(world) : world;
}

engine::Vector3 PlayableEvent::ConvertFishDiePosToPlayableWorldPosUsePlane(engine::Vector3 diePos,
                                                                           engine::Transform* srcSlot,
                                                                           bool useUICamera) {
    PlayableInstance* inst = playableInstance();
    if (!inst) return {};
    // The chosen camera may be null; the overload called here then returns zero.
    return ConvertFishDiePosToPlayableWorldPosUsePlane(
        diePos, srcSlot, useUICamera ? inst->uiCamera.get() : inst->worldCamera.get());
}

engine::Vector3 PlayableEvent::ConvertFishDiePosToPlayableWorldPosUsePlane(engine::Vector3 diePos,
                                                                           engine::Transform* srcSlot) {
    return ConvertFishDiePosToPlayableWorldPosUsePlane(diePos, srcSlot, true);
}

void PlayableEvent::MoveToCenter(engine::Transform* root, engine::Vector3 targetPos,
                                 std::shared_ptr<const engine::Curve> popUpAnimationCurve) {
    if (!root) return;
    auto seq = engine::Tweens::sequence();
    auto move = engine::tween::localMove(root, targetPos, 0.6f);
    move->setEase(engine::Ease::InOutSine);
    auto grow = engine::tween::scale(root, 2.0f, 0.6f);
    // The ease function holds its own shared pointer to the curve, because the tween goes on
    // running after this call returns.
    if (popUpAnimationCurve)
        grow->setEase(engine::EaseFunction([popUpAnimationCurve](float t) { return popUpAnimationCurve->evaluate(t); }));
    // join runs the growth alongside the move, so both take the same 0.6 s.
    seq->append(move).join(grow);
}

void PlayableEvent::MoveToBottom(engine::Transform* root) {
    if (!root) return;
    // The scale jumps back to 1 at once, while the move waits for the 2 s interval and ends at 2.6
    // s.
    root->setLocalScale({1, 1, 1});
    auto seq = engine::Tweens::sequence();
    auto move = engine::tween::localMove(root, {0, -150, 0}, 0.6f);
    move->setEase(engine::Ease::InOutSine);
    seq->appendInterval(2).append(move);
}

// Finds the seat's world position, projects it with the effect camera, and turns it back with the
// UI camera into the space of the score board's parent or the root slot. If the seat, the effect
// manager or one of the cameras is not available, the panel shrinks to nothing where it stands.
// onMoveEnd is called after either tween, but not when root is null.
void PlayableEvent::MoveToPlayer(engine::Transform* root, int32_t cPos, MoveEnd onMoveEnd) {
    if (!root) return;
    QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
    // A missing main logic gives -1, which leads to the same shrinking as a seat without a place.
    const int32_t clientPos = logic ? logic->GetClientPos(cPos) : -1;
    PlayableInstance* inst = playableInstance();
    if (clientPos >= 0 && QARV_EffectManager::HasInstance()) {
        QARV_EffectManager* effects = QARV_EffectManager::Instance();
        const engine::Vector3 seatWorld = effects->GetWorldPosition(clientPos);
        if (effects->effectCamera && inst && inst->uiCamera) {
            const engine::Vector3 screen = effects->effectCamera->worldToScreenPoint(seatWorld);
            const engine::Vector3 world = inst->uiCamera->screenToWorldPoint(screen);
            engine::Vector3 local = world;
            PlayablePanelScoreBoard* board = inst->curScoreBoard();
            if (board && board->transform()->parent()) {
                local = board->transform()->parent()->inverseTransformPoint(world);
                LogManager::getInst()->Log(fmt::format("MoveToPlayer localPos000: ({:.2f}, {:.2f}, {:.2f})", local.x,
                                                       local.y, local.z),
                                           __FILE__, __LINE__);
            } else {
                // Without a root slot the world position is used as the local one.
                if (inst->uiRootSlot) local = inst->uiRootSlot->inverseTransformPoint(world);
                LogManager::getInst()->Log(fmt::format("MoveToPlayer localPos111: ({:.2f}, {:.2f}, {:.2f})", local.x,
                                                       local.y, local.z),
                                           __FILE__, __LINE__);
            }
            auto seq = engine::Tweens::sequence();
            auto move = engine::tween::localMove(root, local, 0.6f);
            move->setEase(engine::Ease::Linear);
            // The callback and position are captured by value, since the sequence finishes long
            // after this function has returned.
            seq->append(move).appendCallback([onMoveEnd, local] {
                if (onMoveEnd) onMoveEnd(local);
            });
            return;
        }
    }
    // The Ref is tested again when the tween ends, because the panel may be gone by then;
    // onMoveEnd then gets a zero vector. Otherwise it gets the panel's local position at that
    // moment.
    engine::Ref<engine::Transform> target(root);
    auto seq = engine::Tweens::sequence();
    seq->append(engine::tween::scale(root, 0.0f, 0.4f)).appendCallback([onMoveEnd, target] {
        if (onMoveEnd) onMoveEnd(target ? target->localPosition() : engine::Vector3{});
    });
}
