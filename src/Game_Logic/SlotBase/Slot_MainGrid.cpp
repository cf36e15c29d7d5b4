// The reel controller's grid: building the reels, parameters, result slices,
// lookups, sprites, full items and strips.
#include <algorithm>
#include <cmath>
#include <string>

#include "Game_Logic/SlotBase/Slot_Main.h"
#include "Game_Logic/SlotBase/Slot_PrizeMain.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace {
// Builds a new array from the source's elements instead of passing on the array object itself,
// which is how rollers are given lists of their own.
template <class T>
engine::Array<T> copyOf(const engine::Array<T>& a) {
    return engine::Array<T>(a.vec());
}
// Logs and returns null when the shader lookup fails. initSp creates a material only while its
// pointer is null, so a failed lookup is tried again on the next initSp.
std::shared_ptr<engine::Material> materialOf(const char* shader) {
    if (!engine::Shaders::find(shader)) {
        LogManager::getInst()->LogError(std::string("slot material: shader not found ") + shader);
        return nullptr;
    }
    return std::make_shared<engine::Material>(std::string(shader));
}
// Accepts ids from 0 to MAX_ICON_COUNT - 1. The sprite tables are resized to that length, so an id
// that passes here can index them once they are filled.
bool validId(int32_t id) { return id >= 0 && id < Slot_Main::MAX_ICON_COUNT; }
}  // namespace

// Without a prize main the zeros are mere placeholders, because initSp reads col and row only when
// prizeMain is set.
void Slot_Main::init(Slot_PrizeMain* prizeMain, engine::SceneObject* rollerRes, engine::SceneObject* gridRes) {
    if (prizeMain)
        initSp(prizeMain, rollerRes, gridRes, prizeMain->m_iColCount, prizeMain->m_iRowCount);
    else
        initSp(nullptr, rollerRes, gridRes, 0, 0);
}

Slot_Roller* Slot_Main::createRoller(engine::SceneObject* rollerRes, int32_t size, engine::Transform* parent) {
    return Slot_Roller::createRoller(rollerRes, size, parent);
}

