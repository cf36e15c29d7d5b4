/*
 * Prepares a small game world in which fish kinds can be set up, struck and killed, and keeps a
 * record of what they cause. The constructor runs after the base fixture and puts its own
 * animation manager, effects and message sender in place of the ones there. A test then pools a
 * body with spotBody, makes the fish, and reads the recorded plays, effects, messages or sounds.
 * Much of the kinds' state is static, so it is reset both before and after each test.
 */
#pragma once
// The fish kinds under test: the fish fixture with the kinds registered, an
// animation manager that also plays the body's clips and knows baked action
// counts, effects that record blasts and shakes, a blast test, a recording
// lightning component, and a capture of the table messages as (type, bytes).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ByFishFixture.h"
#include "Game_Logic/By/Fish/By_AttackFishKinds.h"
#include "Game_Logic/By/Fish/By_BombElectricKinds.h"
#include "Game_Logic/By/Fish/By_BossGroupKinds.h"
#include "Game_Logic/By/Fish/By_FishKindHooks.h"
#include "Game_Logic/By/Fish/By_FishKinds.h"
#include "Game_Logic/By/Fish/By_FishShots.h"
#include "Game_Logic/By/Fish/By_FixedSpotKinds.h"
#include "Game_Logic/By/Fish/By_UrchinKinds.h"
#include "Game_Logic/By/Shared/MusicManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

namespace bytest {
using testsupport::LogCapture;

// Passes each play to the base first and then starts the real clip if the body has one of that
// name. An action without a clip is skipped without an error, so tests can pool bodies with few
// clips or none.
struct PlayingAnimManage : ClipAnimManage {
    std::map<int32_t, int32_t> baked;  // fish type -> baked action count
    void Play(By_FishBase* f, const std::string& act) override {
        ClipAnimManage::Play(f, act);
        if (engine::ClipPlayer* p = clips(f); p && p->state(act)) p->play(act);
    }
    // Gives -1 for a type that was not entered, which keeps unknown apart from a known count of
    // zero.
    int32_t GetBakedActionCount(int32_t type) override {
        auto it = baked.find(type);
        return it == baked.end() ? -1 : it->second;
    }
};

// Keeps only the order and kind of the effects; the position of a blast is dropped.
struct KindEffects : SpeechEffects {
    using SpeechEffects::SpeechEffects;
    std::vector<std::string> shown;  // "explosion", "shake"
    void ShowExplosion(engine::Vector3) override { shown.push_back("explosion"); }
    void ShakeCamera() override { shown.push_back("shake"); }
};

// Both a component and the lightning interface, so it can sit on a scene object and be called by a
// fish. It notes the number of points and not their places.
struct RecordingLighting : engine::Component, IBy_FishLighting {
    std::vector<std::string> calls;
    void ShowLighting(const std::vector<engine::Vector3>& p) override {
        calls.push_back("show " + std::to_string(p.size()));
    }
    void ClearLighting() override { calls.push_back("clear"); }
};

class ByKindsTest : public ByFishTest {
protected:
    ByKindsTest() {
        registerByFishKinds();
        // Hands out the address of a member, which is already constructed when this body runs.
        By_GameContain::s_services.effectManager = [this] { return &kindEffects; };
        auto* animObject = engine::SceneObject::create("fish_anim_playing");
        playing = animObject->add<PlayingAnimManage>();
        // The inherited pointer is moved to the new manager too, so that helpers of the base
        // fixture and the fish use the same one.
        anim = playing;
        By_FishContain::g_fishAnimManage = engine::Ref<engine::Component>(playing);
        By_FishKindHooks::makeLighting = {};
        resetKindStatics();
        MusicManage::reset();
        c->m_gunCamera = engine::Ref<engine::Camera>(camera);
        // Stores each message as plain bytes, whichever form it arrives in: a record is serialised
        // and raw bytes are copied. If the serialising fails, the entry is still added with empty
        // bytes, so the number of messages stays right. The result is 0 in each case.
        main->m_oTable.sendMsg = [this](int32_t type, const PackInput& rec) {
            XConvert::Bytes b;
            if (const auto* r = std::get_if<XRecordRef>(&rec)) {
                if (auto x = r->ToByte()) b = *x;
            } else if (const auto* n = std::get_if<NetBytes>(&rec)) {
                b.assign(n->begin(), n->end());
            }
            sent.push_back({type, b});
            return 0;
        };
    }
    ~ByKindsTest() override {
        By_FishKindHooks::makeLighting = {};
        resetKindStatics();
        MusicManage::reset();
    }
    // These values are shared by all fish of a kind. Without the reset, attack times or a first
    // meeting from one test would change the outcome of the next.
    static void resetKindStatics() {
        By_BossFish::ResetLengths();
        By_GaintAttackFish::m_iAttackTimeMax.clear();
        By_RtAttackFish::m_iTotalAttackTimes.clear();
        By_MeleeAttackFish::m_iTotalAttackTimes.clear();
        By_MeleeAttackFish::m_attackFish.clear();
        By_GardenEels::m_iAttackTimeMax = -1;
        By_ViolentPufferKing::m_bInitAppearOne = false;
        for (By_FirstMeeting* m : {&By_Bucket::m_newPlayerSpeak, &By_Mejillon::m_newPlayerSpeak,
                                   &By_HermitCrab::m_newPlayerSpeak, &By_Helmet::m_newPlayerSpeak})
            m->flag = -1;
    }

