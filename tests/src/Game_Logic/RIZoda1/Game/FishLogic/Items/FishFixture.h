/*
 * Builds fish on a table of fakes and steps them frame by frame under a test's control. make()
 * wraps a fish kind in Bodied, fills in its outline count and action lengths, passes it through
 * SetFishInfo and keeps it in the fixture. The random source and the type tables are static on the
 * fish base, so the constructor sets them up and the destructor clears them between tests. A test
 * then queues draws, calls frames() and reads the fish's state.
 */
#pragma once
// Fish of any kind on a table opened with recording parts: bodies built here
// with outline bones and effect children, actions as a table of lengths, and
// scripted random draws.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "../ItemManager/TableCoreFakes.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/LogCapture.h"

namespace rzfish {

using namespace rzfakes;
using S = RiZoda1_FishBase::FishStatus;
using Spe = RiZoda1_FishSpeStatus;
using Speak = RiZoda1_FishBase::FishSpeakType;

// A fish whose body is built here (with `points` outline bones) and whose
// actions are a table of lengths; played actions are recorded.
template <class Kind>
class Bodied : public Kind {
public:
    explicit Bodied(RiZoda1_FishContain* c) : Kind(c) {}
    engine::SceneObject* GetFishBody() override {
        const std::string t = std::to_string(this->m_iFishType);
        auto* body = engine::SceneObject::create("body" + t);
        auto* lv = engine::SceneObject::create(t, body->transform());
        auto* model = engine::SceneObject::create(t, lv->transform());
        for (int i = 0; i < points; ++i) {
            auto* bone = engine::SceneObject::create("Point" + std::to_string(i), model->transform());
            // Bones lie in a row one unit apart at depth 10: with the default 4 points they stand
            // at x = 0, 1, 2 and 3. With 0 points the body has no outline at all.
            bone->transform()->setLocalPosition({static_cast<float>(i), 0, 10});
        }
        model->add<engine::Renderer>()->setSharedMaterial(std::make_shared<engine::Material>("fish"));
        for (const char* name : {"eff", "eff_chuxian", "hudun", "eff_jinbi_baochu_lrc_01"})
            engine::SceneObject::create(name, body->transform());
        if (withFreezeEffect) engine::SceneObject::create("eff_fish_bingdong", body->transform());
        return body;
    }
    void PlayAct(const std::string& a) override {
        played.push_back(a);
        cur = a;
    }
    std::string CurAnimName() const override { return cur; }
    bool HasAct(const std::string& a) const override { return acts.count(a) != 0; }
    float AnimTime(const std::string& a) const override {
        auto it = acts.find(a);
        // An action missing from the table has length 0, and looking it up does not add it, so
        // HasAct keeps answering false.
        return it == acts.end() ? 0.0f : it->second;
    }
    int points = 4;
    bool withFreezeEffect = true;
    std::map<std::string, float> acts;
    std::vector<std::string> played;
    std::string cur;
};

using BodyFish = Bodied<RiZoda1_FishBase>;

class FishTable : public ::testing::Test, public TableHarness {
protected:
    FishTable() {
        engine::Platform::current().screen.setSize(1200, 720);
        RiZoda1_FishBase::ResetTypeTables();
        RiZoda1_FishAnimManage::InitByAnim();
        auto* cam = engine::SceneObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->add<engine::Camera>();
        RiZoda1_FishBase::s_randomSource = [this](int32_t n) {
            // With nothing queued the draw is n - 1, so unscripted draws are repeatable. Queued
            // values come out first in, first out and are not checked against n.
            if (draws.empty()) return n - 1;
            const int32_t v = draws.front();
            draws.pop_front();
            return v;
        };
        contain->tableItem = &table();
    }
    ~FishTable() override {
        // The source captures this fixture, so it must be cleared before the fixture is gone.
        RiZoda1_FishBase::s_randomSource = nullptr;
        RiZoda1_FishBase::ResetTypeTables();
        engine::Platform::reset();
    }
    template <class Kind = RiZoda1_FishBase>
    Bodied<Kind>& make(int32_t type = 5, int32_t mainId = 1, int points = 4, int32_t track = 0, bool expectOk = true) {
        auto owned = std::make_unique<Bodied<Kind>>(&fish());
        Bodied<Kind>& f = *owned;
        fishes.push_back(std::move(owned));
        // Outline and actions go in before SetFishInfo, so they are already there for whatever it
        // sets off.
        f.points = points;
        f.acts = {{"idle", 1.0f}, {"dead", 1.2f}, {"attacked", 0.5f}, {"show", 2.0f}};
        RiZoda1_FishGeneralInfo info;
        info.iFishType = type;
        info.iMainID = mainId;
        info.iTrackID = track;
        EXPECT_EQ(f.SetFishInfo(info), expectOk);
        return f;
    }
    // Files a stopped ice status under the fish's main and sub id in the table's data; the fish
    // object itself is not touched.
    void pause(const RiZoda1_FishBase& f) {
        RiZoda1_FishInfo info;
        info.iMainID = f.m_iMainID;
        info.iSubID = f.m_iSubID;
        RiZoda1_FishSpeStatusInfo s;
        s.speStatus = Spe::ICE_FISH_STATUS;
        s.bStop = true;
        info.m_lisLogicFishStatus.push_back(s);
        table().m_fishSpeStatusData.m_lisLogicFishs.push_back(info);
    }
    void frames(RiZoda1_FishBase& f, int n) {
        for (int i = 0; i < n; ++i) f.Update();
    }

    // Holds pointers, so references handed out by make() stay valid as the vector grows.
    std::vector<std::unique_ptr<RiZoda1_FishBase>> fishes;
    std::deque<int32_t> draws;
    testsupport::LogCapture log;
};

}  // namespace rzfish