// Sizes the shared arrays, builds the rollers and derives the speed-up steps. The icon lists and
// materials have to be ready before the roller loop, because SetRollerParams hands them to each
// roller there. The roller table itself is rebuilt on every call.
void Slot_Main::initSp(Slot_PrizeMain* prizeMain, engine::SceneObject* rollerRes, engine::SceneObject* gridRes, int32_t col,
                       int32_t row) {
    emptyIconId = -1;
    bUseSelfPivot = false;
    // A default below 1 means there is no such icon, so 0 is turned into -1 as well.
    empty777IconId = empty777IconIdDefault >= 1 ? empty777IconIdDefault : -1;
    bHideIconEff = false;
    if (fastStopFlag < 0) fastStopFlag = FAST_STOP_FLAG;
    if (iExtraGridNum == 0) iExtraGridNum = 2;
    slotPrizeMain = prizeMain;
    // With no prize main, the column, row and id counts already stored on the object stay in force
    // and set the array sizes below.
    if (prizeMain) {
        iCol = rollerCount = col;
        iRow = gridInRoller = row;
        gridIdCount = prizeMain->m_iItemCount;
    }
    // The clamp to 0 matters because a negative product cast to size_t would turn into an enormous
    // length. 5 columns by 3 rows give 15 cells.
    const size_t cells = static_cast<size_t>(std::max(iCol * iRow, 0));
    // Counts roller slots, not board cells: rollerCol 5 and rollerRow 1 give 5 slots even if the
    // board has 15 cells.
    const size_t grid = static_cast<size_t>(std::max(rollerCol * rollerRow, 0));
    // Here and below only empty arrays are created, so values configured before this call, or left
    // by an earlier one, are kept.
    if (iTargetResults.empty()) iTargetResults = SlotIntArray(cells);
    if (iFinalResults.empty()) iFinalResults = SlotIntArray(cells);
    if (iNewShows.empty()) iNewShows = SlotIntArray(cells);
    if (iconLayers.empty()) iconLayers = SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)));
    if (iRollerValids.empty()) iRollerValids = SlotIntArray(grid);
    // Holds one interval for each gap between neighbouring rollers, so 5 slots need 4 entries. The
    // test for 0 keeps the unsigned subtraction from wrapping round.
    if (rollStartInterval.empty()) rollStartInterval = engine::Array<float>(grid > 0 ? grid - 1 : 0);
    if (rollStopInterval.empty()) {
        // Sorted stopping needs one time per roller and an order list of the same length, so 5
        // slots give 5 entries instead of 4. The order list is created only when the stop
        // intervals were empty.
        if (bStopUseSortTime) {
            rollStopInterval = engine::Array<float>(grid);
            rollStopOrder = SlotIntArray(grid);
        } else {
            rollStopInterval = engine::Array<float>(grid > 0 ? grid - 1 : 0);
        }
    }
    // With m_iSizeType 0 the list stays empty, and GetIdHeight then falls back to the common
    // roller height.
    if (m_fIconHeightSize.empty() && m_iSizeType != 0) m_fIconHeightSize = engine::Array<float>(static_cast<size_t>(std::max(m_iSizeType, 0)));
    if (m_iIdSizeType.empty()) m_iIdSizeType = SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)));
    slotStatus = Slot_MainStatus::Idle;
    if (!grayMaterial) grayMaterial = materialOf("CustomUI/SlotGray");
    if (!alphaMaterial) alphaMaterial = materialOf("Custom/SimpleAlpha");

    rollers = RollerTable(static_cast<size_t>(std::max(rollerCol, 0)));
    for (auto& column : rollers.vec()) column = engine::Array<engine::Ref<Slot_Roller>>(static_cast<size_t>(std::max(rollerRow, 0)));
    iControlVisibles = SlotIntArray(grid);
    for (int32_t c = 0; c < rollerCol; ++c) {
        for (int32_t r = 0; r < rollerRow; ++r) {
            // The flat slot index runs through the rows of one column before moving to the next:
            // with rollerRow 3, column 2 and row 1 give 2 * 3 + 1 = 7. rollerShowGridCount,
            // rollerPos, iControlVisibles, iRollerValids and gridSize use the same numbering.
            const size_t k = static_cast<size_t>(c * rollerRow + r);
            // The parent is chosen by row, so rollers of the same row in different columns share
            // one "roll_" node. If that node is absent they hang directly under this object.
            engine::Transform* parent = transform()->find("roll_" + std::to_string(r));
            if (!parent) parent = transform();
            // A missing count or one below 1 leaves the slot without a roller, and its
            // iControlVisibles entry is not set to 1.
            if (k >= rollerShowGridCount.size() || rollerShowGridCount[k] < 1) continue;
            Slot_Roller* roller = createRoller(rollerRes, rollerShowGridCount[k], parent);
            if (!roller) continue;
            // iPos maps the roller's own cell index to a board position. getColRowIndex searches
            // it, and initSpGridId uses it to place random draws.
            if (k < rollerPos.size() && !rollerPos[k].empty()) roller->iPos = copyOf(rollerPos[k]);
            // Parameters are assigned before the roller's own init runs, so that init finds them
            // already in place.
            SetRollerParams(roller, c, r);
            roller->init(this, gridRes, c, r, false, m_bUseCornerMark);
            roller->SetPrizeMain(prizeMain);
            iControlVisibles[k] = 1;
            roller->iControlVisible = 1;
            rollers[static_cast<size_t>(c)][static_cast<size_t>(r)] = roller;
        }
    }
    // The helper point is created once and reused by later calls. Anchors and pivot at the lower
    // left with zero size make its anchored position an offset from the parent's lower left
    // corner, which getItemCenterPoint relies on.
    if (!point) {
        engine::SceneObject* p = engine::SceneObject::createWith<engine::RectTransform>("point", transform());
        auto* rt = dynamic_cast<engine::RectTransform*>(p->transform());
        if (rt) {
            rt->setAnchorMin({0, 0});
            rt->setAnchorMax({0, 0});
            rt->setPivot({0, 0});
            rt->setSizeDelta({0, 0});
        }
        point = rt;
    }
    // The step count is rounded up so the last step reaches or passes the moving speed: from 2 to
    // 10 in steps of 3 is 8 / 3, so 3 steps. A step of 0 means no acceleration: the count is -1
    // and the start speed becomes the moving speed.
    if (rollSpdUp != 0) {
        rollSpdUpCount = static_cast<int32_t>(std::ceil((rollMoveSpd - rollStartSpd) / rollSpdUp));
    } else {
        rollSpdUpCount = -1;
        rollStartSpd = rollMoveSpd;
    }
    defaultSubResult = SlotIntArray(static_cast<size_t>(std::max(rollerCount * gridInRoller, 0)));
}

