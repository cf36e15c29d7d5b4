/*
 * Emptying a cell marks it Empty first, then tells the view to leave and drops the reference;
 * selecting and moving keep both.
 */
#include "Game_Logic/Jewel/Jewel_BoardData.h"

#include "Game_Logic/Jewel/JewelPresentation.h"

IJewelElem* Jewel_ElemCoor::view() const { return jewelPiece<IJewelElem>(elem); }

// Has no Empty guard, unlike the Disappear pair, so a view still held by an Empty cell is released
// too.
void Jewel_ElemCoor::Eliminate() {
    mytype = Jewel_ElemType::Empty;
    if (IJewelElem* v = view()) v->Eliminate();
    forgetView();
}

void Jewel_ElemCoor::EliminateSelect() {
    if (IJewelElem* v = view()) v->EliminateSelect();
}

void Jewel_ElemCoor::Disappear() {
    if (IsEmpty()) return;
    mytype = Jewel_ElemType::Empty;
    if (IJewelElem* v = view()) v->Disappear();
    forgetView();
}

void Jewel_ElemCoor::DisapperInstant() {
    if (IsEmpty()) return;
    mytype = Jewel_ElemType::Empty;
    if (IJewelElem* v = view()) v->DisapperInstant();
    forgetView();
}

float Jewel_ElemCoor::Move(engine::Vector3 pos) {
    // Set before the view arrives, so IsNeedToMove turns false at once.
    curCoor = tarCoor;
    IJewelElem* v = view();
    return v ? v->Move(pos) : 0.0f;
}

void Jewel_ElemCoor::MoveInstant(engine::Vector3 pos) {
    if (IJewelElem* v = view()) v->MoveInstant(pos);
    curCoor = tarCoor;
}
