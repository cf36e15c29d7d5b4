/*
 * Carries a performance from set-up to its last segment. Init turns the timeline's control clips
 * into segment and event lists; Play then loads the result numbers, lets a generator choose the
 * segments, adds the start and end ones and begins playback. From there each late update advances
 * the current segment, ticks the triggered events and applies the data modifiers, while
 * OnSegmentPlayFinished moves the index on or releases the show. The other methods edit the
 * playing list, turn the kill records into money values and keep one current panel per type.
 */
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"

#include <algorithm>
#include <set>

#include "Game_Logic/QARV/Global/Util/Facades.h"
#include "Game_Logic/QARV/Global/Util/FishTextAnimation.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishEntity.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableDataAnimationModifier.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableEventKinds.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableSegment.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/SegmentListGenerator/SegmentListGenerator.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenScaler.h"

namespace {

using Type = PlayableSegment::EType;

// A null segment counts as no match, so the searches below can pass list entries unchecked and
// dereference them after a match.
bool isType(const PlayableSegment* s, int32_t type) { return s && static_cast<int32_t>(s->segmentType) == type; }

// Gives the fish type's text for the log line in fillFromResult. There is no default case, so a
// compiler can warn about a new enumerator; a value outside the enum falls through to the empty
// text.
const char* fishTypeName(PlayableInstance::EFishType t) {
    switch (t) {
    case PlayableInstance::EFishType::Perform: return "Perform";
    case PlayableInstance::EFishType::UIFish: return "UIFish";
    case PlayableInstance::EFishType::RisingFish: return "RisingFish";
    case PlayableInstance::EFishType::SeniorFish: return "SeniorFish";
    case PlayableInstance::EFishType::SpecialFish: return "SpecialFish";
    case PlayableInstance::EFishType::UniversalFish: return "UniversalFish";
    }
    return "";
}

template <class List>
size_t listSize(const List& list) {
    // The size is data and may exceed the storage, so it is capped before anything is indexed with
    // it: a size of 25 in a list with room for 20 counts as 20.
    return std::min(list.size(), List::capacity());
}

}  // namespace

// Searches the children on first use and answers from mPlayableDirector afterwards. While there is
// no player the search is repeated and the result is null, so callers check it. Switching
// playOnAwake off leaves the start to PlayCurrentSegment.
engine::TimelinePlayer* PlayableInstance::director() {
    if (!mPlayableDirector) {
        auto* d = sceneObject()->getInChildren<engine::TimelinePlayer>(true);
        if (d) d->playOnAwake = false;
        mPlayableDirector = engine::Ref<engine::TimelinePlayer>(d);
    }
    return mPlayableDirector.get();
}

void PlayableInstance::onCreate() {
    // Searches directly instead of through director(), which would clear playOnAwake without a
    // word and so keep the error below from being logged.
    auto* d = sceneObject()->getInChildren<engine::TimelinePlayer>(true);
    if (d && d->playOnAwake) {
        d->playOnAwake = false;
        LogManager::getInst()->LogError("PlayableDirector playOnAwake must be off: " + name(), __FILE__, __LINE__);
    }
    // Comes before the Init call below, so a camera that setUpCameras borrows there from the UI
    // manager is not moved by this line.
    if (uiCamera && changeUICameraPosOnAwake) uiCamera->transform()->setLocalPosition({0, 2000, 0});
    auto* td = sceneObject()->get<TimeDestroy>();
    if (!td) {
        td = sceneObject()->add<TimeDestroy>();
        // The life of 180 applies when the component is added here; one already on the object
        // keeps its own value.
        td->life = 180;
    }
    td->setEnabled(true);
    td->onDisableDelete = false;
    Init();
}

void PlayableInstance::onEnable() {
    if (UIManagerStub* ui = UIManager::Get()) ui->currentPlayableInstance = this;
    curBGMName.clear();
}

void PlayableInstance::onDisable() {
    // Another performance may have been enabled since and taken the place, so the entry is cleared
    // only while it still points here.
    if (UIManagerStub* ui = UIManager::Get(); ui && ui->currentPlayableInstance == this)
        ui->currentPlayableInstance = nullptr;
    mSoundList.clear();
}