// Hands this object's settings to one roller. The roller holds its own fields, so a setting
// changed afterwards must be pushed to it again, as setGrayType and setFixedRollIndex do.
void Slot_Main::SetRollerParams(Slot_Roller* roller, int32_t col, int32_t row) {
    if (!roller) return;
    roller->gridInterval = gridInterval;
    roller->rollerOffsetLB = rollerOffsetLB;
    roller->gridOffsetLB = gridOffsetLB;
    roller->rollerSizeAndInterval = rollerSizeAndInterval;
    roller->rollStartSpd = rollStartSpd;
    roller->rollMoveSpd = rollMoveSpd;
    roller->rollSpdUp = rollSpdUp;
    roller->rollSpdUpCount = rollSpdUpCount;
    roller->rollStopSpd = rollStopSpd;
    roller->rollBounceSpd = rollBounceSpd;
    roller->rollBounceDistance = rollBounceDistance;
    roller->rollBackPullDist = rollBackPullDist;
    roller->rollBackPullTime = rollBackPullTime;
    // The pool is chosen by column alone, so rollers stacked in one column draw from equal pools.
    // If the column has no pool, the error is logged and the roller's list is left as it was.
    if (col >= 0 && static_cast<size_t>(col) < iItemIdPools.size())
        roller->iItemIdPools = copyOf(iItemIdPools[static_cast<size_t>(col)]);
    else
        LogManager::getInst()->LogError("SetRollerParams: no symbol pool for column " + std::to_string(col));
    roller->iExtraGridNum = iExtraGridNum;
    roller->iconLayers = copyOf(iconLayers);
    roller->bUseSpecialResult = bUseSpecialResult;
    roller->iFixedRollIndex = iFixedRollIndex_;
    roller->gridIdCount = gridIdCount;
    roller->grayMaterial = grayMaterial;
    roller->alphaMaterial = alphaMaterial;
    roller->emptyIconId = emptyIconId;
    roller->empty777IconId = empty777IconId;
    roller->largeEmpty777IconId = largeEmpty777IconId;
    roller->m_iSizeType = m_iSizeType;
    roller->eBounceEase = eBounceEase;
    roller->bSetGridSiblingEveryTime = bSetGridSiblingEveryTime;
    // An empty list is not handed over, so the roller keeps whatever it already has.
    if (!m_fIconHeightSize.empty()) roller->m_fIconHeightSize = copyOf(m_fIconHeightSize);
    if (!m_iIdSizeType.empty()) roller->m_iIdSizeType = copyOf(m_iIdSizeType);
    // When no rates are configured, the roller still gets a list with one entry per icon id, so
    // its length matches the id range.
    roller->iRandSpSpriteRates = iRandSpSpriteRates.empty() ? SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)))
                                                            : copyOf(iRandSpSpriteRates);
    roller->gridInRoller = row;
    const size_t k = static_cast<size_t>(col * rollerRow + row);
    roller->gridSize = k < gridSize.size() ? gridSize[k] : 1;
}

void Slot_Main::initPos() {
    eachRoller([](Slot_Roller* r, int32_t, int32_t) { r->initPos(); });
}

