/*
 * Reads five card codes into rank and suit tallies, names the hand they make and marks each card
 * for showing or holding. judgeCdShape comes first: it refuses bad codes, resets the marks and
 * fills the tables the rest reads. judgeCdGhostShape turns those tables into a class, the iType
 * that setCdShowType and hintHoldCds expect. The draw analysis hands on its result both as a
 * return code and through cdFill and sameColor, so its methods depend on the order they run in.
 */
#include "Game_Logic/Pk5/pk5_judgeCd.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/Utf.h"

namespace {

// Jokers carry 16 or 17 in cdVar and would pass the second test, so callers rule out cdCor 4
// first.
bool isHighCard(int32_t value) { return value == 1 || value >= 11; }

}  // namespace

int32_t ReverseComparer::Compare(const engine::Value& x, const engine::Value& y) const {
    if (x.isNil() || y.isNil()) return x.isNil() ? (y.isNil() ? 0 : -1) : 1;
    // Integers are compared as integers because a double cannot hold every 64-bit value:
    // 9007199254740993 and 9007199254740992 would come out equal further down.
    if (x.isInt() && y.isInt()) {
        const int64_t a = x.asInt(), b = y.asInt();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (x.isNumber() && y.isNumber()) {
        const double a = x.asDouble(), b = y.asDouble();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    if (x.isString() && y.isString()) {
        const int c = engine::compareIgnoreCase(x.asString(), y.asString());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    throw std::invalid_argument("ReverseComparer: values of different kinds cannot be compared");
}

pk5_judgeCd::pk5_judgeCd() : cdShowType(CD_MAX_NUM), cdFill(CD_MAX_NUM) {}

std::shared_ptr<pk5_judgeCd> pk5_judgeCd::getJudgeCd() {
    if (!mJudge) mJudge = std::make_shared<pk5_judgeCd>();
    return mJudge;
}

bool pk5_judgeCd::IsValidCd(int32_t code) {
    if (IsGhost(code)) return true;
    // Bits 0-3 value, bit 4 clear, bits 5-6 suit; nothing above.
    const int32_t value = code & 15;
    return code >= 0 && code < 128 && (code & 16) == 0 && value >= 1 && value <= 13;
}

// Codes past the fifth are neither checked nor read, and repeated cards are accepted.
void pk5_judgeCd::checkCds(const engine::Array<int32_t>& cds) {
    if (cds.size() < static_cast<size_t>(CD_MAX_NUM))
        throw std::invalid_argument("pk5_judgeCd: a hand needs 5 card codes, got " + std::to_string(cds.size()));
    for (int32_t i = 0; i < CD_MAX_NUM; ++i)
        if (!IsValidCd(cds[i]))
            throw std::invalid_argument("pk5_judgeCd: card code " + std::to_string(cds[i]) + " at " +
                                        std::to_string(i) + " is no card");
}

void pk5_judgeCd::judgeCdShape(const engine::Array<int32_t>& cds) {
    checkCds(cds);
    initCdShowType();
    initCd(cds);
}

// cdFill and sameColor are reset with the marks because parts of the draw analysis only add to the
// first and build on the second; leftovers would hold cards for an earlier hand.
void pk5_judgeCd::initCdShowType() {
    for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
        cdShowType[i] = 0;
        cdFill[i] = 0;
        cdFill_t[i] = 0;
    }
    sameColor = -1;
}

void pk5_judgeCd::initCd(const engine::Array<int32_t>& cds) {
    checkCds(cds);
    // The rank tables differ in where the ace sits: index 12 in cdInit, index 0 in cdInit_t. A
    // king goes to cdInit[11] and cdInit_t[12]; index 13 counts jokers in both.
    cdInit.fill(0);
    cdInit_t.fill(0);
    cdColorNum.fill(0);
    bGhost = false;
    for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
        const int32_t code = cds[i];
        if (IsGhost(code)) {
            cdCor[i] = 4;
            cdVar[i] = code;
            ++cdInit[13];
            ++cdInit_t[13];
            bGhost = true;
            continue;
        }
        cdCor[i] = (code >> 5) & 15;
        cdVar[i] = code & 15;
        if (cdVar[i] == 1) {
            ++cdInit[12];
            ++cdInit_t[0];
        } else {
            ++cdInit[cdVar[i] - 2];
            ++cdInit_t[cdVar[i] - 1];
        }
        ++cdColorNum[cdCor[i]];
    }
}

// Jokers are wild. Flush: every non-joker card of one suit. Straight: distinct
// ranks within five places, ace high or ace low (ace to five counts). Royal: a
// straight flush from the ten up. Pairs from jacks up pay.
int32_t pk5_judgeCd::classify() const {
    // Jokers are not assigned a rank, they only lower the number of cards: 10 J Q K with a joker
    // has cards 4, distinct 4 and span 3, which is a straight.
    const int32_t jokers = cdInit[13];
    const int32_t cards = CD_MAX_NUM - jokers;
    int32_t distinct = 0, most = 0, lowHigh = -1, topHigh = -1, lowLow = -1, topLow = -1;
    for (int32_t s = 0; s < 13; ++s) {
        if (cdInit[s] > 0) {
            ++distinct;
            most = std::max(most, cdInit[s]);
            if (lowHigh < 0) lowHigh = s + 2;
            topHigh = s + 2;
        }
        if (cdInit_t[s] > 0) {
            if (lowLow < 0) lowLow = s + 1;
            topLow = s + 1;
        }
    }
    if (distinct == 0) return TYPE_SINGLE_CDS;  // no hand read yet
    if (distinct == 1) return TYPE_SAME_FIVE_CDS;
    bool flush = false;
    for (int32_t c : cdColorNum) flush = flush || c == cards;
    // The second span serves the low ace: A 2 3 4 5 spans 12 in cdInit but 4 in cdInit_t. Its
    // lowHigh is 2, so it never counts as royal.
    const bool straight = distinct == cards && (topHigh - lowHigh <= 4 || topLow - lowLow <= 4);
    if (flush && straight) return lowHigh >= 10 ? TYPE_SAME_KIND_SEQUENCE_CDS : TYPE_SAME_SEQUENCE_CDS;
    // 9 9 9 K with a joker gives 3 + 1, four of a kind; 9 9 K K with a joker gives 2 + 1, a full
    // house. Both outrank a plain straight or flush, hence the test comes here.
    if (distinct == 2) return most + jokers >= 4 ? TYPE_FOUR_CDS : TYPE_THREE_TWO_CDS;
    if (straight) return TYPE_SEQUENCE_CDS;
    if (flush) return TYPE_SAME_KIND_CDS;
    if (distinct == 3) return most + jokers >= 3 ? TYPE_THREE_CDS : TYPE_PAIR_CDS_TWO;
    if (distinct == 4) {
        // The pair's rank, or with a joker the highest rank present.
        for (int32_t s = 12; s >= 0; --s)
            if (jokers > 0 ? cdInit[s] > 0 : cdInit[s] == 2) return s + 2 >= 11 ? TYPE_PAIR_CDS_JONE : TYPE_SINGLE_CDS;
    }
    return TYPE_SINGLE_CDS;
}

int32_t pk5_judgeCd::judgeCdGhostShape(const engine::Array<int32_t>* cds) {
    if (!cds) return 0;
    cdType = classify();
    return cdType;
}

// Jokers lower the natural count to look for: with one joker, four of a kind is the rank seen
// three times. The scan starts at the ace, so the highest fitting rank wins, and aces come back as
// 1 to match cdVar.
std::array<int32_t, 2> pk5_judgeCd::handRanks(int32_t iType) const {
    std::array<int32_t, 2> ranks{-1, -1};
    const int32_t jokers = jokersCounted();
    int32_t found = 0;
    for (int32_t s = 12; s >= 0 && found < 2; --s) {
        const int32_t n = cdInit[s];
        bool take = false;
        if (iType == TYPE_FOUR_CDS) take = found == 0 && n == 4 - jokers;
        else if (iType == TYPE_THREE_CDS) take = found == 0 && n == 3 - jokers;
        else if (iType == TYPE_PAIR_CDS_TWO) take = n == 2;
        else if (iType == TYPE_PAIR_CDS_JONE) take = found == 0 && (jokers > 0 ? n > 0 : n == 2);
        if (take) ranks[found++] = s == 12 ? 1 : s + 2;
    }
    return ranks;
}

bool pk5_judgeCd::isHandCard(int32_t i, const std::array<int32_t, 2>& ranks) const {
    return cdCor[i] == 4 || cdVar[i] == ranks[0] || cdVar[i] == ranks[1];
}

void pk5_judgeCd::setCdShowType(int32_t iType) {
    const bool whole = iType == TYPE_SAME_FIVE_CDS || iType == TYPE_SAME_KIND_SEQUENCE_CDS ||
                       iType == TYPE_SAME_SEQUENCE_CDS || iType == TYPE_SAME_KIND_CDS ||
                       iType == TYPE_THREE_TWO_CDS || iType == TYPE_SEQUENCE_CDS;
    const bool byRank = iType == TYPE_FOUR_CDS || iType == TYPE_THREE_CDS || iType == TYPE_PAIR_CDS_TWO ||
                        iType == TYPE_PAIR_CDS_JONE;
    const auto ranks = handRanks(iType);
    for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
        if (whole) cdShowType[i] = TYPE_SHOW_CD_FRAME;
        else if (byRank) cdShowType[i] = isHandCard(i, ranks) ? TYPE_SHOW_CD_FRAME : TYPE_SHOW_CD_GREY;
        else cdShowType[i] = TYPE_SHOW_CD_GREY;
    }
    // Cleared last because handRanks above counts jokers only while this flag is set. The hints
    // read it too, so hintHoldCds for the same hand has to run before this method.
    bGhost = false;
}

