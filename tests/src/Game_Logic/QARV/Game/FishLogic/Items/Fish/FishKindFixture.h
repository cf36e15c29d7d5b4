/*
 * Gives each kind test a fish table with the game's kinds registered and the hooks redirected into
 * the vectors panels and bombs, where a test can read what a fish asked for. Hooks, profiles and
 * the asset loader are static and outlive a test, so SetUp installs them and TearDown puts back
 * empty ones. Tests then build a fish of a chosen class with makeKind, which skips the lookup by
 * type.
 */
#pragma once
// The fish table of FishFixture.h with the game's kind registrations, the kind
// bindings and recorders for the settlement-panel calls.
#include <array>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "../../FishFixture.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/FishKindBindings.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKinds.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_FishProfiles.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "engine/anim/AnimAssets.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace fishkinds {

using FS = FishStatus;

// One recorded playFakeBombAnim call. The recorder fills it by position, so the fields must keep
// the order of the hook's arguments.
struct FakeBomb {
    int32_t type, mainId;
    int64_t bet;
    int32_t multi, index, max, pos;
    bool up;
    int32_t percent;
};

class KindTest : public fishfixture::FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        registerQARVFishKindBindings();
        QARV_FishKinds::Register();
        // Has to come before the two recorders are assigned, since it clears the hooks. The
        // recorders capture this fixture, which is why TearDown resets them again.
        QARV_FishKindHooks::Reset();
        QARV_FishKindHooks::showBombCrabPanel = [this](int32_t t, int32_t m, bool w) { panels.emplace_back(t, m, w); };
        QARV_FishKindHooks::playFakeBombAnim = [this](int32_t t, int32_t m, int64_t b, int32_t mu, int32_t i,
                                                      int32_t mx, int32_t p, bool up, int32_t pc) {
            bombs.push_back({t, m, b, mu, i, mx, p, up, pc});
        };
        // Built after Register because the profiles pick up the registered kinds when they are
        // constructed.
        QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(QARV_FishConfigs{});
        QARV_AssetLoader::loadSync = [](const std::string& path) -> engine::AssetPtr {
            // Keeps only the part after the last slash, so "g/game/fish/prefab/500" loads "500".
            // Without a slash rfind gives npos, npos + 1 wraps to 0, and the whole path is used.
            return engine::BuiltinResources::main().load(path.substr(path.rfind('/') + 1));
        };
    }
    void TearDown() override {
        // The nodes point into the players array of this fixture and would dangle once it is
        // destroyed.
        for (auto& n : main.nodes) n = nullptr;
        main.self = nullptr;
        QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(QARV_FishConfigs{});
        QARV_AssetLoader::loadSync = {};
        QARV_FishKindHooks::Reset();
        FishTest::TearDown();
    }

    template <class K>
    std::shared_ptr<K> makeKind(QARV_FishGeneralInfo r) {
        auto f = std::make_shared<K>();
        // A failed set-up marks the test as failed but still returns the fish.
        EXPECT_TRUE(f->SetFishInfo(r, contain->m_lisFishContains[1].get()));
        return f;
    }

    // Gives null both for a fish without a body and for a path that is not found.
    static engine::SceneObject* child(QARV_FishBase& f, const std::string& path) {
        engine::Transform* t = f.GetRootNode() ? f.GetRootNode()->find(path) : nullptr;
        return t ? t->sceneObject() : nullptr;
    }

    // Players at client seats 0 and 1 with server seats 0 and 1; the first is the own one.
    void seatPlayers() {
        for (int i = 0; i < 2; ++i) {
            players[static_cast<size_t>(i)].cTableNumExtra = static_cast<int8_t>(i);
            main.nodes[static_cast<size_t>(i)] = &players[static_cast<size_t>(i)];
        }
        main.self = &players[0];
    }

    // Sets the length of a fixture clip for this test (the fixtures are reloaded per test).
    static void clipLength(const std::string& clip, float seconds) {
        auto c = engine::BuiltinResources::main().load<engine::AnimationClip>(clip);
        ASSERT_TRUE(c) << clip;
        // Changes the loaded clip itself, so everything that shares this asset sees the new
        // length.
        c->data()->length = seconds;
    }

    std::string curClip(QARV_FishBase& f) { return QARV_FishContain::m_animManage->GetCurAnimName(&f); }

    std::vector<std::tuple<int32_t, int32_t, bool>> panels;
    std::vector<FakeBomb> bombs;
    std::array<QARV_PlayerNode, 2> players;
    engine::log::LogCapture logs;
};

}  // namespace fishkinds
