/*
 * Runs a row of seven action buttons from a set of enabled flags. SetBtnEnable only records a
 * flag, and nothing changes on screen until Show applies all flags together. A press, whether by
 * the player or through AutoSendCd, goes to OnActBtn, which resets the whole row and then hands
 * the button id to the table view. Init has to run before the rest, since it finds the buttons,
 * images and materials they work on.
 */
#include "Game_Logic/Qelt/CdLayer/QELT_ActLayer.h"

#include "Game_Logic/Qelt/Qelt_MsgHandler.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

using Utilities::TransformUtils;

namespace {
// Indexed by the BTN_ ids, so the order must match them. The first six sit under "menu"; "cancel"
// is outside it and can show while the menu is closed.
constexpr const char* kPaths[QELT_ActLayer::BTN_MAX] = {"menu/chi", "menu/peng", "menu/gang", "menu/ting",
                                                       "menu/hu",   "menu/qi",   "cancel"};
}

void QELT_ActLayer::Init() {
    if (m_pLableCPGTH) return;
    m_pLableCPGTH = engine::Ref<engine::SceneObject>(TransformUtils::getChildObj(sceneObject(), "menu"));
    engine::Ref<QELT_ActLayer> self(this);
    for (int32_t i = 0; i < BTN_MAX; ++i) {
        m_pBtnAct[size_t(i)] = engine::Ref<engine::Button>(TransformUtils::getComponent<engine::Button>(sceneObject(), kPaths[i]));
        m_pImgAct[size_t(i)] = engine::Ref<engine::Image>(TransformUtils::getComponent<engine::Image>(sceneObject(), kPaths[i]));
        if (engine::Button* btn = m_pBtnAct[size_t(i)].get())
            btn->onClick.add([self, i] {
                if (QELT_ActLayer* layer = self.get()) layer->OnActBtn(i);
            });
    }
    // Taken before ResetActButton puts the gray material on every image; afterwards the normal
    // look could no longer be read from the image.
    if (engine::Image* first = m_pImgAct[0].get()) m_pDefaultMaterial = first->material();
    m_pGrayMaterial = std::make_shared<engine::Material>(kGrayShader);
    ResetActButton();
}

void QELT_ActLayer::ResetActButton() {
    m_bBtnEnable.fill(false);
    for (int32_t i = 0; i < BTN_MAX; ++i) {
        if (engine::Button* btn = m_pBtnAct[size_t(i)].get()) btn->setInteractable(false);
        if (engine::Image* img = m_pImgAct[size_t(i)].get()) img->setMaterial(m_pGrayMaterial);
    }
    if (engine::SceneObject* menu = m_pLableCPGTH.get()) menu->setActive(false);
    sceneObject()->setActive(false);
}

void QELT_ActLayer::SetBtnEnable(int32_t iBtnID) {
    if (iBtnID >= 0 && iBtnID < BTN_MAX) m_bBtnEnable[size_t(iBtnID)] = true;
}

void QELT_ActLayer::Show() {
    bool any = false, anyMenu = false;
    for (int32_t i = 0; i < BTN_MAX; ++i) {
        const bool on = m_bBtnEnable[size_t(i)];
        if (engine::Button* btn = m_pBtnAct[size_t(i)].get()) {
            btn->setInteractable(on);
            // Ids 5 and 6 disappear when disabled, while ids 0 to 4 stay in place and turn gray.
            if (i >= BTN_MOPAI) btn->sceneObject()->setActive(on);
        }
        if (engine::Image* img = m_pImgAct[size_t(i)].get()) img->setMaterial(on ? m_pDefaultMaterial : m_pGrayMaterial);
        any = any || on;
        // Only ids 0 to 4 open the menu. With just BTN_CANCAL set, any is true and anyMenu false,
        // so the row shows without it.
        if (i <= BTN_HU) anyMenu = anyMenu || on;
    }
    if (any) sceneObject()->setActive(true);
    if (anyMenu)
        if (engine::SceneObject* menu = m_pLableCPGTH.get()) menu->setActive(true);
}

void QELT_ActLayer::OnActBtn(int32_t iBtnID) {
    if (iBtnID < 0 || iBtnID >= BTN_MAX) return;
    // Resetting first blocks a second press, and keeps buttons that the view might enable during
    // the call below from being wiped afterwards.
    ResetActButton();
    if (auto view = Qelt_MsgHandler::GetInst()->View()) view->CallSpecialBtn(iBtnID);
}

bool QELT_ActLayer::AutoSendCd() {
    // The order is the priority: cancel, then win, then id 5. With ids 4 and 5 both usable, 4 is
    // sent. Returns false when none of the three can be pressed.
    for (int32_t i : {BTN_CANCAL, BTN_HU, BTN_MOPAI}) {
        engine::Button* btn = m_pBtnAct[size_t(i)].get();
        if (btn && btn->sceneObject()->activeInHierarchy() && btn->interactable()) {
            OnActBtn(i);
            return true;
        }
    }
    return false;
}