// Picks the suit to draw to, stores it in sameColor and grades the draw, jokers included; iM 0
// counts the ace as 14, otherwise as 1. The codes: 8 four to a royal, 2 and 3 four to a straight
// flush with narrow or wide span, 1 four to a flush, 7 three to a royal, 12 the same beside a
// lower suited card, 4 and 5 three to a straight flush, 6 three suited cards and no more, 11 five
// suited cards without a royal draw.
int32_t pk5_judgeCd::judgeOtherCd_t1(int32_t iM) {
    int32_t second = -1;
    for (int32_t s = 0; s < 4; ++s) {
        const int32_t c = cdColorNum[s];
        if (c >= 3 && c <= 5) {
            sameColor = s;
            break;
        }
        if (c == 2 && bGhost) {
            if (sameColor == -1) {
                sameColor = s;
            } else {
                second = s;
                break;
            }
        }
    }
    if (sameColor < 0) return -1;
    // On the second pass of judgeOtherCd sameColor is already set, so its own suit can land in
    // second; other then equals best and the choice stands.
    if (second >= 0) {
        int32_t best = 0, other = 0;
        for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
            if (cdCor[i] == sameColor) best = std::max(best, cdVar[i]);
            if (cdCor[i] == second) other = std::max(other, cdVar[i]);
        }
        if (other > best) sameColor = second;
    }

    std::array<int32_t, CD_MAX_NUM> v{};
    int32_t k = 0;
    for (int32_t i = 0; i < CD_MAX_NUM; ++i)
        if (cdCor[i] == sameColor) v[k++] = (iM == 0 && cdVar[i] == 1) ? 14 : cdVar[i];
    if (k < 2) return -1;
    // Ascending, as ReverseComparer orders integers.
    for (int32_t a = 1; a < k; ++a)
        for (int32_t b = a; b > 0 && v[b - 1] > v[b]; --b) std::swap(v[b - 1], v[b]);
    // e is the span without the lowest card. For 3 10 Q K of one suit d is 10 but s2 is 10 and e
    // is 3, so ruleC gives 12.
    const int32_t lo = v[0], hi = v[k - 1], s2 = v[1], d = hi - lo, e = hi - s2;
    const bool joker = bGhost;

    auto ruleB = [&] { return hi >= 11 && s2 >= 10 ? (e >= 1 && e <= 4 ? 12 : 1) : 1; };
    auto ruleC = [&] { return hi >= 12 && s2 >= 10 ? (e >= 2 && e <= 4 ? 12 : 1) : 1; };
    // A joker lowers the top card needed by one: 10 J with a joker turns 4 into 7, and in ruleE 10
    // J Q with a joker turns 2 into 8.
    auto ruleD = [&](int32_t code) { return (hi >= 12 && lo >= 10) || (hi == 11 && joker && lo >= 10) ? 7 : code; };
    auto ruleE = [&](int32_t code) { return (hi >= 13 && lo >= 10) || (hi == 12 && joker && lo >= 10) ? 8 : code; };
    auto ruleF = [&] { return hi > 12 || (hi == 12 && joker) ? (s2 > 9 ? 8 : 11) : 11; };

    for (int32_t i = 1; i < k; ++i) {
        if (v[i] == v[i - 1]) {
            if (k == 3) return 6;
            return joker ? ruleB() : ruleC();
        }
    }
    switch (k) {
    case 2:
        if (!joker) return 0;
        if (d == 1 || d == 2) return ruleD(4);
        if (d == 3 || d == 4) return ruleD(5);
        return 6;
    case 3:
        if (joker) {
            if (d == 2 || d == 3) return ruleE(2);
            if (d == 4) return ruleE(3);
            return ruleB();
        }
        if (d == 2) return ruleD(4);
        if (d == 3 || d == 4) return ruleD(5);
        return 6;
    case 4:
        if (joker) return e >= 2 && e <= 4 ? ruleF() : -1;
        if (d == 3) return ruleE(2);
        if (d == 4) return ruleE(3);
        return ruleC();
    default:
        return e == 3 || e == 4 ? ruleF() : -1;
    }
}

