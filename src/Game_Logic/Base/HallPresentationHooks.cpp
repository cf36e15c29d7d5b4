/*
 * Connects the hall services' screen, sound and login slots to the hall's own classes. Each slot
 * forwards to a static method or singleton when called, so installing shows nothing by itself.
 * Plain calls are assigned directly, while the named steps go through setStep under their key.
 */
#include "Game_Logic/Base/HallPresentationHooks.h"

#include "Game_Logic/Base/Bs_FBHelper.h"
#include "Game_Logic/Base/Bs_FbInfo.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/RawImageCache.h"
#include "PexaBase5/SoundManager/SoundManager.h"

void installHallPresentationHooks() {
    using S = HallServices;
    S::showLoadUi = [](int32_t type) { Bs_LoadUi::Show(type); };
    S::hideLoadUi = [] { Bs_LoadUi::Hide(); };
    S::lockScreen = [] { Bs_Lockbar::DoLock(); };
    S::unlockScreen = [] { Bs_Lockbar::UnLock(); };
    S::setStep(S::kMsgBoxClearAndHide, [] {
        Bs_MsgBox::ClearMsg();
        Bs_MsgBox::HideUI();
    });
    // Clears without hiding, in contrast to the step above.
    S::setStep(S::kMsgBoxClearQueue, [] { Bs_MsgBox::ClearMsg(); });
    // The app-wide object's own steps with the hall's box.
    S::setStep(S::kMsgBoxLoadUI, [] { Bs_MsgBox::LoadUI(); });
    S::setStep(S::kMsgBoxClearMsg, [] { Bs_MsgBox::ClearMsg(); });
    S::setStep(S::kMsgBoxDestroyUI, [] { Bs_MsgBox::DestroyUI(); });
    S::playEffect = [](const std::string& path) { SoundManager::getInst()->playEffect(path); };
    // The callback is moved into the closure so that it lives as long as the request does; the
    // cache's extra value argument is unused, hence the empty Value passed in.
    S::fetchHeadIcon = [](const std::string& url, const std::string& openId,
                          std::function<void(std::shared_ptr<engine::Texture>)> done) {
        Utilities::RawImageCache::getInst()->getIconFromFB(
            url, [done = std::move(done)](std::shared_ptr<engine::Texture> tex, engine::Value) { done(std::move(tex)); },
            engine::Value(), openId);
    };
    S::setStep(S::kSocialLogout, [] { Bs_FBHelper::getInst()->FBLogout(); });
    // Drops only the callback; the record stays, so the login test on fbInfo still succeeds.
    S::setStep(S::kSocialCallbackDrop, [] {
        if (auto info = Bs_GlobalData::current()->fbInfo) info->fnCallback.reset();
    });
}
