/*
 * Turns a round reply into the board's model and its lists of eliminations, then starts the
 * coroutine that plays them. RoundBegin drives this through BuildBoard, which reads the reply,
 * validates it and only then lets build replace the model. The placing and grouping code relies on
 * those checks and does not repeat them. Cells keep their addresses while the grid reorders them,
 * so the drill list and the box can point straight at cells. The On... methods pass events to the
 * slot's callbacks and do nothing without a slot.
 */
#include "Game_Logic/Jewel/Jewel_Matrix.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "Game_Logic/Jewel/Jewel_RoundReply.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

engine::Ref<engine::Transform> Jewel_Matrix::aijiTrans;
engine::Vector3 Jewel_Matrix::spellPoint1;
engine::Vector3 Jewel_Matrix::spellPoint2;
engine::Vector3 Jewel_Matrix::aijiCenter;
float Jewel_Matrix::shotTime = 0;
float Jewel_Matrix::netTime = 0.2f;

namespace {

// Seeded from the engine's random source on first use, so that a run's seed
// gives the board its drills and boxes again.
engine::SeededRandom& generator() {
    static engine::SeededRandom random(engine::Random::range(0, std::numeric_limits<int>::max()));
    return random;
}

// Stands in for the slot's config on a board without a slot, so conf() can return a reference in
// both cases. All sizes are then 0 and every cell position comes out at the origin.
const Jewel_GameConfig& zeroConfig() {
    static const Jewel_GameConfig zero;
    return zero;
}

}  // namespace

// ---- grid ----

namespace jewel_detail {

namespace {
constexpr size_t kLargePage = size_t(2) << 20;
}  // namespace

// The size decides which allocator serves the block, so it must be released through freeLarge with
// the same byte count.
void* allocateLarge(size_t bytes) {
#if defined(MADV_HUGEPAGE)
    if (bytes >= kLargePage) {
        // aligned_alloc wants a size that is a multiple of the alignment, so the request is
        // rounded up to whole 2 MiB pages: 3 MiB becomes 4 MiB, while exactly 2 MiB stays as it
        // is.
        const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        if (void* p = std::aligned_alloc(kLargePage, rounded)) {
            madvise(p, rounded, MADV_HUGEPAGE);  // a hint: refused, the block is used as it is
            return p;
        }
        // aligned_alloc reports failure with null; throwing here gives callers the same contract
        // as operator new below.
        throw std::bad_alloc();
    }
#endif
    return ::operator new(bytes);
}

void freeLarge(void* p, size_t bytes) noexcept {
#if defined(MADV_HUGEPAGE)
    // Must stay the same test as in allocateLarge, on the size requested and not the rounded one;
    // otherwise a block would reach the wrong deallocator.
    if (bytes >= kLargePage) {
        std::free(p);
        return;
    }
#endif
    ::operator delete(p);
}

}  // namespace jewel_detail

Jewel_CellGrid::Jewel_CellGrid(int32_t rows, int32_t columns, const std::vector<uint8_t>& types) {
    assign(rows, columns, types);
}

// Cells lie in cells_ row by row, while place_ holds, column by column, the index of the cell
// standing at each position. Moving a cell changes only place_, so pointers to cells survive
// moves. They do not survive another assign, which destroys the old cells. Missing types become
// Empty and surplus ones are ignored.
void Jewel_CellGrid::assign(int32_t rows, int32_t columns, const std::vector<uint8_t>& types) {
    rows_ = rows;
    columns_ = columns;
    const size_t n = size_t(rows) * size_t(columns);
    cells_.clear();
    // Reserving the full count keeps emplace_back from reallocating while the cells are added.
    cells_.reserve(n);
    place_.resize(n);
    // The cells in the types' order, row by row.
    for (size_t i = 0; i < n; ++i) cells_.emplace_back(i < types.size() ? Jewel_ElemType(types[i]) : Jewel_ElemType::Empty);
    for (int32_t c = 0; c < columns; ++c) {
        uint32_t* column = place_.data() + slot(0, c);
        // At first each position holds its own cell: with 3 columns, row 1, column 2 gets index 1
        // * 3 + 2 = 5.
        for (int32_t r = 0; r < rows; ++r) column[r] = uint32_t(size_t(r) * size_t(columns) + size_t(c));
    }
}

