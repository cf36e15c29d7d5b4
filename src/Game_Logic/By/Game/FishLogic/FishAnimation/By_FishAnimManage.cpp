#include "Game_Logic/By/Game/FishLogic/FishAnimation/By_FishAnimManage.h"

#include <algorithm>
#include <exception>

#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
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

template <class List>
auto findRecord(const List& list, const By_FishBase* fish) -> decltype(list.front().get()) {
    if (!fish) return nullptr;
    for (const auto& r : list)
        if (r->fishObj && r->fishObj->m_iMainID == fish->m_iMainID && r->fishObj->m_iSubID == fish->m_iSubID)
            return r.get();
    return nullptr;
}

template <class P>
P takeIdle(std::vector<P>& idle) {
    if (idle.empty()) return P(new typename P::element_type());
    P r = std::move(idle.front());
    idle.erase(idle.begin());
    return r;
}

template <class P, class R>
void moveToIdle(std::vector<P>& used, std::vector<P>& idle, R* r) {
    auto it = std::find_if(used.begin(), used.end(), [r](const auto& p) { return p.get() == r; });
    if (it == used.end()) return;
    idle.push_back(std::move(*it));
    used.erase(it);
}

bool loops(const engine::ClipPlayer& player, const engine::ClipState& s) {
    engine::WrapMode mode = s.wrapMode;
    if (mode == engine::WrapMode::Default && s.clip()) mode = s.clip()->wrap;
    if (mode == engine::WrapMode::Default) mode = player.wrapMode;
    return mode == engine::WrapMode::Loop;
}

// max(1 / speed, 1) truncated: a baked action slows by repeating frames and
// never runs faster than a frame a tick.
int32_t ticksPerFrame(float speed) {
    const float t = std::max(1.0f / speed, 1.0f);
    return t < 2147483520.0f ? static_cast<int32_t>(t) : 2147483647;
}

float speedFor(const By_FishBase* fish, const std::string& name, float speed) {
    using M = By_FishAnimManage;
    const auto& t = M::actNameArr_FishAniAct;
    if (fish->m_iFishType == 56 || name == t[M::Index_Beaten0] || name == t[M::Index_show0] ||
        name == t[M::Index_appear0])
        return 1;
    return speed;
}

engine::MeshFilter* meshOf(By_FishBase* fish) {
    if (auto* f = dynamic_cast<engine::MeshFilter*>(fish->m_orginMeshFilter.get())) return f;
    return fish->m_pFishBodyInfo ? fish->m_pFishBodyInfo->getInChildren<engine::MeshFilter>(true) : nullptr;
}

}  // namespace

const By_FishAnimData* By_FishAnimManage::DataOf(int32_t fishType) {
    auto it = m_dicFishAnimData.find(fishType);
    return it == m_dicFishAnimData.end() ? nullptr : it->second.get();
}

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
    if (!data) return;  // no data: the fish stays unanimated
    r->interalArr_AllAct.assign(data->animNames.size(), 1);
    fish->m_pAnimationInfo = r;
    arr_FishAniInfo.push_back(std::move(r));
}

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
        engine::ClipState* state = player->state(actName);
        if (!state) return;
        if (By_FishAnimation* rec = Get_FishAni(fish)) {
            if (auto it = rec->speedArr_AllAct.find(actName); it != rec->speedArr_AllAct.end()) state->speed = it->second;
            rec->curActName = actName;
            rec->isStop = false;
        }
        player->play(actName);
        if (fish->m_iFishType == 56 && fish->eff_special_56_Fish_light) {
            if (engine::ClipState* light = fish->eff_special_56_Fish_light->state(actName)) {
                light->speed = state->speed;
                fish->eff_special_56_Fish_light->play(actName);
            }
        }
        return;
    }
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    By_FishAnimInfo* v = Get_FishAniInfo(fish);
    if (!data || !v) return;
    const int32_t index = data->IndexOf(actName);
    if (index < 0) return;
    v->curActName = actName;
    v->curActNameIndex = index;
    v->curFrame_CurAct = 0;
    v->utCount = 0;
    v->isStop = false;
    const auto at = static_cast<size_t>(index);
    v->curInteral_CurAct = at < v->interalArr_AllAct.size() ? std::max(v->interalArr_AllAct[at], 1) : 1;
}