void Slot_Main::setRollersOutDistance() {
    eachRoller([](Slot_Roller* r, int32_t, int32_t) { r->setOutDistance(); });
}

// Fills the board for the first time, either from the given symbols or from random draws. It takes
// two passes because GetRollerResult and utRollerValids read iResult, which must hold the whole
// board before any roller is given its slice.
void Slot_Main::initSpGridId(const SlotIntArray& given, int32_t col, int32_t row) {
    if (iMaxShowCounts.empty()) iMaxShowCounts = SlotIntArray(static_cast<size_t>(std::max(iCol, 0)));
    SlotIntArray result = given;
    if (result.empty()) {
        result = SlotIntArray(static_cast<size_t>(std::max(col * row, 0)));
        eachRoller([&](Slot_Roller* r, int32_t, int32_t) {
            SlotIntArray draw = r->RandRollResult();
            // Draw j lands on board position iPos[j]: with iPos {3, 4, 5} and a draw of {7, 2, 9},
            // position 4 gets 2. Surplus draws and positions outside the board are dropped.
            for (size_t j = 0; j < draw.size() && j < r->iPos.size(); ++j) {
                int32_t p = r->iPos[j];
                if (p >= 0 && static_cast<size_t>(p) < result.size()) result[static_cast<size_t>(p)] = draw[j];
            }
        });
    }
    iResult = copyOf(result);
    eachRoller([&](Slot_Roller* r, int32_t c, int32_t rr) {
        SlotIntArray slice = GetRollerResult(r, iResult);
        utRollerValids(r, c * rollerRow + rr);
        r->initRollResult(slice);
    });
}

// A null roller yields an empty slice, so a loop over the result simply does nothing.
SlotIntArray Slot_Main::GetRollerResult(Slot_Roller* roller, const SlotIntArray& result) const {
    return roller ? roller->GetRollerResult(result) : SlotIntArray();
}

// Finds which roller covers a board position, and at which index of its iPos. The outputs are 0 on
// failure too, which is also a valid place, so callers must test the returned pointer.
Slot_Roller* Slot_Main::getColRowIndex(int32_t pos, int32_t& col, int32_t& row, int32_t& index) const {
    col = row = index = 0;
    Slot_Roller* found = nullptr;
    eachRoller([&](Slot_Roller* r, int32_t c, int32_t rr) {
        // A return inside the callback ends only the visit to this roller. This test makes the
        // remaining visits do nothing, so the first match wins.
        if (found) return;
        for (size_t i = 0; i < r->iPos.size(); ++i)
            if (r->iPos[i] == pos) {
                found = r;
                col = c;
                row = rr;
                index = static_cast<int32_t>(i);
                return;
            }
    });
    return found;
}

// Treats the index found in iPos as a row counted from the top of the roller.
Slot_Icon* Slot_Main::getItem(int32_t ipos) const {
    int32_t c, r, i;
    Slot_Roller* roller = getColRowIndex(ipos, c, r, i);
    return roller ? roller->getGridFromTop(i) : nullptr;
}

// Unlike getItem, this goes through the roller's result data: the entry's iGridIndex names the
// icon, counted from the bottom. Returns null if no roller covers the position or the entry is
// missing.
Slot_Icon* Slot_Main::getItemByResult(int32_t ipos) const {
    int32_t c, r, i;
    Slot_Roller* roller = getColRowIndex(ipos, c, r, i);
    if (!roller) return nullptr;
    SlotGridDataPtr d = roller->getGridByResultDatas(i);
    return d ? roller->getGridFromBottom(d->iGridIndex) : nullptr;
}

