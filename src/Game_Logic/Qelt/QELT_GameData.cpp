/*
 * Keeps the shared state of a round and resets it at two depths. Init also drops the start record
 * and its bet table, while InitGame leaves both alone, so the bet carries over from round to
 * round. CleanSpecialInfo is the smallest reset and clears just the offered actions.
 */
#include "Game_Logic/Qelt/QELT_GameData.h"

#include <algorithm>
#include <vector>

namespace {

// -1 marks an empty slot; QELT_JudgeCd turns that byte into tile number -1, no tile.
QELT_GameData::Tiles noTiles(size_t n) { return QELT_GameData::Tiles(std::vector<int8_t>(n, -1)); }

}  // namespace

std::shared_ptr<QELT_GameData> QELT_GameData::GetInst() {
    if (!s_pInst) {
        s_pInst = std::make_shared<QELT_GameData>();
        s_pInst->Init();
    }
    return s_pInst;
}

void QELT_GameData::Close() { s_pInst.reset(); }

void QELT_GameData::Init() {
    m_cSoundOpen = 0;
    m_iStatu = PS_WAIT_DESK;
    m_msgStart = QeltInfoNoticeDef();
    // Bet points read as 0 from here until SetStartInfo brings a table.
    m_bHasBetTable = false;
    m_bAgainLogin = false;
    InitGame();
}

void QELT_GameData::InitGame() {
    m_cLastTakeMj = -1;
    m_cUserListenFlag = 0;
    m_cCompListenFlag = 0;
    m_vcBaiPai = engine::Array<int32_t>();
    m_cHasDuiHua = 0;
    m_cHasHaiDi = 0;
    m_cSendType = 0;
    CleanSpecialInfo();
    m_msgDuiHua = DuiHuaGameSeverDef();
    m_msgHaiDi = HaiDiGameServerDef();
    m_msgResult = ResultServerMsgDef();
    m_cUserListenCds = noTiles(13);
    m_cCompListenCds = noTiles(13);
    m_cCompCd = noTiles(14);
    m_cUserCd = noTiles(14);
    m_cSendCdComp = noTiles(16);
    m_cSendCdUser = noTiles(16);
}

void QELT_GameData::CleanSpecialInfo() {
    m_spcServer = SpcSeverMsgDef();
    m_spcChi = SpcChiInfoDef();
    m_spcPen = SpcPenInfoDef();
    m_spcGun = SpcGunInfoDef();
    m_spcTing = SpcTingInfoDef();
}

bool QELT_GameData::IsBaoPai(int32_t iCdNum) const {
    return std::find(m_vcBaiPai.begin(), m_vcBaiPai.end(), iCdNum) != m_vcBaiPai.end();
}

int32_t QELT_GameData::GetBetPointByBetIndex(int32_t i) const {
    // The bet index comes from the server: never index outside the table.
    if (!m_bHasBetTable || i < 0 || i >= kBetScopeCount) return 0;
    return m_msgStart.iBetScopes[size_t(i)];
}

void QELT_GameData::SetStartInfo(const QeltInfoNoticeDef& msg) {
    // This replaces the bet index too, so a SetBetIndex made earlier is lost.
    m_msgStart = msg;
    m_bHasBetTable = true;
}
