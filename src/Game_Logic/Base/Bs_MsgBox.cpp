/*
 * Builds the message box from a template, binds its widgets by path and shows the request held in
 * m_sConfig. LoadUI creates the single instance, and Init looks up the widgets, connects the
 * buttons and registers the box with CMsgBox. On each show CallVisible fills in the text, the
 * timer, the buttons and the canvas scaling. The click handlers play a sound and pass the click on
 * to the CallClick methods. A template may lack a part, so widget pointers are tested before use.
 */
#include "Game_Logic/Base/Bs_MsgBox.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GameConfig.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/ui/RectTransform.h"

namespace {

// Null both when the path does not exist and when the object there has no T. setActive and placeAt
// accept that null.
template <class T>
T* componentAt(const Bs_MsgBox& box, const std::string& name) {
    engine::SceneObject* obj = box.GetSceneObject(name);
    return obj ? obj->get<T>() : nullptr;
}

void setActive(engine::Component* c, bool on) {
    if (c) c->sceneObject()->setActive(on);
}

void placeAt(engine::Component* c, float x, float y) {
    if (c) c->transform()->setLocalPosition({x, y, 0});
}

}  // namespace

void Bs_MsgBox::LoadUI(const std::optional<std::string>& path) {
    // A live box makes the call do nothing, even when a different path is passed.
    if (_instance) return;
    const std::string& assetPath = path ? *path : kDefaultPath;
    // The cast yields null for a missing asset and for one of another type, so both end in the log
    // line below.
    auto tpl = std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(assetPath));
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError("Bs_MsgBox.LoadUI: no message box template at " + assetPath);
        return;
    }
    obj->setName("msgBox");
    obj->keepAcrossScenes();
    _instance = obj->add<Bs_MsgBox>();
    _instance->Init();
}

void Bs_MsgBox::Init() {
    // This name is relative to the box's own object. The other lookups go through GetSceneObject,
    // which adds "messagebox/" in front, so "root/content" is searched as
    // "messagebox/root/content".
    rootObject = GetTransform("messagebox") ? GetTransform("messagebox")->sceneObject() : nullptr;
    imageBg = componentAt<engine::Image>(*this, "root/bg/di");
    textMsg = componentAt<engine::Label>(*this, "root/content");
    btnOk = componentAt<engine::Button>(*this, "root/btn_ok");
    btnCancel = componentAt<engine::Button>(*this, "root/btn_cancel");
    btnExit = componentAt<engine::Button>(*this, "root/btn_exit");
    imageBtnOk = componentAt<engine::Image>(*this, "root/btn_ok/yes");
    imageBtnCancel = componentAt<engine::Image>(*this, "root/btn_cancel/no");
    textTimer = componentAt<engine::Label>(*this, "root/timer");
    canvasScaler = rootObject ? rootObject->get<engine::ScreenScaler>() : nullptr;
    objTime = GetSceneObject("root/time");
    // The click handlers capture this Ref instead of this, so a click that arrives after the box
    // was destroyed does nothing.
    engine::Ref<Bs_MsgBox> self(this);
    if (btnOk) btnOk->onClick.add([self] { if (self) self->OnBtnOk(self->btnOk ? self->btnOk->sceneObject() : nullptr); });
    if (btnCancel)
        btnCancel->onClick.add([self] { if (self) self->OnBtnCancel(self->btnCancel ? self->btnCancel->sceneObject() : nullptr); });
    if (btnExit) btnExit->onClick.add([self] { if (self) self->OnBtnExit(self->btnExit ? self->btnExit->sceneObject() : nullptr); });
    transform()->setLocalPosition({0, 0, -200});
    if (rootObject) rootObject->setActive(false);
    // Registered last, once the widgets are bound and the box is hidden.
    CMsgBox::sharedInst().ImpMsgBox(this);
}

engine::Transform* Bs_MsgBox::GetTransform(const std::string& name) const { return transform()->find(name); }

engine::SceneObject* Bs_MsgBox::GetSceneObject(const std::string& name) const {
    engine::Transform* t = transform()->find("messagebox/" + name);
    return t ? t->sceneObject() : nullptr;
}

void Bs_MsgBox::DestroyUI() {
    if (auto* box = _instance.get()) engine::destroy(box->sceneObject());
    // Cleared at once, so a LoadUI right after this call builds a new box.
    _instance.reset();
}

void Bs_MsgBox::HideUI() {
    if (auto* box = _instance.get()) box->CallVisible(false);
}