int32_t pk5_judgeCd::holdStraight(const int32_t* values, int32_t count, bool firstOnly) {
    for (int32_t i = 0; i < CD_MAX_NUM; ++i) cdFill[i] = 0;
    for (int32_t j = 0; j < count; ++j) {
        const int32_t value = values[j] == 14 ? 1 : values[j];
        for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
            if (cdCor[i] != 4 && cdVar[i] == value) {
                cdFill[i] = 1;
                // With a pair in the hand one card of each rank is enough: 5 6 7 8 8 keeps the
                // first 8 only.
                if (firstOnly) break;
            }
        }
    }
    return 9;
}

int32_t pk5_judgeCd::judgeOtherCd_t3(int32_t iM) {
    std::array<int32_t, CD_MAX_NUM> p{};
    int32_t m = 0;
    for (int32_t s = 0; s < 13 && m < CD_MAX_NUM; ++s) {
        if (iM == 0 && cdInit[s] > 0) p[m++] = s + 2;
        if (iM != 0 && cdInit_t[s] > 0) p[m++] = s + 1;
    }
    auto fillUpTo = [this](int32_t top) {
        for (int32_t i = 0; i < CD_MAX_NUM; ++i)
            if (cdCor[i] != 4 && cdVar[i] <= top) cdFill[i] = 1;
        return 9;
    };
    if (m == 5) {
        // Four in a row are tried before four with a gap: 2 5 6 7 8 sets top3 and holds 5 to 8,
        // while 2 5 6 8 9 gets only as far as top4 and holds 5 6 8 9.
        const bool top3 = p[4] - p[1] == 3, bottom3 = p[3] - p[0] == 3;
        if (top3 || bottom3) {
            if (cdInit_t[0] > 0 && cdInit_t[1] > 0 && cdInit_t[2] > 0 && cdInit_t[3] > 0) return fillUpTo(4);
            return holdStraight(top3 ? &p[1] : &p[0], 4, false);
        }
        const bool top4 = p[4] - p[1] == 4, bottom4 = p[3] - p[0] == 4;
        if (top4 || bottom4) {
            int32_t present = 0;
            for (int32_t s = 0; s < 5; ++s) present += cdInit_t[s] > 0 ? 1 : 0;
            if (present == 4 && cdInit_t[0] > 0) return fillUpTo(5);
            return holdStraight(top4 ? &p[1] : &p[0], 4, false);
        }
        return -1;
    }
    if (m == 4 && bGhost) {
        // The joker is the fourth card, so three are kept, the narrowest span first and the higher
        // three on a tie: 3 6 7 9 has t 3 and b 4 and holds 6 7 9.
        const int32_t t = p[3] - p[1], b = p[2] - p[0];
        for (int32_t span = 2; span <= 4; ++span) {
            if (t == span) return holdStraight(&p[1], 3, false);
            if (b == span) return holdStraight(&p[0], 3, false);
        }
        return -1;
    }
    if (m == 4) {
        const int32_t span = p[3] - p[0];
        return span == 3 || span == 4 ? holdStraight(&p[0], 4, true) : -1;
    }
    return -1;
}