void PlayableInstance::Init() {
    // Discovery appends to the lists, so a second run would enter the clips and segments twice.
    if (mInited) return;
    mInited = true;
    engine::TimelinePlayer* d = director();
    if (d && d->timeline())
        for (int i = 0; i < static_cast<int>(d->timeline()->tracks.size()); ++i) discoverTrack(i);
    // Waits until the whole track loop is done, because a clip's segment may sit on a later track.
    // The segments are not sorted yet at this point, so where two overlap the one discovered first
    // becomes the parent.
    for (const auto& clip : mClipList) {
        if (clip->isSegment) continue;
        clip->parentSegment = engine::Ref<PlayableSegment>(FindSegmentByTime(clip->beginTime));
        if (!clip->parentSegment)
            LogManager::getInst()->Log("找不到父段:" + clip->refGameObject->name(), __FILE__, __LINE__);
    }
    // Stable: segments that begin together keep their timeline order.
    std::stable_sort(mSegmentList.begin(), mSegmentList.end(), [](const auto& a, const auto& b) {
        return a->beginTime() < b->beginTime();
    });
    // Searches from the root rather than through mClipList, so events that no control clip refers
    // to are switched off as well.
    for (auto* e : sceneObject()->getAllInChildren<PlayableEvent>(true)) e->sceneObject()->setActive(false);
    setUpCameras();
    // One data modifier anywhere below the object is enough to leave the text animations as they
    // are. With none, those not marked isNotScores are disabled.
    if (sceneObject()->getAllInChildren<PlayableDataAnimationModifier>(true).empty())
        for (auto* t : sceneObject()->getAllInChildren<FishPresentation::TextAnimation>(true))
            if (!t->isNotScores) t->setEnabled(false);
}

void PlayableInstance::setUpCameras() {
    if (!worldCamera) worldCamera = engine::Ref<engine::Camera>(engine::Camera::main());
    // Sized before the fallback below, so the shared camera of the UI manager keeps its own size
    // when it is borrowed.
    if (fixUICameraSize && uiCamera) uiCamera->orthographicSize = 10;
    if (!uiCamera)
        if (UIManagerStub* ui = UIManager::Get()) uiCamera = ui->UI_CAMERA;
    // The engine's cameras have no physical lens mode to switch off.
}

void PlayableInstance::DisableCameraPostProcessing(engine::Camera* camera) {
    if (camera) camera->renderPostProcessing = false;
}

engine::Vector3 PlayableInstance::GetFishDiePos() {
    SpecialFishInfo* r = specialFishInfoRecord();
    return r && r->FishEntity ? r->FishEntity->GetDefaultAutoFirePosition() : engine::Vector3{};
}

// Records the usable clips of one control track. A clip counts when its source object exists and
// has at least one event at or below it; without an event, a PlayableSegment on that object is not
// registered either.
void PlayableInstance::discoverTrack(int track) {
    engine::TimelinePlayer* d = director();
    const auto& desc = d->timeline()->tracks[static_cast<size_t>(track)];
    if (desc.type != "Control") return;
    auto* clips = d->clips(track);
    for (size_t c = 0; c < clips->size(); ++c) {
        engine::SceneObject* obj = d->controlClipSource(track, static_cast<int>(c));
        if (!obj) continue;
        auto events = obj->getAllInChildren<PlayableEvent>(true);
        if (events.empty()) continue;
        auto clip = std::make_shared<PlayableClip>();
        // Points into the director's own clip vector, so the PlayableClip relies on that vector
        // not being resized or replaced while the performance uses it.
        clip->clip = &(*clips)[c];
        clip->refGameObject = engine::Ref<engine::SceneObject>(obj);
        for (auto* e : events) clip->eventList.emplace_back(e);
        clip->beginTime = clip->clip->start;
        clip->duration = clip->clip->duration;
        mClipList.push_back(clip);
        // The times and the event list are filled in before the events receive the clip.
        // parentSegment is still empty here; Init sets it once the tracks are read.
        for (auto* e : events) e->AddClip(clip);
        if (auto* seg = obj->get<PlayableSegment>()) {
            clip->isSegment = true;
            mSegmentList.emplace_back(seg);
        }
        if (auto* sound = obj->get<PlayableEventPlaySound>(); sound && !sound->isBgm) mSoundList.emplace_back(sound);
    }
}

