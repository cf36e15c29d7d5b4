#pragma once
// Counter nodes as the titles' scenes hold them: places named "1".."n", each
// with one 50-high digit image, and separators whose descending names list
// them from the lowest upward; a manual clock with 0.02 s fixed steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

namespace odotest {

class OdometerTest : public ::testing::Test {
protected:
    OdometerTest() {
        // The asset cache asks the device for its storage root.
        engine::Platform::reset().setSandbox(sandbox.path());
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", sandbox.str());
        engine::Time::setFixedDeltaTime(0.02f);
        engine::Tweens::attachToHost();
        LogManager::getInst()->SetLogEnable(true);
        LogManager::getInst()->resetRates();
    }

    // A counter node with `places` places of `height` and `commas` separators.
    static engine::SceneObject* counterNode(const std::string& name, int places, int commas, float height = 50,
                                            engine::Transform* parent = nullptr) {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>(name, parent);
        for (int d = 1; d <= places; ++d) {
            auto* p = engine::SceneObject::createWith<engine::RectTransform>(std::to_string(d), obj->transform());
            auto* img = engine::SceneObject::createWith<engine::RectTransform>("digit", p->transform());
            static_cast<engine::RectTransform*>(img->transform())->setSizeDelta({30, height});
            img->add<engine::Image>();
        }
        for (int k = 0; k < commas; ++k)
            engine::SceneObject::create(std::string("comma_") + static_cast<char>('z' - k), obj->transform());
        return obj;
    }

    // Sprites named prefix + "0".."9".
    static std::shared_ptr<SpriteAtlas> digits(const std::string& prefix = "") {
        auto atlas = std::make_shared<SpriteAtlas>("digits");
        for (int d = 0; d < 10; ++d)
            atlas->m_Sprites.push_back(std::make_shared<engine::Sprite>(prefix + std::to_string(d), nullptr,
                                                                        engine::AssetRect{0, 0, 30, 40}));
        return atlas;
    }

    void fixed(int n) {
        for (int i = 0; i < n; ++i) host.step(0.02);
    }

    testsupport::TempDir sandbox;
    engine::EngineHost host;
};

}  // namespace odotest