// The ace counts low first, high only if that finds nothing: 3 10 J Q A fails as 1 3 10 11 12,
// then spans 4 from 10 to 14 and holds 10 J Q A.
int32_t pk5_judgeCd::judgeOtherCd3() {
    const int32_t low = judgeOtherCd_t3(1);
    return low > 0 ? low : judgeOtherCd_t3(0);
}

// For 8 and 12 the suited cards below the ten are left out, as they cannot belong to a royal.
void pk5_judgeCd::retainSameColor(int32_t code) {
    const bool royalOnly = code == 8 || code == 12;
    for (int32_t i = 0; i < CD_MAX_NUM; ++i)
        if (cdCor[i] == sameColor && (!royalOnly || cdVar[i] >= 10 || cdVar[i] == 1)) cdFill[i] = 1;
}

int32_t pk5_judgeCd::judgeOtherCd() {
    int32_t t = judgeOtherCd_t1(0);
    // 6 and 1 get a second look with the ace low: a suited ace and 3 beside a joker grade 6 as 14
    // and 3, but 4 as 1 and 3.
    const int32_t a = (t == 6 || t == 1) ? judgeOtherCd_t1(1) : -1;
    if (a != 6 && (a > t || t == 6)) t = a;
    if (t >= 1 && t != 4 && t != 5 && t != 6) {
        retainSameColor(t);
        return t == 12 ? 7 : t;
    }
    // 4, 5 and 6 give way to a four-card straight draw; a 6 that finds none returns without
    // marking cards.
    const int32_t b = judgeOtherCd3();
    if (b >= 0) return b;
    if (t == 6) return 6;
    retainSameColor(t);
    return t;
}