void PlayableInstance::Play(bool clear, FishGameplayProcess* gameplayProcess) {
    LogManager::getInst()->Log("play timeline: " + name(), __FILE__, __LINE__);
    if (auto* fixed = sceneObject()->get<PlayableFixedPosition>()) {
        transform()->setPosition(fixed->fixedPosition);
    } else {
        // Spreads simultaneous performances along the depth axis so that they do not overlap. Slot
        // 0 gives a depth of 1000 and slot 4 gives 5000, after which the index wraps to 0 and the
        // sixth performance shares the depth of the first.
        transform()->setPosition({0, 0, kSlotDepth * static_cast<float>(s_Index) + kSlotDepth});
        s_Index = (s_Index + 1) % kSlots;
    }
    // A repeated call has been placed again by now but starts nothing more.
    if (mHasPlayed) return;
    if (auto* coming = Fish::GameSystem::FishComing::FishComingManager::Get()) coming->setIsBlocking(true);
    // Seeds from the frame number, so performances that start in the same frame draw from the same
    // random sequence.
    engine::Random::initState(engine::Time::frameCount());
    mHasPlayed = true;
    mSettledOnRelease = false;
    mGameplayProcess = engine::Ref<FishGameplayProcess>(gameplayProcess);
    // The score total is the bet multiple, not money; ScoreToUIGold brings in the shot bet.
    dataScore.setTotalValue(totalBet());
    sceneObject()->setActive(true);
    BeginSettlementAudioBlock();
    resetRunningValues();
    // With clear false the number list and the playing segments set up beforehand are kept, and
    // the steps after this block still add the end and start segments.
    if (clear) {
        dataScore.mDataNumList.clear();
        fillFromResult();
        ClearPlayingSegment();
        CalculatePerformIndex();
        // The result numbers and mPerformIndex are set before the generator gets the instance, so
        // it can base its choice of segments on them. The default generator is added when the
        // object has none.
        auto* generator = sceneObject()->get<SegmentListGenerator>();
        if (!generator) generator = sceneObject()->add<SegmentListGeneratorDefault>();
        generator->OnPrepareSegment(*this);
    }
    if (!doNotCheckEndSegment) appendEndSegment();
    dataScore.InitMaxValue();
    // Inserted after the generator and the end segment, so that it lands in front of whatever they
    // put in the list.
    InsertStartPlayingSegment();
    preparePanels();
    // An event can be listed by several clips, for instance when one clip's object lies below
    // another's. The set lets it through once, and an event that already has a Lua table is left
    // alone.
    std::set<PlayableEvent*> seen;
    for (const auto& clip : mClipList)
        for (auto& e : clip->eventList)
            if (e && seen.insert(e.get()).second && e->luaTable.isNil()) e->InitLua();
    // The first background sound found supplies the name; the search stops there and ignores
    // further ones.
    if (needAutoPlayBgm) {
        for (auto* s : sceneObject()->getAllInChildren<PlayableEventPlaySound>(true)) {
            if (!s->isBgm) continue;
            mContainsBgmPlayEvent = true;
            mCustomBgmName = s->clipName;
            break;
        }
    }
    beginPlayback();
}

// Keeps a value given beforehand if it is not free to change and lies in range. The multiplier's
// floor is 1 rather than 0: a fixed 3 stays 3, while a fixed 0 becomes 1. dataRandMulti is marked
// as free to change and its value is not reset here.
void PlayableInstance::resetRunningValues() {
    if (dataScore.mCurValueCanChangeFreely || dataScore.curValue() < 0) dataScore.mCurValue = 0;
    if (dataMulti.mCurValueCanChangeFreely || dataMulti.curValue() < 1) dataMulti.mCurValue = 1;
    if (dataCombo.mCurValueCanChangeFreely || dataCombo.curValue() < 0) dataCombo.mCurValue = 0;
    dataRandMulti.SetCurValueCanChangeFreely();
}

void PlayableInstance::fillFromResult() {
    PerformFishInfo* record = performFishInfoRecord();
    std::string line = std::string("Play->>>>") + fishTypeName(fishType);
    if (record) {
        const auto& n = record->notice;
        if (listSize(n.iFishValues1) > 0) line += " " + std::to_string(n.iFishValues1[0]);
        if (listSize(n.iFishValues2) > 0) line += " " + std::to_string(n.iFishValues2[0]);
        if (listSize(n.iFishValues3) > 2) line += " " + std::to_string(n.iFishValues3[2]);
        if (listSize(n.iFishValues3) > 3) line += " " + std::to_string(n.iFishValues3[3]);
    }
    LogManager::getInst()->Log(line, __FILE__, __LINE__);
    // Other fish types, and a kill without a record, leave after the log line with the number list
    // as Play cleared it.
    if (fishType != EFishType::Perform || !record) return;
    const auto result = FishDeadContext().PerformFishResultInfo();
    const int32_t bursts = result.BombCount();
    // Without bursts the multiplier and combo totals are left unset too, not just the number list.
    if (bursts <= 0) return;
    // Only the worths the notice holds.
    const int32_t held = std::min<int32_t>(bursts, static_cast<int32_t>(listSize(record->notice.iFishValues2)));
    for (int32_t i = 0; i < held; ++i) {
        const int64_t v = result.BombGoldNum(i);
        LogManager::getInst()->Log("goldsync add[" + std::to_string(i) + "]: " + std::to_string(v), __FILE__,
                                   __LINE__);
        dataScore.mDataNumList.push_back(v);
    }
    // Ascending, so bursts of 300, 50 and 120 become 50, 120, 300. Positions in this list
    // therefore no longer match the burst numbers of the notice.
    std::sort(dataScore.mDataNumList.begin(), dataScore.mDataNumList.end());
    dataMulti.setTotalValue(result.MultiGoldNum());
    dataCombo.setTotalValue(result.ExtraGoldNum());
}

