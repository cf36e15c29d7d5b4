#pragma once
// The round reply: little-endian records read in sequence, with an optional
// extension block (the boss attack and its eliminations).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Game_Logic/Jewel/Jewel_BoardData.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/XConvert.h"

struct MsgPlayInfoResDef {
    static constexpr const char* recordName = "MsgPlayInfoResDef";
    MsgHeadDef msgHeadInfo;
    int32_t iExtEnable = 0;
    int32_t iAddExp = 0;
    uint16_t usPassEnable = 0;  // drills, and as many extra rows
    uint16_t usBoxType = 0;
    uint16_t usElemGroupCount = 0;
    uint16_t usElionceCount = 0;
    static constexpr auto fields() {
        using R = MsgPlayInfoResDef;
        return std::tuple{field("msgHeadInfo", &R::msgHeadInfo),           field("iExtEnable", &R::iExtEnable),
                          field("iAddExp", &R::iAddExp),                   field("usPassEnable", &R::usPassEnable),
                          field("usBoxType", &R::usBoxType),               field("usElemGroupCount", &R::usElemGroupCount),
                          field("usElionceCount", &R::usElionceCount)};
    }
};

struct MsgMatrixElemGroupDef {
    static constexpr const char* recordName = "MsgMatrixElemGroupDef";
    uint8_t bType1 = 0, bType2 = 0, bType3 = 0, bType4 = 0;
    static constexpr auto fields() {
        using R = MsgMatrixElemGroupDef;
        return std::tuple{field("bType1", &R::bType1), field("bType2", &R::bType2), field("bType3", &R::bType3),
                          field("bType4", &R::bType4)};
    }
};

struct MsgMatrixElionceDef {
    static constexpr const char* recordName = "MsgMatrixElionceDef";
    int32_t iEliValue = 0;
    uint16_t usIndex = 0;  // cascade step, 0-based
    uint16_t usCoorCount = 0;
    static constexpr auto fields() {
        using R = MsgMatrixElionceDef;
        return std::tuple{field("iEliValue", &R::iEliValue), field("usIndex", &R::usIndex),
                          field("usCoorCount", &R::usCoorCount)};
    }
};

// Four one-byte coordinates (row << 4 | column).
struct MsgMatrixCoorGroupDef {
    static constexpr const char* recordName = "MsgMatrixCoorGroupDef";
    uint8_t bCoor1 = 0, bCoor2 = 0, bCoor3 = 0, bCoor4 = 0;
    static constexpr auto fields() {
        using R = MsgMatrixCoorGroupDef;
        return std::tuple{field("bCoor1", &R::bCoor1), field("bCoor2", &R::bCoor2), field("bCoor3", &R::bCoor3),
                          field("bCoor4", &R::bCoor4)};
    }
};

struct MsgPlayInfoResExtDef {
    static constexpr const char* recordName = "MsgPlayInfoResExtDef";
    uint16_t usRemoveCoorGroupCount = 0;
    uint16_t usElioneCount = 0;
    static constexpr auto fields() {
        using R = MsgPlayInfoResExtDef;
        return std::tuple{field("usRemoveCoorGroupCount", &R::usRemoveCoorGroupCount),
                          field("usElioneCount", &R::usElioneCount)};
    }
};

static_assert(XConvert::GetObjectSize<MsgPlayInfoResDef>() == 24);
static_assert(XConvert::GetObjectSize<MsgMatrixElemGroupDef>() == 4);
static_assert(XConvert::GetObjectSize<MsgMatrixElionceDef>() == 8);
static_assert(XConvert::GetObjectSize<MsgMatrixCoorGroupDef>() == 4);
static_assert(XConvert::GetObjectSize<MsgPlayInfoResExtDef>() == 4);

// The reply as read, before it becomes a board.
struct Jewel_RoundReply {
    struct Elionce {
        MsgMatrixElionceDef rec;
        std::vector<Jewel_IndexCoor> coors;  // in message order, unsorted
    };
    MsgPlayInfoResDef info;
    std::vector<uint8_t> types;  // element types in board order
    std::vector<Elionce> elionces;
    bool hasExt = false;
    std::vector<Jewel_IndexCoor> removeCoors;  // all four of every group
    std::vector<Elionce> extElionces;

    // False with `why` when the bytes do not hold what their counts announce
    // (counts from a few bytes could otherwise ask for gigabytes).
    static bool Read(std::span<const uint8_t> bytes, Jewel_RoundReply& out, std::string& why);
};
