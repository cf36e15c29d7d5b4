#pragma once
// The loading screen that covers every scene switch of the hall. One visual
// per load type, built on first need from a template and kept for the whole
// run (so it survives the switch it covers). When the next scene has the
// other orientation the screen is turned first and the visual waits until the
// device has turned (the per-frame wait of the one component "Bs_LoadUI").
// Entering a fishing game starts that game's global set-up and shows the
// game's own loading artwork; other games may bring their own artwork,
// layout and progress bar.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/HallServices.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class Bs_LoadUi : public engine::Component {
public:
    static constexpr int32_t TYPE_ENTER_LOBBY = 0;
    static constexpr int32_t TYPE_ENTER_GAME = 1;  // a request only: Show picks 4 to 10
    static constexpr int32_t TYPE_BACK_LOBBY = 2;
    static constexpr int32_t TYPE_BACK_LOGIN = 3;
    static constexpr int32_t TYPE_ENTER_GAMEV = 4;
    static constexpr int32_t TYPE_ENTER_GAMEH = 5;
    static constexpr int32_t TYPE_ENTER_BUYU = 6;
    static constexpr int32_t TYPE_ENTER_BUYU_NEW = 7;
    static constexpr int32_t TYPE_ENTER_GAMEV_NEW = 8;
    static constexpr int32_t TYPE_ENTER_GAMEH_NEW = 9;
    static constexpr int32_t TYPE_ENTER_TORVEKY1 = 10;
    static constexpr int32_t LANDSCAPE = 1;
    // The hall template's asset (a deployment setting inside "lobby/game_loading/").
    static inline std::string s_strHallTemplate = "lobby/game_loading/game_loading";

    // The bound parts of one visual.
    class LoadInfo {
    public:
        engine::Ref<engine::SceneObject> sceneObject;
        engine::Ref<engine::SceneObject> objRoll;
        engine::Ref<engine::SceneObject> objFilled;
        engine::Ref<engine::Image> imgProgressDefaultBg;
        engine::Ref<engine::Image> imgProgressDefault;
        engine::Ref<engine::Label> txtProgressDefault;
        engine::Ref<engine::Label> txtProgressTipDefault;
        engine::Ref<engine::SceneObject> objCustomProgress;
        engine::Ref<engine::RectTransform> rectProgress;
        engine::Ref<engine::RectTransform> rectProgressEffect;
        float fProgressbarWidth = 0;
        engine::Ref<engine::Image> imgProgressBg;
        engine::Ref<engine::Image> imgProgress;
        engine::Ref<engine::Label> txtProgress;
        engine::Ref<engine::Label> txtProgressTip;
        engine::Ref<engine::Label> txtVersion;
        engine::Ref<engine::Label> txtTips0;
        engine::Ref<engine::Image> imgBackground;
        engine::Ref<engine::Image> imgLogo;
        engine::Ref<engine::Image> imgLogoKuang;
        engine::Ref<engine::Image> imgIcon1;
        engine::Ref<engine::Image> imgIcon2;
        engine::Ref<engine::Label> txtInfo1;
        engine::Ref<engine::Label> txtInfo2;
        engine::Ref<engine::Image> imgGameName;
        engine::Ref<engine::RectTransform> rectNewTips;
        engine::Ref<engine::RectTransform> rectNewTipsBg;
        engine::Ref<engine::Image> imgNewTipsBg;
        std::shared_ptr<engine::Sprite> sptNormalTipsBg;
        engine::Ref<engine::Label> txtNewTips;
        engine::Ref<engine::OutlineEffect> outlineNewTips;
        std::shared_ptr<engine::Sprite> sptNormalTipsSpot;
        std::vector<engine::Ref<engine::RectTransform>> lstNewTipsSpot;
        std::vector<engine::Ref<engine::Image>> lstNewTipsSpotImage;
        engine::Ref<engine::Image> imgWater1;
        engine::Ref<engine::Image> imgWater2;
        engine::Ref<engine::Image> imgWater3;
        int32_t iLoadType = 0;

        explicit LoadInfo(int32_t type) : iLoadType(type) {}
        void Bind(engine::SceneObject* obj);
        void InitValue();
        void Show();
        void Hide();
        void SetDefaultProgressInfo();
        void SetLoadWaterPos(float offset);
        void ShowNewUI(const std::string& sGamePath);
    };

    static inline int32_t loadType = TYPE_ENTER_LOBBY;
    // One storage with the hall services, which the scene loader writes.
    static inline int32_t& playSound = HallServices::loadUiPlaySound;
    static inline float fEnterLobbyVolume = 0.8f;
    static inline bool showBackCircle = true;
    static inline std::map<std::string, engine::Ref<engine::SceneObject>> s_dicObjLoading;
    static inline std::map<int32_t, std::shared_ptr<LoadInfo>> s_dicLoadInfo;
    static inline engine::Ref<Bs_LoadUi> _instance;
    static inline int32_t& byLoadFlag = HallServices::loadUiByLoadFlag;
    static inline int32_t orientation = LANDSCAPE;

    int32_t m_iShowFlag = 0;
    int32_t m_iTargetOrien = LANDSCAPE;
    float m_fLastTm = 0;

    static Bs_LoadUi* Instance();
    static void Show(int32_t iLoadType);
    static void ShowNow();
    static void Hide();
    static void DelayHide(float delay);
    static void HideAll();
    static bool IsWaitingShowNow();
    static void InitLoading(int32_t iLoadType);
    static std::shared_ptr<LoadInfo> GetLoadInfo();
    static void showByEnterGameTip(int32_t id);
    static void SetScreenOrientation(bool isLandscape, bool bSetAuto = true);
    static void SetScreenOrientAuto(bool isLandscape);
    static void DisableLoadingCameras();
    static void EnableLoadingCameras();
    static void SetLoadTextureOffset(engine::Image* image, float offset);
    static void ClearFlags();
    static void DestroyUI() {}

    // The per-frame wait for the device to turn.
    void onUpdate() override;

    // Forgets every visual, template and flag (tests; the objects are not destroyed).
    static void reset();

private:
    static int32_t ChooseEnterGameType();
    static void SetCamerasEnabled(bool on);
};