// Moves the shared helper point to the middle of the cell and returns its position, so each call
// overwrites the previous placement. Without the point, or with no rows to divide by, it returns a
// zero vector.
engine::Vector3 Slot_Main::getItemCenterPoint(int32_t ipos) {
    auto* p = point.get();
    if (!p || iRow <= 0) return {};
    // Positions run down one column and then on to the next: with iRow 3, position 7 is column 2,
    // row 1.
    float x = rollerOffsetLB.x + rollerSizeAndInterval.x * static_cast<float>(ipos / iRow) + rollerSizeAndInterval.width * 0.5f;
    // Row 0 is at the top while y grows upward, so the row is subtracted. With 3 grids per roller
    // and an interval of 100, row 1 lies at (3 - 0.5 - 1) * 100 = 150 above the offset.
    float y = rollerOffsetLB.y + gridInterval * (static_cast<float>(gridInRoller) - 0.5f - static_cast<float>(ipos % iRow));
    p->setAnchoredPosition({x, y});
    return p->position();
}

Slot_Roller* Slot_Main::GetSlotRoller(int32_t col, int32_t row) const {
    if (col < 0 || row < 0 || static_cast<size_t>(col) >= rollers.size() || static_cast<size_t>(row) >= rollers[static_cast<size_t>(col)].size())
        return nullptr;
    return rollers[static_cast<size_t>(col)][static_cast<size_t>(row)].get();
}

void Slot_Main::preCheckResult() {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->preCheckResult(GetRollerResult(r, iResult), false); });
}

// Slices the board passed in and does not store it in iResult, whereas preCheckResult works from
// iResult.
void Slot_Main::setGridId(const SlotIntArray& result) {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->setGridId(GetRollerResult(r, result), false); });
}

// Changes one symbol in iFinalResults and on the roller that covers it. iResult and iTargetResults
// are not touched here; utTargetResults later carries the change over if the position is flagged
// in iNewShows.
void Slot_Main::changeGridId(int32_t pos, int32_t id) {
    if (pos < 0 || static_cast<size_t>(pos) >= iFinalResults.size()) {
        LogManager::getInst()->LogError("changeGridId: position out of range " + std::to_string(pos));
        return;
    }
    iFinalResults[static_cast<size_t>(pos)] = id;
    int32_t c, r, i;
    if (Slot_Roller* roller = getColRowIndex(pos, c, r, i)) roller->changeGridId(i, id, false);
}

// Copies only positions flagged with 1. Flags {0, 1, 0}, finals {4, 5, 6} and targets {1, 2, 3}
// give targets {1, 5, 3}. The shortest of the three arrays sets the limit.
void Slot_Main::utTargetResults() {
    for (size_t p = 0; p < iNewShows.size() && p < iTargetResults.size() && p < iFinalResults.size(); ++p)
        if (iNewShows[p] == 1) iTargetResults[p] = iFinalResults[p];
}

// The first symbol in the roller's slice with a positive iItemValids entry decides the value. For
// slice {3, 8, 2} with entries 0, 2 and 5 the roller gets 2, and the later 5 is not looked at.
// Without such a symbol the old value stays.
void Slot_Main::utRollerValids(Slot_Roller* roller, int32_t rollerIndex) {
    if (iItemValids.empty()) iItemValids = SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)));
    if (!roller || rollerIndex < 0 || static_cast<size_t>(rollerIndex) >= iRollerValids.size()) return;
    for (int32_t id : GetRollerResult(roller, iResult)) {
        if (id >= 0 && static_cast<size_t>(id) < iItemValids.size() && iItemValids[static_cast<size_t>(id)] > 0) {
            iRollerValids[static_cast<size_t>(rollerIndex)] = iItemValids[static_cast<size_t>(id)];
            return;
        }
    }
}

// Visits the icons a roller holds whether or not they are on show, in contrast to
// foreachShowGrids.
void Slot_Main::foreachAllGrids(const engine::lua::Callback<void(Slot_Icon*)>& callback) const {
    if (!callback) return;
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) {
        for (auto& icon : r->icons)
            if (icon) callback(icon.get());
    });
}

void Slot_Main::foreachShowGrids(const engine::lua::Callback<void(Slot_Icon*)>& callback) const {
    if (!callback) return;
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) {
        // The last index is the count minus 2, so a count of 5 visits indexes 0 to 3 and a count
        // below 2 visits none.
        for (int32_t i = 0; i <= r->m_iShowGridCount - 2; ++i)
            if (Slot_Icon* icon = r->getGridFromTop(i)) callback(icon);
    });
}

