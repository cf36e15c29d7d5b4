/*
 * Describes the table protocol as plain structs that carry their own compile-time field lists. A
 * record is a name for logs or tools, default-initialised members and a fields() tuple through
 * which generic code can visit them without knowing the type. Small records nest inside larger
 * ones, so a change to a meld or a 13-tile row moves bytes in several messages at once. The
 * assertions at the end fix total sizes, padding included, and stop the build when one moves. Two
 * swapped fields of equal width keep the total, so field order has to be checked by hand.
 */
#pragma once
// The mahjong message records, in both directions. Every message starts with
// the 8-byte inner head; tile fields hold tile bytes ((suit << 4) | rank, -1 for
// an empty slot). Layouts are the aligned little-endian ones of XConvert, so the
// sizes below are the message lengths.
#include <cstdint>

#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/XConvert.h"

// One meld: type 0 sequence, 1 triplet, 2 quad, any other value ends the list.
struct CPGCdInfoDef {
    static constexpr const char* recordName = "CPGCdInfoDef";
    // Four single bytes need no padding, so an array of four melds takes 16 bytes and may start at
    // an odd offset, as compCpgCd does at byte 27 of ResultServerMsgDef. The default type 0
    // already means a sequence, so a default-built entry does not end a meld list; a list shorter
    // than four needs another value, such as -1, after its last meld.
    int8_t cCPGType = 0;
    int8_t cCPGCd = 0;
    int8_t cCheaCd = 0;
    int8_t cGunType = 0;
    static constexpr auto fields() {
        return std::tuple{field("cCPGType", &CPGCdInfoDef::cCPGType), field("cCPGCd", &CPGCdInfoDef::cCPGCd),
                          field("cCheaCd", &CPGCdInfoDef::cCheaCd), field("cGunType", &CPGCdInfoDef::cGunType)};
    }
};

// Wraps a row of 13 tile bytes as a record so that it can be an array element. With byte alignment
// the rows stay packed: row k starts 13k bytes after the first, so row 3 starts 39 bytes in.
struct MjCds13 {
    static constexpr const char* recordName = "MjCds13";
    FixedArray<int8_t, 13> mjCds;
    static constexpr auto fields() { return std::tuple{field("mjCds", &MjCds13::mjCds)}; }
};

// ---- received ----

struct QeltInfoNoticeDef {
    static constexpr const char* recordName = "QeltInfoNoticeDef";
    MsgHeadDef msgHeadInfo;
    // Thirty 4-byte slots follow the head at bytes 8 to 127, entry k at 8 + 4k, so entry 5 is at
    // byte 28. Ten more integers fill bytes 128 to 167, which gives 168 with no padding.
    FixedArray<int32_t, 30> iBetScopes;
    // The maximum travels before the minimum. Both are 4 bytes wide, so exchanging them would
    // still satisfy the size assertion.
    int32_t iMaxBetIndex = 0;
    int32_t iMinBetIndex = 0;
    int32_t iBetMyTimes = 0;
    int32_t iYiManFan = 0;
    int32_t iTMKYiManFan = 0;
    int32_t iBetIndex = 0;
    int32_t iGameType = 0;
    int32_t iTmkType = 0;
    int32_t iTMKBetPoint = 0;
    int32_t iTmkCnt = 0;
    static constexpr auto fields() {
        using R = QeltInfoNoticeDef;
        // Pairs a member's name as text with a pointer to it, in declaration order; the other
        // records follow the same pattern. A new member has to be added both as a field and here,
        // at the same position.
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo),   field("iBetScopes", &R::iBetScopes),
                          field("iMaxBetIndex", &R::iMaxBetIndex), field("iMinBetIndex", &R::iMinBetIndex),
                          field("iBetMyTimes", &R::iBetMyTimes),   field("iYiManFan", &R::iYiManFan),
                          field("iTMKYiManFan", &R::iTMKYiManFan), field("iBetIndex", &R::iBetIndex),
                          field("iGameType", &R::iGameType),       field("iTmkType", &R::iTmkType),
                          field("iTMKBetPoint", &R::iTMKBetPoint), field("iTmkCnt", &R::iTmkCnt)};
    }
};

