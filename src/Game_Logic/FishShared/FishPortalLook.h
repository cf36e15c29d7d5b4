#pragma once
// The god-lamp portal the effect manager plays on a fish, alike in the games
// that have one. Each game's fish base derives from it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

struct FishPortalLook {
    engine::Ref<engine::SceneObject> eff_chuansong;
    float chuansong_alpha = 1;
    engine::Ref<engine::Component> chuansong_animator;
    int32_t rememberChuansongChuXian_Frame = 0;
    int32_t chuansong_Play_xiaosiAnim_Frame = 55;
    int32_t chuansong_xiaosi_Frame = 120;
    int32_t chuanSong_state = 0;

    // The fish leaves the table: its portal goes with it.
    void DropPortal() {
        if (engine::SceneObject* portal = eff_chuansong.get()) engine::destroy(portal);
        eff_chuansong = {};
        chuanSong_state = 0;
        chuansong_alpha = 1;
    }
};