// Looks the height up in two steps, from id to size type and from size type to height: if id 4 has
// type 1, the result is m_fIconHeightSize[1]. If either step falls outside its list, the common
// height is used.
float Slot_Main::GetIdHeight(int32_t id) const {
    if (id >= 0 && id < gridIdCount && !m_fIconHeightSize.empty() && static_cast<size_t>(id) < m_iIdSizeType.size()) {
        int32_t t = m_iIdSizeType[static_cast<size_t>(id)];
        if (t >= 0 && static_cast<size_t>(t) < m_fIconHeightSize.size()) return m_fIconHeightSize[static_cast<size_t>(t)];
    }
    return rollerSizeAndInterval.height;
}

// Picks a symbol from the pool of the given column. A missing or empty pool is logged and gives 0,
// and in that case onRandGridId is not asked.
int32_t Slot_Main::randGridId(int32_t rollIndex, int32_t param) {
    if (rollIndex < 0 || static_cast<size_t>(rollIndex) >= iItemIdPools.size() || iItemIdPools[static_cast<size_t>(rollIndex)].empty()) {
        LogManager::getInst()->LogError("randGridId: no symbol pool for " + std::to_string(rollIndex));
        return 0;
    }
    const SlotIntArray& pool = iItemIdPools[static_cast<size_t>(rollIndex)];
    int32_t id;
    // In special mode an even param, 0 included, takes the last entry of the pool without drawing.
    // An odd param draws at random as usual.
    if (bUseSpecialResult && param % 2 == 0)
        id = pool.vec().back();
    else
        id = pool[static_cast<size_t>(Slot_Roller::random().next(0, static_cast<int>(pool.size())))];
    // If a hook is set it has the last word, and it also receives the forced last entry of special
    // mode.
    return onRandGridId ? onRandGridId(rollIndex, id) : id;
}

// An id outside the valid range is not stored here but is still passed to the rollers. The table
// grows to its full length on first use, so later valid ids need no further resize.
void Slot_Main::setGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite) {
    if (validId(iconId)) {
        if (m_sprIcons.size() < static_cast<size_t>(MAX_ICON_COUNT)) m_sprIcons.resize(MAX_ICON_COUNT);
        m_sprIcons[static_cast<size_t>(iconId)] = sprite;
    }
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->setGridSprite(iconId, sprite); });
}

void Slot_Main::setSubGridSprite(int32_t iconId, const std::shared_ptr<engine::Sprite>& sprite) {
    if (validId(iconId)) {
        if (m_sprSubIcons.size() < static_cast<size_t>(MAX_ICON_COUNT)) m_sprSubIcons.resize(MAX_ICON_COUNT);
        m_sprSubIcons[static_cast<size_t>(iconId)] = sprite;
    }
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->setSubGridSprite(iconId, sprite); });
}

// A full item's sprite takes precedence over the ordinary one for the same id, even when the
// stored full sprite is null.
std::shared_ptr<engine::Sprite> Slot_Main::getGridSprite(int32_t iconId) const {
    int32_t f = getFullItemIndex(iconId);
    if (f >= 0 && static_cast<size_t>(f) < fullItemSprites.size()) return fullItemSprites[static_cast<size_t>(f)];
    return validId(iconId) && static_cast<size_t>(iconId) < m_sprIcons.size() ? m_sprIcons[static_cast<size_t>(iconId)] : nullptr;
}

// Measures the ordinary sprite only and ignores any full item sprite that getGridSprite would
// return. The size is zero when there is no sprite.
engine::Vector2 Slot_Main::getSpriteSize(int32_t iconId) const {
    auto s = validId(iconId) && static_cast<size_t>(iconId) < m_sprIcons.size() ? m_sprIcons[static_cast<size_t>(iconId)] : nullptr;
    return s ? engine::Vector2{s->rect().width, s->rect().height} : engine::Vector2{};
}