// Three integers after the head, at bytes 8, 12 and 16, make 20 bytes.
struct UseSeeCdItemResDef {
    static constexpr const char* recordName = "UseSeeCdItemResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iResult = 0;
    int32_t iType = 0;
    int32_t iNum = 0;
    static constexpr auto fields() {
        using R = UseSeeCdItemResDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iResult", &R::iResult),
                          field("iType", &R::iType), field("iNum", &R::iNum)};
    }
};

// After the head and the bet index, the computer's row lies at bytes 12 to 25 and the player's at
// 26 to 39. A row has 14 slots, one more than a 13-tile hand, so a shorter hand leaves slots at
// -1.
struct MJDealServerMsgDef {
    static constexpr const char* recordName = "MJDealServerMsgDef";
    MsgHeadDef msgHeadInfo;
    int32_t iBetIndex = 0;
    FixedArray<int8_t, 14> cCompMj;
    FixedArray<int8_t, 14> cUserMj;
    int8_t cCanChange = 0;
    int8_t cBaiPai = 0;
    // The two flag bytes end at byte 41, and a 4-byte integer must start on a multiple of 4. Bytes
    // 42 and 43 are therefore padding and this field starts at 44, for a total of 48.
    int32_t iAddExp = 0;
    static constexpr auto fields() {
        using R = MJDealServerMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iBetIndex", &R::iBetIndex),
                          field("cCompMj", &R::cCompMj),         field("cUserMj", &R::cUserMj),
                          field("cCanChange", &R::cCanChange),   field("cBaiPai", &R::cBaiPai),
                          field("iAddExp", &R::iAddExp)};
    }
};

// Carries the same two 14-tile rows as the deal, but they start at byte 8 because no bet index
// comes before them: 8 + 14 + 14 = 36. Offsets taken from MJDealServerMsgDef do not apply here.
struct ChangeMjResMsgDef {
    static constexpr const char* recordName = "ChangeMjResMsgDef";
    MsgHeadDef msgHeadInfo;
    FixedArray<int8_t, 14> cCompMj;
    FixedArray<int8_t, 14> cUserMj;
    static constexpr auto fields() {
        using R = ChangeMjResMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cCompMj", &R::cCompMj),
                          field("cUserMj", &R::cUserMj)};
    }
};

// Four single bytes at 8 to 11 fill the last word exactly, so the 12 bytes hold no padding. A
// fifth byte would raise the length to 16.
struct SendMjServerMsgDef {
    static constexpr const char* recordName = "SendMjServerMsgDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    int8_t cGetMj = 0;
    int8_t cSendType = 0;
    int8_t cMoPaiEnd = 0;
    static constexpr auto fields() {
        using R = SendMjServerMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cTableNumExtra", &R::cTableNumExtra),
                          field("cGetMj", &R::cGetMj), field("cSendType", &R::cSendType),
                          field("cMoPaiEnd", &R::cMoPaiEnd)};
    }
};

// Has three bytes after the head, so byte 11 is padding. Its length of 12 equals that of
// SendMjServerMsgDef, PenNoticeMsgDef and GunNoticeMsgDef, which means a length cannot tell these
// messages apart.
struct SendMjNoticeMsgDef {
    static constexpr const char* recordName = "SendMjNoticeMsgDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    int8_t cSendMj = 0;
    int8_t cListen = 0;
    static constexpr auto fields() {
        using R = SendMjNoticeMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cTableNumExtra", &R::cTableNumExtra),
                          field("cSendMj", &R::cSendMj), field("cListen", &R::cListen)};
    }
};

// Four rows of nine bytes start at 8, 17, 26 and 35 and end exactly at 44. The byte arrays need no
// alignment, so the rows follow each other without gaps.
struct SoMjServerMsgDef {
    static constexpr const char* recordName = "SoMjServerMsgDef";
    MsgHeadDef msgHeadInfo;
    FixedArray<int8_t, 9> cMjOneVec;
    FixedArray<int8_t, 9> cMjTonVec;
    FixedArray<int8_t, 9> cMjSoVec;
    FixedArray<int8_t, 9> cMjWordVec;
    static constexpr auto fields() {
        using R = SoMjServerMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cMjOneVec", &R::cMjOneVec),
                          field("cMjTonVec", &R::cMjTonVec), field("cMjSoVec", &R::cMjSoVec),
                          field("cMjWordVec", &R::cMjWordVec)};
    }
};