// Takes the column's top cell, puts it at `row` and moves the cells from there on up by one. With
// five rows a b c d e and row 1, the result is a e b c d. For the top row the copied range is
// empty and nothing changes.
void Jewel_CellGrid::liftColumn(int32_t row, int32_t column) {
    uint32_t* const cells = place_.data() + slot(0, column);
    const uint32_t top = cells[rows_ - 1];
    // The ranges overlap and shift upwards, so the copy has to run from the end; a forward copy
    // would overwrite indices before they were read.
    std::copy_backward(cells + row, cells + rows_ - 1, cells + rows_);
    cells[row] = top;
}

// ---- set-up and helpers ----

engine::SeededRandom& Jewel_Matrix::Random() { return generator(); }
// If this is the first use, generator() still draws a seed from the engine's random source before
// the assignment replaces it.
void Jewel_Matrix::SeedRandom(int seed) { generator() = engine::SeededRandom(seed); }

const Jewel_GameConfig& Jewel_Matrix::conf() const { return m_slot ? m_slot->conf() : zeroConfig(); }

void Jewel_Matrix::Init(const std::string& elemNormalPfbPath, const std::string& elemSpecialPfbPath) {
    auto* cache = AssetCache::Instance();
    engine::AssetPtr normal = cache->GetAssetSync(elemNormalPfbPath);
    engine::AssetPtr special = cache->GetAssetSync(elemSpecialPfbPath);
    engine::Transform* forward = nullptr;
    // The forward transform is looked up below the parent, as a sibling of this object. It stays
    // null when there is no parent.
    if (engine::Transform* parent = transform()->parent()) forward = Utilities::TransformUtils::getChildTrans(parent->sceneObject(), "matrixForward");
    auto& pieces = JewelPresentation::installed();
    if (pieces.initElems) pieces.initElems(forward, normal, special);
}

void Jewel_Matrix::onDestroy() {
    // The views belong to the scene; only the model goes.
    mymat = {};
    oldMymat = {};
    // The box and the drill list point at cells of the grid dropped above, so they must be cleared
    // with it.
    elemBox = nullptr;
    dirllList.clear();
}

// Any level other than 1 or 2 counts as the largest board. The visible part is square: 4 x 4, 5 x
// 5 or 6 x 6.
int32_t Jewel_Matrix::GetShowRow(int32_t level) {
    if (level == 1) return 4;
    if (level == 2) return 5;
    return 6;
}

engine::Vector3 Jewel_Matrix::GetElemPosition(int32_t lv, Jewel_IndexCoor coor) const {
    const auto& c = conf();
    const float w = c.m_elemWidth, h = c.m_elemHeight;
    // Level 2 has five columns but is laid out from the same left edge as level 1, so its fifth
    // column extends to the right. GetMatrixCenterPosition makes up for this with its half-width
    // shift.
    const float k = (lv == 1 || lv == 2) ? 4.0f : 6.0f;
    // Rows above the visible ones all share the place of row 7, at m_elemCenterY + 4.5 heights, so
    // hidden cells of a column wait at one point however many there are.
    const float r = coor.indexRow < GetShowRow(lv) ? float(coor.indexRow) : 7.0f;
    const float x = w * float(coor.indexColumn) + w / 2 + (c.m_elemCenterX - w * k / 2);
    const float y = h * r + h / 2 + (c.m_elemCenterY - 3 * h);
    return {x, y, 0};
}

// Must agree with GetElemPosition. On level 1, rows 0 to 3 lie at -2.5 to 0.5 heights from
// m_elemCenterY, so their middle is one height below it.
engine::Vector3 Jewel_Matrix::GetMatrixCenterPosition(int32_t lv) const {
    const auto& c = conf();
    if (lv == 1) return {c.m_elemCenterX, c.m_elemCenterY - c.m_elemHeight, 0};
    if (lv == 2) return {c.m_elemCenterX + c.m_elemWidth / 2, c.m_elemCenterY - c.m_elemHeight / 2, 0};
    return {c.m_elemCenterX, c.m_elemCenterY, 0};
}

