// The prize-line lists the win presentation plays, the lines scripts add to
// them, and the prize queries.
#include <algorithm>
#include <map>
#include <vector>

#include "Game_Logic/SlotBase/SlotPrizeMath.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"

namespace {
constexpr int32_t kScatterIndex = -1, kBonusIndex = -2, kAllIndex = -3;

void setInto(SlotIntArray& target, const SlotIntArray& line) {
    const size_t n = std::min(target.size(), line.size());
    for (size_t p = 0; p < n; ++p)
        if (line[p] > 0) target[p] = 1;
    if (line.size() > target.size())
        for (size_t p = target.size(); p < line.size(); ++p)
            if (line[p] > 0) {
                slotprize::error("line position " + std::to_string(p) + " outside the grid of " +
                                 std::to_string(target.size()));
                break;
            }
}

template <class T>
void insertBeforeLast(engine::Array<T>& list, const T& value) {
    list.vec().insert(list.vec().end() - 1, value);
}
}  // namespace

void Slot_PrizeMain::buildLists() {
    const Slot_PrizeResult& r = *m_pSlotPrizeResult;
    const int32_t n = iPrizeItemIndex;
    const bool s = r.iScatterMultiple > 0 || r.iScatterPrize > 0;
    const bool b = r.iBonusMultiple > 0 || r.iBonusPrize > 0;
    const bool p = r.iItemPlatePrize > 0 || r.iSpecialPlatePrize > 0;
    if (n + s + b + p == 0) return;

    // The tail entries after the items, shared by both lists.
    struct Tail {
        SlotIntArray flags;
        int32_t index;
    };
    std::vector<Tail> tail;
    if (s) tail.push_back({r.iScatterPosFlags, kScatterIndex});
    if (b) tail.push_back({r.iBonusPosFlags, kBonusIndex});
    if (r.iItemPlatePrize >= 1)
        tail.push_back({r.iPosFlags, -100 - r.iItemPlateId});
    else if (r.iSpecialPlatePrize >= 1)
        tail.push_back({r.iPosFlags, -1000 - r.iSpecialPlateType});
    tail.push_back({r.iPosFlags, kAllIndex});

    for (int32_t i = 0; i < n; ++i) {
        const Slot_PrizeItem& item = *r.items[static_cast<size_t>(i)];
        iPrizeLines.push_back(item.iPosFlags);
        iLineIndexs.push_back(m_iLineMode == 3 ? item.iItemId : item.iRuleId);
    }
    for (const Tail& t : tail) {
        iPrizeLines.push_back(t.flags);
        iLineIndexs.push_back(t.index);
    }
    if (m_iMergeLines != 1) return;

    std::map<int32_t, std::pair<SlotIntArray, SlotIntArray>> bySymbol;  // in symbol-id order
    for (int32_t i = 0; i < n; ++i) {
        const Slot_PrizeItem& item = *r.items[static_cast<size_t>(i)];
        auto [it, made] = bySymbol.try_emplace(item.iItemId);
        if (made) it->second.first = SlotIntArray(static_cast<size_t>(std::max(m_iGridCount, 0)));
        setInto(it->second.first, item.iPosFlags);
        SlotIntArray& rules = it->second.second;
        if (std::find(rules.begin(), rules.end(), item.iRuleId) == rules.end()) rules.push_back(item.iRuleId);
    }
    for (auto& [id, entry] : bySymbol) {
        iMergePrizeLines.push_back(entry.first);
        iMergeLineIndexs.push_back(entry.second);
    }
    for (const Tail& t : tail) {
        iMergePrizeLines.push_back(t.flags);
        iMergeLineIndexs.push_back(SlotIntArray{t.index});
    }
}

void Slot_PrizeMain::appendPrizeLines(const SlotIntTable& lines, const SlotIntArray& indexes) {
    if (!m_pSlotPrizeResult) {
        slotprize::error("appendPrizeLines before any result; lines dropped");
        return;
    }
    if (lines.size() != indexes.size()) {
        slotprize::error("appendPrizeLines: " + std::to_string(lines.size()) + " lines with " +
                         std::to_string(indexes.size()) + " indexes; dropped");
        return;
    }
    const size_t g = static_cast<size_t>(std::max(m_iGridCount, 0));
    SlotIntArray& posFlags = m_pSlotPrizeResult->iPosFlags;
    for (const SlotIntArray& line : lines) setInto(posFlags, line);

    SlotIntTable newLines;
    SlotIntArray newIndexs;
    if (iPrizeLines.empty()) {
        SlotIntArray all(g);
        for (size_t i = 0; i < lines.size(); ++i) {
            newLines.push_back(lines[i]);
            newIndexs.push_back(indexes[i]);
            setInto(all, lines[i]);
        }
        newLines.push_back(all);
        newIndexs.push_back(kAllIndex);
    } else {
        newLines.vec().assign(iPrizeLines.begin(), iPrizeLines.end() - 1);
        newIndexs.vec().assign(iLineIndexs.begin(), iLineIndexs.end() - 1);
        SlotIntArray last = iPrizeLines.vec().back();
        for (size_t i = 0; i < lines.size(); ++i) {
            newLines.push_back(lines[i]);
            newIndexs.push_back(indexes[i]);
            setInto(last, lines[i]);
        }
        newLines.push_back(last);
        newIndexs.push_back(iLineIndexs.vec().back());
    }
    iPrizeLines = newLines;
    iLineIndexs = newIndexs;

    if (m_iMergeLines != 1) return;
    if (iMergePrizeLines.empty()) {
        SlotIntArray all(g);
        for (size_t i = 0; i < lines.size(); ++i) {
            iMergePrizeLines.push_back(lines[i]);
            iMergeLineIndexs.push_back(SlotIntArray{indexes[i]});
            setInto(all, lines[i]);
        }
        iMergePrizeLines.push_back(all);
        iMergeLineIndexs.push_back(SlotIntArray{kAllIndex});
        return;
    }
    SlotIntArray last = iMergePrizeLines.vec().back();
    for (size_t i = 0; i < lines.size(); ++i) {
        insertBeforeLast(iMergePrizeLines, lines[i]);
        insertBeforeLast(iMergeLineIndexs, SlotIntArray{indexes[i]});
        setInto(last, lines[i]);
    }
}

