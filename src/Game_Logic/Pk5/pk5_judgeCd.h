#pragma once
// The video-poker hand judge the scripts share: reads five card codes into
// counting tables, classifies the hand (jokers wild), marks the made hand,
// analyses draws and suggests the cards to hold. It keeps no history: each hand
// starts with judgeCdShape.
//
// Card code: value in bits 0-3 (1 ace .. 13 king), suit in bits 5-8 (0-3);
// 16 and 17 are the jokers. A hand whose five codes are not all of that form is
// refused with one std::invalid_argument before any table changes.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Value.h"

// Compares two boxed values the invariant, case-insensitive way: integers in
// plain ascending order, whatever the name says.
class ReverseComparer {
public:
    int32_t Compare(const engine::Value& x, const engine::Value& y) const;
};

class pk5_judgeCd {
public:
    static constexpr int32_t CD_MAX_NUM = 5;

    static inline int32_t TYPE_SINGLE_CDS = 1;
    static inline int32_t TYPE_PAIR_CDS_JONE = 2;
    static inline int32_t TYPE_PAIR_CDS_TWO = 3;
    static inline int32_t TYPE_THREE_CDS = 4;
    static inline int32_t TYPE_SEQUENCE_CDS = 5;
    static inline int32_t TYPE_SAME_KIND_CDS = 6;
    static inline int32_t TYPE_THREE_TWO_CDS = 7;
    static inline int32_t TYPE_FOUR_CDS = 8;
    static inline int32_t TYPE_SAME_SEQUENCE_CDS = 9;
    static inline int32_t TYPE_SAME_KIND_SEQUENCE_CDS = 10;
    static inline int32_t TYPE_SAME_FIVE_CDS = 11;

    // Show types the scripts read per card (0 = none); writable by the scripts.
    static inline int32_t TYPE_SHOW_CD_GREY = 33;
    static inline int32_t TYPE_SHOW_CD_FRAME = 34;
    static inline int32_t TYPE_SHOW_CD_GHOST = 35;
    static inline int32_t TYPE_SHOW_CD_HOLD = 36;

    static inline std::shared_ptr<pk5_judgeCd> mJudge;

    pk5_judgeCd();

    static std::shared_ptr<pk5_judgeCd> getJudgeCd();
    // True for a code the judge can count: a joker, or value 1-13 with suit 0-3
    // (bit 4 clear, nothing above bit 6).
    static bool IsValidCd(int32_t code);
    static bool IsGhost(int32_t code) { return (code & ~1) == 16; }

    void judgeCdShape(const engine::Array<int32_t>& cds);
    void initCdShowType();
    void initCd(const engine::Array<int32_t>& cds);
    // Null: 0, cdType kept. Otherwise classifies the tables of the last initCd.
    int32_t judgeCdGhostShape(const engine::Array<int32_t>* cds);
    void setCdShowType(int32_t iType);
    int32_t hintHoldCds(int32_t iType);
    int32_t judgeOtherCd();
    int32_t judgeOtherCd_t1(int32_t iM);
    int32_t judgeOtherCd3();
    int32_t judgeOtherCd_t3(int32_t iM);
    void retainSameColor(int32_t code);
    bool JudgeCdFourSameKindSEQ() const;
    engine::Array<int32_t> getCdShowType() const { return cdShowType; }
    static int32_t CompareInt(int32_t a, int32_t b) { return a > b ? a : b; }

    ReverseComparer icorder;
    int32_t cdType = 0;
    engine::Array<int32_t> cdShowType;
    std::array<int32_t, 14> cdInit{};
    std::array<int32_t, 14> cdInit_t{};
    std::array<int32_t, 4> cdColorNum{};
    std::array<int32_t, CD_MAX_NUM> cdCor{};
    std::array<int32_t, CD_MAX_NUM> cdVar{};
    bool bGhost = false;
    int32_t sameColor = -1;
    engine::Array<int32_t> cdFill;
    std::array<int32_t, CD_MAX_NUM> cdFill_t{};

private:
    static void checkCds(const engine::Array<int32_t>& cds);
    int32_t classify() const;
    // Hand ranks of a class as values (ace 1), found from the ace down; -1 = none.
    std::array<int32_t, 2> handRanks(int32_t iType) const;
    bool isHandCard(int32_t i, const std::array<int32_t, 2>& ranks) const;
    int32_t jokersCounted() const { return bGhost ? cdInit[13] : 0; }
    int32_t holdStraight(const int32_t* values, int32_t count, bool firstOnly);
    bool highCardChoice();
};