engine::Vector3 Jewel_Matrix::CalcEliOnceCenterPosition(const Jewel_EliOnceData& once) const {
    if (once.coorList.empty()) return GetMatrixCenterPosition(level);
    const size_t count = once.coorList.size();
    // Picks the middle cell of the sorted list, the lower one for an even count: index 2 of five,
    // index 1 of four. An empty list would wrap this index, hence the early return.
    return GetElemPosition(level, once.coorList[(count + 1) / 2 - 1]);
}

// ---- the round reply ----

bool Jewel_Matrix::validate(const Jewel_RoundReply& reply, int32_t lv, std::string& why) const {
    // The sums are done in 64 bits so that large counts in a reply cannot overflow before they are
    // compared.
    const int64_t show = GetShowRow(lv);
    const int64_t visible = show * show;
    const auto& info = reply.info;
    if (int64_t(reply.types.size()) < visible) {
        why = std::to_string(reply.types.size()) + " element types do not cover the " + std::to_string(visible) +
              " visible cells";
        return false;
    }
    for (uint8_t t : reply.types)
        if (t > uint8_t(Jewel_ElemType::GoldBox)) {
            why = "element type " + std::to_string(t) + " is not a board element";
            return false;
        }
    // Each drill and the box need a visible cell that is not yet a drill.
    if (int64_t(info.usPassEnable) >= visible) {
        why = std::to_string(info.usPassEnable) + " drills do not fit the " + std::to_string(visible) + " visible cells";
        return false;
    }
    if (info.usBoxType > uint16_t(Jewel_BoxType::Gold)) {
        why = "box type " + std::to_string(info.usBoxType) + " is unknown";
        return false;
    }
    const int64_t columns = show;
    // Must match the rowCount that build computes, or coordinates would be checked against another
    // board. For 18 types, 4 columns and 2 drills: 5 rows hold the types and 2 more are added,
    // giving 7.
    const int64_t rows = (int64_t(reply.types.size()) + columns - 1) / columns + info.usPassEnable;
    auto check = [&](const std::vector<Jewel_RoundReply::Elionce>& list, const char* what) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].coors.empty()) {
                why = std::string(what) + " elimination " + std::to_string(i + 1) + " names no cell";
                return false;
            }
            for (const auto& c : list[i].coors)
                if (c.indexRow >= rows || c.indexColumn >= columns) {
                    why = std::string(what) + " elimination " + std::to_string(i + 1) + " names cell (" +
                          std::to_string(c.indexRow) + ", " + std::to_string(c.indexColumn) + ") outside the " +
                          std::to_string(rows) + " x " + std::to_string(columns) + " board";
                    return false;
                }
        }
        return true;
    };
    // The extension list is checked even if hasExt is false. The first failure ends the check, so
    // `why` describes that one.
    return check(reply.elionces, "main") && check(reply.extElionces, "extension");
}