// Looks in the playing list first, so an end segment that the generator placed is not added twice.
// A template without one gets a log entry and plays on without it.
void PlayableInstance::appendEndSegment() {
    if (FindPlayingSegment(static_cast<int32_t>(Type::End))) return;
    if (!AddPlayingSegmentByType(static_cast<int32_t>(Type::End), 0))
        LogManager::getInst()->Log("没有找到结束段:" + name(), __FILE__, __LINE__);
}

void PlayableInstance::preparePanels() {
    for (auto* p : sceneObject()->getAllInChildren<PlayablePanel>(true)) p->SyncPanelData();
    if (!uiRootSlot) return;
    auto* scaler = uiRootSlot->sceneObject()->get<engine::ScreenScaler>();
    if (!scaler) scaler = uiRootSlot->sceneObject()->add<engine::ScreenScaler>();
    // A scaler already in this mode is taken as configured, and its resolution and match settings
    // are kept.
    if (scaler->uiScaleMode == engine::ScaleMode::ScaleWithScreenSize) return;
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 1;
    scaler->referenceResolution = {1920, 1080};
}

void PlayableInstance::beginPlayback() { BeginPlayOrDeferredAutoSkip(); }

// Plays the discovered segments in order of begin time, without a kill result, a generator or a
// separate start and end step. It shares mHasPlayed with Play, so whichever comes first keeps the
// other from starting a show.
void PlayableInstance::AutoPlay() {
    if (mHasPlayed) return;
    engine::Random::initState(engine::Time::frameCount());
    mHasPlayed = true;
    if (dataScore.mCurValueCanChangeFreely || dataScore.curValue() < 0) dataScore.mCurValue = 0;
    sceneObject()->setActive(true);
    BeginSettlementAudioBlock();
    ClearPlayingSegment();
    AddAllToPlayingSegment();
    preparePanels();
    beginPlayback();
}

void PlayableInstance::PlayCurrentSegment() {
    engine::TimelinePlayer* d = director();
    // The director is started once and keeps running from segment to segment; on later calls just
    // the segment's own Play runs.
    if (d && d->state() != engine::PlayState::Playing) d->play();
    if (PlayableSegment* s = GetCurrentSegment()) s->Play();
}

void PlayableInstance::PlaySegment(std::string_view name) {
    // Searches backwards, so a segment listed several times is entered at its last place. An
    // unknown name changes neither the index nor the playback.
    for (size_t i = mPlayingSegmentList.size(); i-- > 0;) {
        PlayableSegment* s = mPlayingSegmentList[i].get();
        if (s && s->sceneObject()->name() == name) {
            mPlayingSegmentIndex = static_cast<int32_t>(i);
            PlayCurrentSegment();
            return;
        }
    }
}

void PlayableInstance::OnSegmentPlayFinished(PlayableSegment*) {
    // The size is made signed before subtracting, so an empty list gives -1 and leads to the
    // release instead of wrapping to a huge number. With three segments, indices 0 and 1 advance
    // and index 2 releases. The position comes from mPlayingSegmentIndex; the segment passed in is
    // not consulted.
    if (mPlayingSegmentIndex >= static_cast<int32_t>(mPlayingSegmentList.size()) - 1) {
        Release();
        return;
    }
    ++mPlayingSegmentIndex;
    PlayCurrentSegment();
}


void PlayableInstance::onLateUpdate() {
    if (PlayableSegment* s = GetCurrentSegment()) s->UpdateCurrent();
    if (!mPlayingEventList.empty()) tickEvents();
    // Runs last so that the modifiers work with what this frame's segment and events have changed.
    UpdataDataModifier();
}