void By_FishAnimManage::Stop(By_FishBase* fish, bool isReset) {
    if (!fish) return;
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        player->stop();
        if (By_FishAnimation* rec = Get_FishAni(fish)) rec->isStop = true;
        return;
    }
    if (By_FishAnimInfo* v = Get_FishAniInfo(fish)) {
        v->isStop = true;
        if (isReset) {
            v->curFrame_CurAct = 0;
            v->curInteral_CurAct = 1;
            v->utCount = 0;
            v->curActName.clear();
        }
    }
}

float By_FishAnimManage::GetAnimTime(By_FishBase* fish, const std::string& actName) {
    if (!fish) return 0;
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        const engine::ClipState* s = player->state(actName);
        return s ? s->length() : 0;
    }
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    if (!data) return 0;
    const int32_t index = data->IndexOf(actName);
    return index >= 0 && static_cast<size_t>(index) < data->time.size() ? data->time[static_cast<size_t>(index)] : 0;
}

std::string By_FishAnimManage::GetCurAnimName(By_FishBase* fish) {
    if (fish && fish->m_pAnimation) {
        const By_FishAnimation* a = Get_FishAni(fish);
        return a ? a->curActName : std::string();
    }
    const By_FishAnimInfo* v = Get_FishAniInfo(fish);
    return v ? v->curActName : std::string();
}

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
    if (speed == 0 || actName.empty() || !fish) return;
    speed = speedFor(fish, actName, speed);
    if (engine::ClipPlayer* player = fish->m_pAnimation.get()) {
        if (By_FishAnimation* rec = Get_FishAni(fish)) rec->speedArr_AllAct[actName] = speed;
        if (engine::ClipState* s = player->state(actName)) s->speed = speed;
        return;
    }
    const By_FishAnimData* data = DataOf(fish->m_iFishType);
    By_FishAnimInfo* v = Get_FishAniInfo(fish);
    if (!data || !v) return;
    const int32_t index = data->IndexOf(actName);
    if (index < 0 || static_cast<size_t>(index) >= v->interalArr_AllAct.size()) return;
    v->interalArr_AllAct[static_cast<size_t>(index)] = ticksPerFrame(speed);
}

void By_FishAnimManage::ChangeSpeed(By_FishBase* fish, float speed) {
    if (!fish) return;
    if (fish->m_pAnimation) {
        for (const std::string& name : actNameArr_FishAniAct) ChangeSpeed(fish, name, speed);
        return;
    }
    if (const By_FishAnimData* data = DataOf(fish->m_iFishType))
        for (const std::string& name : data->animNames) ChangeSpeed(fish, name, speed);
}

int32_t By_FishAnimManage::GetBakedActionCount(int32_t fishType) {
    const By_FishAnimData* data = DataOf(fishType);
    return data ? static_cast<int32_t>(data->animNames.size()) : -1;
}

int32_t By_FishAnimManage::GetBakedFrame(By_FishBase* fish) {
    const By_FishAnimInfo* v = Get_FishAniInfo(fish);
    return v ? v->curFrame_CurAct : -1;
}

int64_t By_FishAnimManage::NowMs() { return engine::WallClock::utcTicks() / 10000; }

void By_FishAnimManage::onUpdate() { UpdateBaked(NowMs()); }

void By_FishAnimManage::UpdateBaked(int64_t now) {
    if (m_iLastTime == 0 || now < m_iLastTime || now - m_iLastTime > kMaxCatchUpMs) {
        m_iLastTime = now;
        return;
    }
    const int64_t step = std::max<int64_t>(m_frameTime, 1);
    while (now - m_iLastTime >= step) {
        m_iLastTime += step;
        UtAnim();
    }
}