// Eliminations in message order, grouped into cascade steps; values summed into the win.
void Jewel_Matrix::buildGroups(const Jewel_RoundReply& reply, bool ext, int32_t betValue) {
    const auto& list = ext ? reply.extElionces : reply.elionces;
    auto& groups = ext ? eligroupExtList : eligroupList;
    // Each step's size first, so that its list is allocated once.
    const size_t base = groups.size();
    std::vector<uint32_t> sizes;
    for (const auto& e : list) {
        // An elimination opens a new step when its index is not below the steps known so far, and
        // otherwise joins the last one: indices 0, 0, 1 give sizes 2 and 1. The loop below repeats
        // this test, and both must change together because it reads these sizes.
        if (size_t(e.rec.usIndex) >= base + sizes.size()) sizes.push_back(0);
        if (!sizes.empty()) ++sizes.back();
    }
    groups.reserve(base + sizes.size());
    int32_t n = 1;
    for (const auto& e : list) {
        std::shared_ptr<Jewel_EliOnceData> once;
        if (m_oncePool.empty()) {
            once = std::make_shared<Jewel_EliOnceData>();
        } else {
            once = std::move(m_oncePool.back());
            m_oncePool.pop_back();
            // A pooled record still carries its last round's data. The type is reset here because
            // nothing below sets it; the other fields used here are overwritten.
            once->etype = Jewel_ElemType::Empty;
        }
        once->eliValue = e.rec.iEliValue;
        once->eliRate = float(e.rec.iEliValue) / float(betValue);
        once->index = e.rec.usIndex;
        // Counts from 1 within one list, so the extension's eliminations start at 1 again.
        once->comboCount = n++;
        once->coorList.assign(e.coors.begin(), e.coors.end());
        // Equal keys are equal cells, so an unstable sort gives the same list.
        std::sort(once->coorList.begin(), once->coorList.end(), [](const auto& a, const auto& b) {
            // Orders by row, then column: (2, 3) becomes 203. This works while columns stay below
            // 100, and validate allows at most 6. CalcEliOnceCenterPosition takes its middle cell
            // from this order.
            return a.indexRow * 100 + a.indexColumn < b.indexRow * 100 + b.indexColumn;
        });
        if (size_t(once->index) >= groups.size()) {
            if (m_groupPool.empty()) {
                groups.push_back(std::make_shared<Jewel_EliGroupData>());
            } else {
                groups.push_back(std::move(m_groupPool.back()));
                m_groupPool.pop_back();
                groups.back()->eliValue = 0;
                groups.back()->eliRate = 0;
            }
            groups.back()->elionceList.reserve(sizes[groups.size() - 1 - base]);
        }
        auto& step = *groups.back();
        // Adding as unsigned makes an overflowing sum wrap, where signed overflow would be
        // undefined.
        step.eliValue = int32_t(uint32_t(step.eliValue) + uint32_t(once->eliValue));
        step.eliRate += once->eliRate;
        winValue = int32_t(uint32_t(winValue) + uint32_t(once->eliValue));
        // The move comes last because it empties `once`, which the sums above still read.
        step.elionceList.push_back(std::move(once));
    }
}

// Records only this board still holds go back to the pools; any a running
// play (or a script) still holds are left to it.
void Jewel_Matrix::recycle(std::vector<std::shared_ptr<Jewel_EliGroupData>>& list) {
    for (auto& g : list) {
        // A count of 1 means that only this list holds the group. A shared group is skipped whole,
        // records included, so that its other holder keeps a complete list.
        if (g.use_count() != 1) continue;
        for (auto& o : g->elionceList)
            if (o.use_count() == 1) m_oncePool.push_back(std::move(o));
        g->elionceList.clear();
        m_groupPool.push_back(std::move(g));
    }
    list.clear();
}

// Expects a reply that validate has accepted. The previous round's figures are saved before they
// are zeroed, and the old lists are recycled before buildGroups, which draws on the pools and
// appends to the lists.
void Jewel_Matrix::build(Jewel_RoundReply& reply, int32_t lv, int32_t betValue) {
    oldLevel = level;
    oldRowCount = rowCount;
    oldColumnCount = columnCount;
    oldWinValue = winValue;
    // The board before last gives its storage to the new one.
    std::swap(oldMymat, mymat);
    // winValue must start at 0 because buildGroups adds to it, for the main list and then for the
    // extension.
    rowCount = columnCount = winValue = addExp = 0;
    elemBox = nullptr;
    dirllList.clear();
    recycle(eligroupList);
    replaceCoorExtList.clear();
    recycle(eligroupExtList);

    buildGroups(reply, false, betValue);
    if (reply.hasExt) {
        replaceCoorExtList.assign(reply.removeCoors.begin(), reply.removeCoors.end());
        buildGroups(reply, true, betValue);
    }
    // Must be set before placeDrillsAndBox, which takes the visible size from it.
    level = lv;
    addExp = reply.info.iAddExp;
    columnCount = GetShowColumn(lv);
    const int32_t filled = int32_t((reply.types.size() + size_t(columnCount) - 1) / size_t(columnCount));
    // One extra row of Empty cells per drill: each placement uses up the top cell of its column,
    // and even if all drills land in one column there are enough spare cells, so no jewel is lost.
    rowCount = filled + reply.info.usPassEnable;
    mymat.assign(rowCount, columnCount, reply.types);
    placeDrillsAndBox(reply.info.usPassEnable, reply.info.usBoxType);
}

