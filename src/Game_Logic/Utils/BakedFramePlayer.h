#pragma once
// The play state of the fish animation managers of the fishing games that bake
// their fish: per fish either a baked-frame record (vertex frames copied into
// the mesh on a fixed clock) or a clip record (the model's clip player), and
// the steps both managers take on them. Which fish, data and callbacks stay
// with each game.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/VertexFrameCache.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace baked_player {

template <class Fish, class Callback>
struct InfoFields {
    Fish* fishObj = nullptr;
    int32_t utCount = 0;
    std::string curActName;
    int32_t curActNameIndex = 0;
    int32_t curFrame_CurAct = 0;
    int32_t curInteral_CurAct = 1;
    bool isStop = false;
    engine::Ref<engine::MeshFilter> meshFilter;
    std::vector<int32_t> interalArr_AllAct;
    Callback onPlayed_Delegate_FishAni;
};

template <class Fish, class Callback>
struct AnimationFields {
    Fish* fishObj = nullptr;
    std::string curActName;
    bool isStop = false;
    std::map<std::string, float> speedArr_AllAct;
    Callback onPlayed_Delegate_FishAni;
};

// The record of a fish by its ids, null when it has none.
template <class List, class Fish>
auto findRecord(const List& list, const Fish* fish) -> decltype(list.front().get()) {
    if (!fish) return nullptr;
    for (const auto& r : list)
        if (r->fishObj && r->fishObj->m_iMainID == fish->m_iMainID && r->fishObj->m_iSubID == fish->m_iSubID)
            return r.get();
    return nullptr;
}

inline bool loops(const engine::ClipPlayer& player, const engine::ClipState& s) {
    engine::WrapMode mode = s.wrapMode;
    if (mode == engine::WrapMode::Default && s.clip()) mode = s.clip()->wrap;
    if (mode == engine::WrapMode::Default) mode = player.wrapMode;
    return mode == engine::WrapMode::Loop;
}

// max(1 / speed, 1) truncated: a baked action slows by repeating frames and
// never runs faster than a frame a tick.
inline int32_t ticksPerFrame(float speed) {
    const float t = std::max(1.0f / speed, 1.0f);
    return t < 2147483520.0f ? static_cast<int32_t>(t) : 2147483647;
}

// One tick for every whole `frameTime` ms since `last`; past `maxCatchUpMs`
// of lag (or a clock going back) the clock starts over instead.
template <class Tick>
void runClock(int64_t& last, int64_t now, int32_t frameTime, int64_t maxCatchUpMs, Tick tick) {
    if (last == 0 || now < last || now - last > maxCatchUpMs) {
        last = now;
        return;
    }
    const int64_t step = std::max<int64_t>(frameTime, 1);
    while (now - last >= step) {
        last += step;
        tick();
    }
}

// Starts a baked action at its first frame.
template <class Info>
void startBaked(Info& v, const std::string& actName, int32_t index) {
    v.curActName = actName;
    v.curActNameIndex = index;
    v.curFrame_CurAct = 0;
    v.utCount = 0;
    v.isStop = false;
    const auto at = static_cast<size_t>(index);
    v.curInteral_CurAct = at < v.interalArr_AllAct.size() ? std::max(v.interalArr_AllAct[at], 1) : 1;
}

template <class Info>
void stopBaked(Info& v, bool reset) {
    v.isStop = true;
    if (reset) {
        v.curFrame_CurAct = 0;
        v.curInteral_CurAct = 1;
        v.utCount = 0;
        v.curActName.clear();
    }
}

// Plays a clip action with the speed remembered for it; false when the
// player has no such action.
template <class Animation>
bool playClip(engine::ClipPlayer& player, Animation* rec, const std::string& actName) {
    engine::ClipState* state = player.state(actName);
    if (!state) return false;
    if (rec) {
        if (auto it = rec->speedArr_AllAct.find(actName); it != rec->speedArr_AllAct.end()) state->speed = it->second;
        rec->curActName = actName;
        rec->isStop = false;
    }
    player.play(actName);
    return true;
}

template <class Data>
float bakedTime(const Data& data, const std::string& actName) {
    const int32_t index = data.IndexOf(actName);
    return index >= 0 && static_cast<size_t>(index) < data.time.size() ? data.time[static_cast<size_t>(index)] : 0;
}

template <class Data, class Info>
void setBakedSpeed(const Data& data, Info& v, const std::string& actName, float speed) {
    const int32_t index = data.IndexOf(actName);
    if (index < 0 || static_cast<size_t>(index) >= v.interalArr_AllAct.size()) return;
    v.interalArr_AllAct[static_cast<size_t>(index)] = ticksPerFrame(speed);
}

// One tick of a baked record: the next frame into the mesh, or at the end of
// a non-looping action the record stops, `showEnd(fish)` and then the
// record's callback run.
template <class Info, class DataOf, class ShowEnd>
void tickBaked(Info& v, DataOf dataOf, ShowEnd showEnd, const char* tag) {
    if (v.curActName.empty() || v.isStop || !v.fishObj) return;
    ++v.utCount;
    if (v.utCount % std::max(v.curInteral_CurAct, 1) != 0) return;
    ++v.curFrame_CurAct;
    const auto* data = dataOf(v.fishObj->m_iFishType);
    if (!data || v.curActNameIndex < 0 || static_cast<size_t>(v.curActNameIndex) >= data->verties.size()) return;
    const auto a = static_cast<size_t>(v.curActNameIndex);
    const auto& frames = data->verties[a];
    if (v.curFrame_CurAct >= static_cast<int32_t>(frames.size())) {
        if (data->IsLoop(v.curActNameIndex)) {
            v.curFrame_CurAct = 0;
        } else {
            v.isStop = true;
            const std::string name = v.curActName;
            auto callback = v.onPlayed_Delegate_FishAni;
            showEnd(v.fishObj);
            if (callback) callback(name);
            return;
        }
    }
    if (frames.empty() || !v.meshFilter) return;
    try {
        const auto f = static_cast<size_t>(v.curFrame_CurAct);
        if (!engine::writeVertexFrame(*v.meshFilter, frames[f])) return;
        if (a < data->normals.size() && f < data->normals[a].size() && !data->normals[a][f].empty())
            v.meshFilter->mesh()->normals = data->normals[a][f];
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string(tag) + " " + e.what());
    }
}

// One tick of a clip record: a non-looping action the player has finished
// stops the record, then `showEnd(fish)` and the record's callback run.
template <class Animation, class PlayerOf, class ShowEnd>
void tickClip(Animation& r, PlayerOf playerOf, ShowEnd showEnd) {
    if (r.curActName.empty() || r.isStop || !r.fishObj) return;
    try {
        engine::ClipPlayer* player = playerOf(r.fishObj);
        if (!player) return;
        const engine::ClipState* s = player->state(r.curActName);
        if (!s || loops(*player, *s) || player->isPlaying(r.curActName)) return;
        r.isStop = true;
        const std::string name = r.curActName;
        auto callback = r.onPlayed_Delegate_FishAni;
        showEnd(r.fishObj);
        if (callback) callback(name);
    } catch (const std::exception& e) {
        LogManager& logs = *LogManager::getInst();
        logs.LogError("ActName [" + r.curActName + "]");
        logs.LogError("FishType [" + std::to_string(r.fishObj ? r.fishObj->m_iFishType : 0) + "]");
        logs.LogError(e.what());
    }
}

}  // namespace baked_player
