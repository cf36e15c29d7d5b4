/*
 * Runs a menu of four sell offers, each a combination of up to four animals taken from a table of
 * sell types. InitAnimalSellData checks and stores that table, and must succeed before utSellList
 * can pick offers; the setters supply the animals owned and the price multiples. utSellList stores
 * the chosen row numbers in currentSellData, with -1 for a slot it could not fill, and utUIIcon
 * draws them. needRefresh and utRefreshTime tell the owner when a new list is due. A sell row
 * holds the counts of the four kinds in columns 0 to 3, a derived weight in column 4 and a percent
 * ratio in column 5.
 */
#include "Game_Logic/SlotBaseOld/AnimalSellMenu.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace slotold {

namespace {

// The tables are indexed by the number of animals owned, from 0 up to and including the cap, hence
// one row more than the cap.
constexpr int32_t kTableRows = AnimalSellMenu::MAX_ANIMAL_DATA_AMOUNT + 1;
// Column a tells how many offers of a + 1 animals the list should hold. Row 4, {0, 1, 1, 1}, asks
// for one offer each of two, three and four animals.
constexpr int32_t kNeed[kTableRows][4] = {{2, 1, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {0, 1, 1, 1},
                                          {0, 1, 1, 1}, {0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 1, 2},
                                          {0, 0, 1, 2}, {0, 0, 1, 2}, {0, 0, 0, 3}};
// Column a tells whether a + 1 animals may be drawn as a random offer size. Each row needs at
// least one 1, because utSellList draws from these sizes and also takes the last of them without
// checking for an empty list.
constexpr bool kAllow[kTableRows][4] = {{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}, {0, 1, 1, 0},
                                        {0, 1, 1, 0}, {0, 1, 1, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1},
                                        {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
// The bounds for the number of offers the player can't afford, upper bound first. An equal pair
// such as {4, 4} fixes the number without a draw.
constexpr int32_t kCantSell[kTableRows][2] = {{4, 4}, {3, 3}, {2, 1}, {2, 1}, {2, 0}, {2, 0}, {2, 0},
                                              {2, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};

bool validKind(int32_t index, const char* what) {
    if (index >= 0 && index < AnimalSellMenu::kKinds) return true;
    LogManager::getInst()->LogError(std::string("AnimalSellMenu.") + what + ": index " + std::to_string(index) +
                                    " is out of range");
    return false;
}

// Reads an entry past the end as 0, so rows and lists shorter than four kinds work as if padded
// with zeros.
int32_t at(const std::vector<int32_t>& v, size_t k) { return k < v.size() ? v[k] : 0; }

}  // namespace

void AnimalSellMenu::SellGroupData::SetButtonEnable(bool enable) {
    if (auto* b = button.get()) b->setInteractable(enable);
    if (auto* g = grad.get()) g->SetEnableStatus(enable);
}

// Finds the menu's parts by name prefix and number. The names count from 1 and the arrays from 0,
// so prefix + "1" fills entry 0. A part that isn't found leaves an empty reference, which the
// drawing methods skip; only a missing badge or slot is logged.
void AnimalSellMenu::Init(const std::string& upIconPrefix, const std::string& upTextPrefix,
                          const std::string& iconGroupPrefix, const std::string& iconGroupBtnPrefix,
                          const std::string& iconGroupIconPrefix, const std::string& iconGroupTextPrefix) {
    for (int32_t n = 1; n <= kKinds; ++n) {
        UpIconData& up = upIconList[n - 1];
        engine::Transform* badge = transform()->find(upIconPrefix + std::to_string(n));
        up.obj = badge ? badge->sceneObject() : nullptr;
        engine::Transform* text = badge ? badge->find(upTextPrefix) : nullptr;
        up.textObj = text ? text->sceneObject()->get<engine::Label>() : nullptr;

        SellGroupData& g = sellgroupList[n - 1];
        engine::Transform* slot = transform()->find(iconGroupPrefix + std::to_string(n));
        g.rootObj = slot ? slot->sceneObject() : nullptr;
        // kKinds serves as three counts in this class: the kinds of animal, the offers shown and
        // the icon places within one offer.
        for (int32_t k = 0; k < kKinds; ++k) {
            engine::Transform* icon = slot ? slot->find(iconGroupIconPrefix + std::to_string(k + 1)) : nullptr;
            g.iconImages[k] = icon ? icon->sceneObject()->get<engine::Image>() : nullptr;
        }
        engine::Transform* btn = slot ? slot->find(iconGroupBtnPrefix) : nullptr;
        g.button = btn ? btn->sceneObject()->get<engine::Button>() : nullptr;
        engine::Transform* price = slot ? slot->find(iconGroupTextPrefix) : nullptr;
        g.sellText = price ? price->sceneObject()->get<engine::Label>() : nullptr;
        g.grad = price ? price->sceneObject()->get<Gradient>() : nullptr;
        g.defaultTopColor = engine::Color::white();
        g.defaultDownColor = hexToColor("ADF1FFFF");
        if (!badge || !slot)
            LogManager::getInst()->LogError("AnimalSellMenu.Init: part " + std::to_string(n) + " is missing");
    }
}

// Accepts RRGGBB or RRGGBBAA, with "0x" and "#" removed wherever they occur. "ADF1FFFF" gives red
// 173/255, about 0.68, green 241/255, about 0.95, and blue and alpha 1; with six digits alpha is 1
// as well.
engine::Color AnimalSellMenu::hexToColor(std::string hex) {
    for (const char* cut : {"0x", "#"})
        for (size_t p; (p = hex.find(cut)) != std::string::npos;) hex.erase(p, std::char_traits<char>::length(cut));
    auto byte = [&](size_t k) -> float {
        // std::stoi would throw on a pair that doesn't start with a digit, so a pair that isn't
        // hex counts as 0 for its channel.
        if (hex.size() < k + 2 || !std::isxdigit(static_cast<unsigned char>(hex[k])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[k + 1])))
            return 0;
        return static_cast<float>(std::stoi(hex.substr(k, 2), nullptr, 16)) / 255.0f;
    };
    if (hex.size() != 6 && hex.size() != 8) {
        LogManager::getInst()->LogError("AnimalSellMenu.hexToColor: \"" + hex + "\" is not a colour");
        return {};
    }
    return {byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
}

void AnimalSellMenu::InitSprite(int32_t index, std::shared_ptr<engine::Sprite> sprite) {
    if (validKind(index, "InitSprite")) iconSprite[index] = std::move(sprite);
}

// Checks all the rows before it changes any member, so a refused table leaves the previous one in
// use. Rows after the first MAX_ANIMAL_SELL_TYPE are ignored.
bool AnimalSellMenu::InitAnimalSellData(const std::vector<Row>& data, const Row& percent, const Row& combinePercent,
                                        const Row& weightData) {
    auto refuse = [](const std::string& why) {
        LogManager::getInst()->LogError("AnimalSellMenu.InitAnimalSellData: " + why + "; the table is not used");
        return false;
    };
    if (data.size() < static_cast<size_t>(MAX_ANIMAL_SELL_TYPE))
        return refuse(std::to_string(data.size()) + " rows, " + std::to_string(MAX_ANIMAL_SELL_TYPE) + " needed");
    if (weightData.size() > static_cast<size_t>(kKinds)) return refuse("more than four weights");
    for (int32_t i = 0; i < MAX_ANIMAL_SELL_TYPE; ++i) {
        const Row& r = data[i];
        if (r.size() > 6) return refuse("row " + std::to_string(i) + " has more than six entries");
        int32_t total = 0;
        for (int32_t j = 0; j < kKinds; ++j) {
            const int32_t c = at(r, j);
            if (c < 0 || c > 4) return refuse("row " + std::to_string(i) + " has a bad count");
            // combinePercent is indexed by the count itself, so a count of 2 needs at least three
            // entries. percent is indexed by the total less one, so a total of 2 needs only two.
            if (c > 0 && static_cast<size_t>(c) >= combinePercent.size())
                return refuse("row " + std::to_string(i) + " has no combine percent");
            total += c;
        }
        // An offer has four icon places, and the size tables know sizes 1 to 4 only.
        if (total > 4) return refuse("row " + std::to_string(i) + " takes more than four animals");
        if (total > 0 && static_cast<size_t>(total) > percent.size())
            return refuse("row " + std::to_string(i) + " has no percent");
    }
    // The weights must be in place before the row loop below, which reads them through
    // animalWeightInType.
    animalWeight.assign(kKinds, 0);
    std::copy(weightData.begin(), weightData.end(), animalWeight.begin());
    animalSellTypeList.assign(MAX_ANIMAL_SELL_TYPE, Row(6, 0));
    for (int32_t i = 0; i < MAX_ANIMAL_SELL_TYPE; ++i) {
        Row& row = animalSellTypeList[i];
        std::copy(data[i].begin(), data[i].end(), row.begin());
        const int32_t total = animalAmountInType(row);
        // For {2, 1, 0, 0} the ratio is percent[2] + combinePercent[2] + combinePercent[1]. With
        // 100, 20 and 0 that is 120; with kind weights 10 and 20 the stored weight is (2 x 10 + 1
        // x 20) x 120 = 4800. Whatever the input had in columns 4 and 5 is overwritten.
        int32_t ratio = total > 0 ? percent[total - 1] : 0;
        for (int32_t j = 0; j < kKinds; ++j)
            if (row[j] > 0) ratio += combinePercent[row[j]];
        row[5] = ratio;
        row[4] = static_cast<int32_t>(animalWeightInType(row, false) * ratio);
    }
    needCombination.assign(kTableRows, Row(4, 0));
    allowRandom.assign(kTableRows, std::vector<bool>(4, false));
    cantSellLimit.assign(kTableRows, Row(2, 0));
    for (int32_t t = 0; t < kTableRows; ++t) {
        for (int32_t a = 0; a < 4; ++a) {
            needCombination[t][a] = kNeed[t][a];
            allowRandom[t][a] = kAllow[t][a];
        }
        cantSellLimit[t] = {kCantSell[t][0], kCantSell[t][1]};
    }
    return true;
}

// Clears the old amounts first, so a kind left out of a short list counts as 0.
void AnimalSellMenu::setCurrentAnimalData(const Row& animalAmounts) {
    currentAnimalAmounts.assign(kKinds, 0);
    for (size_t j = 0; j < animalAmounts.size() && j < static_cast<size_t>(kKinds); ++j)
        currentAnimalAmounts[j] = animalAmounts[j];
}

// Unlike setCurrentAnimalData, a short list here leaves the remaining entries as they were; the
// same holds for setAnimalRandChancIndex.
void AnimalSellMenu::setInitAnimalRandChanceData(const Row& randChanceData) {
    for (size_t k = 0; k < randChanceData.size() && k < animalChanceMultiple.size(); ++k)
        animalChanceMultiple[k] = randChanceData[k];
}

void AnimalSellMenu::setAnimalRandChancIndex(const Row& randChanceIndex) {
    for (size_t k = 0; k < randChanceIndex.size() && k < animalChanceIndex.size(); ++k)
        animalChanceIndex[k] = randChanceIndex[k];
}

int32_t AnimalSellMenu::tableIndex() const { return std::min(CurrentAnimalAmount(), MAX_ANIMAL_DATA_AMOUNT); }

// Highest weight first. Rows of equal weight come out in no fixed order, because std::sort is not
// stable.
void AnimalSellMenu::sortByScore(std::vector<sortData>& list) const {
    std::sort(list.begin(), list.end(), [](const sortData& a, const sortData& b) { return a.weight > b.weight; });
}

// Picks the offers in four passes: affordable rows, rows the player can't afford, affordable rows
// again for slots still open, and last any row of one allowed size. Chance enters only through the
// sizes and the number of unaffordable offers; within a size the heaviest remaining row wins.
void AnimalSellMenu::utSellList() {
    // Runs before the table row is chosen, so that animal amounts set during the call already
    // count.
    if (callUtAnimalAmount) Utilities::callLogged("AnimalSellMenu.callUtAnimalAmount", callUtAnimalAmount);
    // The size tables are filled together with this one, so the test covers them too. Returning
    // here keeps the old offers.
    if (animalSellTypeList.empty()) {
        LogManager::getInst()->LogError("AnimalSellMenu.utSellList: no combination table");
        return;
    }
    const int32_t t = std::max(0, tableIndex());
    std::vector<int32_t> amounts;
    std::vector<int32_t> rnd;
    for (int32_t a = 1; a <= 4; ++a) {
        for (int32_t k = 0; k < needCombination[t][a - 1]; ++k) amounts.push_back(a);
        if (allowRandom[t][a - 1]) rnd.push_back(a);
    }
    auto randomAmount = [&] { return rnd[static_cast<size_t>(engine::Random::range(0, static_cast<int>(rnd.size())))]; };
    // With 5 animals owned the fixed sizes are 2, 3 and 4, and the extra one is 2 or 3; drawing 2
    // gives 2, 2, 3, 4 after the sort, and the passes use up the sizes from the small end.
    amounts.push_back(randomAmount());
    std::sort(amounts.begin(), amounts.end());
    const int32_t hi = cantSellLimit[t][0], lo = cantSellLimit[t][1];
    const int32_t cant = hi == lo ? lo : engine::Random::range(lo, hi);
    std::fill(currentSellData.begin(), currentSellData.end(), -1);
    Row chosen;
    auto take = [&](std::vector<sortData>& list) {
        if (list.empty()) return false;
        sortByScore(list);
        chosen.push_back(list.front().index);
        return true;
    };
    // A size is removed only when a row was found for it. If the front size has no candidate it
    // stays there, and the rest of this pass finds nothing either, which leaves those slots to the
    // later passes.
    for (int32_t k = 0; k < kKinds - cant && !amounts.empty(); ++k) {
        auto list = getRandomListWithFilter(amounts.front(), &chosen);
        filterListWithAnimalAmount(list, false);
        if (take(list)) amounts.erase(amounts.begin());
    }
    for (int32_t k = 0; k < cant && !amounts.empty(); ++k) {
        auto list = getRandomListWithFilter(amounts.front(), &chosen);
        filterListWithAnimalAmount(list, true);
        filterCantSellList(list, chosen);
        if (take(list)) amounts.erase(amounts.begin());
    }
    // The number of open slots is taken once, since chosen grows inside the loop. Once the planned
    // sizes are used up, each turn draws a new random one.
    for (int32_t k = 0, n = kKinds - static_cast<int32_t>(chosen.size()); k < n; ++k) {
        auto list = getRandomListWithFilter(amounts.empty() ? randomAmount() : amounts.front(), &chosen);
        filterListWithAnimalAmount(list, false);
        if (take(list) && !amounts.empty()) amounts.erase(amounts.begin());
    }
    // Last resort: the largest allowed size, with no test of what the player owns. If this finds
    // nothing either, the slots keep the -1 set above.
    for (int32_t k = 0, n = kKinds - static_cast<int32_t>(chosen.size()); k < n; ++k) {
        auto list = getRandomListWithFilter(rnd.back(), &chosen);
        take(list);
    }
    // Orders the slots by number of animals, then by price with the current multiples. A later
    // change of the multiples alters the prices but not this order until the next call.
    std::sort(chosen.begin(), chosen.end(), [&](int32_t a, int32_t b) {
        const Row &ra = animalSellTypeList[a], &rb = animalSellTypeList[b];
        const int32_t na = animalAmountInType(ra), nb = animalAmountInType(rb);
        if (na != nb) return na < nb;
        return animalWeightInType(ra, true) * ra[5] < animalWeightInType(rb, true) * rb[5];
    });
    for (size_t k = 0; k < chosen.size() && k < currentSellData.size(); ++k) currentSellData[k] = chosen[k];
}

int64_t AnimalSellMenu::price(int32_t row) const {
    if (!validRow(row)) return 0;
    const Row& r = animalSellTypeList[row];
    // The ratio is a percentage, and dividing last keeps the fraction until the end. With
    // accumuWeight 50, a row weight of 40 and a ratio of 120 the price is 50 x 40 x 120 / 100 =
    // 2400.
    return static_cast<int64_t>(accumuWeight) * animalWeightInType(r, true) * r[5] / 100;
}

// Cuts off instead of rounding: 2450 becomes "2.4K", 1050 becomes "1K", and 1000 is still written
// out in full.
std::string AnimalSellMenu::priceText(int64_t p) {
    if (p <= 1000) return std::to_string(p);
    std::string s = std::to_string(p / 1000);
    if (const int64_t d = p / 100 % 10; d > 0) s += "." + std::to_string(d);
    return s + "K";
}

void AnimalSellMenu::utUIIcon() {
    for (int32_t i = 0; i < kKinds; ++i) {
        SellGroupData& g = sellgroupList[i];
        const int32_t r = currentSellData[i];
        if (!validRow(r)) {
            if (auto* root = g.rootObj.get()) root->setActive(false);
            continue;
        }
        const Row& row = animalSellTypeList[r];
        size_t next = 0;
        // Fills the icon places from the left, one per animal. {2, 1, 0, 0} shows kind 0 twice and
        // kind 1 once, and the loop after this hides the fourth place.
        for (int32_t j = 0; j < kKinds; ++j)
            for (int32_t c = 0; c < row[j] && next < g.iconImages.size(); ++c, ++next)
                if (auto* img = g.iconImages[next].get()) {
                    img->setSprite(iconSprite[j]);
                    img->sceneObject()->setActive(true);
                }
        for (; next < g.iconImages.size(); ++next)
            if (auto* img = g.iconImages[next].get()) img->sceneObject()->setActive(false);
        const std::string text = priceText(price(r));
        g.SetButtonEnable(typeCanSell(row));
        if (auto* label = g.sellText.get()) {
            label->setText(text);
            // "123.4K" has six characters and keeps the default size; "1234.5K" has seven and gets
            // the small one.
            label->setFontSize(text.size() > 6 ? smallSellBtnFontSize : defaultSellBtnFontSize);
        }
        if (auto* root = g.rootObj.get()) root->setActive(true);
    }
}

// Refreshes only the buttons, for when the amounts owned change but the offers stay. Slots without
// a row are skipped, as utUIIcon hides them.
void AnimalSellMenu::utUIButtonStatus() {
    for (int32_t i = 0; i < kKinds; ++i)
        if (validRow(currentSellData[i])) sellgroupList[i].SetButtonEnable(typeCanSell(animalSellTypeList[currentSellData[i]]));
}

void AnimalSellMenu::SetSellButtonEnable(int32_t index, bool bEnable) {
    if (validKind(index, "SetSellButtonEnable")) sellgroupList[index].SetButtonEnable(bEnable);
}

void AnimalSellMenu::utUpIcon() {
    for (int32_t j = 0; j < kKinds; ++j) SetUpIconText(j, std::to_string(at(currentAnimalAmounts, j)));
}

void AnimalSellMenu::SetUpIconEnable(int32_t index, bool enable) {
    if (!validKind(index, "SetUpIconEnable")) return;
    if (auto* o = upIconList[index].obj.get()) o->setActive(enable);
}

void AnimalSellMenu::SetUpIconText(int32_t index, const std::string& text) {
    if (!validKind(index, "SetUpIconText")) return;
    if (auto* l = upIconList[index].textObj.get()) l->setText(text);
}

// Returns, in table order, the rows that take exactly animalAmount animals, without drawing
// anything at random. Rows listed in filterIndex are left out, which keeps one row from filling
// two slots; a null filterIndex excludes nothing.
std::vector<AnimalSellMenu::sortData> AnimalSellMenu::getRandomListWithFilter(int32_t animalAmount,
                                                                              const Row* filterIndex) const {
    std::vector<sortData> out;
    for (int32_t i = 0; i < static_cast<int32_t>(animalSellTypeList.size()); ++i) {
        const Row& r = animalSellTypeList[i];
        if (animalAmountInType(r) != animalAmount) continue;
        if (filterIndex && std::find(filterIndex->begin(), filterIndex->end(), i) != filterIndex->end()) continue;
        out.push_back({i, r[4]});
    }
    return out;
}

// The flag names what is removed, not what is kept: true drops the rows the player can afford,
// false those the player can't.
void AnimalSellMenu::filterListWithAnimalAmount(std::vector<sortData>& list, bool filterCanSell) const {
    std::erase_if(list, [&](const sortData& d) {
        return !validRow(d.index) || typeCanSell(animalSellTypeList[d.index]) == filterCanSell;
    });
}

void AnimalSellMenu::filterCantSellList(std::vector<sortData>& list, const Row& filterIndex) const {
    int64_t floor = 0;
    for (int32_t i : filterIndex)
        if (validRow(i)) floor = std::max(floor, animalWeightInType(animalSellTypeList[i], false));
    std::erase_if(list, [&](const sortData& d) { return d.weight < floor; });
}

// Stops after the four kinds, so the weight and ratio in columns 4 and 5 of a stored row are not
// added in.
int32_t AnimalSellMenu::animalAmountInType(const Row& data) {
    int32_t sum = 0;
    for (size_t j = 0; j < data.size() && j < static_cast<size_t>(kKinds); ++j) sum += data[j];
    return sum;
}

// Counts different kinds, not animals: {2, 1, 0, 0} gives 2 here and 3 in animalAmountInType.
int32_t AnimalSellMenu::animalCombineNumInType(const Row& data) {
    int32_t n = 0;
    for (size_t j = 0; j < data.size() && j < static_cast<size_t>(kKinds); ++j) n += data[j] > 0;
    return n;
}

// Sums count x kind weight, leaving the ratio to the caller. With weights 10 and 20 and multiples
// 3 and 1, {2, 1, 0, 0} gives 2 x 10 x 3 + 1 x 20 x 1 = 80, or 40 without the multiples.
int64_t AnimalSellMenu::animalWeightInType(const Row& data, bool useRandMultiple) const {
    int64_t sum = 0;
    for (int32_t j = 0; j < kKinds; ++j) {
        int64_t term = static_cast<int64_t>(at(data, j)) * at(animalWeight, j);
        if (useRandMultiple) term *= getSellTypeRandMultiple(j);
        sum += term;
    }
    return sum;
}

// Compares kind by kind, not by total: three animals of kind 0 don't pay for {1, 1, 0, 0}.
bool AnimalSellMenu::typeCanSell(const Row& data) const {
    for (int32_t j = 0; j < kKinds; ++j)
        if (at(currentAnimalAmounts, j) < at(data, j)) return false;
    return true;
}

AnimalSellMenu::Row AnimalSellMenu::getSellTypeData(int32_t index) const {
    if (validRow(index)) return animalSellTypeList[index];
    LogManager::getInst()->LogError("AnimalSellMenu.getSellTypeData: no row " + std::to_string(index));
    return {};
}

int32_t AnimalSellMenu::getSellTypeRatio(int32_t index) const { return validRow(index) ? animalSellTypeList[index][5] : 0; }

// Looks up in two steps: the kind gives an index, and the index gives the multiple. A failed
// lookup returns 0, so that kind adds nothing to a price.
int32_t AnimalSellMenu::getSellTypeRandMultiple(int32_t type) const {
    if (type < 0 || type >= static_cast<int32_t>(animalChanceIndex.size())) return 0;
    const int32_t k = animalChanceIndex[type];
    if (k < 0 || k >= static_cast<int32_t>(animalChanceMultiple.size())) {
        LogManager::getInst()->LogError("AnimalSellMenu: multiple index " + std::to_string(k) + " is out of range");
        return 0;
    }
    return animalChanceMultiple[k];
}

// Needs an exact match of all four counts, with missing entries read as 0. The first matching row
// wins, and -1 means there is none.
int32_t AnimalSellMenu::findSellIndexByAnimalTypeAmount(const Row& typeCount) const {
    for (int32_t i = 0; i < static_cast<int32_t>(animalSellTypeList.size()); ++i) {
        bool same = true;
        for (int32_t j = 0; j < kKinds && same; ++j) same = animalSellTypeList[i][j] == at(typeCount, j);
        if (same) return i;
    }
    return -1;
}

engine::DateTime AnimalSellMenu::now() const {
    if (clock) return clock();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0. tm_sec can be 60 in a leap second, so it is held
    // at 59.
    return engine::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            std::min(local.tm_sec, 59), 0, engine::DateTimeKind::Local);
}

bool AnimalSellMenu::needRefresh() const {
    // lastUtTime is the start of a half hour, not the moment of the refresh. After a refresh at
    // 10:47 it is 10:30, so a new list is due just after 11:00.
    if ((now() - lastUtTime).totalSeconds() > 1800) return true;
    // With no animals, having nothing affordable is no reason for a new list; otherwise a single
    // affordable offer is enough to keep the current one.
    if (CurrentAnimalAmount() <= 0) return false;
    for (int32_t r : currentSellData)
        if (validRow(r) && typeCanSell(animalSellTypeList[r])) return false;
    return true;
}

// utSellList doesn't touch lastUtTime, so the owner calls this along with it; otherwise
// needRefresh stays true once the half hour has passed.
void AnimalSellMenu::utRefreshTime() {
    const engine::DateTime n = now();
    // A period starts on the hour or the half hour it lies in.
    lastUtTime = engine::DateTime::fromTicks(n.date().ticks(), n.kind())
                     .addHours(n.hour())
                     .addMinutes(n.minute() < 30 ? 0 : 30);
}

void AnimalSellMenu::ShowDebugRefreshInfo() const {
    LogManager::getInst()->Log("last:" + lastUtTime.toString("yyyy-MM-ddTHH:mm:ss"));
    LogManager::getInst()->Log("now:" + now().toString("yyyy-MM-ddTHH:mm:ss"));
}

int32_t AnimalSellMenu::CurrentAnimalAmount() const {
    int32_t sum = 0;
    for (int32_t c : currentAnimalAmounts) sum += c;
    return sum;
}

}  // namespace slotold
