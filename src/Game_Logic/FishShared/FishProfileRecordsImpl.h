/*
 * Turns rows of text columns into profile records. Each Init or InitByConfig leaves its record
 * untouched when the row is absent or empty; otherwise it reads fixed column numbers through the
 * fishrow helpers, which throw on a missing column or a number that does not parse. Fields are
 * written one after another, so a throw leaves the earlier ones already changed. The getters that
 * take an index answer one out of range with the empty text.
 */
#pragma once
// The record members defined out of line; included by the one file of each
// game that instantiates the records (the game's traits must be complete there).
#include <stdexcept>

#include "Game_Logic/FishShared/FishProfileRecords.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/Numeric.h"
#include "engine/text/NumberFormat.h"

namespace fishrow {

// The reference points into the row, so it holds only while the row lives unchanged. Columns count
// from 0: a row of 3 columns throws for i = 3.
inline const std::string& column(const std::vector<std::string>& row, size_t i) {
    if (i >= row.size())
        throw std::out_of_range("profile row has " + std::to_string(row.size()) + " columns, column " +
                                std::to_string(i) + " read");
    return row[i];
}

inline int32_t int32At(const std::vector<std::string>& row, size_t i) {
    const std::string& text = column(row, i);
    auto v = engine::parseInt32(text);
    if (!v) throw std::invalid_argument("profile column " + std::to_string(i) + " is no number: \"" + text + "\"");
    return *v;
}

inline uint8_t byteAt(const std::vector<std::string>& row, size_t i) {
    const int32_t v = int32At(row, i);
    // Checked before the narrowing cast, which would otherwise turn 256 into 0 and -1 into 255.
    if (v < 0 || v > 255) throw std::invalid_argument("profile column " + std::to_string(i) + " is no byte");
    return static_cast<uint8_t>(v);
}

inline float floatAt(const std::vector<std::string>& row, size_t i) {
    const std::string& text = column(row, i);
    auto v = engine::parseFloat(text, false);
    if (!v) throw std::invalid_argument("profile column " + std::to_string(i) + " is no number: \"" + text + "\"");
    return *v;
}

// "0" gives the empty text.
inline std::string textOrEmpty(const std::vector<std::string>& row, size_t i) {
    const std::string& text = column(row, i);
    return text == "0" ? std::string() : text;
}

// Adds to the end of the list without clearing it, so a second row read into the same record
// lengthens its lists while plain fields are replaced. When the split yields no result, the list
// stays as it was.
template <class Tools>
void appendTexts(std::vector<std::string>& into, const std::vector<std::string>& row, size_t i) {
    if (auto pieces = Tools::splitStr(column(row, i), "|", true))
        into.insert(into.end(), pieces->begin(), pieces->end());
}

template <class Tools>
void appendInts(std::vector<int32_t>& into, const std::vector<std::string>& row, size_t i) {
    if (auto pieces = Tools::splitStrToIntArr(column(row, i), "|", true))
        into.insert(into.end(), pieces->begin(), pieces->end());
}

// Folds an absent row and a row without columns into one null result. The pointer refers to the
// caller's row, which must outlive its use.
inline const std::vector<std::string>* usable(const FishProfileRow& row) {
    return row && !row->empty() ? &*row : nullptr;
}

// The list holds key endings, not the spoken text: with keys[1] = "25", index 1 looks up
// "fish.speak.25" at the time of the call.
inline std::string speak(const std::vector<std::string>& keys, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) return {};
    return LocalizationHelper::GetTip("fish.speak." + keys[static_cast<size_t>(index)]);
}

}  // namespace fishrow

template <class Game>
void FishSysBuyAttribute<Game>::InitByConfig(const FishProfileRow& row) {
    const auto* r = fishrow::usable(row);
    if (!r) return;
    m_iGoodsID = fishrow::int32At(*r, 0);
    m_iBuyPrice = fishrow::int32At(*r, 1);
    m_iBuyGroupNum = fishrow::int32At(*r, 2);
}

template <class Game>
void FishTaxRedFishPercentData<Game>::Init(const FishProfileRow& row) {
    const auto* r = fishrow::usable(row);
    if (!r) return;
    fishNum = fishrow::int32At(*r, 0);
    per = fishrow::int32At(*r, 1);
}

template <class Game>
void FishConfInfoMy<Game>::Init(const FishProfileRow& row) {
    const auto* r = fishrow::usable(row);
    if (!r) return;
    id = fishrow::int32At(*r, 0);
    // Columns 1 and 2 are not read here. A value outside 0 to 255 throws before the cast to the
    // enum.
    typeBuy = static_cast<Type_Buy>(fishrow::byteAt(*r, 3));
    price = fishrow::int32At(*r, 4);
    count_Get = fishrow::int32At(*r, 5);
    count_Ex = fishrow::int32At(*r, 6);
    name_Icon = fishrow::column(*r, 7);
    pId = fishrow::column(*r, 8);
    name = fishrow::column(*r, 9);
}

