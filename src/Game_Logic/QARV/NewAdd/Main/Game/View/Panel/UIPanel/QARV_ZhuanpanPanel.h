/*
 * Gives four seats their own wheel and routes each show by seat number. The panel owns the wheels,
 * and each wheel holds its NumAni by value; raw pointers lead back from number to wheel and from
 * wheel to panel, so neither may outlive what it points to. The wheels share the panel's sprite
 * atlases, while queue, pending score event and timing are kept per wheel.
 */
#pragma once
// The win wheels: one per client seat, popping up near the seat's gun when a
// valuable fish dies, showing the coins at once or rolling them up through
// several gears. Large wins that arrive while a seat's number still rolls
// wait in that seat's queue. A repeating tick of 0.01 s drives every wheel.
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "Game_Logic/QARV/Shared/QARV_EffectManager.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/core/Hook.h"

namespace engine {
// Forward declarations are enough here because these types are held only through pointers, Ref and
// shared_ptr; code that uses their members needs the full headers.
class SceneObject;
class Transform;
class Image;
class Label;
class ClipPlayer;
class SpriteAtlas;
class Sprite;
}  // namespace engine

class QARV_ZhuanpanPanel : public FishBehaviour {
public:
    static constexpr float kTick = 0.01f;
    static constexpr const char* kItemAsset = "/game/fish_panel/qarv_zhuanpan/qarv_zhuanpan_ui/qarv_zhuanpan_item";
    // Whether the fish table gives the type a highest score; unset: the
    // fish base table.
    static inline engine::Hook<bool(int32_t)> s_hasMaxScore{"QARV_ZhuanpanPanel::s_hasMaxScore", "QARV", engine::HookUse::Watch};

    // Declared early because NumAni points to a wheel, while the wheel embeds a NumAni and so
    // needs that class complete first.
    class ZhuanPanItem;

    // The rolling number of one wheel.
    class NumAni {
    public:
        static constexpr int32_t MIN_GEAR_NUM = 3, MAX_GEAR_NUM = 8;
        // At kTick of 0.01 s, 80 ticks come to 0.8 s.
        static constexpr int32_t kPauseTicks = 80;
        // Unscoped, so the values convert to the int32_t that m_iStatus stores.
        enum Status : int32_t { Rolling = 0, Pausing = 1, Finished = 2, Idle = 3 };

        void Init(ZhuanPanItem* item, engine::Label* text);
        void ShowNumEx(int64_t multiple, int64_t shotBet, int32_t fishType, int32_t delay);
        void CalculateListShowNum(int32_t multiple, int64_t shotBet, int32_t fishType);
        void UpdateFrame();
        int32_t GetCurStatus() const { return m_iStatus; }
        // Takes a plain integer and stores it unchecked; pass one of the Status values.
        void SetCurStatus(int32_t s) { m_iStatus = s; }

        ZhuanPanItem* m_zhuanpan = nullptr;
        engine::Label* m_labl = nullptr;
        std::vector<int64_t> m_lisShowNum;
        int32_t m_iCurShowGear = 0;
        int64_t m_iTargetGoldNum = 0;
        int64_t m_iCurGoldNum = 0;
        int64_t m_iAddOffset = 0;
        // Starts as Idle explicitly, since a zeroed status would read as Rolling.
        int32_t m_iStatus = Idle;
        int32_t m_iCountFrame = 0;
        int32_t m_iDelay = 0;
        int32_t m_iNumCount = 0;
        int64_t valueToExtendAniTime = 0;

    private:
        void show(int64_t value);
        void aimAt(double divisor);
    };

    // A show waiting for the seat's number to finish.
    struct ZhuanPanInfo {
        int64_t m_iGoldNum = 0;  // the multiple
        int64_t m_iShotBet = 0;
        int32_t m_iFishType = 0;
        bool m_bSpecial = false;
    };

    // One seat's wheel.
    class ZhuanPanItem {
    public:
        static constexpr int32_t kShowTime = 228;

        void Init(QARV_ZhuanpanPanel* panel, engine::SceneObject* obj, int32_t seat);
        // Fish type comes before the gun id here, but after it in the panel's ShowZhuanPan. Both
        // are int32_t, so swapped arguments compile without complaint.
        void ShowZhuanPan(int64_t multiple, int64_t shotBet, int32_t fishType, bool special, int32_t iGunBaseID,
                          bool isWeaponFunc, bool onlyShow);
        void Close();
        void TryFirePendingScoreEvent();
        void OnNumAniProcess(int32_t gear, int32_t gearCount);
        void UpdateFrame();
        engine::Vector3 GetPosition() const;
        engine::Vector3 GetWorldPosition() const;
        void ChangePos(engine::Vector3 pos);
        void NormalRoomSetting(int64_t multiple, int32_t fishType, int64_t total);
        void NormalRoomSettingSpecial(int64_t multiple, int32_t fishType, int64_t total);
        void ShowFloatFishZhuanPan(int64_t multiple, int64_t shotBet, int32_t fishType);
        void SetShowZhuanPanWithWeaponFunc(int64_t value, int32_t iGunBaseID);
        void SetNormalShowZhuanPan(int64_t value, int32_t iGunBaseID);
        void OnlyShowZhuanPan();
        void SetGoldEffLevel(int32_t level, int32_t fishType);
        bool Shown() const;