// Returns the place in fullItemIds, not the id. The same place indexes fullItemSprites, so both
// lists must be changed together. The early exit needs both the flag unset and the list empty.
int32_t Slot_Main::getFullItemIndex(int32_t itemId) const {
    if (!bHaveFullItems && fullItemIds.empty()) return -1;
    const auto& v = fullItemIds.vec();
    auto it = std::find(v.begin(), v.end(), itemId);
    return it == v.end() ? -1 : static_cast<int32_t>(it - v.begin());
}

void Slot_Main::setFullItemParam(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite, int32_t gridCount) {
    if (fullItemGridCounts.empty()) fullItemGridCounts = SlotIntArray(static_cast<size_t>(std::max(gridIdCount, 0)));
    int32_t i = getFullItemIndex(itemId);
    // An id already registered is removed first, so it appears only once and moves to the end:
    // {10, 11, 12} becomes {11, 12, 10} after setting 10. Indexes obtained earlier are therefore
    // no longer valid.
    if (i >= 0) {
        fullItemIds.vec().erase(fullItemIds.begin() + i);
        if (static_cast<size_t>(i) < fullItemSprites.size()) fullItemSprites.vec().erase(fullItemSprites.begin() + i);
    }
    fullItemIds.push_back(itemId);
    fullItemSprites.push_back(sprite);
    // An id outside the table gets no grid count and is logged, but its id and sprite remain
    // registered.
    if (itemId >= 0 && static_cast<size_t>(itemId) < fullItemGridCounts.size())
        fullItemGridCounts[static_cast<size_t>(itemId)] = gridCount;
    else
        LogManager::getInst()->LogError("setFullItemParam: id out of range " + std::to_string(itemId));
    bHaveFullItems = true;
}

// A full item takes gridInRoller as its grid count, while addLargeItem lets the caller choose the
// count.
void Slot_Main::addFullItem(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite) {
    setFullItemParam(itemId, sprite, gridInRoller);
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->addFullItem(itemId, sprite); });
}

void Slot_Main::addLargeItem(int32_t itemId, const std::shared_ptr<engine::Sprite>& sprite, int32_t gridCount) {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->addLargeItem(itemId, sprite, gridCount); });
    setFullItemParam(itemId, sprite, gridCount);
}

// Removes the id and its sprite at the same place to keep the two lists aligned. The entry in
// fullItemGridCounts stays, and the rollers are told even if the id was not registered here.
void Slot_Main::removeFullItem(int32_t itemId) {
    int32_t i = getFullItemIndex(itemId);
    if (i >= 0) {
        fullItemIds.vec().erase(fullItemIds.begin() + i);
        if (static_cast<size_t>(i) < fullItemSprites.size()) fullItemSprites.vec().erase(fullItemSprites.begin() + i);
        bHaveFullItems = !fullItemIds.empty();
    }
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->removeFullItem(itemId); });
}

void Slot_Main::setRandSpSpriteRates(const SlotIntArray& rates) {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->iRandSpSpriteRates = copyOf(rates); });
}

void Slot_Main::setReelConfigs(const SlotIntTable& reelConfigs) {
    iReelConfigs = reelConfigs;
    eachRoller([&](Slot_Roller* r, int32_t c, int32_t) {
        // Configurations go by column, so rollers in different rows of one column receive the same
        // entry. A column beyond the table gets no new configuration.
        if (c < rollerCol && static_cast<size_t>(c) < reelConfigs.size()) r->setReelConfigs(reelConfigs[static_cast<size_t>(c)]);
    });
}

void Slot_Main::setGrayType(int32_t v) {
    grayType_ = v;
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->grayType = v; });
}

void Slot_Main::setNewGrayType(int32_t v) {
    newGrayType_ = v;
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->newGrayType = v; });
}

// The value is also kept here so that SetRollerParams can give it to rollers built later.
void Slot_Main::setFixedRollIndex(int32_t v) {
    iFixedRollIndex_ = v;
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->iFixedRollIndex = v; });
}

