#pragma once
// The first fishing game's fish under test: the table fixture with the plain
// fish kind, bodies from the content templates (or built here), a clip-backed
// animation manager whose action ends the test calls, a main camera, a
// background with a depth camera, and an effect manager that records bubbles.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Table/ByTableFixture.h"
#include "Game_Logic/By/Data/By_FishTrackUtil.h"
#include "Game_Logic/By/Fish/By_FishAnimHooks.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Data/By_ProfileRecords.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "engine/core/Numeric.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace bytest {

// Plays a fish's actions on its body's clip player, as names; the test ends them.
struct ClipAnimManage : engine::Component, IBy_FishAnimManage {
    struct Entry {
        ActEnd onEnd;
        std::string cur;
        bool stopped = false;
        float speed = 0;
    };
    std::map<By_FishBase*, Entry> fish;
    std::vector<std::string> plays;  // every action played, in order

    static engine::ClipPlayer* clips(By_FishBase* f) { return f ? f->m_pAnimation.get() : nullptr; }
    void Register(By_FishBase* f, ActEnd onEnd) override { fish[f].onEnd = std::move(onEnd); }
    void Clear(By_FishBase* f) override { fish.erase(f); }
    void Play(By_FishBase* f, const std::string& act) override {
        if (act.empty() || !IsHaveAnimationAct(f, act)) return;
        fish[f].cur = act;
        fish[f].stopped = false;
        plays.push_back(act);
    }
    void Stop(By_FishBase* f, bool) override { fish[f].stopped = true; }
    std::string GetCurAnimName(By_FishBase* f) override {
        auto it = fish.find(f);
        return it == fish.end() ? std::string() : it->second.cur;
    }
    bool GetFishStop(By_FishBase* f) override {
        auto it = fish.find(f);
        return it != fish.end() && it->second.stopped;
    }
    bool IsHaveAnimationAct(By_FishBase* f, const std::string& act) override {
        engine::ClipPlayer* p = clips(f);
        return p && p->state(act);
    }
    float GetAnimTime(By_FishBase* f, const std::string& act) override {
        engine::ClipPlayer* p = clips(f);
        const engine::ClipState* s = p ? p->state(act) : nullptr;
        return s ? s->length() : 0.0f;
    }
    void ChangeSpeed(By_FishBase* f, float speed) override { fish[f].speed = speed; }
    // The current action of the fish ends.
    void End(By_FishBase* f) {
        Entry e = fish.at(f);
        f->Do_ShowActEnd();
        if (e.onEnd) e.onEnd(e.cur);
    }
};

struct SpeechEffects : RecordingEffects {
    using RecordingEffects::RecordingEffects;
    std::vector<std::string> bubbles;  // "show <text>" and "remove"
    void ShowSpeak(By_FishBase*, const std::string& text) override { bubbles.push_back("show " + text); }
    void RemoveSpeak(By_FishBase*) override { bubbles.push_back("remove"); }
};

struct DepthBackground : IBy_BackGroundContain {
    engine::Ref<engine::Camera> three;
    engine::Camera* threeCamera() override { return three.get(); }
};

class ByFishTest : public ByTableTest {
protected:
    ByFishTest() {
        By_FishContain::s_kindMakers.clear();
        By_GameContain::s_services.effectManager = [this] { return &speech; };
        By_GameContain::s_services.makeBgContain = [this](By_GameContain&) {
            auto bg = std::make_unique<DepthBackground>();
            background = bg.get();
            return bg;
        };
        auto* animObject = engine::SceneObject::create("fish_anim");
        anim = animObject->add<ClipAnimManage>();
        By_FishContain::g_fishAnimManage = engine::Ref<engine::Component>(anim);
        auto* camObject = engine::SceneObject::create("main_camera");
        camObject->setTag("MainCamera");
        camera = camObject->add<engine::Camera>();
        camObject->transform()->setPosition({0, 0, -10});
        By_FishParam::w_Screen = camera->pixelWidth();
        By_FishParam::h_Screen = camera->pixelHeight();
        LocalizationHelper::SetData("by-fish-texts", "[0]\nfish.speak.7=hello\nfish.speak.8=ouch\nfish.speak.9=bye\n");
        c = startTable();
    }
    ~ByFishTest() override {
        LocalizationHelper::Clear("by-fish-texts");
        By_FishContain::g_fishAnimManage = {};
        By_FishTrackUtil::m_mapVcSmallTrackPoint.clear();
    }

