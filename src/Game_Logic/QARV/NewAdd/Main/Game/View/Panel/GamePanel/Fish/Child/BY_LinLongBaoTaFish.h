#pragma once
// The pagoda (type 192): three levels a player occupies, each showing its
// occupant's name, head and a rolling tax counter. Every occupation show is a
// performance-queue entry, so it never overlaps a death show; the shows
// themselves live in the game script.
#include <array>
#include <memory>
#include <optional>

#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Base/QARV_DeathEffectFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/ILdFish.h"
#include "engine/tween/Tween.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
class Sprite;
}  // namespace engine

class BY_LinLongBaoTaFish : public QARV_DeathEffectFish, public ILdFish {
public:
    static constexpr int32_t LEVEL_COUNT = 3;
    template <class T>
    using PerLevel = std::array<engine::Ref<T>, LEVEL_COUNT>;

    PerLevel<engine::SceneObject> m_pLzInfo, m_pFishMaterial;
    PerLevel<engine::ClipPlayer> m_pAniLzInfo;
    PerLevel<engine::SceneObject> m_pNoLzInfo;
    PerLevel<engine::Image> m_pLzHead;
    PerLevel<engine::Label> m_pLzName, m_pLdTaxCoin;
    PerLevel<engine::SceneObject> m_pEffTx;
    engine::Ref<engine::SceneObject> m_pEffectChange, m_pEffectChangeInfo;
    int64_t m_lNowTax = 0;
    int64_t m_lDiffTax = 0;
    bool m_bInLevel = false;
    float m_iOccupyTime1 = 1.2f, m_iOccupyTime2 = 3, m_iOccupyTime3 = 4.8f;
    engine::TweenPtr m_pTweenShow1, m_pTweenShow2, m_pTweenShow3;
    int32_t m_iNowLevel = 0;
    int32_t m_iChangeTimerId = -1;
    std::optional<LdFishNotice> m_OccupyInfo;
    bool m_bOccupyMine = false;
    bool m_OccupyPopInvoked = false;
    static inline engine::TweenPtr m_pTweenTax;  // one roll for all pagodas

    // ILdFish
    void SetLdFishTaxCoin(int64_t lTaxCoin, int32_t iTime) override;
    void HandleOccupyLdFish(const LdFishNotice& notice, bool bMine) override;

    bool SetFishInfo(QARV_FishGeneralInfo& fishGeneralInfo, engine::SceneObject* parentObj) override;
    void Destory() override;
    bool ShowSpecialUI() override { return false; }

    // From the game script.
    void RefreshInfo(int32_t iUserId, int64_t lCoin, const std::string& sName, std::shared_ptr<engine::Sprite> sImg,
                     int32_t iTime, int32_t iLevel);
    void SetInBetLevel(bool bIn) { m_bInLevel = bIn; }
    void SetOccupyTime(int32_t t1, int32_t t2, int32_t t3);
    void SetOccupyEventEnd();
    void FinishOccupyEvent(const std::shared_ptr<PerformQueueData>& entry);
    void SetNewLdInfo() {}
    void SetLzInfo(int32_t level);
    const std::shared_ptr<PerformQueueData>& OccupyEntry() const { return m_occupyEntry; }

private:
    void ResetOccupyState();
    void DropOccupyEntry();
    void BuildLevels();
    void PopOccupyEvent(const std::shared_ptr<PerformQueueData>& entry);
    void PlayScriptShow(bool mine);
    void OwnShow();
    void OtherShow();
    void Refresh(int32_t userId, int64_t coin, const std::string& name, const std::shared_ptr<engine::Sprite>& img,
                 int32_t time);
    void ShowTax(int64_t value);
    void KillShows();
    std::shared_ptr<PerformQueueData> m_occupyEntry;  // the pending or running occupation
};