int32_t Slot_PrizeMain::getPos(int32_t col, int32_t row) const {
    return slotprize::held(int64_t{col} * m_iRowCount + row);
}

int32_t Slot_PrizeMain::getColIndex(int32_t pos) const {
    if (m_iRowCount < 1) {
        slotprize::error("getColIndex on a board without rows");
        return 0;
    }
    return pos / m_iRowCount;
}

int32_t Slot_PrizeMain::getRowIndex(int32_t pos) const {
    if (m_iRowCount < 1) {
        slotprize::error("getRowIndex on a board without rows");
        return 0;
    }
    return pos % m_iRowCount;
}

SlotIntArray Slot_PrizeMain::getItemPosByLine(int32_t id, int32_t count) const {
    const size_t g = static_cast<size_t>(std::max(m_iGridCount, 0));
    SlotIntArray out(std::vector<int32_t>(g, -1));
    if (!m_pSlotPrizeResult) return out;
    const Slot_PrizeResult& r = *m_pSlotPrizeResult;
    for (int32_t i = 0; i < r.iItemPrizeCount && i < Slot_PrizeResult::MAX_ITEMS; ++i) {
        const auto& item = r.items[static_cast<size_t>(i)];
        if (!item || item->iItemId != id || item->iLineType < count) continue;
        for (size_t p = 0; p < g && p < item->iPosFlags.size(); ++p)
            if (item->iPosFlags[p] == 1) out[p] = 1;
    }
    return out;
}

bool Slot_PrizeMain::checkHaveLinePrize(int32_t id, int32_t count) const {
    if (!m_pSlotPrizeResult) return false;
    const Slot_PrizeResult& r = *m_pSlotPrizeResult;
    for (int32_t i = 0; i < r.iItemPrizeCount && i < Slot_PrizeResult::MAX_ITEMS; ++i) {
        const auto& item = r.items[static_cast<size_t>(i)];
        if (item && item->iItemId == id && item->iLineType >= count) return true;
    }
    return false;
}

SlotIntArray Slot_PrizeMain::getItemPosByItem(int32_t id) const {
    const size_t g = static_cast<size_t>(std::max(m_iGridCount, 0));
    SlotIntArray out(std::vector<int32_t>(g, -1));
    for (size_t p = 0; p < g && p < iResult.size(); ++p)
        if (iResult[p] == id) out[p] = 1;
    return out;
}

bool Slot_PrizeMain::checkHave5OfAKind(int32_t count) const {
    if (!m_pSlotPrizeResult) return false;
    const Slot_PrizeResult& r = *m_pSlotPrizeResult;
    for (int32_t i = 0; i < r.iItemPrizeCount && i < Slot_PrizeResult::MAX_ITEMS; ++i) {
        const auto& item = r.items[static_cast<size_t>(i)];
        if (item && item->iLineType == count) return true;
    }
    return false;
}

int32_t Slot_PrizeMain::getItemLineBasePrize(int32_t id, int32_t index) const {
    return prizeOf(m_iItemPrizes, id, int64_t{index} + 1, "m_iItemPrizes");
}

int32_t Slot_PrizeMain::getMixGroupLineBasePrize(int32_t group, int32_t index) const {
    return prizeOf(m_iMixPrizes, int64_t{group} - 1, int64_t{index} + 1, "m_iMixPrizes");
}

void Slot_PrizeMain::setSmartResult(const SlotIntArray& ids, int32_t slotCount) {
    if (!m_pSlotPrizeResult) return;
    const int64_t len = static_cast<int64_t>(ids.size());
    const int64_t size = int64_t{slotCount} * len;
    if (slotCount < 0 || size > Slot_GameConfig::MAX_LIST_LENGTH) {
        slotprize::error("setSmartResult: " + std::to_string(slotCount) + " slots of " + std::to_string(len) +
                         " symbols refused");
        return;
    }
    SlotIntArray& flags = m_pSlotPrizeResult->iSmartPosFlags;
    if (flags.empty()) flags = SlotIntArray(static_cast<size_t>(size));
    std::map<int32_t, int64_t> seen;
    for (int64_t i = 0; i < len; ++i) {
        const int32_t k = ids[static_cast<size_t>(i)];
        const int64_t upTo = ++seen[k];
        const int32_t limit = tableAt(m_iSmartUseLimit, k, "m_iSmartUseLimit");
        // Whether k could still reach its limit if every later element showed it.
        const int32_t v = limit <= 0 || upTo + size - i - 1 >= limit ? 1 : 0;
        if (static_cast<uint64_t>(i) < flags.size()) flags[static_cast<size_t>(i)] = v;
    }
}

bool Slot_PrizeMain::checkUseSmartLimit(int32_t id) const {
    return tableAt(m_iSmartUseLimit, id, "m_iSmartUseLimit") > 0;
}