// Works in two passes: the first updates the events and notes those whose time is up, the second
// finishes them. Finishing removes entries from mPlayingEventList, which the first pass is still
// walking.
void PlayableInstance::tickEvents() {
    EventList& done = m_tempDestroyEventList;
    done.clear();
    // Walks by index because an update may register another event, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < mPlayingEventList.size(); ++i) {
        PlayableEvent* e = mPlayingEventList[i].get();
        if (!e) continue;
        e->UpdateEvent();
        if (e->playingTime() >= e->duration()) done.push_back(mPlayingEventList[i]);
    }
    for (size_t i = 0; i < done.size(); ++i) {
        PlayableEvent* e = done[i].get();
        if (!e) continue;
        if (e->isTriggered()) e->OnFinish();
        // Must come before OnEnableFunc: AddPlayingEvent ignores an event that is still listed, so
        // a new registration made there would be lost.
        RemovePlayingEvent(e);
        // Each pass uses up one repeat. An event that starts with a count of 2 is enabled again at
        // 2 and at 1, so it runs three times in all if nothing else changes the count.
        if (e->leftTriggerCount() > 0) {
            e->setLeftTriggerCount(e->leftTriggerCount() - 1);
            e->OnEnableFunc();
        }
    }
    // Drops the empty references that the passes above skipped.
    std::erase_if(mPlayingEventList, [](const auto& r) { return !r; });
    done.clear();
}

PlayableSegment* PlayableInstance::GetCurrentSegment() const {
    if (mPlayingSegmentIndex < 0 || mPlayingSegmentIndex >= static_cast<int32_t>(mPlayingSegmentList.size()))
        return nullptr;
    return mPlayingSegmentList[static_cast<size_t>(mPlayingSegmentIndex)].get();
}

PlayableSegment* PlayableInstance::GetNextSegment() const {
    const int32_t next = mPlayingSegmentIndex + 1;
    if (next < 0 || next >= static_cast<int32_t>(mPlayingSegmentList.size())) return nullptr;
    return mPlayingSegmentList[static_cast<size_t>(next)].get();
}

// Tells whether the entry after the current one has another type. For GoldLoop, GoldLoop, End the
// answer is false at index 0 and true at index 1. The last entry has no successor and gives false.
// The current segment's own type is not compared.
bool PlayableInstance::IsCurrentLastLoop(int32_t type) const {
    PlayableSegment* next = GetNextSegment();
    return GetCurrentSegment() && next && static_cast<int32_t>(next->segmentType) != type;
}

// An empty name matches whatever the segment is called. The first match in list order is returned,
// which after Init is the one that begins earliest.
PlayableSegment* PlayableInstance::FindSegment(int32_t segmentType, std::string_view name) const {
    for (const auto& s : mSegmentList)
        if (isType(s.get(), segmentType) && (name.empty() || s->sceneObject()->name() == name)) return s.get();
    return nullptr;
}

PlayableSegment* PlayableInstance::FindSegmentByName(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& s : mSegmentList)
        if (s && s->sceneObject()->name() == name) return s.get();
    return nullptr;
}

// The end of a segment is exclusive, so adjoining segments do not both claim the border: with
// spans 0 to 2 and 2 to 5, time 2 belongs to the second.
PlayableSegment* PlayableInstance::FindSegmentByTime(double time) const {
    for (const auto& s : mSegmentList)
        if (s && s->beginTime() <= time && time < s->beginTime() + s->duration()) return s.get();
    return nullptr;
}

PlayableSegment* PlayableInstance::FindPlayingSegment(int32_t segmentType) const {
    for (const auto& s : mPlayingSegmentList)
        if (isType(s.get(), segmentType)) return s.get();
    return nullptr;
}

int32_t PlayableInstance::GetPlayingSegmentCount(int32_t segmentType) const {
    return static_cast<int32_t>(std::count_if(mPlayingSegmentList.begin(), mPlayingSegmentList.end(),
                                              [&](const auto& s) { return isType(s.get(), segmentType); }));
}

// The index goes back together with the list, so a new list is played from its first entry.
void PlayableInstance::ClearPlayingSegment() {
    mPlayingSegmentList.clear();
    mPlayingSegmentIndex = 0;
}

// Appends without clearing; AutoPlay empties the list first.
void PlayableInstance::AddAllToPlayingSegment() {
    for (const auto& s : mSegmentList) mPlayingSegmentList.push_back(s);
}

void PlayableInstance::AddPlayingSegment(PlayableSegment* segment) {
    if (segment) mPlayingSegmentList.emplace_back(segment);
}

// The loop count is stored on the segment itself, not on the list entry. Adding the same type
// twice therefore finds the same segment, and both entries end up with the later count. Returns
// null when the template has no such type.
PlayableSegment* PlayableInstance::AddPlayingSegmentByType(int32_t t, int32_t loopCount) {
    PlayableSegment* s = FindSegment(t);
    if (!s) return nullptr;
    s->setLoopCount(loopCount);
    AddPlayingSegment(s);
    return s;
}

