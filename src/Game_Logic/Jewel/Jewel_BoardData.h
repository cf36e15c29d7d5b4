#pragma once
// The jewel board's cell kinds, coordinates, cells and eliminations.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class IJewelElem;

enum class Jewel_ElemType : int32_t {
    Empty = 0,
    One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Eleven, Twelve, Thirteen, Fourteen, Fifteen,
    Drill = 16,
    SilverBox = 17,
    GoldBox = 18,
};

// The values of the reply's usBoxType.
enum class Jewel_BoxType : int32_t { None = 0, Silver = 1, Gold = 2 };

// Row 0 is the bottom row; column 0 the left one.
struct Jewel_IndexCoor {
    int32_t indexRow = 0;
    int32_t indexColumn = 0;
    bool operator==(const Jewel_IndexCoor&) const = default;
    // On the wire: high nibble row, low nibble column.
    static Jewel_IndexCoor FromByte(uint8_t b) { return {b >> 4, b & 0x0F}; }
};

// One matrix cell; views are called only when the cell has one.
class Jewel_ElemCoor {
public:
    explicit Jewel_ElemCoor(Jewel_ElemType type) : mytype(type) {}

    Jewel_IndexCoor curCoor;  // where the view stands now
    Jewel_IndexCoor tarCoor;  // where it has to go
    Jewel_ElemType mytype = Jewel_ElemType::Empty;
    // The element view (a component implementing IJewelElem), absent until created.
    engine::Ref<engine::Component> elem;

    IJewelElem* view() const;

    void Eliminate();
    void EliminateSelect();
    void Disappear();
    void DisapperInstant();
    // Seconds until the view arrives (0 without a view).
    float Move(engine::Vector3 pos);
    void MoveInstant(engine::Vector3 pos);
    bool IsEmpty() const { return mytype == Jewel_ElemType::Empty; }
    bool IsNeedToMove() const { return !(curCoor == tarCoor); }

private:
    // The view releases itself once told to go; the cell forgets it, so a
    // pooled view handed to another cell is never driven from here again.
    void forgetView() { elem = {}; }
};

class Jewel_EliOnceData {
public:
    float eliRate = 0;  // value / bet
    int32_t eliValue = 0;
    int32_t index = 0;       // cascade step
    int32_t comboCount = 0;  // 1-based place in the round's list
    Jewel_ElemType etype = Jewel_ElemType::Empty;  // set when played
    std::vector<Jewel_IndexCoor> coorList;
};

class Jewel_EliGroupData {
public:
    float eliRate = 0;
    int32_t eliValue = 0;
    std::vector<std::shared_ptr<Jewel_EliOnceData>> elionceList;
};