void Bs_MsgBox::ClearMsg() {
    // Drops the listed requests only. A box on screen stays visible with its m_sConfig.
    if (auto* box = _instance.get()) box->m_listAllRequest.clear();
}

void Bs_MsgBox::SetCanvasRenderMode(engine::RenderMode renderMode) {
    auto* box = _instance.get();
    if (!box || !box->rootObject) return;
    if (auto* canvas = box->rootObject->get<engine::Canvas>()) canvas->setRenderMode(renderMode);
}

void Bs_MsgBox::UtTimer() {
    if (textTimer && m_sConfig) textTimer->setText(std::to_string(m_sConfig->time));
}

void Bs_MsgBox::CallVisible(bool bVisible) {
    // m_bShow records what was asked for, not what is on screen: it is set even when a missing
    // root or m_sConfig ends the call early.
    m_bShow = bVisible;
    if (!rootObject) return;
    if (!bVisible) {
        rootObject->setActive(false);
        return;
    }
    if (!m_sConfig || !textMsg || !textTimer) return;
    rootObject->setActive(true);
    // bShowClose holds for one showing. It is cleared right after use, so it must be set again
    // before each show that needs the exit button.
    setActive(btnExit.get(), bShowClose);
    bShowClose = false;
    textMsg->setText(m_sConfig->strMsg);
    // A negative time means no countdown: -1 disables the label and hides the time object, while 0
    // still shows "0".
    bool counting = m_sConfig->time >= 0;
    textTimer->setEnabled(counting);
    textTimer->setText(std::to_string(m_sConfig->time));
    if (objTime) objTime->setActive(counting);
    PlaceButtons(m_sConfig->btnType);
    FitCanvas();
}

void Bs_MsgBox::PlaceButtons(BUTTON_TYPE type) {
    const int32_t game = AppInfo::iGameId;
    using Id = Bs_GlobalData::FishGameId;
    if (type == BTN_OKCANCEL) {
        // The buttons mirror each other around x = 0: BY puts them at -90 and 90, RIZODA1 and
        // TORVEKY1 at -120 and 120, other games at -105 and 105. TORVEKY1 alone sits lower, at
        // -160.
        float x = game == Id::BY ? 90.0f : (game == Id::RIZODA1 || game == Id::TORVEKY1) ? 120.0f : 105.0f;
        float y = game == Id::TORVEKY1 ? -160.0f : -94.0f;
        setActive(btnOk.get(), true);
        setActive(btnCancel.get(), true);
        placeAt(btnOk.get(), -x, y);
        placeAt(btnCancel.get(), x, y);
    } else if (type == BTN_OK) {
        // The position is set again on each show, because an earlier two-button message may have
        // moved OK to the left. A type that matches neither branch leaves the buttons as they
        // were.
        setActive(btnOk.get(), true);
        setActive(btnCancel.get(), false);
        placeAt(btnOk.get(), 0, game == Id::TORVEKY1 ? -160.0f : -94.0f);
    }
}

// Runs on each show, because the box is kept across scenes and the game's orientation may have
// changed since the last one. Any orientation other than LANDSCAPE gets the 720 x 1280 layout.
void Bs_MsgBox::FitCanvas() {
    if (!canvasScaler) return;
    if (Bs_GlobalData::current()->gameInfo()->getScreenOrientation() != LANDSCAPE) {
        canvasScaler->referenceResolution = {720, 1280};
        canvasScaler->matchWidthOrHeight = 1;
        return;
    }
    canvasScaler->referenceResolution = Bs_AgentConf::isWinAgent() ? Bs_GlobalData::pResolution : engine::Vector2{1280, 720};
    canvasScaler->matchWidthOrHeight = 0;
}

void Bs_MsgBox::OnBtnOk(engine::SceneObject*) {
    // The sound hook may be unset. The click is passed on either way.
    if (HallServices::playEffect) HallServices::playEffect("lobby/sounds/sounds@btn_common");
    CallClickOK();
}

void Bs_MsgBox::OnBtnCancel(engine::SceneObject*) {
    if (HallServices::playEffect) HallServices::playEffect("lobby/sounds/sounds@btn_negative");
    CallClickCancel();
}

void Bs_MsgBox::OnBtnExit(engine::SceneObject*) {
    if (HallServices::playEffect) HallServices::playEffect("lobby/sounds/sounds@btn_negative");
    CallClickExit();
}