    By_FishContain& fish() { return *c->m_fishContain; }
    By_FishTableShared& shared() { return fish().m_fishShared; }
    // The next random draws, in order; then 99 for every further draw.
    void draws(std::initializer_list<int32_t> values) {
        auto queue = std::make_shared<std::deque<int32_t>>(values);
        shared().scripted = [queue](int32_t, int32_t) {
            if (queue->empty()) return 99;
            const int32_t v = queue->front();
            queue->pop_front();
            return v;
        };
    }
    // A straight track of n points along x, heading 90.
    static void track(int32_t id, int32_t n) {
        auto t = std::make_shared<By_VectorTrackInfo>();
        for (int32_t i = 0; i < n; ++i) t->vTrackPoint.push_back({static_cast<float>(i), static_cast<float>(-i), 90});
        By_FishTrackUtil::m_mapVcSmallTrackPoint[id] = t;
    }
    // A pooled body for a type without a template: its child named by the type
    // carries clips of the given lengths.
    void body(int32_t type, std::initializer_list<std::pair<const char*, float>> acts) {
        auto* root = engine::SceneObject::create("fish_" + std::to_string(type));
        auto* child = engine::SceneObject::create(std::to_string(type), root->transform());
        auto* clips = child->add<engine::ClipPlayer>();
        clips->playAutomatically = false;
        for (const auto& [name, length] : acts) {
            auto data = std::make_shared<engine::ClipData>();
            data->name = name;
            data->length = length;
            clips->addClip(data, name);
        }
        engine::SceneObject::create("Collsion0", root->transform());
        c->ReturnGameObject(By_FishBase::kBodyFolder + std::to_string(type), root, true);
    }
    // The next body of the type (from its template) draws with a "WaveLight" material.
    void paintNextBody(int32_t type) {
        const std::string key = By_FishBase::kBodyFolder + std::to_string(type);
        engine::SceneObject* body = c->GetGameObject(key);
        const std::string name = std::to_string(type);
        body->transform()->find(name + "/" + name)->sceneObject()->get<engine::Renderer>()->setSharedMaterial(
            std::make_shared<engine::Material>("WaveLight"));
        c->ReturnGameObject(key, body, true);
    }
    // A new profile row for the type (fish set up before keep their old one).
    static std::shared_ptr<By_FishAttribute> row(int32_t type) {
        setFish(type, 2, 1);
        auto a = By_FishProfiles::m_dicFishAttri[type];
        return a;
    }
    By_FishBase* make(int32_t type, int32_t trackId, int32_t start = 0, int32_t extra = 0, int32_t mainId = 1) {
        By_FishGeneralInfo rec;
        rec.iFishType = type;
        rec.iTrackID = trackId;
        rec.iNowFrameIndex = start;
        rec.iExtraInfo = extra;
        rec.iMainID = mainId;
        return fish().AddFishBase(rec);
    }
    static void updates(By_FishBase* f, int n) {
        for (int i = 0; i < n; ++i) f->Update();
    }
    // The server holds (or speeds) the fish with those ids.
    void serverStatus(int32_t mainId, int32_t subId, bool stop, int32_t fast, int32_t slow,
                      By_FishSpeStatus kind = By_FishSpeStatus::FISH_STATUS_NORMAL) {
        By_FishInfo info;
        info.iMainID = mainId;
        info.iSubID = subId;
        By_FishSpeStatusInfo s;
        s.speStatus = kind;
        s.iMainID = mainId;
        s.iSubID = subId;
        s.iContinueTime = 100;
        s.bStop = stop;
        s.iFastTimes = fast;
        s.iSlowTimes = slow;
        info.m_lisLogicFishStatus.push_back(s);
        table()->m_fishSpeStatusData.m_lisLogicFishs.push_back(info);
    }
    static engine::Color overlay(By_FishBase* f) {
        return f->m_fishRender->material()->getColor(engine::propertyId("_OverlayColor"));
    }

    By_GameContain* c = nullptr;
    ClipAnimManage* anim = nullptr;
    engine::Camera* camera = nullptr;
    DepthBackground* background = nullptr;
    SpeechEffects speech{&log};
};

}  // namespace bytest
