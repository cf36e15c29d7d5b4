/*
 * Puts a blackjack box in the place of the hall's message box and restyles its buttons whenever it
 * is shown. The static uiState is the link between callers and the box: it is set from outside,
 * read in CallVisible and reset by the click handlers.
 */
#include "Game_Logic/BJack/BJ_MsgBox.h"

#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void BJ_MsgBox::InitMsgBox() {
    if (Bs_MsgBox::instance()) Bs_MsgBox::DestroyUI();
    auto tpl = HallServices::loadAsset ? std::dynamic_pointer_cast<engine::Template>(HallServices::loadAsset(kDefaultPath))
                                       : nullptr;
    engine::SceneObject* obj = tpl ? engine::instantiateTemplate(*tpl) : nullptr;
    if (!obj) {
        LogManager::getInst()->LogError("BJ_MsgBox.InitMsgBox: no message box template at " + kDefaultPath);
        return;
    }
    auto* box = obj->add<BJ_MsgBox>();
    // Registered as the shared instance before Init runs, so code that goes through the instance
    // already reaches this box.
    _instance = box;
    obj->setName("msgBox");
    obj->keepAcrossScenes();
    box->Init();
}

void BJ_MsgBox::CallVisible(bool bVisible) {
    Bs_MsgBox::CallVisible(bVisible);
    if (!bVisible) return;
    if (!uiAtlas && HallServices::loadAsset) {
        engine::AssetPtr asset = HallServices::loadAsset(kAtlasPath);
        uiAtlas = std::dynamic_pointer_cast<SpriteAtlas>(asset);
        // The loader may return either kind of atlas; an engine atlas is wrapped into the hall's
        // own type.
        if (!uiAtlas)
            if (auto atlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(asset)) uiAtlas = SpriteAtlas::fromAtlas(*atlas);
    }
    if (!rtOk && btnOk) rtOk = dynamic_cast<engine::RectTransform*>(btnOk->transform());
    if (!rtCancel && btnCancel) rtCancel = dynamic_cast<engine::RectTransform*>(btnCancel->transform());
    // Applied on each showing, because uiState may have changed since the last one.
    const engine::Vector2 size = uiState == 1 ? engine::Vector2{220, 79} : engine::Vector2{178, 79};
    for (auto* rt : {rtOk.get(), rtCancel.get()})
        if (rt) rt->setSizeDelta(size);
}

void BJ_MsgBox::CallClickOK() {
    // The base handles the click while uiState still has this box's value; the reset follows.
    Bs_MsgBox::CallClickOK();
    uiState = 0;
}

void BJ_MsgBox::CallClickCancel() {
    Bs_MsgBox::CallClickCancel();
    uiState = 0;
}

void BJ_MsgBox::CallClickExit() {
    Bs_MsgBox::CallClickExit();
    uiState = 0;
}
