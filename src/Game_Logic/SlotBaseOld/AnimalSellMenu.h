/*
 * Declares one component that keeps the sell table, the animal counts, the current picks and the
 * widgets showing them, so table, choice and display share one state. Data comes in through the
 * Init and set methods, and the menu calls out through two script callbacks. Candidate offers
 * travel as lists of index and weight pairs: one method returns such a list, and the filters take
 * it by reference. The renewal time comes from a replaceable clock, so the half-hour rule does not
 * depend on the real time in tests.
 */
#pragma once
// The animal titles' sell menu: a table of animal combinations, four offers
// picked by the player's animal total, their prices and the half-hour renewal.
// The menu trades nothing; the title's script sells. One implementation for
// both titles' copies.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/Gradient.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace slotold {

// The data members are public because bindAnimalSellMenu takes member pointers to many of them. A
// change of type here therefore changes what the scripts see.
class AnimalSellMenu : public engine::Component {
public:
    static constexpr int32_t MAX_ANIMAL_SELL_TYPE = 69;
    static constexpr int32_t MAX_ANIMAL_DATA_AMOUNT = 12;
    // Sizes two different things: the number of offers and the number of icons inside each offer.
    // It also sets the length of the top icon list and the starting length of three vectors, so it
    // cannot be changed for one of them alone.
    static constexpr int32_t kKinds = 4;
    using Row = std::vector<int32_t>;

    struct UpIconData {
        engine::Ref<engine::SceneObject> obj;
        engine::Ref<engine::Label> textObj;
    };
    struct SellGroupData {
        engine::Ref<engine::SceneObject> rootObj;
        std::array<engine::Ref<engine::Image>, kKinds> iconImages;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Label> sellText;
        engine::Ref<Gradient> grad;
        engine::Color defaultTopColor{1, 1, 1, 1};
        engine::Color defaultDownColor{1, 1, 1, 1};
        void SetButtonEnable(bool enable);
    };
    // Keeps the index beside its weight, so an entry can still be identified after the list is
    // filtered or reordered.
    struct sortData {
        int32_t index = 0;
        int32_t weight = 0;
    };

    std::array<UpIconData, kKinds> upIconList;
    std::array<SellGroupData, kKinds> sellgroupList;
    std::vector<std::shared_ptr<engine::Sprite>> iconSprite = std::vector<std::shared_ptr<engine::Sprite>>(kKinds);
    int32_t defaultSellBtnFontSize = 32;
    int32_t smallSellBtnFontSize = 28;
    // Scripts exchange this as text in whole seconds, so a fraction of a second does not survive a
    // round trip.
    engine::DateTime lastUtTime;
    engine::lua::Callback<void(int32_t)> onSellBtn;
    engine::lua::Callback<void()> callUtAnimalAmount;
    // The parentheses matter: braces around kKinds and -1 would build two elements, 4 and -1,
    // instead of four times -1. The starting value -1 lies outside the range validRow accepts.
    std::vector<int32_t> currentSellData = std::vector<int32_t>(kKinds, -1);
    std::vector<int32_t> animalChanceMultiple = std::vector<int32_t>(6, 0);
    std::vector<int32_t> animalChanceIndex = std::vector<int32_t>(kKinds, 0);
    int32_t accumuMy = 0;
    int32_t accumuWeight = 0;
    // This and the tables below it are not bound as script fields; a script reaches them only
    // through the bound methods.
    std::vector<int32_t> currentAnimalAmounts;
    std::vector<int32_t> animalWeight;
    std::vector<Row> needCombination;
    // The inner vectors pack their flags as bits, so an element cannot be bound to a bool
    // reference.
    std::vector<std::vector<bool>> allowRandom;
    std::vector<Row> cantSellLimit;
    std::vector<Row> animalSellTypeList;
    // The local wall clock; tests set their own.
    std::function<engine::DateTime()> clock;

    // All six arguments are strings, so swapping two of them still compiles; keep the order when
    // calling or binding this.
    void Init(const std::string& upIconPrefix, const std::string& upTextPrefix, const std::string& iconGroupPrefix,
              const std::string& iconGroupBtnPrefix, const std::string& iconGroupIconPrefix,
              const std::string& iconGroupTextPrefix);
    static engine::Color hexToColor(std::string hex);
    void InitSprite(int32_t index, std::shared_ptr<engine::Sprite> sprite);
    // False (logged, nothing changed) for a table the menu cannot use.
    bool InitAnimalSellData(const std::vector<Row>& data, const Row& percent, const Row& combinePercent,
                            const Row& weightData);
    void setCurrentAnimalData(const Row& animalAmounts);
    void setInitAnimalRandChanceData(const Row& randChanceData);
    void setAnimalRandChancIndex(const Row& randChanceIndex);
    void utSellList();
    void utUIIcon();
    void utUIButtonStatus();
    void SetSellButtonEnable(int32_t index, bool bEnable);
    void utUpIcon();
    void SetUpIconEnable(int32_t index, bool enable);
    void SetUpIconText(int32_t index, const std::string& text);
    std::vector<sortData> getRandomListWithFilter(int32_t animalAmount, const Row* filterIndex) const;
    void filterListWithAnimalAmount(std::vector<sortData>& list, bool filterCanSell) const;
    void filterCantSellList(std::vector<sortData>& list, const Row& filterIndex) const;
    static int32_t animalAmountInType(const Row& data);
    static int32_t animalCombineNumInType(const Row& data);
    int64_t animalWeightInType(const Row& data, bool useRandMultiple) const;
    bool typeCanSell(const Row& data) const;
    Row getSellTypeData(int32_t index) const;
    int32_t getSellTypeRatio(int32_t index) const;
    int32_t getSellTypeRandMultiple(int32_t type) const;
    int32_t findSellIndexByAnimalTypeAmount(const Row& typeCount) const;
    bool needRefresh() const;
    void utRefreshTime();
    void ShowDebugRefreshInfo() const;
    int32_t CurrentAnimalAmount() const;

    // The price text of one offer: decimal up to 1000, else thousands with
    // one decimal digit when it is not 0, and "K".
    static std::string priceText(int64_t price);
    int64_t price(int32_t row) const;

private:
    // The clock member starts empty, and calling an empty std::function throws
    // std::bad_function_call, so it has to be tested before use.
    engine::DateTime now() const;
    // The size is cast to a signed type so that -1 compares as negative and is refused. With an
    // empty table no index passes.
    bool validRow(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(animalSellTypeList.size()); }
    int32_t tableIndex() const;
    void sortByScore(std::vector<sortData>& list) const;
};

}  // namespace slotold
