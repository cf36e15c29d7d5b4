// The hai di game under a stepped clock: outcomes fixed by the record, the
// faces of the turns, the reveal at the end, the clock and the automatic play.
#include "Game_Logic/Qelt/HaiDi/QELT_HaiDiLayer.h"
#include "QeltViewFixture.h"
#include "engine/ui/Label.h"

namespace qeltview {
namespace {

HaiDiGameServerDef record(std::array<int, 3> outcomes, std::vector<int> marks = {}) {
    HaiDiGameServerDef d;
    for (size_t k = 0; k < 10; ++k) {
        d.cFanCd[k] = B(int(k) + 1);  // turn k shows tile k + 1
        d.cHuCdMark[k] = 0;
    }
    for (int m : marks) d.cHuCdMark[size_t(m)] = 1;
    for (size_t k = 0; k < 3; ++k) d.cFanType[k] = int8_t(outcomes[k]);
    return d;
}

class QeltHaiDi : public QeltView {
protected:
    QeltHaiDi() {
        layer = QELT_HaiDiLayer::OpenUI();
        ui->m_pHaiDiLayer = engine::Ref<engine::Component>(layer);
    }
    std::vector<int> faces() {
        std::vector<int> out;
        for (auto& cd : layer->m_pCdMj) out.push_back(cd->m_iShowType == QELT_CdMj::SH_FACE ? cd->GetCdNum() : -1);
        return out;
    }
    int shadowed() {
        int n = 0;
        for (auto& cd : layer->m_pCdMj) n += cd->GetShadow() ? 1 : 0;
        return n;
    }
    QELT_HaiDiLayer* layer = nullptr;
};

TEST_F(QeltHaiDi, ThreeLosingTurnsEndTheGameAndRevealTheRestInTurnOrder) {
    ASSERT_NE(layer, nullptr);
    layer->Show(record({0, 0, 0}, {5}));
    layer->OnFanPai(7);  // the face is the turn's, not the tile's position
    layer->OnFanPai(2);
    EXPECT_TRUE(layer->m_bTouchAble);
    layer->OnFanPai(4);
    EXPECT_FALSE(layer->m_bTouchAble);
    EXPECT_EQ(faces(), (std::vector<int>{4, 5, 2, 6, 3, 7, 8, 1, 9, 10}));
    EXPECT_EQ(shadowed(), 7);
    // Only the tile of turn 6 (marked) jumps.
    const float y0 = layer->m_pCdMj[3]->transform()->position().y;
    const float y1 = layer->m_pCdMj[5]->transform()->position().y;
    advance(0.25);
    EXPECT_FLOAT_EQ(layer->m_pCdMj[5]->transform()->position().y, y1);
    EXPECT_NE(layer->m_pCdMj[3]->transform()->position().y, y0);
    advance(3.3);
    EXPECT_EQ(ui->m_pHaiDiLayer.get(), nullptr);  // the view closed it 3.5 s after the end
}

TEST_F(QeltHaiDi, AWinOnTheSecondTurnFliesToTheHandAndTheRestShowWithoutJumping) {
    fill(self, {20, 21});
    layer->Show(record({0, 1, 0}, {3, 4}));
    layer->OnFanPai(0);
    layer->OnFanPai(1);
    EXPECT_TRUE(layer->m_bIfHu);
    EXPECT_FALSE(layer->m_bTouchAble);
    EXPECT_FALSE(layer->m_pCdMj[1]->sceneObject()->activeSelf());
    EXPECT_EQ(shadowed(), 0);
    advance(2.75);
    EXPECT_EQ(shadowed(), 8);
    EXPECT_EQ(numbers(self), (std::vector<int>{20, 21}));  // two tiles: a count of 3n + 2 takes none
    EXPECT_GE(log.count("OnFanPai OnComplete"), 1);
    const float y = layer->m_pCdMj[4]->transform()->position().y;
    advance(0.5);
    EXPECT_FLOAT_EQ(layer->m_pCdMj[4]->transform()->position().y, y);
}

TEST_F(QeltHaiDi, TheWinningTileJoinsAHandThatNeedsIt) {
    fill(self, {20});
    layer->Show(record({1, 0, 0}));
    layer->OnFanPai(3);
    advance(2.75);
    EXPECT_EQ(numbers(self), (std::vector<int>{20, 1}));
}

TEST_F(QeltHaiDi, AnEndingOutcomeOnTheFirstTurnShowsTheOtherNine) {
    layer->Show(record({2, 0, 0}));
    layer->OnFanPai(9);
    EXPECT_FALSE(layer->m_bTouchAble);
    EXPECT_EQ(faces(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
}

TEST_F(QeltHaiDi, TheClockCountsTenThenTheLayerTurnsATileEveryHalfSecond) {
    layer->Show(record({0, 0, 0}));
    EXPECT_EQ(layer->m_pLabClockNum->text(), "10");
    advance(10.02);
    EXPECT_EQ(layer->m_pLabClockNum->text(), "0");
    EXPECT_FALSE(layer->m_bAuotPlay);
    advance(1.0);
    EXPECT_TRUE(layer->m_bAuotPlay);
    EXPECT_EQ(layer->m_iOpenIndex, 0);
    advance(0.5);
    EXPECT_EQ(layer->m_iOpenIndex, 1);
    advance(1.0);
    EXPECT_EQ(layer->m_iOpenIndex, 10);  // the third turn ended the game and showed the rest
    EXPECT_FALSE(layer->m_bTouchAble);
}

TEST_F(QeltHaiDi, ATouchOnAFaceUpTileTurnsNothing) {
    layer->Show(record({0, 0, 0}));
    layer->OnFanPai(0);
    const engine::Vector3 at = layer->m_pCdMj[0]->transform()->position();
    engine::Input& in = engine::Platform::current().input;
    in.moveMouse(at.x, at.y);
    in.pressMouse(0);
    host.step(0.001);
    in.releaseMouse(0);
    host.step(0.001);
    layer->onTouchesBegan(nullptr);
    EXPECT_EQ(layer->m_iOpenIndex, 1);
}

TEST_F(QeltHaiDi, OutcomesOutsideTheKnownOnesNeverEndButTheFifthTurnDoes) {
    layer->Show(record({5, -1, 7}));
    for (int i = 0; i < 4; ++i) layer->OnFanPai(i);
    EXPECT_TRUE(layer->m_bTouchAble);  // the fourth outcome is 0 and needs a VIP level of 3
    layer->OnFanPai(4);
    EXPECT_FALSE(layer->m_bTouchAble);
    EXPECT_EQ(layer->m_iOpenIndex, 10);
    EXPECT_GE(log.count("no outcome for turn 5"), 1);
}

}  // namespace
}  // namespace qeltview
