/*
 * Opens the jackpot manager and the action queue to scripts under their C++ class names. One
 * run-once block does the whole job, so a repeated call registers nothing twice. The counter types
 * go through the shared jackpot binder with this title's kinds and name prefix, while the manager
 * and the queue are listed member by member.
 */
#include "Game_Logic/Quolvanth/Bindings.h"

#include "Game_Logic/Quolvanth/Quolvanth_Event.h"
#include "Game_Logic/Quolvanth/Quolvanth_NumMain.h"
#include "Game_Logic/Utils/JackpotOdometerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerQuolvanthBindings() {
    reg::runOnce("Game_Logic.Quolvanth", [] {
        jackpot::bindCounter<Quolvanth_NumKinds>("Quolvanth_");
        using N = Quolvanth_NumMain;
        // The static settings are bound by address, so a script that writes gridInterval or
        // rollSpeed changes the very variable the odometer's kinds read on their next call. RollJp
        // stays out of the list: scripts reach it through RefreshJpData, which stores the value
        // first.
        reg::Class<N>("Quolvanth_NumMain")
            .base<engine::Component>()
            .staticField("gridInterval", &N::gridInterval)
            .staticField("rollSpeed", &N::rollSpeed)
            .staticField("initYPos", &N::initYPos)
            .staticField("atlasResourceName", &N::atlasResourceName)
            .staticMethod("getInstance", &N::getInstance)
            .field("m_lstNumJp", &N::m_lstNumJp)
            .field("m_pNumIcons", &N::m_pNumIcons)
            .method("InitLoadIcon", &N::InitLoadIcon)
            .method("AddJp", &N::AddJp)
            .method("ClearJp", &N::ClearJp)
            .method("RefreshJpData", &N::RefreshJpData)
            .method("ResetJpData", &N::ResetJpData)
            .method("LoadNumIcon", &N::LoadNumIcon)
            .method("getNumSprite", &N::getNumSprite)
            .method("getSpriteSize", &N::getSpriteSize);
        engine::registerComponentType<N>("Quolvanth_NumMain");
        using E = Quolvanth_Event;
        // eventList is a deque, so each read builds a fresh vector. Changing that copy leaves the
        // queue alone until the list is assigned back, which replaces the whole queue.
        reg::Class<E>("Quolvanth_Event")
            .base<engine::Component>()
            .prop(
                "eventList", [](const E& e) { return std::vector<E::Action>(e.eventList.begin(), e.eventList.end()); },
                [](E& e, const std::vector<E::Action>& list) { e.eventList.assign(list.begin(), list.end()); })
            .method("AddNewFunc", &E::AddNewFunc)
            .method("getFuncCounts", &E::getFuncCounts)
            .method("ExecuteFuncOnce", &E::ExecuteFuncOnce)
            .method("ExecuteFuncAll", &E::ExecuteFuncAll)
            .method("ClearAllFunc", &E::ClearAllFunc)
            .method("ClearFunc", &E::ClearFunc);
        engine::registerComponentType<E>("Quolvanth_Event");
    });
}