// The single tile cCheaMjTable is at byte 9 and the three-tile array at bytes 10 to 12. The 13
// bytes of data are rounded up to 16, the next multiple of 4.
struct CheaNoticeMsgDef {
    static constexpr const char* recordName = "CheaNoticeMsgDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    int8_t cCheaMjTable = 0;
    FixedArray<int8_t, 3> cCheaMj;
    static constexpr auto fields() {
        using R = CheaNoticeMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cTableNumExtra", &R::cTableNumExtra),
                          field("cCheaMjTable", &R::cCheaMjTable), field("cCheaMj", &R::cCheaMj)};
    }
};

// Only two bytes follow the head, so 10 bytes of data are padded to 12.
struct PenNoticeMsgDef {
    static constexpr const char* recordName = "PenNoticeMsgDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    int8_t cPenMj = 0;
    static constexpr auto fields() {
        using R = PenNoticeMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cTableNumExtra", &R::cTableNumExtra),
                          field("cPenMj", &R::cPenMj)};
    }
};

// The tile at byte 9 is followed by its type byte and by cBaiPai at byte 11, which uses the last
// word completely. As in the other tile fields, -1 in a tile slot stands for no tile.
struct GunNoticeMsgDef {
    static constexpr const char* recordName = "GunNoticeMsgDef";
    MsgHeadDef msgHeadInfo;
    int8_t cTableNumExtra = 0;
    int8_t cGunMj = 0;
    int8_t cGunType = 0;
    int8_t cBaiPai = 0;
    static constexpr auto fields() {
        using R = GunNoticeMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cTableNumExtra", &R::cTableNumExtra),
                          field("cGunMj", &R::cGunMj), field("cGunType", &R::cGunType),
                          field("cBaiPai", &R::cBaiPai)};
    }
};

// The offered special actions: this leading part, then one sub-record per
// offered sequence, triplet, quad and ready hand. iLen is the offset of the
// first sub-record from the start of the message.
struct SpcSeverMsgDef {
    static constexpr const char* recordName = "SpcSeverMsgDef";
    MsgHeadDef msgHeadInfo;
    // The fixed part is 4 + 1 + 6 bytes after the head, 19 in all, padded to 20. Sub-records that
    // follow it directly therefore start at offset 20, and iLen holds that number. It counts from
    // the start of the message, head included, while the iLen of a sub-record counts from that
    // sub-record's own start.
    int32_t iLen = 0;
    int8_t cSpcNum = 0;
    FixedArray<int8_t, 6> cSpcStatu;
    static constexpr auto fields() {
        using R = SpcSeverMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iLen", &R::iLen),
                          field("cSpcNum", &R::cSpcNum), field("cSpcStatu", &R::cSpcStatu)};
    }
};

// Sub-records of id 147; each iLen is the sub-record's own length.
struct SpcChiInfoDef {
    static constexpr const char* recordName = "SpcChiInfoDef";
    int32_t iLen = 0;
    // The sub-records have no message head, so iLen occupies bytes 0 to 3 and the tile data starts
    // at byte 4. Here 4 + 1 + 1 + 6 gives 12 without padding.
    int8_t cTableMj = 0;
    int8_t cChiNum = 0;
    // Option 2 uses slots 4 and 5, so the six slots hold at most three options. A cChiNum above 3
    // would lead an index of 2k + 1 past the end.
    FixedArray<int8_t, 6> cChiMj;  // option k at 2k and 2k + 1
    static constexpr auto fields() {
        using R = SpcChiInfoDef;
        return std::tuple{field("iLen", &R::iLen), field("cTableMj", &R::cTableMj), field("cChiNum", &R::cChiNum),
                          field("cChiMj", &R::cChiMj)};
    }
};

