#pragma once
// A fish body of renderers with fake materials under a manual clock, and the
// fish the renderer is built for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/DefaultFishRenderer.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "support/LogCapture.h"

namespace renderfixture {

inline std::shared_ptr<engine::Material> material(const std::string& shader, const std::string& name = "mat") {
    return std::make_shared<engine::Material>(shader, name);
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::attachToHost();
        QARV_GlobalData::iFishGameState = 1;
        fish.m_iFishType = 42;
        body = engine::SceneObject::create("body");
    }

    // A renderer of kind R named `name` under the body with these materials.
    template <class R>
    R* part(const std::string& name, std::vector<std::shared_ptr<engine::Material>> ms, const std::string& tag = "") {
        auto* o = engine::SceneObject::create(name, body->transform());
        if (!tag.empty()) o->setTag(tag);
        auto* r = o->add<R>();
        r->setSharedMaterials(std::move(ms));
        return r;
    }

    DefaultFishRenderer* renderer() {
        if (!r) {
            r = body->add<DefaultFishRenderer>();
            r->Init(&fish);
        }
        return r;
    }
    // The renderer's own copy of material slot i.
    static engine::Material& own(engine::Renderer* x, size_t i = 0) { return *x->sharedMaterials().at(i); }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    QARV_FishBase fish;
    engine::SceneObject* body = nullptr;
    DefaultFishRenderer* r = nullptr;
};

}  // namespace renderfixture
