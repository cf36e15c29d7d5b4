/*
 * Opens the Grelb jackpot manager to scripts. The shared jackpot helper binds the counter types
 * first, under the prefix "Grelb_"; then the manager's class is described and registered as a
 * component type.
 */
#include "Game_Logic/Grelb/Bindings.h"

#include "Game_Logic/Grelb/Grelb_NumMain.h"
#include "Game_Logic/Utils/JackpotOdometerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerGrelbBindings() {
    reg::runOnce("Game_Logic.Grelb", [] {
        jackpot::bindCounter<Grelb_NumKinds>("Grelb_");
        using N = Grelb_NumMain;
        // The static fields are class-wide settings, bound by address, so a script write reaches
        // the native code directly. RollJp and m_iJpdata are not listed: scripts start a roll
        // through RefreshJpData.
        reg::Class<N>("Grelb_NumMain")
            .base<engine::Component>()
            .staticField("gridInterval", &N::gridInterval)
            .staticField("rollSpeed", &N::rollSpeed)
            .staticField("initYPos", &N::initYPos)
            .staticField("atlasResourceName", &N::atlasResourceName)
            .staticMethod("getInstance", &N::getInstance)
            .field("m_NumJp", &N::m_NumJp)
            .field("m_pNumIcons", &N::m_pNumIcons)
            .method("InitLoadIcon", &N::InitLoadIcon)
            .method("AddJp", &N::AddJp)
            .method("ClearJp", &N::ClearJp)
            .method("RefreshJpData", &N::RefreshJpData)
            .method("ResetJpData", &N::ResetJpData)
            .method("LoadNumIcon", &N::LoadNumIcon)
            .method("getNumSprite", &N::getNumSprite)
            .method("getSpriteSize", &N::getSpriteSize);
        engine::registerComponentType<N>("Grelb_NumMain");
    });
}