void Jewel_Matrix::placeDrillsAndBox(int32_t passCount, uint16_t boxType) {
    const int32_t show = GetShowRow(level);
    auto drawNonDrill = [&] {
        // Ends because validate keeps the number of drills below that of the visible cells: a 4 x
        // 4 board gets at most 15, which leaves a cell for the box. The row is drawn before the
        // column; swapping the two would change the board a seed gives.
        for (;;) {
            int32_t t = Random().next(show);
            int32_t u = Random().next(show);
            if (mymat.at(t, u)->mytype != Jewel_ElemType::Drill) return Jewel_IndexCoor{t, u};
        }
    };
    for (int32_t i = 0; i < passCount; ++i) {
        auto [t, u] = drawNonDrill();
        // The cells move, not just their types, so that an earlier drill of
        // this column stays the cell its list entry names.
        mymat.liftColumn(t, u);
        mymat.at(t, u)->mytype = Jewel_ElemType::Drill;
        dirllList.push_back(mymat.at(t, u));
    }
    if (boxType != 0) {
        // Drawn after the drills, so the box cannot replace one and no later lift moves it. It
        // takes over an existing cell's type and adds no cell.
        Jewel_IndexCoor at = drawNonDrill();
        Jewel_ElemCoor* cell = mymat.at(at);
        // Any other nonzero type means gold here, since validate has refused values above Gold.
        cell->mytype = boxType == uint16_t(Jewel_BoxType::Silver) ? Jewel_ElemType::SilverBox : Jewel_ElemType::GoldBox;
        elemBox = cell;
    }
}

bool Jewel_Matrix::BuildBoard(std::span<const uint8_t> pMsg, int32_t lv, int32_t betValue, std::string& why) {
    if (!m_reply) m_reply = std::make_shared<Jewel_RoundReply>();
    Jewel_RoundReply& reply = *m_reply;
    // On failure the board's model is untouched and still shows the last round; only the reply
    // buffer, kept for reuse, has been written to.
    if (!Jewel_RoundReply::Read(pMsg, reply, why) || !validate(reply, lv, why)) return false;
    build(reply, lv, betValue);
    ++m_roundSerial;
    return true;
}

void Jewel_Matrix::RoundBegin(std::span<const uint8_t> pMsg, int32_t lv, int32_t betValue) {
    // A round still playing (the script did not wait for m_onEnd) stops here.
    if (m_round) stopTask(m_round);
    m_round = {};
    std::string why;
    if (!BuildBoard(pMsg, lv, betValue, why)) {
        LogManager::getInst()->LogError("jewel round reply rejected: " + why);
        if (isActiveAndEnabled()) {
            // The end is reported a frame later, after RoundBegin has returned. The board is
            // passed as a parameter and not captured: the coroutine keeps its parameters, while
            // the lambda and its captures are gone once this statement ends.
            m_round = startTask([](Jewel_Matrix* self) -> engine::Task {
                co_await engine::nextFrame();
                self->OnEnd();
            }(this));
        }
        // Without a running task nothing would report the end, so it is done at once, before
        // RoundBegin returns.
        if (!m_round) OnEnd();
        return;
    }
    m_round = startTask(EliminateCoro());
    if (!m_round) {
        LogManager::getInst()->LogError("jewel round not played: the board is not active");
        OnEnd();
    }
}

