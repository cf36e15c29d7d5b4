#pragma once
// The hall's visible message box: draws the requests of the base library's
// box (MsgBoxLogic keeps the queue, the countdown and what a click does) on
// the UI template "lobby/internal/ui/messagebox", places the buttons per game,
// plays the button sounds and fits the canvas to the game's orientation. One
// box for the app's run, kept across scene loads.
#include <cstdint>
#include <optional>
#include <string>

#include "PexaBase5/MsgBoxLogic.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenScaler.h"

class Bs_MsgBox : public MsgBoxLogic {
public:
    static constexpr int32_t LANDSCAPE = 1;
    static inline const std::string kDefaultPath = "lobby/internal/ui/messagebox";
    static inline engine::Ref<Bs_MsgBox> _instance;
    static inline int32_t orientation = LANDSCAPE;
    // Shows the close button with the next displayed request only.
    static inline bool bShowClose = false;

    engine::Ref<engine::SceneObject> rootObject;
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Label> textMsg;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnCancel;
    engine::Ref<engine::Button> btnExit;
    engine::Ref<engine::Image> imageBtnOk;
    engine::Ref<engine::Image> imageBtnCancel;
    engine::Ref<engine::Label> textTimer;
    engine::Ref<engine::ScreenScaler> canvasScaler;
    engine::Ref<engine::SceneObject> objTime;

    // Builds the box when none exists (nullopt: the default template).
    static void LoadUI(const std::optional<std::string>& path = std::nullopt);
    static void DestroyUI();
    static void HideUI();
    static void ClearMsg();
    static void SetCanvasRenderMode(engine::RenderMode renderMode);
    static void DisableMsgBoxCamera() {}
    static void EnableMsgBoxCamera() {}
    static Bs_MsgBox* instance() { return _instance.get(); }

    void Init();
    engine::Transform* GetTransform(const std::string& name) const;
    engine::SceneObject* GetSceneObject(const std::string& name) const;

    void UtTimer() override;
    void CallVisible(bool bVisible) override;
    virtual void CallClickExit() { CallClickCancel(); }

    void OnBtnOk(engine::SceneObject* go);
    void OnBtnCancel(engine::SceneObject* go);
    void OnBtnExit(engine::SceneObject* go);

private:
    void PlaceButtons(BUTTON_TYPE type);
    void FitCanvas();
};