// The upper limit is the size and not the last index, because inserting at the end is valid. In a
// list of three, -2 becomes 0 and 7 becomes 3.
int32_t PlayableInstance::clampedIndex(int32_t index) const {
    return std::clamp(index, 0, static_cast<int32_t>(mPlayingSegmentList.size()));
}

// mPlayingSegmentIndex is not shifted, so an insertion at or before the current position makes the
// index refer to a different entry.
void PlayableInstance::InsertPlayingSegment(int32_t index, PlayableSegment* seg) {
    if (!seg) return;
    mPlayingSegmentList.insert(mPlayingSegmentList.begin() + clampedIndex(index), engine::Ref<PlayableSegment>(seg));
}

void PlayableInstance::InsertPlayingSegmentList(int32_t index, const std::vector<PlayableSegment*>& segList) {
    auto at = mPlayingSegmentList.begin() + clampedIndex(index);
    // The references are collected first so that the range goes in with one insertion, in the
    // order of segList.
    SegmentList refs;
    refs.reserve(segList.size());
    for (auto* s : segList) refs.emplace_back(s);
    mPlayingSegmentList.insert(at, refs.begin(), refs.end());
}

void PlayableInstance::InsertStartPlayingSegment() {
    PlayableSegment* start = FindSegment(static_cast<int32_t>(Type::Start));
    if (!start) return;
    // Compares the segment itself and looks through the whole list, so a start segment placed
    // further back is left there and not added again.
    for (const auto& s : mPlayingSegmentList)
        if (s.get() == start) return;
    InsertPlayingSegment(0, start);
}

void PlayableInstance::InsertLoopPlayingSegment(int32_t loopCount) {
    PlayableSegment* loop = FindSegment(static_cast<int32_t>(Type::GoldLoop));
    if (!loop) return;
    loop->setLoopCount(loopCount);
    // Turns GoldFirst, End into GoldFirst, GoldLoop, End; without GoldFirst in front the loop goes
    // first. Only the front entry is examined, so this belongs before InsertStartPlayingSegment,
    // which would put another type there.
    const bool afterFirst = !mPlayingSegmentList.empty() &&
                            isType(mPlayingSegmentList.front().get(), static_cast<int32_t>(Type::GoldFirst));
    InsertPlayingSegment(afterFirst ? 1 : 0, loop);
}

// Removes the first occurrence and leaves later ones of the same segment in place.
// mPlayingSegmentIndex is not adjusted.
void PlayableInstance::RemoveFromPlayingSegment(PlayableSegment* seg) {
    auto it = std::find_if(mPlayingSegmentList.begin(), mPlayingSegmentList.end(),
                           [&](const auto& s) { return s.get() == seg; });
    if (it != mPlayingSegmentList.end()) mPlayingSegmentList.erase(it);
}

void PlayableInstance::RemoveSubPlayingSegment(int32_t segmentType, int32_t subType) {
    // Matches are collected before removal, since erasing would invalidate the loop over the list.
    // A segment listed twice is also collected twice, so both entries go.
    m_tempSegRemoveList.clear();
    for (const auto& s : mPlayingSegmentList)
        if (isType(s.get(), segmentType) && static_cast<int32_t>(s->subSegmentType) == subType)
            m_tempSegRemoveList.push_back(s);
    for (const auto& s : m_tempSegRemoveList) RemoveFromPlayingSegment(s.get());
    m_tempSegRemoveList.clear();
}

// Collects first and erases afterwards, as RemoveSubPlayingSegment does. Empty references are
// passed over and stay in the list.
void PlayableInstance::RemoveConditionFalseSegments() {
    m_tempConditionRemoveList.clear();
    for (const auto& s : mPlayingSegmentList)
        if (s && !s->IsConditionTrue()) m_tempConditionRemoveList.push_back(s);
    for (const auto& s : m_tempConditionRemoveList) RemoveFromPlayingSegment(s.get());
    m_tempConditionRemoveList.clear();
}

// Gold and GoldTotal share one source. The pointer leads into this instance and lasts as long as
// it does; an unknown type gives null, which GetCurData and GetTotalData turn into 0.
PlayableDataSource* PlayableInstance::GetDataSource(int32_t dataType) {
    switch (static_cast<PlayableDataType>(dataType)) {
    case PlayableDataType::Gold:
    case PlayableDataType::GoldTotal: return &dataScore;
    case PlayableDataType::Combo: return &dataCombo;
    case PlayableDataType::Multi: return &dataMulti;
    case PlayableDataType::Wave: return &dataWave;
    case PlayableDataType::RandMulti: return &dataRandMulti;
    case PlayableDataType::Custom1: return &dataCustom1;
    case PlayableDataType::Custom2: return &dataCustom2;
    default: return nullptr;
    }
}