bool pk5_judgeCd::JudgeCdFourSameKindSEQ() const {
    bool enough = false;
    for (int32_t c : cdColorNum) enough = enough || c > 3 || (c == 3 && bGhost);
    if (!enough) return false;
    int32_t royal = 0;
    for (int32_t i = 0; i < CD_MAX_NUM; ++i)
        if (cdCor[i] == sameColor && (cdVar[i] >= 10 || cdVar[i] == 1)) ++royal;
    return royal + (bGhost ? 1 : 0) > 3;
}

bool pk5_judgeCd::highCardChoice() {
    bool any = false;
    for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
        cdFill[i] = cdCor[i] != 4 && isHighCard(cdVar[i]) ? 1 : 0;
        any = any || cdFill[i] == 1;
    }
    return any;
}

int32_t pk5_judgeCd::hintHoldCds(int32_t iType) {
    enum class Mode { All, ByRank, Draw, None };
    int32_t a = judgeOtherCd();
    Mode mode = Mode::None;
    int32_t rankType = iType;
    int32_t r = -1;
    auto lowPair = [this]() -> int32_t {
        for (int32_t s = 0; s <= 8; ++s)
            if (cdInit[s] == 2) return s + 2;
        return -1;
    };
    // Five of a kind is held whole like the other complete hands.
    if (iType == TYPE_SAME_KIND_SEQUENCE_CDS || iType == TYPE_SAME_SEQUENCE_CDS || iType == TYPE_SAME_FIVE_CDS) {
        mode = Mode::All;
    } else if (iType == TYPE_FOUR_CDS) {
        mode = Mode::ByRank;
    } else if (a == 8) {
        // Tested ahead of flush, straight and full house, so a made hand is broken up for a royal
        // draw: 5 10 J Q K of one suit holds the last four and returns 1.
        mode = Mode::Draw;
    } else if (iType == TYPE_SAME_KIND_CDS || iType == TYPE_SEQUENCE_CDS || iType == TYPE_THREE_TWO_CDS) {
        mode = Mode::All;
    } else if (iType == TYPE_THREE_CDS) {
        mode = Mode::ByRank;
    } else if (a == 2 || a == 3) {
        mode = Mode::Draw;
        r = iType == TYPE_PAIR_CDS_JONE ? 1 : -1;
    } else if (iType == TYPE_PAIR_CDS_TWO) {
        mode = Mode::ByRank;
    } else if (iType == TYPE_PAIR_CDS_JONE) {
        if (!bGhost) {
            mode = Mode::ByRank;
        } else if (a == 1 || a == 7 || a == 9) {
            // With a joker this pair is only the joker and the highest card, so a draw is
            // preferred to it.
            mode = Mode::Draw;
            r = 1;
        } else {
            mode = highCardChoice() ? Mode::Draw : Mode::None;
            a = -1;
        }
    } else if (a == 1 || a == 7 || a == 9) {
        mode = Mode::Draw;
    } else if (a < 1 || a == 4 || a == 5 || a == 6) {
        if (const int32_t pair = lowPair(); pair > 0) {
            for (int32_t i = 0; i < CD_MAX_NUM; ++i) cdFill[i] = cdCor[i] != 4 && cdVar[i] == pair ? 1 : 0;
            mode = Mode::Draw;
        } else if (a == 4 || a == 5) {
            mode = Mode::Draw;
        } else {
            mode = highCardChoice() ? Mode::Draw : Mode::None;
        }
    }

    switch (mode) {
    case Mode::ByRank: {
        const auto ranks = handRanks(rankType);
        for (int32_t i = 0; i < CD_MAX_NUM; ++i)
            cdShowType[i] = isHandCard(i, ranks) ? TYPE_SHOW_CD_HOLD : TYPE_SHOW_CD_GREY;
        return 0;
    }
    case Mode::All:
        for (int32_t i = 0; i < CD_MAX_NUM; ++i) cdShowType[i] = TYPE_SHOW_CD_HOLD;
        return 0;
    case Mode::None:
        for (int32_t i = 0; i < CD_MAX_NUM; ++i) cdShowType[i] = cdCor[i] == 4 ? TYPE_SHOW_CD_HOLD : TYPE_SHOW_CD_GREY;
        return 0;
    case Mode::Draw:
        break;
    }
    const bool madeDraw = a == 1 || a == 7 || a == 9;
    for (int32_t i = 0; i < CD_MAX_NUM; ++i) {
        // Cards not held keep the 0 that judgeCdShape gave them; this mode writes no grey.
        if (cdCor[i] == 4 || cdFill[i] == 1) cdShowType[i] = TYPE_SHOW_CD_HOLD;
        if (madeDraw && cdCor[i] != 4 && cdFill[i] == 1 && isHighCard(cdVar[i])) r = 0;
    }
    if ((iType == TYPE_SAME_KIND_CDS || iType == TYPE_SEQUENCE_CDS) && JudgeCdFourSameKindSEQ()) return bGhost ? 2 : 1;
    return r;
}