// Call this after initSp, which resets the empty icon id to -1 and the pivot flag to false.
void Slot_Main::otherSetting(int32_t id, bool bUsePivot, float selfPivot) {
    emptyIconId = id;
    bUseSelfPivot = bUsePivot;
    fPivotValue = selfPivot;
}

// The count is clamped to the list: 5 with three ids keeps three, and a negative count keeps none.
// Switching hiding off leaves the stored ids unchanged.
void Slot_Main::setHideIconEffId(bool bHide, int32_t count, const SlotIntArray& arrId) {
    bHideIconEff = bHide;
    if (!bHide) return;
    size_t n = static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(arrId.size())));
    iHideIconEffId = SlotIntArray(std::vector<int32_t>(arrId.begin(), arrId.begin() + static_cast<std::ptrdiff_t>(n)));
}

// Reaches only the roller in row 0 of the given column, and does nothing if there is none.
void Slot_Main::setSubRollerVisible(bool visible, int32_t index) {
    if (Slot_Roller* r = GetSlotRoller(index, 0)) r->setSubSlotVisible(visible);
}

void Slot_Main::setAllSubRollerVisible(bool visible) {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->setSubSlotVisible(visible); });
}

void Slot_Main::setSubResultAndRollerInvisible() {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) {
        // Passes the whole default board, sized rollerCount * gridInRoller, and not a slice for
        // this roller.
        r->setSubResult(defaultSubResult);
        r->setSubSlotVisible(false);
    });
}

void Slot_Main::setAllGridImgVisible(bool visible) {
    eachRoller([&](Slot_Roller* r, int32_t, int32_t) { r->setAllGridImgVisible(visible); });
}

// Writes the current and result data of the rollers to the log and ignores its arguments. Standard
// exceptions are caught and logged so that a failure in this diagnostic does not reach the caller.
void Slot_Main::CheckShowCorrect(const SlotIntArray&, int32_t, int32_t) {
    try {
        szShowIds.clear();
        szResultIds.clear();
        szResultInfo.clear();
        auto* log = LogManager::getInst();
        eachRoller([&](Slot_Roller* r, int32_t, int32_t) {
            Slot_Icon* low = r->getGridFromBottom(0);
            // Flags a lowest icon whose posY plus height is more than half an interval away from
            // 0. With interval and height 100, posY -100 gives 0 and passes, while -30 gives 70
            // and sets the flag.
            if (!bSendLogFlag && low && std::fabs(low->posY() + low->height()) > gridInterval * 0.5f) bSendLogFlag = true;
            szResultInfo += " =================== \n";
            log->Log(" =================== ");
            const auto& cur = r->GetCurrData();
            const auto& res = r->GetResultData();
            // Pairs the two lists from their ends, since their lengths may differ: with 5 current
            // and 3 result entries, 4 goes with 2, 3 with 1 and 2 with 0. The rest are not logged.
            for (size_t a = cur.size(), b = res.size(); a > 0 && b > 0; --a, --b) {
                const auto& c = cur[a - 1];
                const auto& d = res[b - 1];
                if (!c || !d) continue;
                Slot_Icon* icon = r->getGridFromBottom(c->iGridIndex);
                std::string pos = icon && icon->rectTransform
                                      ? "(" + std::to_string(icon->rectTransform->anchoredPosition().x) + ", " +
                                            std::to_string(icon->rectTransform->anchoredPosition().y) + ")"
                                      : "()";
                std::string line = " ======= iItemId0 = " + std::to_string(d->iItemId) + " ======= iItemId = " +
                                   std::to_string(c->iItemId) + " pos = " + pos + " iType = " + std::to_string(c->iType) +
                                   " iTypeIndex = " + std::to_string(c->iTypeIndex) + " iGridIndex = " + std::to_string(c->iGridIndex);
                szResultInfo += line + "\n";
                log->Log(line);
            }
        });
        log->Log(std::string(bSendLogFlag ? "True" : "False") + " ===========  " + szShowIds + "_" + szResultIds);
        log->Log(szResultInfo);
        bSendLogFlag = false;
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("日志出异常了的话， 就不处理了! ") + e.what());
    }
}