// Holds one tile at byte 4, since a discard can be offered as only one kind of triplet. The 5
// bytes of data are padded to 8, so the next sub-record does not begin right after the tile.
struct SpcPenInfoDef {
    static constexpr const char* recordName = "SpcPenInfoDef";
    int32_t iLen = 0;
    int8_t cPenMj = 0;
    static constexpr auto fields() {
        return std::tuple{field("iLen", &SpcPenInfoDef::iLen), field("cPenMj", &SpcPenInfoDef::cPenMj)};
    }
};

// The count is at byte 4, the three tiles at 5 to 7 and the three type bytes at 8 to 10. The tile
// at index 1 is thus at byte 6 and the type at index 1 at byte 9. One padding byte makes the
// length 12.
struct SpcGunInfoDef {
    static constexpr const char* recordName = "SpcGunInfoDef";
    int32_t iLen = 0;
    int8_t cGunNum = 0;
    FixedArray<int8_t, 3> cGunMj;
    FixedArray<int8_t, 3> cGunType;
    static constexpr auto fields() {
        using R = SpcGunInfoDef;
        return std::tuple{field("iLen", &R::iLen), field("cGunNum", &R::cGunNum), field("cGunMj", &R::cGunMj),
                          field("cGunType", &R::cGunType)};
    }
};

struct SpcTingInfoDef {
    static constexpr const char* recordName = "SpcTingInfoDef";
    int32_t iLen = 0;
    int8_t cCanSendNum = 0;
    // Up to 14 discards, one for each tile of a full hand, lie at bytes 5 to 18. The index found
    // here is also the row index into cSendMjHu, so the two arrays must not be sorted or compacted
    // separately.
    FixedArray<int8_t, 14> cCanSendMj;
    // Row k starts at byte 19 + 13k; for the discard at index 2 the winning tiles are at bytes 45
    // to 57. The 14 rows take 182 bytes and end at 201, padded to 204.
    FixedArray<MjCds13, 14> cSendMjHu;  // the winning tiles after the discard at the same index
    static constexpr auto fields() {
        using R = SpcTingInfoDef;
        return std::tuple{field("iLen", &R::iLen), field("cCanSendNum", &R::cCanSendNum),
                          field("cCanSendMj", &R::cCanSendMj), field("cSendMjHu", &R::cSendMjHu)};
    }
};

// Two integers at bytes 8 and 12 are followed by byte arrays of 10, 10 and 3 entries. They start
// at 16, 26 and 36, and the data ends at 39, so one padding byte gives 40.
struct HaiDiGameServerDef {
    static constexpr const char* recordName = "HaiDiGameServerDef";
    MsgHeadDef msgHeadInfo;
    int32_t iShunWin = 0;
    int32_t iKeWin = 0;
    FixedArray<int8_t, 10> cFanCd;
    FixedArray<int8_t, 10> cHuCdMark;
    FixedArray<int8_t, 3> cFanType;
    static constexpr auto fields() {
        using R = HaiDiGameServerDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iShunWin", &R::iShunWin),
                          field("iKeWin", &R::iKeWin),           field("cFanCd", &R::cFanCd),
                          field("cHuCdMark", &R::cHuCdMark),     field("cFanType", &R::cFanType)};
    }
};

// Two arrays of ten bytes start at 8 and 18 and end exactly at 28. The first has the name and
// length of the one in HaiDiGameServerDef, but it starts 8 bytes earlier because no win amounts
// come before it.
struct DuiHuaGameSeverDef {
    static constexpr const char* recordName = "DuiHuaGameSeverDef";
    MsgHeadDef msgHeadInfo;
    FixedArray<int8_t, 10> cFanCd;
    FixedArray<int8_t, 10> cFanHuaNum;
    static constexpr auto fields() {
        using R = DuiHuaGameSeverDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cFanCd", &R::cFanCd),
                          field("cFanHuaNum", &R::cFanHuaNum)};
    }
};

