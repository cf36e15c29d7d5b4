#pragma once
// The base of the tile rows: an ordered list of tile sprites that it creates,
// destroys and answers questions about; derived rows lay them out.
#include <cstdint>
#include <vector>

#include "Game_Logic/Qelt/Game/QELT_CdMj.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

class QELT_SpriteCdManage : public engine::Component {
public:
    static constexpr int32_t HIDE_CD_NUM = 44;
    using CdList = std::vector<engine::Ref<QELT_CdMj>>;

    CdList m_vcCds;

    virtual void _Init() { m_vcCds.clear(); }
    virtual void _Show() {}
    virtual void AddCdMJ(int32_t iCdNum, bool bBack, bool bReorder);
    virtual void RemoveOneCdByIndex(int32_t iIndex, bool bReorder);
    virtual void RemoveOneCdByNum(int32_t iCdNum, bool bReorder);
    virtual void RemoveAllCds();
    virtual void ReorderCd() {}
    virtual void ResetAllCdPosition() {}
    virtual void onEnter() {}
    virtual void onExit() {}

    int32_t GetHandleCdCount() const { return int32_t(m_vcCds.size()); }
    // The row's numbers from index 0, sorted; entries past the array's end are not written.
    int32_t GetHandleCds(engine::Array<int32_t> iHandCd) const;
    // Every tile (iCdNum < 0) or those of that number, in row order.
    void GetHandleCds(CdList& vcCd, int32_t iCdNum) const;
    QELT_CdMj* GetCdsByIndex(int32_t i) const;
    QELT_CdMj* GetLastCd() const;
    QELT_CdMj* GetFrontBackCd() const;
    QELT_CdMj* GetTailBackCd() const;
    // The tile bytes of the face-up standing tiles, at most 14 and at most the array's size.
    int32_t GetShowCds(engine::Array<int8_t> cHandCd) const;
    bool GetNeedLastCd() const { return m_vcCds.size() % 3 == 2; }
    void removeChild(QELT_CdMj* cd, bool bDestory);

    void onCreate() override { _Init(); }
    void onStart() override { _Show(); }

protected:
    void layout(bool bReorder) {
        if (bReorder)
            ReorderCd();
        else
            ResetAllCdPosition();
    }
};
