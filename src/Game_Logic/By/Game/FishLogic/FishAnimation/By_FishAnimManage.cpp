/*
 * Drives fish actions in one of two ways, chosen by whether the fish has a clip player: through
 * that player, or by stepping baked vertex frames. Register gives a fish a record in the matching
 * active list, the other calls look that record up, and Clear returns it to an idle list for
 * reuse. The baked data is held in a static map by fish type, filled by StartInit or Init, and
 * must be there before a baked fish is registered. onUpdate feeds the clock, which ticks both
 * lists and reports finished actions.
 */
#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimManage.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/Utils/BakedFramePlayer.h"
#include "Game_Logic/Utils/IdleRecords.h"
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

using baked_player::findRecord;
using idle_records::moveToIdle;
using idle_records::takeIdle;

// Fish type 56 and the beaten, show and appear actions run at speed 1 whatever is asked. Asking
// for 2 on another type gives 2 for "swim0" but 1 for "Beaten0".
float speedFor(const By_FishBase* fish, const std::string& name, float speed) {
    using M = By_FishAnimManage;
    const auto& t = M::actNameArr_FishAniAct;
    if (fish->m_iFishType == 56 || name == t[M::Index_Beaten0] || name == t[M::Index_show0] ||
        name == t[M::Index_appear0])
        return 1;
    return speed;
}

// Prefers the mesh filter the fish already holds and searches its body only when that is missing
// or of another type. The result is null when there is no body either.
engine::MeshFilter* meshOf(By_FishBase* fish) {
    if (auto* f = dynamic_cast<engine::MeshFilter*>(fish->m_orginMeshFilter.get())) return f;
    return fish->m_pFishBodyInfo ? fish->m_pFishBodyInfo->getInChildren<engine::MeshFilter>(true) : nullptr;
}

}  // namespace

// The pointer is borrowed from the map. Do not keep it across a Store for the same type, which
// replaces the entry.
const By_FishAnimData* By_FishAnimManage::DataOf(int32_t fishType) {
    auto it = m_dicFishAnimData.find(fishType);
    return it == m_dicFishAnimData.end() ? nullptr : it->second.get();
}

// True means the async loader has nothing to load: types 1000 and 1001 are left out of baked
// loading, and other types count once their data is stored.
bool By_FishAnimManage::IsSkinRes(int32_t fishType) {
    return fishType == 1000 || fishType == 1001 || DataOf(fishType) != nullptr;
}

By_FishAnimation* By_FishAnimManage::Get_FishAni(const By_FishBase* fish) const { return findRecord(arr_FishAni, fish); }
By_FishAnimInfo* By_FishAnimManage::Get_FishAniInfo(const By_FishBase* fish) const {
    return findRecord(arr_FishAniInfo, fish);
}

By_FishAnimInfo* By_FishAnimManage::GetFishAnimInfo_ByFishBody(const engine::SceneObject* body) const {
    for (const auto& v : arr_FishAniInfo)
        if (v->fishObj && v->fishObj->m_pFishBodyInfo.get() == body) return v.get();
    return nullptr;
}

// The clip player decides the kind of record, so it must be set on the fish before this call.
// Records are reused, which is why the last fish's action name, callback and state are
// overwritten. Clear a fish before registering it again, since no search is made for an existing
// record.
void By_FishAnimManage::Register(By_FishBase* fish, ActEnd onEnd) {
    if (!fish) return;
    if (fish->m_pAnimation) {
        std::unique_ptr<By_FishAnimation> r = takeIdle(arr_FishAni_Idle);
        r->isStop = false;
        r->onPlayed_Delegate_FishAni = std::move(onEnd);
        r->fishObj = fish;
        r->curActName.clear();
        arr_FishAni.push_back(std::move(r));
        return;
    }
    std::shared_ptr<By_FishAnimInfo> r = takeIdle(arr_FishAniInfo_Idle);
    r->fishObj = fish;
    r->curFrame_CurAct = 0;
    r->curInteral_CurAct = 1;
    r->utCount = 0;
    r->curActName.clear();
    r->isStop = true;
    r->meshFilter = meshOf(fish);
    r->onPlayed_Delegate_FishAni = std::move(onEnd);
    r->interalArr_AllAct.clear();
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    // Returning before the record joins the active list means that Play, Stop and the tick pass
    // this fish by.
    if (!data) return;  // no data: the fish stays unanimated
    // One entry for each baked action, in the order of animNames, all starting at 1.
    r->interalArr_AllAct.assign(data->animNames.size(), 1);
    // The fish takes its share first, because the push below moves r away and leaves it empty.
    fish->m_pAnimationInfo = r;
    arr_FishAniInfo.push_back(std::move(r));
}