struct ResultServerMsgDef {
    static constexpr const char* recordName = "ResultServerMsgDef";
    MsgHeadDef msgHeadInfo;
    // Test for the listed values rather than for zero or non-zero: 4 also means that nobody won,
    // and both 2 and 3 mean the player.
    int32_t iResultType = 0;  // 0/4 nobody, 1 the computer, 2/3 the player won
    int8_t cWhoType = 0;
    // The byte fields run on from cWhoType without alignment: the computer's hand at 13 to 26, its
    // melds at 27 to 42, the player's hand at 43 to 56 and the player's melds at 57 to 72. A tile
    // or meld added to one side shifts the other side too.
    FixedArray<int8_t, 14> cCompCd;
    FixedArray<CPGCdInfoDef, 4> compCpgCd;
    FixedArray<int8_t, 14> cUserCd;
    FixedArray<CPGCdInfoDef, 4> userCpgCd;
    int8_t cWhoCd = 0;
    // cWhoCd is at byte 73, so bytes 74 and 75 are padding and this integer starts at 76.
    int32_t iMyResult = 0;
    int32_t iHaiDlWinMy = 0;
    // The types are single bytes at 84 to 98, while the values are 4-byte integers from 100 on,
    // after one padding byte. Index 3 is therefore byte 87 in the first array and byte 112 in the
    // second; they cannot be read with one stride.
    FixedArray<int8_t, 15> cFanType;
    FixedArray<int32_t, 15> iFunValue;
    int32_t iTotalFanValue = 0;
    int8_t cYiManIndex = 0;
    int8_t cTMKType = 0;
    // cYiManIndex and cTMKType take bytes 164 and 165, and two padding bytes bring this field to
    // 168. Four integers from here end the record at 184.
    int32_t iBetIndex = 0;
    int32_t iTMKBetPoint = 0;
    int32_t iTmkCnt = 0;
    int32_t iAddExp = 0;
    static constexpr auto fields() {
        using R = ResultServerMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo),   field("iResultType", &R::iResultType),
                          field("cWhoType", &R::cWhoType),         field("cCompCd", &R::cCompCd),
                          field("compCpgCd", &R::compCpgCd),       field("cUserCd", &R::cUserCd),
                          field("userCpgCd", &R::userCpgCd),       field("cWhoCd", &R::cWhoCd),
                          field("iMyResult", &R::iMyResult),       field("iHaiDlWinMy", &R::iHaiDlWinMy),
                          field("cFanType", &R::cFanType),         field("iFunValue", &R::iFunValue),
                          field("iTotalFanValue", &R::iTotalFanValue), field("cYiManIndex", &R::cYiManIndex),
                          field("cTMKType", &R::cTMKType),         field("iBetIndex", &R::iBetIndex),
                          field("iTMKBetPoint", &R::iTMKBetPoint), field("iTmkCnt", &R::iTmkCnt),
                          field("iAddExp", &R::iAddExp)};
    }
};

// Carries one side's full hand and melds. The tiles are at bytes 12 to 25, the melds at 26 to 41
// and the flush type at 42, so 43 bytes of data become 44. The seat must be read first, because
// the layout is the same for both sides.
struct FlushHDCdServerDef {
    static constexpr const char* recordName = "FlushHDCdServerDef";
    MsgHeadDef msgHeadInfo;
    int32_t iTablePos = 0;  // 0 the computer, 1 the player
    FixedArray<int8_t, 14> cCds;
    FixedArray<CPGCdInfoDef, 4> cpgCd;
    int8_t cFlushType = 0;
    static constexpr auto fields() {
        using R = FlushHDCdServerDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iTablePos", &R::iTablePos),
                          field("cCds", &R::cCds), field("cpgCd", &R::cpgCd), field("cFlushType", &R::cFlushType)};
    }
};

// The seat is a 4-byte field here, unlike every other record's.
struct ListenCdSeverDef {
    static constexpr const char* recordName = "ListenCdSeverDef";
    MsgHeadDef msgHeadInfo;
    // Being an integer, it occupies bytes 8 to 11 and moves the 13 tiles to bytes 12 to 24.
    // Reading it as one byte would place the tiles three bytes too early. The 25 bytes of data are
    // padded to 28.
    int32_t cTableNumExtra = 0;
    FixedArray<int8_t, 13> cListenCds;
    static constexpr auto fields() {
        using R = ListenCdSeverDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("cTableNumExtra", &R::cTableNumExtra),
                          field("cListenCds", &R::cListenCds)};
    }
};

