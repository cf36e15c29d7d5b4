// The record panel: flight durations and ease, the combo text and clips, and
// the column's scroll in step with the landings.
#include "Game_Logic/Jewel/Jewel_Record.h"

#include "Game_Logic/Jewel/Jewel_Effects.h"
#include "JewelFixture.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"

namespace jewel {
namespace {

// Runs the real Jewel_Record on the fixture's board, so flights, combo text and clips come from
// the panel itself.
class JewelRec : public JewelBoard {
protected:
    JewelRec() {
        // Replaces the recorders JewelBoard has just installed and must come before init(); with
        // RecRecord in place the cast to Jewel_Record below would give null.
        Jewel_Slot::InstallGameHooks();
        auto* content = view->transform()->find("root/content")->sceneObject();
        auto* rec = content->transform()->find("record")->sceneObject();
        child(rec, "combo")->add<engine::Label>();
        container = child(child(rec, "eliOnceMask"), "eliOnceContainer");
        forward = child(content, "recordForward");
        auto* ani = rec->add<engine::ClipPlayer>();
        // With automatic play off, a clip found playing is one the panel started.
        ani->playAutomatically = false;
        for (const char* n : {"eff_combo_1", "eff_combo_2"}) {
            auto clip = std::make_shared<engine::ClipData>();
            clip->name = n;
            // Long enough that a clip started by the landing at 0.6 s is still playing when the
            // tests look at 0.625 s.
            clip->length = 0.5f;
            ani->addClip(clip, n);
        }
        // Distances from 100 to 300 map linearly to 0.4 to 0.8 s and are clamped outside that
        // range.
        conf->m_eliBzDisMin = 100;
        conf->m_eliBzDisMax = 300;
        conf->m_eliBzDurMin = 0.4f;
        conf->m_eliBzDurMax = 0.8f;
        conf->m_elionce_posX = 0;
        conf->m_elionce_posY = 0;
        conf->m_elionce_height = 50;
        init();
        record = dynamic_cast<Jewel_Record*>(slot->record());
    }
    // comboCount is left alone, so the differing texts c*1 and c*2 come from the panel's own
    // counting.
    static std::shared_ptr<Jewel_EliOnceData> once(int cells) {
        auto d = std::make_shared<Jewel_EliOnceData>();
        d->etype = Jewel_ElemType::Three;
        for (int i = 0; i < cells; ++i) d->coorList.push_back({0, i});
        return d;
    }
    // "?" tells a missing label apart from an empty text.
    std::string text() const { return record->m_comboTxt ? record->m_comboTxt->text() : "?"; }

    Jewel_Record* record = nullptr;
    engine::SceneObject* container = nullptr;
    engine::SceneObject* forward = nullptr;
};

TEST_F(JewelRec, DurationByDistanceAndEaseByDirection) {
    struct Case {
        // 50 is clamped to the minimum, 200 lies halfway (0.4 + 0.5 * 0.4 = 0.6), 500 is clamped
        // to the maximum.
        float dist, d;
    } cases[] = {{50, 0.4f}, {200, 0.6f}, {500, 0.8f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Jewel_Record::CalcDuration({0, c.dist, 0}, {}, *conf), c.d) << c.dist;
    EXPECT_EQ(Jewel_Record::CalcEase({0, -10, 0}, {0, 0, 0}), engine::Ease::OutSine);
    EXPECT_EQ(Jewel_Record::CalcEase({0, 10, 0}, {0, 0, 0}), engine::Ease::InSine);
    // An empty distance range leaves nothing to interpolate over; the minimum duration is
    // expected.
    conf->m_eliBzDisMax = 100;
    EXPECT_FLOAT_EQ(Jewel_Record::CalcDuration({0, 200, 0}, {}, *conf), 0.4f);
}

TEST_F(JewelRec, OneRecordLandsCountsAndPlaysTheFirstComboClip) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(text(), "");
    record->OnEliOnce(once(4), {0, 200, 0});  // 0.6 s
    ASSERT_EQ(record->m_eliOnceList.size(), 1u);
    Jewel_EliOnce* icon = record->m_eliOnceList[0].get();
    EXPECT_EQ(icon->transform()->parent(), forward->transform());
    frames(6);
    EXPECT_GT(icon->transform()->localScale().x, 1.5f) << "popping up";
    EXPECT_EQ(text(), "");
    // Twenty frames in total are 0.625 s, just past the landing. The icon then moves from
    // recordForward to the scrolling container.
    frames(14);
    EXPECT_EQ(text(), "c*1");
    EXPECT_TRUE(record->m_combAni->isPlaying("eff_combo_1"));
    EXPECT_EQ(icon->transform()->parent(), container->transform());
    EXPECT_TRUE(icon->m_txt == nullptr || icon->m_txt->sceneObject()->activeSelf());

    // The icon is read through the raw pointer afterwards, so OnClean may switch its object off
    // but not destroy it on the spot.
    record->OnClean();
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(record->m_eliOnceList.empty());
    EXPECT_FALSE(icon->sceneObject()->activeSelf());
}

TEST_F(JewelRec, EachHandOverStartsAScrollStepToItsLanding) {
    record->OnEliOnce(once(3), {0, 200, 0});  // lands at 0.6 s
    EXPECT_TRUE(record->m_moveInfoList.empty()) << "the only pending step starts at once";
    frames(6);                                // 0.1875 s
    record->OnEliOnce(once(3), {0, 200, 0});  // lands at about 0.79 s
    EXPECT_TRUE(record->m_moveInfoList.empty());
    frames(14);  // 0.625 s: the first landed, the combo counts both records
    EXPECT_EQ(text(), "c*2");
    EXPECT_TRUE(record->m_combAni->isPlaying("eff_combo_2"));
    EXPECT_LT(container->transform()->localPosition().y, -50.0f);
    // 28 frames are 0.875 s, past the second landing; two records of height 50 put the column at
    // -100.
    frames(8);
    EXPECT_NEAR(container->transform()->localPosition().y, -100.0f, 0.5f);
}

}  // namespace
}  // namespace jewel