int64_t PlayableInstance::GetCurData(int32_t dataType) {
    PlayableDataSource* s = GetDataSource(dataType);
    return s ? s->curValue() : 0;
}

int64_t PlayableInstance::GetTotalData(int32_t dataType) {
    PlayableDataSource* s = GetDataSource(dataType);
    return s ? s->totalValue() : 0;
}

// Registering an event twice has no effect, so it is updated once per tick.
void PlayableInstance::AddPlayingEvent(PlayableEvent* ent) {
    if (!ent) return;
    for (const auto& e : mPlayingEventList)
        if (e.get() == ent) return;
    mPlayingEventList.emplace_back(ent);
}

void PlayableInstance::RemovePlayingEvent(PlayableEvent* ent) {
    std::erase_if(mPlayingEventList, [&](const auto& r) { return !r || r.get() == ent; });
}

void PlayableInstance::AddDataModifier(PlayableDataAnimationModifier* modifier) {
    if (modifier) mDataModifierList.emplace_back(modifier);
}

void PlayableInstance::RemoveDataModifier(PlayableDataAnimationModifier* modifier) {
    if (!modifier) return;
    if (static_cast<int32_t>(modifier->dataType) < 2) curDisplayGold = 0;
    // Removal is just noted here, because a modifier may ask for it from inside its own update
    // while the list is being walked. It is carried out at the end of UpdataDataModifier, so a
    // modifier removed between frames is still updated once more.
    mDataModifierRemoveList.emplace_back(modifier);
}

void PlayableInstance::UpdataDataModifier() {
    // The size is read anew on each step, so a modifier added during an update gets its turn in
    // the same frame.
    for (size_t i = 0; i < mDataModifierList.size(); ++i)
        if (auto* m = mDataModifierList[i].get()) m->UpdateModifier(*this);
    for (const auto& r : mDataModifierRemoveList) std::erase(mDataModifierList, r);
    mDataModifierRemoveList.clear();
}

