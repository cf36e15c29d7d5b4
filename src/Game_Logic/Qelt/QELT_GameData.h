#pragma once
// The store of one mahjong round: its state, the last tiles moved, the ready
// hands, the bao pai (wild) tiles, the server records of the round and the
// snapshot of a restored table. One instance, shared with the scripts (which
// keep an instance they hold alive after Close).
#include <cstdint>
#include <memory>

#include "Game_Logic/Qelt/QeltMsgRecords.h"
#include "engine/core/Value.h"

class QELT_GameData {
public:
    // Round states (m_iStatu).
    static constexpr int32_t PS_WAIT_USERINFO = 1;
    static constexpr int32_t PS_WAIT_DESK = 2;
    static constexpr int32_t PS_WAIT_READY = 3;
    static constexpr int32_t PS_WAIT_DEAL = 4;
    static constexpr int32_t PS_WAIT_FIRST_CHANGE = 5;
    static constexpr int32_t PS_WAIT_CHECK = 6;
    static constexpr int32_t PS_WAIT_SEND = 7;
    static constexpr int32_t PS_WAIT_COMP_CHECK = 8;
    static constexpr int32_t PS_WAIT_COMP_SEND = 9;
    static constexpr int32_t PS_WAIT_SO_MJ = 10;
    static constexpr int32_t PS_DUI_HUA_GAME = 11;
    static constexpr int32_t PS_HAI_DI_GAME = 12;
    static constexpr int32_t PS_GAME_END = 13;
    // Special actions: the indices of cSpcStatu and of the action buttons.
    static constexpr int32_t SPC_CHEA = 0;
    static constexpr int32_t SPC_PON = 1;
    static constexpr int32_t SPC_GUN = 2;
    static constexpr int32_t SPC_LISTEN = 3;
    static constexpr int32_t SPC_WHO = 4;
    static constexpr int32_t SPC_QIANG_WHO = 5;
    static constexpr int32_t kBetScopeCount = 30;

    using Tiles = engine::Array<int8_t>;
    using Melds = engine::Array<CPGCdInfoDef>;

    // Made (and Init run) on first use.
    static std::shared_ptr<QELT_GameData> GetInst();
    // The next GetInst makes a fresh store.
    static void Close();

    QELT_GameData() = default;
    QELT_GameData(const QELT_GameData&) = delete;
    QELT_GameData& operator=(const QELT_GameData&) = delete;

    int8_t m_cSoundOpen = 0;
    int32_t m_iStatu = PS_WAIT_DESK;
    int8_t m_cSendType = 0;
    int8_t m_cLastSendMj = 0;
    int8_t m_cLastTakeMj = -1;
    int8_t m_cUserListenFlag = 0;
    Tiles m_cUserListenCds;
    int8_t m_cCompListenFlag = 0;
    Tiles m_cCompListenCds;
    engine::Array<int32_t> m_vcBaiPai;  // tile numbers, in the order revealed
    SendMjServerMsgDef m_msgSendCdSever;
    SpcSeverMsgDef m_spcServer;
    SpcChiInfoDef m_spcChi;
    SpcPenInfoDef m_spcPen;
    SpcGunInfoDef m_spcGun;
    SpcTingInfoDef m_spcTing;
    DuiHuaGameSeverDef m_msgDuiHua;
    HaiDiGameServerDef m_msgHaiDi;
    ResultServerMsgDef m_msgResult;
    FlushHDCdServerDef m_msgFlushHDCd;
    int8_t m_cHasDuiHua = 0;
    int8_t m_cHasHaiDi = 0;
    bool m_bAgainLogin = false;
    Tiles m_cCompCd;
    Melds m_compCpgCd{std::vector<CPGCdInfoDef>(4)};
    Tiles m_cUserCd;
    Melds m_userCpgCd{std::vector<CPGCdInfoDef>(4)};
    Tiles m_cSendCdComp;
    Tiles m_cSendCdUser;
    int8_t m_cUserListenCdIndex = 0;
    int8_t m_cCompListenCdIndex = 0;

    void Init();
    void InitGame();
    // No special action offered.
    void CleanSpecialInfo();
    bool IsBaoPai(int32_t iCdNum) const;

    int32_t GetBetIndex() const { return m_msgStart.iBetIndex; }
    void SetBetIndex(int32_t i) { m_msgStart.iBetIndex = i; }
    int32_t GetBetPoint() const { return GetBetPointByBetIndex(GetBetIndex()); }
    // 0 for an index outside the bet table, and before any start information.
    int32_t GetBetPointByBetIndex(int32_t i) const;

    // The start information (bet table, bet index, special mode); setting it
    // replaces the whole record and brings its bet table.
    const QeltInfoNoticeDef& StartInfo() const { return m_msgStart; }
    QeltInfoNoticeDef& StartInfo() { return m_msgStart; }
    void SetStartInfo(const QeltInfoNoticeDef& msg);
    bool HasBetTable() const { return m_bHasBetTable; }

private:
    QeltInfoNoticeDef m_msgStart;
    bool m_bHasBetTable = false;

    static inline std::shared_ptr<QELT_GameData> s_pInst;
};