// The whole table after a reconnection.
struct AgainLoginResDef {
    static constexpr const char* recordName = "AgainLoginResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iStatus = 0;
    // The 8-byte integer must start on a multiple of 8, so bytes 12 to 15 after iStatus are
    // padding and this field is at 16. It also raises the alignment of the whole record to 8,
    // which affects the padding at its end.
    int64_t iMy = 0;
    int8_t cSendType = 0;
    // From here byte fields are packed up to the two listen indexes at 122 and 123. The hands and
    // melds have the same shapes and order as in ResultServerMsgDef, but start at byte 25 instead
    // of 13.
    FixedArray<int8_t, 14> cCompCd;
    FixedArray<CPGCdInfoDef, 4> compCpgCd;
    FixedArray<int8_t, 14> cUserCd;
    FixedArray<CPGCdInfoDef, 4> userCpgCd;
    FixedArray<int8_t, 5> cBaiPai;
    // Each side has 16 slots for its row, at bytes 90 to 105 for the computer and 106 to 121 for
    // the player. The 14-slot limit of the hand arrays does not apply here.
    FixedArray<int8_t, 16> cSendCdComp;
    FixedArray<int8_t, 16> cSendCdUser;
    int8_t cUserListenCdIndex = 0;
    int8_t cCompListenCdIndex = 0;
    int32_t iYiManFan = 0;
    int8_t cTMKType = 0;
    // cTMKType alone at byte 128 is followed by three padding bytes, so this integer starts at
    // 132.
    int32_t iTMKBetPoint = 0;
    int32_t iTMkCnt = 0;
    int32_t iTMKYiManFan = 0;
    int8_t cLastSendMj = 0;
    int8_t cLastTakeMj = 0;
    // A flag byte comes directly before its 13 tiles: the player's at 146 with tiles at 147 to
    // 159, the computer's at 160 with tiles at 161 to 173.
    int8_t cUserListenFlag = 0;
    FixedArray<int8_t, 13> cUserListenCds;
    int8_t cCompListenFlag = 0;
    FixedArray<int8_t, 13> cCompListenCds;
    // From here on the offered actions are stored flat, with no iLen fields: what SpcSeverMsgDef
    // sends as a leading part and separate sub-records has fixed places in this message. Code that
    // restores the offers cannot walk it by lengths, but the arrays have the same sizes and index
    // rules.
    int8_t cSpcNum = 0;
    FixedArray<int8_t, 6> cSpcStatu;
    int8_t cChiTableMj = 0;
    int8_t cChiNum = 0;
    FixedArray<int8_t, 6> cChiMj;
    int8_t cPenMj = 0;
    int8_t cGunNum = 0;
    FixedArray<int8_t, 3> cGunMj;
    FixedArray<int8_t, 3> cGunType;
    int8_t cTingCanSendNum = 0;
    FixedArray<int8_t, 14> cTingCanSendMj;
    // The 14 rows occupy bytes 212 to 393, and row k belongs to the discard at index k of the
    // array before it. The 394 bytes of data are rounded up to 400 because the alignment is 8;
    // with an alignment of 4 they would end at 396.
    FixedArray<MjCds13, 14> cTingSendMjHu;
    static constexpr auto fields() {
        using R = AgainLoginResDef;
        return std::tuple{
            field("msgHeadInfo", &R::msgHeadInfo),       field("iStatus", &R::iStatus),
            field("iMy", &R::iMy),                       field("cSendType", &R::cSendType),
            field("cCompCd", &R::cCompCd),               field("compCpgCd", &R::compCpgCd),
            field("cUserCd", &R::cUserCd),               field("userCpgCd", &R::userCpgCd),
            field("cBaiPai", &R::cBaiPai),               field("cSendCdComp", &R::cSendCdComp),
            field("cSendCdUser", &R::cSendCdUser),       field("cUserListenCdIndex", &R::cUserListenCdIndex),
            field("cCompListenCdIndex", &R::cCompListenCdIndex), field("iYiManFan", &R::iYiManFan),
            field("cTMKType", &R::cTMKType),             field("iTMKBetPoint", &R::iTMKBetPoint),
            field("iTMkCnt", &R::iTMkCnt),               field("iTMKYiManFan", &R::iTMKYiManFan),
            field("cLastSendMj", &R::cLastSendMj),       field("cLastTakeMj", &R::cLastTakeMj),
            field("cUserListenFlag", &R::cUserListenFlag), field("cUserListenCds", &R::cUserListenCds),
            field("cCompListenFlag", &R::cCompListenFlag), field("cCompListenCds", &R::cCompListenCds),
            field("cSpcNum", &R::cSpcNum),               field("cSpcStatu", &R::cSpcStatu),
            field("cChiTableMj", &R::cChiTableMj),       field("cChiNum", &R::cChiNum),
            field("cChiMj", &R::cChiMj),                 field("cPenMj", &R::cPenMj),
            field("cGunNum", &R::cGunNum),               field("cGunMj", &R::cGunMj),
            field("cGunType", &R::cGunType),             field("cTingCanSendNum", &R::cTingCanSendNum),
            field("cTingCanSendMj", &R::cTingCanSendMj), field("cTingSendMjHu", &R::cTingSendMjHu)};
    }
};