// Finds the record by fish, not by the player pointer. The fish and callback are dropped before
// the record goes idle, so it keeps no link to a fish that may soon be gone and releases whatever
// the callback captured.
void By_FishAnimManage::Clear(By_FishBase* fish) {
    if (!fish) return;
    if (By_FishAnimation* a = Get_FishAni(fish)) {
        fish->m_pAnimation = nullptr;
        a->fishObj = nullptr;
        a->onPlayed_Delegate_FishAni = nullptr;
        moveToIdle(arr_FishAni, arr_FishAni_Idle, a);
        return;
    }
    if (By_FishAnimInfo* v = Get_FishAniInfo(fish)) {
        fish->m_pAnimationInfo = nullptr;
        v->fishObj = nullptr;
        v->onPlayed_Delegate_FishAni = nullptr;
        moveToIdle(arr_FishAniInfo, arr_FishAniInfo_Idle, v);
    }
}

void By_FishAnimManage::Play(By_FishBase* fish, const std::string& actName) {
    if (actName.empty() || !fish) return;
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        // A refused action ends here, so the state lookup below runs only for an action the player
        // has accepted.
        if (!baked_player::playClip(*player, Get_FishAni(fish), actName)) return;
        // Type 56 has a second player for its light, which gets the same action at the same speed
        // so that the two stay in step.
        if (fish->m_iFishType == 56 && fish->eff_special_56_Fish_light) {
            if (engine::ClipState* light = fish->eff_special_56_Fish_light->state(actName)) {
                light->speed = player->state(actName)->speed;
                fish->eff_special_56_Fish_light->play(actName);
            }
        }
        return;
    }
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    By_FishAnimInfo* v = Get_FishAniInfo(fish);
    if (!data || !v) return;
    const int32_t index = data->IndexOf(actName);
    // An action the data does not know leaves the current one running.
    if (index >= 0) baked_player::startBaked(*v, actName, index);
}

// The reset choice reaches baked fish only; a clip player is just stopped.
void By_FishAnimManage::Stop(By_FishBase* fish, bool isReset) {
    if (!fish) return;
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        player->stop();
        if (By_FishAnimation* rec = Get_FishAni(fish)) rec->isStop = true;
        return;
    }
    if (By_FishAnimInfo* v = Get_FishAniInfo(fish)) baked_player::stopBaked(*v, isReset);
}

// Needs no record: the length comes from the clip or the type's data, so it also works before
// Register. An unknown clip, or a type without data, gives 0.
float By_FishAnimManage::GetAnimTime(By_FishBase* fish, const std::string& actName) {
    if (!fish) return 0;
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        const engine::ClipState* s = player->state(actName);
        return s ? s->length() : 0;
    }
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    return data ? baked_player::bakedTime(*data, actName) : 0;
}

std::string By_FishAnimManage::GetCurAnimName(By_FishBase* fish) {
    if (fish && fish->m_pAnimation) {
        const By_FishAnimation* a = Get_FishAni(fish);
        return a ? a->curActName : std::string();
    }
    const By_FishAnimInfo* v = Get_FishAniInfo(fish);
    return v ? v->curActName : std::string();
}

// False can also mean that the fish has no record, not just that it is moving.
bool By_FishAnimManage::GetFishStop(By_FishBase* fish) {
    if (fish && fish->m_pAnimation) {
        const By_FishAnimation* a = Get_FishAni(fish);
        return a && a->isStop;
    }
    const By_FishAnimInfo* v = Get_FishAniInfo(fish);
    return v && v->isStop;
}

bool By_FishAnimManage::IsHaveAnimationAct(By_FishBase* fish, const std::string& actName) {
    if (!fish) return false;
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) return player->state(actName) != nullptr;
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    return data && data->IndexOf(actName) >= 0;
}

void By_FishAnimManage::ChangeSpeed(By_FishBase* fish, const std::string& actName, float speed) {
    // A speed of 0 is taken as no request and leaves the old speed in place; use Stop to halt a
    // fish.
    if (speed == 0 || actName.empty() || !fish) return;
    speed = speedFor(fish, actName, speed);
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        // The speed is noted in the record even when the player has no state of that name.
        if (By_FishAnimation* rec = Get_FishAni(fish)) rec->speedArr_AllAct[actName] = speed;
        if (engine::ClipState* s = player->state(actName)) s->speed = speed;
        return;
    }
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    By_FishAnimInfo* v = Get_FishAniInfo(fish);
    if (data && v) baked_player::setBakedSpeed(*data, *v, actName, speed);
}

// A clip fish is taken through the fixed action table, a baked one through the names in its own
// data. Each name goes through the other overload, so the actions held at speed 1 stay there.
void By_FishAnimManage::ChangeSpeed(By_FishBase* fish, float speed) {
    if (!fish) return;
    if (fish->m_pAnimation) {
        for (const std::string& name : actNameArr_FishAniAct) ChangeSpeed(fish, name, speed);
        return;
    }
    if (const By_FishAnimData* data = DataOf(fish->m_iFishType))
        for (const std::string& name : data->animNames) ChangeSpeed(fish, name, speed);
}

// -1 stands for no data, which keeps it apart from data that holds 0 actions.
int32_t By_FishAnimManage::GetBakedActionCount(int32_t fishType) {
    const By_FishAnimData* data = DataOf(fishType);
    return data ? static_cast<int32_t>(data->animNames.size()) : -1;
}

