/*
 * Registers a layer class with the script binder, passing each constant under the same name it has
 * in C++. The class and its script name come from the caller, so one template serves several
 * games.
 */
#pragma once
// The script surface of a fishing game's layer numbers, under its own name.
// Included by the games' binding files alone.
#include "Game_Logic/FishShared/FishLayers.h"
#include "engine/lua/Bind.h"

namespace fish_binding {

// L must declare all the constants listed here, or the instantiation does not compile. The list is
// written by hand: a constant added to the layer class reaches scripts once it has a line here,
// and renaming a string changes the name scripts must use.
template <class L>
void bindLayers(const char* scriptName) {
    engine::reg::Class<L>(scriptName)
        .constant("Layer_Default", L::Layer_Default)
        .constant("Layer_TransparentFX", L::Layer_TransparentFX)
        .constant("Layer_Water", L::Layer_Water)
        .constant("Layer_UI", L::Layer_UI)
        .constant("Layer_Fish1", L::Layer_Fish1)
        .constant("Layer_Fish2", L::Layer_Fish2)
        .constant("Layer_Fish3", L::Layer_Fish3)
        .constant("Layer_Gun", L::Layer_Gun)
        .constant("Layer_BackGround", L::Layer_BackGround)
        .constant("Layer_GameUI", L::Layer_GameUI)
        .constant("Layer_Effect", L::Layer_Effect)
        .constant("Layer_Support", L::Layer_Support)
        .constant("Layer_FishShot", L::Layer_FishShot)
        .constant("Layer_Fish4", L::Layer_Fish4)
        .constant("Layer_Effect2", L::Layer_Effect2)
        .constant("Layer_Wave", L::Layer_Wave)
        .constant("Layer_GaintFish", L::Layer_GaintFish)
        .constant("Layer_Chuansong", L::Layer_Chuansong)
        .constant("Layer_MsgBox", L::Layer_MsgBox)
        .constant("Layer_Loading", L::Layer_Loading);
}

}  // namespace fish_binding