// ---- requests (the script builds and sends them; the layouts are fixed here) ----

struct YZReadyReqDef {
    // The user id is at byte 8, directly after the head, as in the other requests below. The bet
    // index follows at 12, giving 16 bytes.
    static constexpr const char* recordName = "YZReadyReqDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    int32_t iBetIndex = 0;
    static constexpr auto fields() {
        using R = YZReadyReqDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iUserID", &R::iUserID),
                          field("iBetIndex", &R::iBetIndex)};
    }
};

// Has no payload beyond the user id. Its layout equals that of MoPaiReqMsgDef, 12 bytes, so only
// the message head can tell the two requests apart.
struct UseSeeCdItemReqDef {
    static constexpr const char* recordName = "UseSeeCdItemReqDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &UseSeeCdItemReqDef::msgHeadInfo),
                          field("iUserID", &UseSeeCdItemReqDef::iUserID)};
    }
};

// Names no tile, because the client only asks for one; the answer has to bring it.
struct MoPaiReqMsgDef {
    static constexpr const char* recordName = "MoPaiReqMsgDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    static constexpr auto fields() {
        return std::tuple{field("msgHeadInfo", &MoPaiReqMsgDef::msgHeadInfo),
                          field("iUserID", &MoPaiReqMsgDef::iUserID)};
    }
};

// The requests that carry one tile byte (or flag) after the user id.
#define QELT_ONE_BYTE_REQ(Name, Byte)                                                                   \
    struct Name {                                                                                       \
        static constexpr const char* recordName = #Name;                                                \
        MsgHeadDef msgHeadInfo;                                                                         \
        int32_t iUserID = 0;                                                                            \
        int8_t Byte = 0;                                                                                \
        static constexpr auto fields() {                                                                \
            return std::tuple{field("msgHeadInfo", &Name::msgHeadInfo), field("iUserID", &Name::iUserID), \
                              field(#Byte, &Name::Byte)};                                               \
        }                                                                                               \
    }
// The macro turns both arguments into text as well, so renaming one here also changes recordName
// or the field name. The byte is at offset 12, and 13 bytes of data are padded to 16 in each
// record built this way.
QELT_ONE_BYTE_REQ(ChangeMjReqMsgDef, cChange);
QELT_ONE_BYTE_REQ(SoMjReqMsgDef, cSoMj);
QELT_ONE_BYTE_REQ(CheaReqMsgDef, cCheaFirstMj);
QELT_ONE_BYTE_REQ(PenReqMsgDef, cPenMj);
QELT_ONE_BYTE_REQ(GunReqMsgDef, cGunMj);
QELT_ONE_BYTE_REQ(WhoPaiReqMsgDef, cWhoType);  // 0 declare the win, 1 accept the robbing win
#undef QELT_ONE_BYTE_REQ

// Adds a second byte to the one-tile requests, so it is written out instead of using the macro.
// The tile is at byte 12 and the listen flag at 13; two padding bytes keep the length at 16.
struct SendMjReqMsgDef {
    static constexpr const char* recordName = "SendMjReqMsgDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    int8_t cSendMj = 0;
    int8_t cListen = 0;
    static constexpr auto fields() {
        using R = SendMjReqMsgDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iUserID", &R::iUserID),
                          field("cSendMj", &R::cSendMj), field("cListen", &R::cListen)};
    }
};

struct PeiPaiReqDef {
    static constexpr const char* recordName = "PeiPaiReqDef";
    MsgHeadDef msgHeadInfo;
    int32_t iUserID = 0;
    // Five rows of 13 tiles start at byte 12, row k at 12 + 13k, so the last one covers bytes 64
    // to 76. The 77 bytes of data are padded to 80.
    FixedArray<MjCds13, 5> cPeiCd;
    static constexpr auto fields() {
        using R = PeiPaiReqDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo), field("iUserID", &R::iUserID),
                          field("cPeiCd", &R::cPeiCd)};
    }
};