template <class Game>
void FishKindAttribute<Game>::InitByConfig(const FishProfileRow& row) {
    using Tools = typename Game::Tools;
    const auto* p = fishrow::usable(row);
    if (!p) return;
    const auto& r = *p;
    m_iFishType = fishrow::int32At(r, 0);
    m_iGoldNum = fishrow::int32At(r, 1);
    fishrow::appendTexts<Tools>(m_listFishName, r, 2);
    fishrow::appendInts<Tools>(m_listShot, r, 3);
    fishrow::appendInts<Tools>(m_listNet, r, 4);
    // The text "0" is stored as no value, while an empty column is stored as an empty string, so
    // the two stay distinct.
    m_iMusicDead = fishrow::column(r, 5) == "0" ? std::nullopt : std::optional<std::string>(fishrow::column(r, 5));
    fishrow::appendInts<Tools>(m_listMusicSkill, r, 6);
    m_iLayer = fishrow::int32At(r, 7);
    fishrow::appendInts<Tools>(m_rateHitSpeak, r, 8);
    fishrow::appendTexts<Tools>(m_hitSpeakInfoStrNum, r, 9);
    fishrow::appendInts<Tools>(m_rateNoHitSpeak, r, 10);
    fishrow::appendTexts<Tools>(m_NotHitSpeakInfo, r, 11);
    fishrow::appendInts<Tools>(m_rateDeadSpeak, r, 12);
    fishrow::appendTexts<Tools>(m_deadSpeakInfoStrNum, r, 13);
    fishrow::appendInts<Tools>(m_rateNormalSpeak, r, 14);
    fishrow::appendTexts<Tools>(m_normalSpeakInfoStrNum, r, 15);
    rotation = fishrow::int32At(r, 16);
    m_iFishNameStrNum = fishrow::column(r, 17);
    m_headCode = fishrow::textOrEmpty(r, 18);
    // Columns 0 to 18 are required; these two are optional and taken only as a pair. A row of 20
    // columns ends at index 19, so both fields keep their earlier values.
    if (r.size() > 20) {
        chuansong_Scale = fishrow::floatAt(r, 19);
        chuansong_OffX = fishrow::floatAt(r, 20);
    }
}

template <class Game>
std::string FishKindAttribute<Game>::GetFishName(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_listFishName.size()) return {};
    return m_listFishName[static_cast<size_t>(index)];
}

template <class Game>
std::string FishKindAttribute<Game>::GetHitSpeakInfo(int32_t index) const {
    return fishrow::speak(m_hitSpeakInfoStrNum, index);
}
template <class Game>
std::string FishKindAttribute<Game>::GetDeadSpeakInfo(int32_t index) const {
    return fishrow::speak(m_deadSpeakInfoStrNum, index);
}
template <class Game>
std::string FishKindAttribute<Game>::GetNormalSpeakInfo(int32_t index) const {
    return fishrow::speak(m_normalSpeakInfoStrNum, index);
}

template <class Game>
void FishPropDescription<Game>::InitByConfig(const FishProfileRow& row) {
    const auto* p = fishrow::usable(row);
    if (!p) return;
    const auto& r = *p;
    iPropID = fishrow::int32At(r, 0);
    iPropType = static_cast<FishPropType<Game>>(fishrow::int32At(r, 1));
    iMaxNum = fishrow::int32At(r, 2);
    iInPack = fishrow::int32At(r, 3);
    iCanOpen = fishrow::int32At(r, 4);
    iCanPrecent = fishrow::int32At(r, 5);
    // Seconds in the row, kept as 32-bit milliseconds: a value past that range
    // wraps (two's complement) rather than overflowing.
    iUseCDTime = engine::wrapMul32(fishrow::int32At(r, 6), 1000);
    iUseLevelLimit = fishrow::int32At(r, 7);
    // The game's trait decides whether "0" means no icon or is kept as literal text.
    iconName = Game::kZeroIconIsEmpty ? fishrow::textOrEmpty(r, 14) : fishrow::column(r, 14);
    // Entry i comes from column 15 + i, so entry 2 reads column 17. A sixth entry would reach
    // column 20, which holds the prompt.
    for (size_t i = 0; i < strPropDepict.size(); ++i) strPropDepict[i] = fishrow::textOrEmpty(r, 15 + i);
    strPropPrompt = fishrow::textOrEmpty(r, 20);
}

template <class Game>
std::string FishPropDescription<Game>::GetNoteByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= strPropDepict.size()) return {};
    return strPropDepict[static_cast<size_t>(index)];
}

template <class Game>
std::string FishPropDescription<Game>::GetAllNote() const {
    std::string all;
    // Joined in order with no separator; notes given as "0" were stored empty and add nothing.
    for (const auto& line : strPropDepict) all += line;
    return all;
}
