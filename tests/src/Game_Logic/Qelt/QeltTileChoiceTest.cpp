// The tile-choice dialog under a stepped clock: the suit roll, the tile roll,
// touches that count and touches that do not, both time-outs, the flight and
// the reported tile byte.
#include "Game_Logic/Qelt/Dialog/QELT_DlgSoMj.h"
#include "QeltViewFixture.h"
#include "engine/ui/Label.h"

namespace qeltview {
namespace {

class QeltChoice : public QeltView {
protected:
    QELT_DlgSoMj* dlg() { return dynamic_cast<QELT_DlgSoMj*>(ui->m_pQeltDlgSoMj.get()); }
    // Opens the dialog through the view with these candidate bytes.
    void offer(const std::vector<int>& bytes) {
        SoMjServerMsgDef m;
        for (size_t k = 0; k < 9; ++k) m.cMjOneVec[k] = m.cMjTonVec[k] = m.cMjSoVec[k] = m.cMjWordVec[k] = -1;
        for (size_t k = 0; k < bytes.size(); ++k) m.cMjOneVec[k] = int8_t(bytes[k]);
        view->HandleSoMjSever(m);
    }
    void touch() {
        engine::Input& in = engine::Platform::current().input;
        in.pressMouse(0);
        host.step(0.001);
        in.releaseMouse(0);
        host.step(0.001);
        dlg()->onTouchesBegan(nullptr);
    }
};

TEST_F(QeltChoice, OneSuitRollsAloneAndTheChosenTilesByteIsReported) {
    offer({0x21, 0x25});
    ASSERT_NE(dlg(), nullptr);
    touch();  // before the first roll
    EXPECT_EQ(dlg()->m_cState, 0);
    advance(0.52);
    EXPECT_EQ(dlg()->m_pCdMj->GetSoType(), 2);
    EXPECT_EQ(dlg()->m_pClockNum->text(), "20");
    advance(1.2);
    EXPECT_EQ(dlg()->m_pCdMj->GetSoType(), 2);
    advance(0.3);
    touch();
    EXPECT_EQ(dlg()->m_cState, 1);
    EXPECT_EQ(dlg()->m_iSelectType, 2);
    EXPECT_EQ(dlg()->m_pClockNum->text(), "30");
    touch();  // nothing has rolled in yet
    EXPECT_EQ(dlg()->m_cState, 1);
    advance(1.22);
    EXPECT_TRUE(dlg()->bCanClick);
    touch();  // the old face is still sliding out
    EXPECT_EQ(dlg()->m_cState, 1);
    advance(1.2);
    EXPECT_EQ(dlg()->m_pCdMj->GetCdNum(), QELT_JudgeCd::MakeCharToCdNum(0x25));
    advance(0.25);
    touch();
    EXPECT_EQ(dlg()->m_cState, 3);
    EXPECT_EQ(requests(), "");
    advance(1.45);
    EXPECT_EQ(requests(), "sendSoMjReq(37)");
    EXPECT_EQ(dlg(), nullptr);
    EXPECT_EQ(self->GetLastCd()->GetCdNum(), QELT_JudgeCd::MakeCharToCdNum(0x25));
}

TEST_F(QeltChoice, WithoutATouchTheSuitIsTakenAtTwentySecondsAndTheTileAtThirty) {
    offer({0x03, 0x13});
    advance(0.5 + 19.9);
    EXPECT_EQ(dlg()->m_cState, 0);
    advance(0.2);
    EXPECT_EQ(dlg()->m_cState, 1);
    const int suit = dlg()->m_iSelectType;
    EXPECT_TRUE(suit == 0 || suit == 1);
    advance(29.8);
    EXPECT_EQ(dlg()->m_cState, 1);
    advance(0.2);
    EXPECT_EQ(dlg()->m_cState, 3);
    advance(1.5);
    EXPECT_EQ(requests(), suit == 0 ? "sendSoMjReq(3)" : "sendSoMjReq(19)");
}

TEST_F(QeltChoice, BytesAboveTheLastSuitAreNotOfferedAndNoCandidateOpensNothing) {
    offer({});
    EXPECT_EQ(dlg(), nullptr);
    EXPECT_GE(log.count("without candidates"), 1);

    offer({0x05});
    ASSERT_NE(dlg(), nullptr);
    DlgSoMjDataDef d;
    d.iCanSoNum = 4;
    d.cCanSoMjVec[0] = int8_t(0xFF);
    d.cCanSoMjVec[1] = 0x40;
    d.cCanSoMjVec[2] = 0x05;
    d.cCanSoMjVec[3] = 0x37;
    dlg()->Show(d);
    EXPECT_EQ(dlg()->m_vcCanSelectCd[0], std::vector<int8_t>{0x05});
    EXPECT_EQ(dlg()->m_vcCanSelectCd[3], std::vector<int8_t>{0x37});
    EXPECT_TRUE(dlg()->m_vcCanSelectCd[1].empty() && dlg()->m_vcCanSelectCd[2].empty());

    // Nothing at all: the clock stops at 0 and the dialog closes without a request.
    d = DlgSoMjDataDef{};
    dlg()->Show(d);
    advance(0.5 + 20.1);
    EXPECT_EQ(dlg()->m_cState, 1);
    advance(30.1);
    EXPECT_EQ(dlg()->m_cState, 3);
    EXPECT_EQ(dlg()->m_pClockNum->text(), "0");
    advance(3);
    EXPECT_EQ(dlg()->m_pClockNum->text(), "0");
    EXPECT_EQ(requests(), "");
}

}  // namespace
}  // namespace qeltview