    // A body under `key` whose child named `type` carries the clips and a
    // renderer with a material of its own name; with the fixed-spot and
    // shell children.
    engine::SceneObject* spotBody(const std::string& key, int32_t type,
                                  std::initializer_list<std::pair<const char*, float>> acts = {}) {
        const std::string name = std::to_string(type);
        auto* root = engine::SceneObject::create("body_" + key);
        auto* child = engine::SceneObject::create(name, root->transform());
        auto* clips = child->add<engine::ClipPlayer>();
        // Nothing may play by itself, or a check for a running clip would pass without any play
        // call.
        clips->playAutomatically = false;
        for (const auto& [act, length] : acts) {
            auto data = std::make_shared<engine::ClipData>();
            data->name = act;
            data->length = length;
            clips->addClip(data, act);
        }
        // The renderer sits on a second object of the same name, one level below the one with the
        // clips.
        auto* mesh = engine::SceneObject::create(name, child->transform());
        mesh->add<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Spot", "spot_mat"));
        engine::SceneObject::create("78_yinying", child->transform());
        for (const char* n : {"eff", "eff_chuxian", "hudun", "Collsion0"}) engine::SceneObject::create(n, root->transform());
        // Puts the finished body into the pool under its key. The returned pointer lets a test
        // recognise the same object later.
        c->ReturnGameObject(key, root, true);
        return root;
    }
    static std::string key(const std::string& tail) { return By_FishBase::kBodyFolder + tail; }
    long played(const std::string& act) const { return std::count(anim->plays.begin(), anim->plays.end(), act); }
    // Reads the fish's own material, so it needs a fish whose set-up has succeeded.
    static float alphaOf(By_FishBase* f) { return f->m_orginMaterial->color().a; }
    By_FishGeneralInfo record(int32_t type, int32_t trackId, int32_t mainId = 1, int32_t subId = 0) {
        By_FishGeneralInfo rec;
        rec.iFishType = type;
        rec.iTrackID = trackId;
        rec.iMainID = mainId;
        rec.iSubID = subId;
        return rec;
    }
    // Plays on the effect channel of the older sound front, by clip name.
    static int oneShots(const std::string& clip) {
        auto* obj = engine::SceneObject::find("GoAudioSource_Eff2dMusic");
        // Without the audio object there is nothing to count, so the answer is 0 and not a
        // failure.
        if (!obj) return 0;
        int n = 0;
        for (const auto& call : obj->get<engine::AudioSource>()->calls())
            if (call == "PlayOneShot:" + clip) ++n;
        return n;
    }
    // Must run before the hit under test, so that the sound is found by name.
    static void clip(const std::string& name) {
        MusicManage::s_mapClips[name] = std::make_shared<engine::AudioClip>(name, 0.3f, 2, 44100);
    }

    // The same object as the inherited pointer, kept with its full type so that tests can reach
    // the baked counts.
    PlayingAnimManage* playing = nullptr;
    KindEffects kindEffects{&log};
};

}  // namespace bytest
