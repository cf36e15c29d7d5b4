#include "Game_Logic/By/Data/By_ProfileRecords.h"

#include <stdexcept>

#include "Game_Logic/By/Tools/By_Tools.h"
#include "PexaBase5/LocalizationHelper.h"
#include "engine/core/Numeric.h"
#include "engine/text/NumberFormat.h"

namespace {

const std::string& column(const std::vector<std::string>& row, size_t i) {
    if (i >= row.size())
        throw std::out_of_range("profile row has " + std::to_string(row.size()) + " columns, column " +
                                std::to_string(i) + " read");
    return row[i];
}

int32_t int32At(const std::vector<std::string>& row, size_t i) {
    const std::string& text = column(row, i);
    auto v = engine::parseInt32(text);
    if (!v) throw std::invalid_argument("profile column " + std::to_string(i) + " is no number: \"" + text + "\"");
    return *v;
}

uint8_t byteAt(const std::vector<std::string>& row, size_t i) {
    const int32_t v = int32At(row, i);
    if (v < 0 || v > 255) throw std::invalid_argument("profile column " + std::to_string(i) + " is no byte");
    return static_cast<uint8_t>(v);
}

float floatAt(const std::vector<std::string>& row, size_t i) {
    const std::string& text = column(row, i);
    auto v = engine::parseFloat(text, false);
    if (!v) throw std::invalid_argument("profile column " + std::to_string(i) + " is no number: \"" + text + "\"");
    return *v;
}

// "0" gives the empty text.
std::string textOrEmpty(const std::vector<std::string>& row, size_t i) {
    const std::string& text = column(row, i);
    return text == "0" ? std::string() : text;
}

void appendTexts(std::vector<std::string>& into, const std::vector<std::string>& row, size_t i) {
    if (auto pieces = By_Tools::splitStr(column(row, i), "|", true))
        into.insert(into.end(), pieces->begin(), pieces->end());
}

void appendInts(std::vector<int32_t>& into, const std::vector<std::string>& row, size_t i) {
    if (auto pieces = By_Tools::splitStrToIntArr(column(row, i), "|", true))
        into.insert(into.end(), pieces->begin(), pieces->end());
}

const std::vector<std::string>* usable(const By_ProfileRow& row) {
    return row && !row->empty() ? &*row : nullptr;
}

std::string speak(const std::vector<std::string>& keys, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) return {};
    return LocalizationHelper::GetTip("fish.speak." + keys[static_cast<size_t>(index)]);
}

}  // namespace

void By_SysBuyAttribute::InitByConfig(const By_ProfileRow& row) {
    const auto* r = usable(row);
    if (!r) return;
    m_iGoodsID = int32At(*r, 0);
    m_iBuyPrice = int32At(*r, 1);
    m_iBuyGroupNum = int32At(*r, 2);
}

void By_TaxRedFishPercentData::Init(const By_ProfileRow& row) {
    const auto* r = usable(row);
    if (!r) return;
    fishNum = int32At(*r, 0);
    per = int32At(*r, 1);
}

void By_ConfInfoMy::Init(const By_ProfileRow& row) {
    const auto* r = usable(row);
    if (!r) return;
    id = int32At(*r, 0);
    typeBuy = static_cast<Type_Buy>(byteAt(*r, 3));
    price = int32At(*r, 4);
    count_Get = int32At(*r, 5);
    count_Ex = int32At(*r, 6);
    name_Icon = column(*r, 7);
    pId = column(*r, 8);
    name = column(*r, 9);
}

void By_FishAttribute::InitByConfig(const By_ProfileRow& row) {
    const auto* p = usable(row);
    if (!p) return;
    const auto& r = *p;
    m_iFishType = int32At(r, 0);
    m_iGoldNum = int32At(r, 1);
    appendTexts(m_listFishName, r, 2);
    appendInts(m_listShot, r, 3);
    appendInts(m_listNet, r, 4);
    m_iMusicDead = column(r, 5) == "0" ? std::nullopt : std::optional<std::string>(column(r, 5));
    appendInts(m_listMusicSkill, r, 6);
    m_iLayer = int32At(r, 7);
    appendInts(m_rateHitSpeak, r, 8);
    appendTexts(m_hitSpeakInfoStrNum, r, 9);
    appendInts(m_rateNoHitSpeak, r, 10);
    appendTexts(m_NotHitSpeakInfo, r, 11);
    appendInts(m_rateDeadSpeak, r, 12);
    appendTexts(m_deadSpeakInfoStrNum, r, 13);
    appendInts(m_rateNormalSpeak, r, 14);
    appendTexts(m_normalSpeakInfoStrNum, r, 15);
    rotation = int32At(r, 16);
    m_iFishNameStrNum = column(r, 17);
    m_headCode = textOrEmpty(r, 18);
    if (r.size() > 20) {
        chuansong_Scale = floatAt(r, 19);
        chuansong_OffX = floatAt(r, 20);
    }
}

std::string By_FishAttribute::GetFishName(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_listFishName.size()) return {};
    return m_listFishName[static_cast<size_t>(index)];
}

std::string By_FishAttribute::GetHitSpeakInfo(int32_t index) const { return speak(m_hitSpeakInfoStrNum, index); }
std::string By_FishAttribute::GetDeadSpeakInfo(int32_t index) const { return speak(m_deadSpeakInfoStrNum, index); }
std::string By_FishAttribute::GetNormalSpeakInfo(int32_t index) const {
    return speak(m_normalSpeakInfoStrNum, index);
}

void By_PropDescription::InitByConfig(const By_ProfileRow& row) {
    const auto* p = usable(row);
    if (!p) return;
    const auto& r = *p;
    iPropID = int32At(r, 0);
    iPropType = static_cast<By_PropType>(int32At(r, 1));
    iMaxNum = int32At(r, 2);
    iInPack = int32At(r, 3);
    iCanOpen = int32At(r, 4);
    iCanPrecent = int32At(r, 5);
    // Seconds in the row; a value past the 32-bit range wraps, as the original's unchecked product did.
    iUseCDTime = engine::wrapMul32(int32At(r, 6), 1000);
    iUseLevelLimit = int32At(r, 7);
    iconName = column(r, 14);
    for (size_t i = 0; i < strPropDepict.size(); ++i) strPropDepict[i] = textOrEmpty(r, 15 + i);
    strPropPrompt = textOrEmpty(r, 20);
}

std::string By_PropDescription::GetNoteByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= strPropDepict.size()) return {};
    return strPropDepict[static_cast<size_t>(index)];
}

std::string By_PropDescription::GetAllNote() const {
    std::string all;
    for (const auto& line : strPropDepict) all += line;
    return all;
}
