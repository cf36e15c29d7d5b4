#pragma once
// One cell of the special board: a little reel of three icons moved down each
// drawn frame while it spins; the icon leaving at the bottom goes on top with a
// new id. A stop feeds the id below the result, the result and the id above,
// overshoots and eases back so the result rests in the middle.
//
// Bottom order k is icons[(k + bottom index) mod 3]; top order 0 is the
// visible icon, top order 1 the one below it.
#include <cstdint>
#include <vector>

#include "Game_Logic/SlotBaseOld/SlotOldReelMotion.h"
#include "Game_Logic/SlotBaseOld/Slot_SpIcon_Old.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace SpRollerState_Old {
constexpr int32_t NORMAL = 0;
constexpr int32_t BACKPULL = 1;  // declared; the pull runs while the state reads ROLLING
constexpr int32_t ROLLING = 2;
constexpr int32_t STOPPING = 3;
constexpr int32_t OUTBOUND = 4;
constexpr int32_t REBOUND = 5;
constexpr int32_t STOPPED = 6;
}  // namespace SpRollerState_Old

class Slot_SpRoller_Old : public engine::Component {
public:
    engine::Ref<Slot_SpMain_Old> slotMain;
    std::vector<engine::Ref<Slot_SpIcon_Old>> icons;
    int32_t colIndex = 0, rowIndex = 0;
    int32_t iPos = 0;
    engine::Ref<engine::RectTransform> rectTransform;
    int32_t iStartIndex = 0;
    int32_t iStopIndex = 0;
    int32_t m_iGridCount = 3;
    int32_t m_iRollerState = SpRollerState_Old::NORMAL;
    bool m_bUtRolling = false;
    float m_fRealMoveSpd = 0;
    int32_t m_iSpdUpCount = 0;
    float m_fOutDistance = 0;
    float m_fReDistance = 0, m_fReDistanceLast = 0;
    float m_fMoveValue = 0;
    int32_t m_iNextOrderFromBottom = 0;
    engine::Ref<Slot_SpIcon_Old> m_pTopGrid, m_pBottGrid;
    int32_t m_iBottGridInArrIndex = 0;
    std::vector<int32_t> m_pResultItemIds;  // [0] the result, [1] the id above it
    int32_t m_iResultCount = 2;
    int32_t m_iTmpResultIndex = 0;
    engine::TweenPtr m_pTweener;
    float m_fRollBackPullDistLast = 0, m_fRollBackPullDist = 0;
    bool m_bSetBottomId = false;
    float moveDuration = 0, moveTime = 0, movex = 0;
    engine::Ref<Slot_SpIcon_Old> _lastGrid;

    void init(Slot_SpMain_Old* main, engine::SceneObject* gridRes, int32_t c, int32_t r);
    virtual void initPos();
    virtual Slot_SpIcon_Old* createIcon(engine::SceneObject* gridRes);
    void initRollResult();
    void startRoll();
    void stopRoll(int32_t result);
    void setGridId(int32_t result, bool special);
    Slot_SpIcon_Old* getGridFromBottom(int32_t order) const;
    Slot_SpIcon_Old* getGridFromTop(int32_t order) const;
    void setGridSiblingIndex() {}

    void onUpdate() override;

private:
    float cellHeight() const;
    void realStart();
    void move(float d);
    void checkRecycle();
    void placeNextId(Slot_SpIcon_Old* icon);
    void settle();
};