// Clip fish have no baked record and give -1 as well, since 0 is a real frame.
int32_t By_FishAnimManage::GetBakedFrame(By_FishBase* fish) {
    const By_FishAnimInfo* v = Get_FishAniInfo(fish);
    return v ? v->curFrame_CurAct : -1;
}

// Ticks are divided by 10,000 to get milliseconds: 25,000,000 ticks are 2,500 ms.
int64_t By_FishAnimManage::NowMs() { return engine::WallClock::utcTicks() / 10000; }

void By_FishAnimManage::onUpdate() { UpdateBaked(NowMs()); }

// Time comes in as an argument, so the clock can be driven by any source. One call may run several
// ticks or none.
void By_FishAnimManage::UpdateBaked(int64_t now) {
    baked_player::runClock(m_iLastTime, now, m_frameTime, kMaxCatchUpMs, [this] { UtAnim(); });
}

void By_FishAnimManage::UtAnim() {
    const auto showEnd = [](By_FishBase* fish) { fish->Do_ShowActEnd(); };
    // By index: a callback may register or clear fish.
    for (size_t k = 0; k < arr_FishAniInfo.size(); ++k) {
        // The shared pointer is copied because a callback may clear this fish or grow the list; a
        // reference into the vector could then dangle in mid-tick.
        std::shared_ptr<By_FishAnimInfo> v = arr_FishAniInfo[k];
        baked_player::tickBaked(*v, DataOf, showEnd, TAG);
    }
    const auto playerOf = [](By_FishBase* fish) { return fish->m_pAnimation.get(); };
    for (size_t k = 0; k < arr_FishAni.size(); ++k) baked_player::tickClip(*arr_FishAni[k], playerOf, showEnd);
}

// An asset of another kind is refused silently, while one that fails to parse is logged. Unpacking
// comes before the map entry is set, so DataOf hands out only unpacked frames. A later asset for
// the same type replaces the earlier one.
bool By_FishAnimManage::Store(int32_t fishType, const engine::AssetPtr& asset) {
    auto* data = dynamic_cast<const engine::DataAsset*>(asset.get());
    if (!data) return false;
    std::string error;
    std::shared_ptr<By_FishAnimData> d = By_FishAnimData::FromDataAsset(*data, error);
    if (!d) {
        logs().LogError(std::string(TAG) + "fish " + std::to_string(fishType) + ": " + error);
        return false;
    }
    d->Decompression();
    m_dicFishAnimData[fishType] = std::move(d);
    return true;
}

engine::Task By_FishAnimManage::StartInit() {
    _listLoadRes.clear();
    for (const auto& [type, attri] : By_FishProfiles::GetAllFishAttri()) _listLoadRes.push_back(type);
    // The flag and index are reset before loading starts, because the first call may finish at
    // once when there is nothing to load.
    _initOk = false;
    _loadIndex = 0;
    _loadFishAniData();
    while (!_initOk) co_await engine::nextFrame();
    // Reached once the last load callback has run, so the folder's cache is not dropped under a
    // pending load.
    By_AssetLoader::ClearAssetCache("by/game/fish/animation");
}

// Loads one asset at a time. Types that need nothing are stepped over in the loop; for the others
// the function starts a load and returns, and the callback moves the index on and calls it again.
void By_FishAnimManage::_loadFishAniData() {
    const auto count = static_cast<int32_t>(_listLoadRes.size());
    while (_loadIndex < count) {
        // Maps this stage onto 33 up to just under 56 of 100. With 46 types, index 23 shows 33 +
        // 11 = 44.
        By_LuaCall::showLoadingProgress(33 + _loadIndex * 23 / count, 100);
        const int32_t type = _listLoadRes[static_cast<size_t>(_loadIndex)];
        if (IsSkinRes(type)) {
            ++_loadIndex;
            continue;
        }
        engine::Ref<By_FishAnimManage> self(this);
        By_AssetLoader::LoadAsync(kDataFolder + std::to_string(type) + "_anim", [self, type](engine::AssetPtr asset) {
            // The component may be destroyed while the asset loads, so the reference is tested
            // before its fields are used.
            if (!self) return;
            if (asset) Store(type, asset);
            // The index moves on even when the load or Store failed; otherwise one bad asset would
            // keep StartInit waiting.
            ++self->_loadIndex;
            self->_loadFishAniData();
        });
        return;
    }
    logs().Log("Init ok index[" + std::to_string(_loadIndex) + "] Total[" + std::to_string(count) + "]");
    _initOk = true;
    _listLoadRes.clear();
    _loadIndex = 0;
}

// The blocking counterpart of StartInit: it fills the same static map with no instance, progress
// display or cache clearing. Types already stored are skipped, so calling it again loads just what
// is still absent.
void By_FishAnimManage::Init() {
    for (const auto& [type, attri] : By_FishProfiles::GetAllFishAttri()) {
        if (m_dicFishAnimData.count(type) || type == 1000 || type == 1001) continue;
        engine::AssetPtr asset = By_AssetLoader::Load(kDataFolder + std::to_string(type) + "_anim");
        if (asset) Store(type, asset);
    }
}