// Walks the levels from the top and stops at the first that the bet reaches, which requires
// betLevels in ascending order. With levels 10, 50 and 100, a bet of 70 gives index 1; a bet of 5
// reaches none and keeps index 0.
void PlayableInstance::CalculatePerformIndex() {
    if (fishType != EFishType::Perform) return;
    const int64_t bet = totalBet();
    mPerformIndex = 0;
    for (size_t i = betLevels.size(); i-- > 0;) {
        if (bet >= betLevels[i]) {
            mPerformIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

// Keeps the record after the first successful lookup. While the source is not installed or has no
// record, the result is null and the next call asks again.
PerformFishInfo* PlayableInstance::performFishInfoRecord() {
    if (!performFishInfo && s_records.GetPerformFishInfo) performFishInfo = s_records.GetPerformFishInfo(m_iMainID);
    return performFishInfo.get();
}

// The record is popped from its source, so the copy kept here is what later calls depend on.
SpecialFishInfo* PlayableInstance::specialFishInfoRecord() {
    if (!specialFishInfo && s_records.PopSpecialFishInfo) specialFishInfo = s_records.PopSpecialFishInfo(m_iMainID);
    return specialFishInfo.get();
}

// Built on first use, because it needs a pointer to this instance. The reference stays valid while
// the optional keeps its value.
FishDeadContextData& PlayableInstance::FishDeadContext() {
    if (!_fishDeadContext) _fishDeadContext.emplace(this);
    return *_fishDeadContext;
}

// The seat in the kill record takes precedence; the seat set from outside is the fallback.
int32_t PlayableInstance::ResolveKillerServerSeatIndex() {
    PerformFishInfo* r = performFishInfoRecord();
    return r ? r->notice.cPos : m_killerServerSeatIndex;
}

// An unknown killer, seat -1, counts as seat 0, so the result can be used where a negative index
// cannot.
int32_t PlayableInstance::playerIndex() { return std::max(0, ResolveKillerServerSeatIndex()); }

int64_t PlayableInstance::totalBet() {
    PerformFishInfo* r = performFishInfoRecord();
    return r ? static_cast<int64_t>(r->notice.iTotalBet) : 0;
}

int64_t PlayableInstance::shotBet() {
    PerformFishInfo* r = performFishInfoRecord();
    return r ? r->notice.iShotBet : 0;
}

// A bet multiple of 20 at a shot bet of 500 gives 10000. Without a record both factors are 0, and
// so is the result.
int64_t PlayableInstance::totalGold() { return engine::wrapMul64(totalBet(), shotBet()); }

int64_t PlayableInstance::ScoreToUIGold(int64_t score) { return engine::wrapMul64(score, shotBet()); }

// The fraction is cut off before multiplying, not after: a score of 2.9 at a shot bet of 100 shows
// 200, not 290.
int64_t PlayableInstance::ScoreToUIGold(double score) {
    return engine::wrapMul64(engine::truncToInt32(score), shotBet());
}

// Loads the common template when the type has no live panel. For a type name of ScoreBoard the key
// is PlayablePanelScoreBoardCommon_prefab.
PlayablePanel* PlayableInstance::GetPanel(PlayablePanel::EPanelType panelType) {
    if (auto it = mPanelList.find(panelType); it != mPanelList.end() && it->second) return it->second.get();
    return LoadPanel(std::string("PlayablePanel") + PlayablePanel::TypeName(panelType) + "Common_prefab");
}

PlayablePanel* PlayableInstance::LoadPanel(const std::string& panelKey, engine::Transform* loadSlot) {
    // The parent is the given slot, else the UI root slot, else the UI camera; with none of these
    // the slot stays null.
    if (!loadSlot) loadSlot = uiRootSlot ? uiRootSlot.get() : (uiCamera ? uiCamera->transform() : nullptr);
    engine::SceneObject* tpl = ResLoader::Load(panelKey);
    if (!tpl) return nullptr;
    engine::SceneObject* copy = engine::instantiate(*tpl, loadSlot, false);
    PlayablePanel* panel = copy ? copy->get<PlayablePanel>() : nullptr;
    SetPanel(panel);
    return panel;
}

// A live panel of this type is switched on again and panelKey goes unused. Otherwise the loaded
// panel is filed under the type it reports itself, which may differ from panelType.
PlayablePanel* PlayableInstance::LoadPanelCheckExist(PlayablePanel::EPanelType panelType, const std::string& panelKey,
                                                     engine::Transform* loadSlot) {
    if (auto it = mPanelList.find(panelType); it != mPanelList.end() && it->second) {
        it->second->sceneObject()->setActive(true);
        return it->second.get();
    }
    return LoadPanel(panelKey, loadSlot);
}

void PlayableInstance::SetPanel(PlayablePanel* panel) {
    if (!panel) return;
    panel->PlayShowAnim();
    panel->OnShow();
    auto& slot = mPanelList[panel->panelType()];
    // A replaced panel of the same type is switched off but not destroyed. Passing the panel
    // already in the slot leaves it active.
    if (slot && slot.get() != panel) slot->sceneObject()->setActive(false);
    slot = engine::Ref<PlayablePanel>(panel);
    // Remembering the score board here lets curScoreBoard answer without another search after a
    // load.
    if (auto* board = dynamic_cast<PlayablePanelScoreBoard*>(panel))
        mCurScoreBoard = engine::Ref<PlayablePanelScoreBoard>(board);
}

// The panel keeps its entry, so a later GetPanel returns the hidden one and does not load another.
void PlayableInstance::HidePanel(PlayablePanel::EPanelType panelType) {
    if (auto it = mPanelList.find(panelType); it != mPanelList.end() && it->second) it->second->Hide();
}

// Tries the remembered board, then one inside the template, and loads the common one as a last
// resort. That load can fail, so the result may be null.
PlayablePanelScoreBoard* PlayableInstance::curScoreBoard() {
    if (mCurScoreBoard) return mCurScoreBoard.get();
    if (auto* b = sceneObject()->getInChildren<PlayablePanelScoreBoard>(true)) {
        mCurScoreBoard = engine::Ref<PlayablePanelScoreBoard>(b);
        return b;
    }
    return dynamic_cast<PlayablePanelScoreBoard*>(GetPanel(PlayablePanel::EPanelType::ScoreBoard));
}

void PlayableInstance::AddAttachToPlayerPanel(PlayablePanel* panel) {
    if (panel) mAttachToPlayerPanelList.emplace_back(panel);
}

void PlayableInstance::RemoveAllAttachToPlayerPanels() {
    // Destroys the whole object of each panel, not just the component; entries whose panel is
    // already gone are skipped.
    for (auto& p : mAttachToPlayerPanelList)
        if (p) engine::destroy(p->sceneObject());
    mAttachToPlayerPanelList.clear();
}