        engine::Ref<engine::SceneObject> mZhuanPanObj;
        engine::Ref<engine::ClipPlayer> m_pAnim;
        engine::Ref<engine::Image> imgBg, imgFishIcon, imgFishName, imgRandWord;
        engine::Ref<engine::Transform> transTxtNum1, transTxtNum2, transTxtNum;
        engine::Ref<engine::Label> txtNum1, txtNum2, txtNum;
        engine::Ref<engine::SceneObject> cameraShakeEff;
        NumAni m_numAni;
        // The initial -1 lies outside the seats 0 to 3, so Item(-1) yields null.
        int32_t m_iPos = -1;
        int32_t m_iFrameIndex = 0;
        std::vector<ZhuanPanInfo> m_lisZhuanpanInfo;
        engine::Vector3 m_goldNumPoint{0, -12, 0};
        // A copy per wheel, so changing it leaves the other wheels and kShowTime as they are.
        int32_t zhuanpanShowTime = kShowTime;
        int64_t m_iCloseAniEventId = 0;
        // Not owning: the panel owns this wheel through m_arrZhuanpan.
        QARV_ZhuanpanPanel* zhuanPanPanel = nullptr;
        // Holds at most one event, so storing another replaces it, whereas m_lisZhuanpanInfo can
        // hold several shows.
        std::optional<QARV_FishScoreEventInfo> m_sPendingScoreEvent;
        engine::Vector3 m_vOriScale{0.5f, 0.5f, 0.5f};
        engine::Ref<engine::SceneObject> eff_zhuanpan_jinbi_01, eff_zhuanpan_jinbi_02, eff_ui_numscale_baodian;

    private:
        // Overloaded for objects and components; a bare nullptr would be ambiguous between the
        // two.
        void setActive(engine::SceneObject* obj, bool on);
        void setActive(engine::Component* part, bool on);
        void placeNumber();
        void showText(int64_t value);
    };

    QARV_ZhuanpanPanel();

    void Init();
    void ShowZhuanPan(int64_t gold, int64_t shotBet, int32_t seat, int32_t iGunBase, int32_t fishType,
                      bool isWeaponFunc, bool onlyShow);
    void ShowZhuanPanSpecial(int64_t gold, int64_t shotBet, int32_t seat, int32_t fishType);
    void SetPendingScoreEvent(int32_t seat, const QARV_FishScoreEventInfo& info);
    void RemovePlayer(int32_t seat);
    engine::Vector3 getPostion(int32_t seat) const;
    engine::Vector3 getWorldPosition(int32_t seat) const;
    std::shared_ptr<engine::Sprite> GetFishSprite(int32_t fishType);
    std::shared_ptr<engine::Sprite> GetFishNameSprite(int32_t fishType);
    std::shared_ptr<engine::Sprite> GetFishSprite2(int32_t fishType);
    std::shared_ptr<engine::Sprite> GetRandWordSprite(int32_t number);
    static int32_t ChangeGroupFishId(int32_t fishType);
    // The repeating tick.
    void UpdateFrame();
    // The range test runs before the cast, so -1 never becomes a huge index. Seats -1 and 4 give
    // null, and so does a seat from 0 to 3 whose slot is still empty; callers must check the
    // result.
    ZhuanPanItem* Item(int32_t seat) { return seat >= 0 && seat < 4 ? m_arrZhuanpan[size_t(seat)].get() : nullptr; }

    // Sounds go to the fish-common group.
    static void PlaySound(const std::string& path, bool loop = false);
    // PlaySound returns no handle, so a looping sound can be named here only by its path.
    static void StopSound(const std::string& path, float fade = 0);

    // Held through unique_ptr, so a wheel keeps its address and the back pointer in its NumAni
    // stays valid.
    std::array<std::unique_ptr<ZhuanPanItem>, 4> m_arrZhuanpan;
    std::shared_ptr<engine::SpriteAtlas> m_pAtlasFish1, m_pAtlasFish2, m_pAtlasFishName, m_pAtlasRandWord;

private:
    static bool HasMaxScore(int32_t fishType);
    void restartTick();
    // Takes the atlas pointer by reference, so a load done here can be kept in the panel's member
    // for later calls.
    std::shared_ptr<engine::Sprite> spriteOf(std::shared_ptr<engine::SpriteAtlas>& atlas, const char* path,
                                             const std::string& name);
};