// These two are building blocks: a different size here would shift the fields behind them in the
// records that contain them.
static_assert(XConvert::GetObjectSize<CPGCdInfoDef>() == 4 && XConvert::GetObjectSize<MjCds13>() == 13);
static_assert(XConvert::GetObjectSize<QeltInfoNoticeDef>() == 168);
static_assert(XConvert::GetObjectSize<UseSeeCdItemResDef>() == 20);
static_assert(XConvert::GetObjectSize<MJDealServerMsgDef>() == 48);
static_assert(XConvert::GetObjectSize<ChangeMjResMsgDef>() == 36);
static_assert(XConvert::GetObjectSize<SendMjServerMsgDef>() == 12);
static_assert(XConvert::GetObjectSize<SendMjNoticeMsgDef>() == 12);
static_assert(XConvert::GetObjectSize<SoMjServerMsgDef>() == 44);
static_assert(XConvert::GetObjectSize<CheaNoticeMsgDef>() == 16);
static_assert(XConvert::GetObjectSize<PenNoticeMsgDef>() == 12);
static_assert(XConvert::GetObjectSize<GunNoticeMsgDef>() == 12);
static_assert(XConvert::GetObjectSize<SpcSeverMsgDef>() == 20);
static_assert(XConvert::GetObjectSize<SpcChiInfoDef>() == 12 && XConvert::GetObjectSize<SpcPenInfoDef>() == 8);
static_assert(XConvert::GetObjectSize<SpcGunInfoDef>() == 12 && XConvert::GetObjectSize<SpcTingInfoDef>() == 204);
static_assert(XConvert::GetObjectSize<HaiDiGameServerDef>() == 40);
static_assert(XConvert::GetObjectSize<DuiHuaGameSeverDef>() == 28);
static_assert(XConvert::GetObjectSize<ResultServerMsgDef>() == 184);
static_assert(XConvert::GetObjectSize<FlushHDCdServerDef>() == 44);
static_assert(XConvert::GetObjectSize<ListenCdSeverDef>() == 28);
// The largest record, and the only one with an 8-byte member, so this total also confirms that
// int64_t is aligned to 8 and not to 4.
static_assert(XConvert::GetObjectSize<AgainLoginResDef>() == 400);
static_assert(XConvert::GetObjectSize<YZReadyReqDef>() == 16 && XConvert::GetObjectSize<UseSeeCdItemReqDef>() == 12);
static_assert(XConvert::GetObjectSize<ChangeMjReqMsgDef>() == 16 && XConvert::GetObjectSize<MoPaiReqMsgDef>() == 12);
static_assert(XConvert::GetObjectSize<SendMjReqMsgDef>() == 16 && XConvert::GetObjectSize<WhoPaiReqMsgDef>() == 16);
static_assert(XConvert::GetObjectSize<PeiPaiReqDef>() == 80);