void By_FishAnimManage::UtAnim() {
    // By index: a callback may register or clear fish.
    for (size_t k = 0; k < arr_FishAniInfo.size(); ++k) {
        std::shared_ptr<By_FishAnimInfo> v = arr_FishAniInfo[k];
        if (v->curActName.empty() || v->isStop || !v->fishObj) continue;
        ++v->utCount;
        if (v->utCount % std::max(v->curInteral_CurAct, 1) != 0) continue;
        ++v->curFrame_CurAct;
        const By_FishAnimData* data = DataOf(v->fishObj->m_iFishType);
        if (!data || v->curActNameIndex < 0 || static_cast<size_t>(v->curActNameIndex) >= data->verties.size()) continue;
        const auto a = static_cast<size_t>(v->curActNameIndex);
        const auto& frames = data->verties[a];
        if (v->curFrame_CurAct >= static_cast<int32_t>(frames.size())) {
            if (data->IsLoop(v->curActNameIndex)) {
                v->curFrame_CurAct = 0;
            } else {
                v->isStop = true;
                const std::string name = v->curActName;
                OnPlayed_Delegate_FishAni callback = v->onPlayed_Delegate_FishAni;
                v->fishObj->Do_ShowActEnd();
                if (callback) callback(name);
                continue;
            }
        }
        if (frames.empty() || !v->meshFilter) continue;
        try {
            const auto f = static_cast<size_t>(v->curFrame_CurAct);
            if (!engine::writeVertexFrame(*v->meshFilter, frames[f])) continue;
            if (a < data->normals.size() && f < data->normals[a].size() && !data->normals[a][f].empty())
                v->meshFilter->mesh()->normals = data->normals[a][f];
        } catch (const std::exception& e) {
            logs().LogError(std::string(TAG) + " " + e.what());
        }
    }
    for (size_t k = 0; k < arr_FishAni.size(); ++k) {
        By_FishAnimation* r = arr_FishAni[k].get();
        if (r->curActName.empty() || r->isStop || !r->fishObj) continue;
        try {
            engine::ClipPlayer* player = r->fishObj->m_pAnimation.get();
            if (!player) continue;
            const engine::ClipState* s = player->state(r->curActName);
            if (!s || loops(*player, *s) || player->isPlaying(r->curActName)) continue;
            r->isStop = true;
            const std::string name = r->curActName;
            OnPlayed_Delegate_FishAni callback = r->onPlayed_Delegate_FishAni;
            r->fishObj->Do_ShowActEnd();
            if (callback) callback(name);
        } catch (const std::exception& e) {
            logs().LogError("ActName [" + r->curActName + "]");
            logs().LogError("FishType [" + std::to_string(r->fishObj ? r->fishObj->m_iFishType : 0) + "]");
            logs().LogError(e.what());
        }
    }
}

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
    _initOk = false;
    _loadIndex = 0;
    _loadFishAniData();
    while (!_initOk) co_await engine::nextFrame();
    By_AssetLoader::ClearAssetCache("by/game/fish/animation");
}

void By_FishAnimManage::_loadFishAniData() {
    const auto count = static_cast<int32_t>(_listLoadRes.size());
    while (_loadIndex < count) {
        By_LuaCall::showLoadingProgress(33 + _loadIndex * 23 / count, 100);
        const int32_t type = _listLoadRes[static_cast<size_t>(_loadIndex)];
        if (IsSkinRes(type)) {
            ++_loadIndex;
            continue;
        }
        engine::Ref<By_FishAnimManage> self(this);
        By_AssetLoader::LoadAsync(kDataFolder + std::to_string(type) + "_anim", [self, type](engine::AssetPtr asset) {
            if (!self) return;
            if (asset) Store(type, asset);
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

void By_FishAnimManage::Init() {
    for (const auto& [type, attri] : By_FishProfiles::GetAllFishAttri()) {
        if (m_dicFishAnimData.count(type) || type == 1000 || type == 1001) continue;
        engine::AssetPtr asset = By_AssetLoader::Load(kDataFolder + std::to_string(type) + "_anim");
        if (asset) Store(type, asset);
    }
}
