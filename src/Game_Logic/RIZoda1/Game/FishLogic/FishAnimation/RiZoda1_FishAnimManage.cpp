/*
 * Plays, stops and times named fish actions through one of two back ends, chosen per call by
 * whether the fish holds a clip player. Register takes a record from an idle list and ties it to
 * the fish; Play, Stop and the speed calls look that record up again by fish, and Clear unties it
 * and hands it back. The baked back end also needs the type's unpacked data in the static table
 * that Init fills, so Init has to run before baked fish register. onUpdate drives Tick, which
 * advances the records of both back ends.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/Utils/IdleRecords.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/VertexFrameCache.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// A cross-cast from the fish base to the slots class that sits beside it. It gives null for a null
// fish as well as for one without slots, so callers that test the result may then dereference the
// fish.
RiZoda1_FishAnimSlots* slotsOf(RiZoda1_FishBase* fish) { return dynamic_cast<RiZoda1_FishAnimSlots*>(fish); }

// Null can mean a baked fish, a fish without slots or a null fish. Code that goes on to read the
// fish's type therefore tests slotsOf first.
engine::ClipPlayer* playerOf(RiZoda1_FishBase* fish) {
    RiZoda1_FishAnimSlots* s = slotsOf(fish);
    return s ? s->m_pAnimation.get() : nullptr;
}

using baked_player::findRecord;
using idle_records::moveToIdle;
using idle_records::takeIdle;

// Compares by name against the table in force, so the outcome depends on InitByAnim. With the 550
// table "Beaten0" and "appear" are held at speed 1, with the other table "attacked" and "appear";
// the show action joins them only when showToo is set.
bool forcedToOne(const std::string& name, bool showToo) {
    using M = RiZoda1_FishAnimManage;
    const auto& t = M::actNameArr_FishAniAct;
    return name == t[M::Index_Beaten0] || name == t[M::Index_appear0] || (showToo && name == t[M::Index_show0]);
}

}  // namespace

// The position of a name is its FishAniActNameIndex value, so both tables must keep the enum's
// order. Index_caught (17), for instance, is "struggle0" here, and the three custom slots 18 to 20
// fall back to "swim0".
const std::array<std::string, RiZoda1_FishAnimManage::kActCount>& RiZoda1_FishAnimManage::ActNames550() {
    static const std::array<std::string, kActCount> names{
        "swim0",  "dead0", "open0",  "close0", "opened0", "Beaten0", "attack0", "standby0", "standby1", "appear",    "disappear0",
        "jitter", "show0", "speak0", "call0",  "change0", "appear1", "struggle0", "swim0",  "swim0",    "swim0"};
    return names;
}

const std::array<std::string, RiZoda1_FishAnimManage::kActCount>& RiZoda1_FishAnimManage::ActNamesOther() {
    static const std::array<std::string, kActCount> names{
        "idle",   "dead", "open0",  "close0", "opened0", "attacked", "attack0",   "standby0", "standby1", "appear", "leave",
        "jitter", "show", "speak0", "call0",  "change0", "appear1",  "struggle0", "show01",   "show02",   "show03"};
    return names;
}

// Reads GAME_ID at the time of the call, so the id must be set beforehand. Until this runs, the
// table holds the 550 names.
void RiZoda1_FishAnimManage::InitByAnim() {
    actNameArr_FishAniAct = RiZoda1_GlobalData::GAME_ID == 550 ? ActNames550() : ActNamesOther();
}

void RiZoda1_FishAnimManage::Init() {
    for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri()) {
        if (!attri) continue;
        const int32_t fishType = attri->m_iFishType;
        // Types already in the table are kept, so a repeated Init loads only what is still absent.
        // Types 1000 and 1001 get no baked data; IsSkinRes accepts them without it.
        if (m_dicFishAnimData.count(fishType) || fishType == 1000 || fishType == 1001) continue;
        const std::string path =
            RiZoda1_GlobalData::strGamePath + "/game/fishAnimData/" + std::to_string(fishType) + "_anim";
        auto asset = std::dynamic_pointer_cast<engine::DataAsset>(RiZoda1_AssetLoader::sharedInst()->Load(path));
        // An asset that is absent or of another kind is passed over silently; only one of the
        // right kind with bad fields is logged.
        if (!asset || asset->kind() != RiZoda1_FishAnimData::kKind) continue;
        std::string error;
        auto data = RiZoda1_FishAnimData::FromDataAsset(*asset, error);
        if (!data) {
            logs().LogError(std::string(TAG) + path + ": " + error);
            continue;
        }
        // Unpacked before it enters the table, so whatever DataOf returns has already been through
        // decompression.
        data->Decompression();
        m_dicFishAnimData[fishType] = std::move(data);
    }
}

// Loads no animation data itself: _loadFishAniData reports progress and sets _initOk before
// returning, so the wait loop ends at once. The cached assets under the data folder are then
// dropped, while the records in m_dicFishAnimData stay alive through their own shared pointers.
engine::Task RiZoda1_FishAnimManage::StartInit() {
    _listLoadRes.clear();
    for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri())
        if (attri) _listLoadRes.push_back(attri->m_iFishType);
    _initOk = false;
    _loadIndex = 0;
    _loadFishAniData();
    while (!_initOk) co_await engine::nextFrame();
    RiZoda1_AssetLoader::sharedInst()->ClearAssetCache(RiZoda1_GlobalData::strGamePath + "/game/fishAnimData");
}

void RiZoda1_FishAnimManage::_loadFishAniData() {
    const auto n = static_cast<int64_t>(_listLoadRes.size());
    // Integer arithmetic that rounds down: index 5 of 10 gives 33 + 115 / 10 = 44. The empty list
    // is handled apart to avoid dividing by zero, and the count is taken before the list is
    // cleared.
    const int64_t progress = n == 0 ? 33 : 33 + 23 * static_cast<int64_t>(_loadIndex) / n;
    RiZoda1_LuaCall::showLoadingProgress(static_cast<int32_t>(progress), 100);
    _initOk = true;
    _listLoadRes.clear();
}

// The pointer is borrowed from the table and is null for a type without baked data.
const RiZoda1_FishAnimData* RiZoda1_FishAnimManage::DataOf(int32_t fishType) {
    auto it = m_dicFishAnimData.find(fishType);
    return it == m_dicFishAnimData.end() ? nullptr : it->second.get();
}

RiZoda1_FishAnimation* RiZoda1_FishAnimManage::FindAnimation(const RiZoda1_FishBase* fish) const {
    return findRecord(arr_FishAni, fish);
}

RiZoda1_FishAnimInfo* RiZoda1_FishAnimManage::FindAnimInfo(const RiZoda1_FishBase* fish) const {
    return findRecord(arr_FishAniInfo, fish);
}

bool RiZoda1_FishAnimManage::IsSkinRes(int32_t fishType) {
    return fishType == 1000 || fishType == 1001 || DataOf(fishType) != nullptr;
}

// The presence of a clip player decides which list the fish joins. Records may come from the idle
// list, so the fields are set afresh to keep a former fish's state from leaking into the new one.
void RiZoda1_FishAnimManage::Register(RiZoda1_FishBase* fish, OnPlayed_Delegate_FishAni callback) {
    RiZoda1_FishAnimSlots* slots = slotsOf(fish);
    if (!slots) return;
    if (slots->m_pAnimation) {
        std::unique_ptr<RiZoda1_FishAnimation> r = takeIdle(arr_FishAni_Idle);
        r->isStop = false;
        r->onPlayed_Delegate_FishAni = std::move(callback);
        r->fishObj = fish;
        r->curActName.clear();
        r->speedArr_AllAct.clear();
        arr_FishAni.push_back(std::move(r));
        return;
    }
    const RiZoda1_FishAnimData* data = DataOf(fish->m_iFishType);
    if (!data) return;  // no baked data: the fish stays unregistered
    std::unique_ptr<RiZoda1_FishAnimInfo> r = takeIdle(arr_FishAniInfo_Idle);
    r->fishObj = fish;
    r->curFrame_CurAct = 0;
    r->curInteral_CurAct = 1;
    r->utCount = 0;
    r->curActName.clear();
    r->curActNameIndex = 0;
    // A baked fish starts out stopped on frame 0 and waits for Play.
    r->isStop = true;
    r->meshFilter = slots->m_mesh.get();
    r->onPlayed_Delegate_FishAni = std::move(callback);
    // One interval per action, in the order of animNames, so an index from IndexOf fits both
    // arrays.
    r->interalArr_AllAct.assign(data->animNames.size(), 1);
    // The fish keeps a raw pointer to the record. Moving the unique_ptr into the list leaves the
    // record's address unchanged, and Clear resets the pointer.
    slots->m_pAnimationInfo = r.get();
    arr_FishAniInfo.push_back(std::move(r));
}

// On the clip path this also drops the fish's clip player reference, so the reference must be set
// again before the fish can register as a clip fish. The fish pointer and callback are reset
// before the record goes idle, so an idle record keeps neither the fish nor anything the callback
// captured.
void RiZoda1_FishAnimManage::Clear(RiZoda1_FishBase* fish) {
    RiZoda1_FishAnimSlots* slots = slotsOf(fish);
    if (!slots) return;
    if (slots->m_pAnimation) {
        if (RiZoda1_FishAnimation* a = FindAnimation(fish)) {
            slots->m_pAnimation = nullptr;
            a->fishObj = nullptr;
            a->onPlayed_Delegate_FishAni = nullptr;
            moveToIdle(arr_FishAni, arr_FishAni_Idle, a);
        }
        return;
    }
    if (RiZoda1_FishAnimInfo* v = FindAnimInfo(fish)) {
        slots->m_pAnimationInfo = nullptr;
        v->fishObj = nullptr;
        v->onPlayed_Delegate_FishAni = nullptr;
        moveToIdle(arr_FishAniInfo, arr_FishAniInfo_Idle, v);
    }
}

void RiZoda1_FishAnimManage::Play(RiZoda1_FishBase* fish, const std::string& actName) {
    if (actName.empty() || !slotsOf(fish)) return;
    if (engine::ClipPlayer* player = playerOf(fish)) {
        baked_player::playClip(*player, FindAnimation(fish), actName);
        return;
    }
    const RiZoda1_FishAnimData* data = DataOf(fish->m_iFishType);
    RiZoda1_FishAnimInfo* v = FindAnimInfo(fish);
    if (!data || !v) return;
    // An unknown action gives a negative index, and the call then leaves the current action as it
    // is.
    const int32_t index = data->IndexOf(actName);
    if (index >= 0) baked_player::startBaked(*v, actName, index);
}

// The reset flag matters only to baked fish; the clip path ignores it.
void RiZoda1_FishAnimManage::Stop(RiZoda1_FishBase* fish, bool reset) {
    if (engine::ClipPlayer* player = playerOf(fish)) {
        player->stop();
        if (RiZoda1_FishAnimation* rec = FindAnimation(fish)) rec->isStop = true;
        return;
    }
    if (RiZoda1_FishAnimInfo* v = FindAnimInfo(fish)) baked_player::stopBaked(*v, reset);
}

// Returns 0 for a fish without slots, a clip the player lacks or a type without data. It needs no
// registration, since it reads the player or the type's data and not a record.
float RiZoda1_FishAnimManage::GetAnimTime(RiZoda1_FishBase* fish, const std::string& actName) {
    if (!slotsOf(fish)) return 0;
    if (engine::ClipPlayer* player = playerOf(fish)) {
        const engine::ClipState* s = player->state(actName);
        return s ? s->length() : 0;
    }
    const RiZoda1_FishAnimData* data = DataOf(fish->m_iFishType);
    return data ? baked_player::bakedTime(*data, actName) : 0;
}

// Even for a clip fish the name comes from the record, not from the player, so an unregistered
// fish gives an empty string.
std::string RiZoda1_FishAnimManage::GetCurAnimName(RiZoda1_FishBase* fish) {
    if (playerOf(fish)) {
        const RiZoda1_FishAnimation* a = FindAnimation(fish);
        return a ? a->curActName : std::string();
    }
    const RiZoda1_FishAnimInfo* v = FindAnimInfo(fish);
    return v ? v->curActName : std::string();
}

// A fish without a record counts as not stopped.
bool RiZoda1_FishAnimManage::GetFishStop(RiZoda1_FishBase* fish) {
    if (playerOf(fish)) {
        const RiZoda1_FishAnimation* a = FindAnimation(fish);
        return a && a->isStop;
    }
    const RiZoda1_FishAnimInfo* v = FindAnimInfo(fish);
    return v && v->isStop;
}

bool RiZoda1_FishAnimManage::IsHaveAnimationAct(RiZoda1_FishBase* fish, const std::string& actName) {
    if (!slotsOf(fish)) return false;
    if (engine::ClipPlayer* player = playerOf(fish)) return player->state(actName) != nullptr;
    const RiZoda1_FishAnimData* data = DataOf(fish->m_iFishType);
    return data && data->IndexOf(actName) >= 0;
}

// The remember flag does two things: it holds the show action at speed 1, and on the clip path it
// stores the speed in the record. With the 550 table, ChangeSpeed(fish, "show0", 2) therefore
// applies 1, while ChangeSingleSpeed with the same arguments applies 2. A speed of 0 is ignored,
// so it cannot be used to pause an action.
void RiZoda1_FishAnimManage::setSpeed(RiZoda1_FishBase* fish, const std::string& actName, float speed, bool remember) {
    if (speed == 0 || actName.empty() || !slotsOf(fish)) return;
    if (forcedToOne(actName, remember)) speed = 1;
    if (engine::ClipPlayer* player = playerOf(fish)) {
        if (remember)
            if (RiZoda1_FishAnimation* rec = FindAnimation(fish)) rec->speedArr_AllAct[actName] = speed;
        if (engine::ClipState* s = player->state(actName)) s->speed = speed;
        return;
    }
    const RiZoda1_FishAnimData* data = DataOf(fish->m_iFishType);
    RiZoda1_FishAnimInfo* v = FindAnimInfo(fish);
    if (data && v) baked_player::setBakedSpeed(*data, *v, actName, speed);
}

// A clip fish goes through the action-name table, where a name may repeat ("swim0" fills four
// slots of the 550 table); the repeats just set the same value again. A baked fish goes through
// the names in its own data.
void RiZoda1_FishAnimManage::allSpeeds(RiZoda1_FishBase* fish, float speed, bool remember) {
    if (!slotsOf(fish)) return;
    if (playerOf(fish)) {
        for (const std::string& name : actNameArr_FishAniAct) setSpeed(fish, name, speed, remember);
        return;
    }
    const RiZoda1_FishAnimData* data = DataOf(fish->m_iFishType);
    RiZoda1_FishAnimInfo* v = FindAnimInfo(fish);
    if (!data || !v) return;
    // The intervals were sized at registration, so the smaller count keeps the loop within both
    // arrays.
    const size_t n = std::min(v->interalArr_AllAct.size(), data->animNames.size());
    for (size_t i = 0; i < n; ++i) setSpeed(fish, data->animNames[i], speed, remember);
}

void RiZoda1_FishAnimManage::ChangeSpeed(RiZoda1_FishBase* fish, float speed) { allSpeeds(fish, speed, true); }
void RiZoda1_FishAnimManage::ChangeNewSpeed(RiZoda1_FishBase* fish, float speed) { allSpeeds(fish, speed, false); }
void RiZoda1_FishAnimManage::ChangeSpeed(RiZoda1_FishBase* fish, const std::string& actName, float speed) {
    setSpeed(fish, actName, speed, true);
}
void RiZoda1_FishAnimManage::ChangeSingleSpeed(RiZoda1_FishBase* fish, const std::string& actName, float speed) {
    setSpeed(fish, actName, speed, false);
}

// Searches the baked records only, so the body of a clip fish gives null.
RiZoda1_FishAnimInfo* RiZoda1_FishAnimManage::GetFishAnimInfo_ByFishBody(const engine::SceneObject* body) const {
    for (const auto& v : arr_FishAniInfo)
        if (v->fishObj && v->fishObj->m_pFishBodyInfo.get() == body) return v.get();
    return nullptr;
}

int64_t RiZoda1_FishAnimManage::NowMs() { return engine::Time::realtimeNs() / 1'000'000; }

void RiZoda1_FishAnimManage::onUpdate() { UpdateBaked(NowMs()); }

void RiZoda1_FishAnimManage::UpdateBaked(int64_t now) {
    baked_player::runClock(m_iLastTime, now, m_frameTime, kMaxCatchUpMs, [this] { Tick(); });
}

// The size is read again on each pass, so a fish that a callback registers in the list being
// walked can get its first tick within the same call. A range-based loop would hold iterators that
// push_back may invalidate.
void RiZoda1_FishAnimManage::Tick() {
    const auto showEnd = [](RiZoda1_FishBase* fish) {
        if (RiZoda1_FishAnimSlots* s = slotsOf(fish)) s->Do_ShowActEnd();
    };
    // By index: a callback may register or release fish.
    for (size_t k = 0; k < arr_FishAniInfo.size(); ++k) baked_player::tickBaked(*arr_FishAniInfo[k], DataOf, showEnd, TAG);
    for (size_t k = 0; k < arr_FishAni.size(); ++k) baked_player::tickClip(*arr_FishAni[k], playerOf, showEnd);
}