void Jewel_Matrix::Sort() {
    // Every non-empty cell sinks past the empty ones below it, in order (what a
    // bubble pass gives, in one pass, since hidden rows can run to thousands).
    for (int32_t c = 0; c < columnCount; ++c) {
        int32_t to = 0;
        for (int32_t r = 0; r < rowCount; ++r) {
            if (mymat.at(r, c)->IsEmpty()) continue;
            // Once the two differ, position `to` holds an empty cell, so the swap moves the empty
            // one up. A column a, empty, b, empty becomes a, b, empty, empty.
            if (r != to) mymat.swap(r, c, to, c);
            ++to;
        }
    }
    // Each cell's target is the place it has just been given, the empty ones included.
    for (int32_t r = 0; r < rowCount; ++r)
        for (int32_t c = 0; c < columnCount; ++c) mymat.at(r, c)->tarCoor = {r, c};
}

void Jewel_Matrix::CleanInstance() {
    // The views have to be dismissed while the grid still exists, since they are reached only
    // through its cells.
    for (int32_t r = 0; r < mymat.rows(); ++r)
        for (int32_t c = 0; c < mymat.columns(); ++c) mymat.at(r, c)->DisapperInstant();
    rowCount = columnCount = 0;
    mymat = {};
    elemBox = nullptr;
    dirllList.clear();
    OnClean();
}

void Jewel_Matrix::OnClean() {
    if (!m_slot) return;
    if (IJewelRecord* rec = m_slot->record()) rec->OnClean();
}

// ---- callbacks ----

void Jewel_Matrix::OnStart() {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onStart", m_slot->m_onStart, addExp);
}

void Jewel_Matrix::OnShowBox() {
    if (!m_slot || !elemBox) return;
    const int32_t kind = elemBox->mytype == Jewel_ElemType::SilverBox ? 1 : 2;
    // A box without a view is still reported, with the zero position.
    engine::Vector3 pos{};
    if (engine::Component* v = elemBox->elem.get()) pos = v->transform()->position();
    Utilities::callLogged("Jewel_Slot.m_onShowBox", m_slot->m_onShowBox, kind, pos);
}

void Jewel_Matrix::OnEliDirll() {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onEliDirll", m_slot->m_onEliDirll);
}

void Jewel_Matrix::OnEliOnce(const std::shared_ptr<Jewel_EliOnceData>& once) {
    if (!m_slot) return;
    Utilities::callLogged("Jewel_Slot.m_onEliOnce", m_slot->m_onEliOnce, int32_t(once->coorList.size()),
                          int32_t(once->etype), once->eliValue);
    // The callback runs outside code that may have detached the slot, so it is tested again before
    // the record is used.
    if (!m_slot) return;
    if (IJewelRecord* rec = m_slot->record()) rec->OnEliOnce(once, CalcEliOnceCenterPosition(*once));
}

void Jewel_Matrix::OnExt(int32_t spellCount, int32_t spell1, int32_t spell2, int32_t spell3) {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onExt", m_slot->m_onExt, spellCount, spell1, spell2, spell3);
}

void Jewel_Matrix::OnPlayerLevelUp() {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onPlayerLevelUp", m_slot->m_onPlayerLevelUp);
}

void Jewel_Matrix::OnEliTotal() {
    // winValue is already the full sum from buildGroups, extension included; it does not grow
    // while the round plays.
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onEliTotal", m_slot->m_onEliTotal, winValue);
}

void Jewel_Matrix::OnEliTotalOver() {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onEliTotalOver", m_slot->m_onEliTotalOver);
}

void Jewel_Matrix::OnLevelClean() {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onLevelClean", m_slot->m_onLevelClean);
}

void Jewel_Matrix::OnEnd() {
    if (m_slot) Utilities::callLogged("Jewel_Slot.m_onEnd", m_slot->m_onEnd);
}

// The angle is not normalised: 330 gives 2, but -30 gives 3. The limits fall so that 180 gives 3,
// 325 gives 2 and 350 gives 3.
int32_t Jewel_Matrix::SpellForAngle(float deg) {
    if (deg > 180 && deg < 325) return 1;
    if (deg >= 325 && deg < 350) return 2;
    return 3;
}
