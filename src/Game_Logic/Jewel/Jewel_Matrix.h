#pragma once
// The jewel board: the model built from one round reply, its geometry, and
// the round played on screen as nested resumable routines.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/Jewel/Jewel_BoardData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"

class Jewel_Slot;
class Jewel_GameConfig;
struct Jewel_RoundReply;

// Storage for the board's large blocks: a block of megabytes is asked of the
// system in large pages where it has them, so that a first board of the
// largest reply is not paid for in tens of thousands of small page faults.
namespace jewel_detail {
void* allocateLarge(size_t bytes);
void freeLarge(void* p, size_t bytes) noexcept;
}  // namespace jewel_detail

template <class T>
struct Jewel_LargeAllocator {
    using value_type = T;
    Jewel_LargeAllocator() = default;
    template <class U>
    Jewel_LargeAllocator(const Jewel_LargeAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(jewel_detail::allocateLarge(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { jewel_detail::freeLarge(p, n * sizeof(T)); }
    friend bool operator==(const Jewel_LargeAllocator&, const Jewel_LargeAllocator&) { return true; }
};

// [row, column] cells; the cell objects keep their address when they swap
// places (one block of cells, and the place of each).
class Jewel_CellGrid {
public:
    Jewel_CellGrid() = default;
    // Filled row by row from row 0 with `types`; Empty after their end.
    Jewel_CellGrid(int32_t rows, int32_t columns, const std::vector<uint8_t>& types);
    // The same in place, keeping the storage (a large board need not be allocated again).
    void assign(int32_t rows, int32_t columns, const std::vector<uint8_t>& types);
    int32_t rows() const { return rows_; }
    int32_t columns() const { return columns_; }
    bool empty() const { return place_.empty(); }
    bool contains(Jewel_IndexCoor c) const {
        return c.indexRow >= 0 && c.indexRow < rows_ && c.indexColumn >= 0 && c.indexColumn < columns_;
    }
    Jewel_ElemCoor* at(int32_t row, int32_t column) { return &cells_[place_[slot(row, column)]]; }
    const Jewel_ElemCoor* at(int32_t row, int32_t column) const { return &cells_[place_[slot(row, column)]]; }
    Jewel_ElemCoor* at(Jewel_IndexCoor c) { return at(c.indexRow, c.indexColumn); }
    void swap(int32_t r1, int32_t c1, int32_t r2, int32_t c2) { std::swap(place_[slot(r1, c1)], place_[slot(r2, c2)]); }
    // Moves the cells of `column` from `row` up by one; the top cell lands in `row`.
    void liftColumn(int32_t row, int32_t column);

private:
    // Column by column: a drill lifts a whole column, one block move.
    size_t slot(int32_t row, int32_t column) const { return size_t(column) * size_t(rows_) + size_t(row); }
    int32_t rows_ = 0;
    int32_t columns_ = 0;
    std::vector<Jewel_ElemCoor, Jewel_LargeAllocator<Jewel_ElemCoor>> cells_;  // never resized between two assigns
    std::vector<uint32_t, Jewel_LargeAllocator<uint32_t>> place_;                // slot(row, column) -> cell
};

class Jewel_Matrix : public engine::Component {
public:
    // One boss attack on the 2x2 block whose top-right cell is [indexRow, indexColumn].
    struct ExtAttackInfo {
        int32_t indexRow = 0;
        int32_t indexColumn = 0;
        engine::Vector3 startPoint;
        engine::Vector3 endPoint;  // the block's centre, world space
        engine::Quaternion rotation;
        int32_t spellValue = 0;  // 1, 2 or 3
    };

    int32_t level = 0;
    int32_t addExp = 0;
    int32_t rowCount = 0;
    int32_t columnCount = 0;
    int32_t winValue = 0;  // extension included
    Jewel_CellGrid mymat;
    Jewel_ElemCoor* elemBox = nullptr;
    std::vector<Jewel_ElemCoor*> dirllList;
    std::vector<std::shared_ptr<Jewel_EliGroupData>> eligroupList;
    std::vector<Jewel_IndexCoor> replaceCoorExtList;
    std::vector<std::shared_ptr<Jewel_EliGroupData>> eligroupExtList;
    int32_t oldLevel = 0;
    int32_t oldRowCount = 0;
    int32_t oldColumnCount = 0;
    int32_t oldWinValue = 0;
    Jewel_CellGrid oldMymat;
    bool EliPauseEnable = false;
    std::vector<ExtAttackInfo> attackInfoList;

    // Shared by all rounds; the boss node is looked up again once destroyed.
    static engine::Ref<engine::Transform> aijiTrans;
    static engine::Vector3 spellPoint1;
    static engine::Vector3 spellPoint2;
    static engine::Vector3 aijiCenter;
    static float shotTime;
    static float netTime;

    // The game context this board belongs to (set by Jewel_Slot.Init).
    engine::Ref<Jewel_Slot> m_slot;

    void Init(const std::string& elemNormalPfbPath, const std::string& elemSpecialPfbPath);
    // Builds the board and starts the round. A reply that does not describe a
    // playable board builds nothing; the round then only ends.
    void RoundBegin(std::span<const uint8_t> pMsg, int32_t lv, int32_t betValue);
    // RoundBegin's reading and building, without the round: false with `why`
    // (and the last board kept) when the reply is refused.
    bool BuildBoard(std::span<const uint8_t> pMsg, int32_t lv, int32_t betValue, std::string& why);

    static int32_t GetShowRow(int32_t level);
    static int32_t GetShowColumn(int32_t level) { return GetShowRow(level); }
    bool CheckIsInsideCoor(Jewel_IndexCoor coor) const { return coor.indexRow < GetShowRow(level); }
    engine::Vector3 GetElemPosition(int32_t level, Jewel_IndexCoor coor) const;
    engine::Vector3 GetMatrixCenterPosition(int32_t level) const;
    engine::Vector3 CalcEliOnceCenterPosition(const Jewel_EliOnceData& once) const;

    void Sort();
    void CleanInstance();
    void OnClean();

    // Round routines (each runs to its end before its caller goes on).
    engine::Task EliminateCoro();
    engine::Task CleanCoro();
    engine::Task Instantiate();
    engine::Task ShowBoxCoro();
    engine::Task EliminateDirllCoro();
    engine::Task EliminateGroupListCoro();
    engine::Task ExtEliminateGroupExtListCoro();
    engine::Task EliminateGroupCoro(std::shared_ptr<Jewel_EliGroupData> group);
    engine::Task EliminateOnceCoro(std::shared_ptr<Jewel_EliGroupData> group);
    engine::Task SortCoro(float sortAfterDelay);
    engine::Task ExtProcess();
    engine::Task ExtRemoveReplaceCoro();

    // Callback wrappers: each runs the script's callback when it is set.
    void OnStart();
    void OnShowBox();
    void OnEliDirll();
    void OnEliOnce(const std::shared_ptr<Jewel_EliOnceData>& once);
    void OnExt(int32_t spellCount, int32_t spell1, int32_t spell2, int32_t spell3);
    void OnPlayerLevelUp();
    void OnEliTotal();
    void OnEliTotalOver();
    void OnLevelClean();
    void OnEnd();

    // The spell for a shot turned by `deg` about z (0..360) from straight down.
    static int32_t SpellForAngle(float deg);
    // Drill and box draws; tests seed it.
    static engine::SeededRandom& Random();
    static void SeedRandom(int seed);

    void onDestroy() override;

private:
    const Jewel_GameConfig& conf() const;
    engine::Task pausePoint();
    engine::Task playGroups(std::vector<std::shared_ptr<Jewel_EliGroupData>>& list);
    bool validate(const Jewel_RoundReply& reply, int32_t lv, std::string& why) const;
    void build(Jewel_RoundReply& reply, int32_t lv, int32_t betValue);
    void placeDrillsAndBox(int32_t passCount, uint16_t boxType);
    void findBossNodes();
    void fireAttack(ExtAttackInfo& attack);
    void scheduleEliSounds(size_t cells, int32_t comboCount, float delay);
    float guardedShotTime(float distance) const;

    // Storage a round leaves for the next to fill again (a reply can hold
    // hundreds of thousands of eliminations): the reply as read, and the
    // records no running play still holds.
    std::shared_ptr<Jewel_RoundReply> m_reply;
    std::vector<std::shared_ptr<Jewel_EliGroupData>> m_groupPool;
    std::vector<std::shared_ptr<Jewel_EliOnceData>> m_oncePool;
    void recycle(std::vector<std::shared_ptr<Jewel_EliGroupData>>& list);
    // The main (or the extension's) eliminations into their cascade steps.
    void buildGroups(const Jewel_RoundReply& reply, bool ext, int32_t betValue);

    engine::TaskHandle m_round;
    // Counts boards built, so that timers of an abandoned round leave a new board alone.
    uint32_t m_roundSerial = 0;
};
