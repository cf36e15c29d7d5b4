#pragma once
// One YORP jackpot display: the digit wheels (children named by their digit
// number, 1 the units) and the thousands separators (the other children, the
// thousands one first by name, descending). Leading zeros are hidden; a carry
// into a hidden wheel shows it with a 1.
#include <cstdint>
#include <vector>

#include "Game_Logic/Prindlewix/YORP_NumRoller.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

class YORP_NumJp : public engine::Component {
public:
    int32_t JpIndex = 0;
    std::vector<engine::Ref<YORP_NumRoller>> m_lstRollers;
    std::vector<engine::Ref<engine::SceneObject>> m_lstCommas;
    engine::TweenPtr m_pTweener;
    float m_fScaleY = 1;
    double m_dResetValue = 0;

    void onCreate() override;
    void Init(double value);
    void StartRoll();
    void OnRlloIntoA(int32_t digit);
    void Reset(double value);
    static int32_t SortByNameDescending(engine::SceneObject* A, engine::SceneObject* B);
    static int32_t SortNum(YORP_NumRoller* A, YORP_NumRoller* B);

private:
    void setComma(int64_t index, bool on);
    void showWheel(YORP_NumRoller* w, int32_t digit);
    void fold(float from, float to, bool thenUnfold);
};
