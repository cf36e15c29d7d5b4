/*
 * Sets up a table on which the real coin and prop drops run, while everything they reach outside
 * is replaced by recorders. Art comes from small templates in maps, script calls are written to
 * the journal as text, and requested sounds go into a list. SetUp fills the maps and hooks before
 * it opens the table, then runs the start-up frames and clears the records, so a test sees only
 * what it caused itself. Tests move time on with run() and then check the journal, the sounds and
 * the drops.
 */
#pragma once
// The effect table with its own coin and prop drops: pooled art as small
// templates, two seated players (own seat 0 at client seat 0, seat 2 at client
// seat 1), the script calls of the table screen and the sounds played.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "EffectTestSupport.h"
#include "Game_Logic/QARV/Game/Effects/QARV_CoinDrop.h"
#include "Game_Logic/QARV/Game/Effects/QARV_PropDrop.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Shared/QARV_SoundPlayer.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/anim/Bindings.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Bindings.h"

namespace effecttest {

// Wraps the given root node, which must be valid JSON, in a template document. A parse error is
// reported as a test failure with its text and the result is null, but the test goes on.
inline std::shared_ptr<engine::Template> inlineTemplate(const std::string& name, const std::string& root) {
    const std::string json = R"({ "format": "template/1", "root": )" + root + "}";
    std::string error;
    auto t = engine::Template::parse(name, std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    EXPECT_TRUE(t) << error;
    return t;
}

class PayoutTable : public EffectContainTable {
protected:
    void SetUp() override {
        EffectContainTable::SetUp();
        // The bindings are registered before the templates are made, because those name component
        // types such as Label, Image and ParticleEmitter.
        engine::registerUiBindings();
        engine::registerAnimBindings();
        // A fixed seed makes any random scatter the same on every run.
        engine::Random::initState(7);
        // Clears any replacement maker, so that the manager builds its own coin drop. The cast
        // further down checks this.
        QARV_EffectMakers::makeCoinDrop = {};
        QARV_TableItem::g_iServerPos = 0;
        self.cTableNumExtra = 0;
        self.displayPos = 0;
        other.cTableNumExtra = 2;
        other.displayPos = 1;
        main.nodes[0] = &self;
        main.nodes[1] = &other;
        const auto num = [](const std::string& name) {
            return R"({ "name": ")" + name + R"(", "children": [ { "name": "txt", "components": [ { "type": "Label" } ] } ] })";
        };
        const std::string root = "torvekby1/game/effect/newcoin/";
        pooled["torvekby1/game/gold/gold_2_1"] = inlineTemplate("coin2", R"({ "name": "coin2" })");
        pooled["torvekby1/game/gold/gold_3_1"] = inlineTemplate("coin3", R"({ "name": "coin3" })");
        pooled[root + "gold_num"] = inlineTemplate("gold_num", num("gold_num"));
        pooled[root + "silver_num"] = inlineTemplate("silver_num", num("silver_num"));
        // Gives names ending in 01 to 06. The fixed "0" in the name holds only for one-digit
        // kinds.
        for (int kind = 1; kind <= 6; ++kind)
            pooled[root + "eff_jinbi_baochu_0" + std::to_string(kind)] = inlineTemplate(
                "bomb", R"({ "name": "bomb", "children": [ { "name": "ps", "components": [ { "type": "ParticleEmitter" } ] } ] })");
        // Goes into assets, unlike the entries above, which are served from pooled by the loader
        // set below.
        assets["torvekby1/game/effect/coin/fishwin"] = inlineTemplate("fishwin", R"({ "name": "fishwin", "children": [
            { "name": "zhuanpan", "children": [ { "name": "fish", "components": [ { "type": "Image" } ] },
                                                { "name": "num", "components": [ { "type": "Label" } ] },
                                                { "name": "num_g", "components": [ { "type": "Label" } ] } ] } ] })");
        auto& s = QARV_GameContain::s_services;
        s.loadAsset = [this](const std::string& key) -> engine::AssetPtr {
            auto it = pooled.find(key);
            return it == pooled.end() ? nullptr : it->second;
        };
        // Writes the name and the arguments as one string, so UtPropNumDrop called with 5 becomes
        // "ui.UtPropNumDrop:5", the form the tests count.
        s.callGameUI = [this](const std::string& name, const std::vector<engine::Value>& args) {
            std::string entry = "ui." + name;
            for (const auto& a : args) entry += ":" + std::to_string(a.asInt());
            journal.push_back(entry);
        };
        SoundManager::reset();
        SoundManager::loadClip = [this](const std::string& path) -> SoundManager::Clip {
            // Keeps the part after the last slash. Without a slash, rfind gives npos, adding 1
            // wraps to 0 and the whole name is kept.
            sounds.push_back(path.substr(path.rfind('/') + 1));
            return std::make_shared<engine::AudioClip>(path, 0.1f, 1, 8000);
        };
        QARV_SoundPlayer::loadAsset = [this](const std::string& path) -> engine::AssetPtr {
            sounds.push_back(path.substr(path.rfind('/') + 1));
            return std::make_shared<engine::AudioClip>(path, 0.1f, 1, 8000);
        };
        openContain();
        mgr = ready();
        ASSERT_NE(mgr, nullptr);
        coins = dynamic_cast<QARV_CoinDrop*>(mgr->coinDrop.get());
        ASSERT_NE(coins, nullptr);
        run(0.3f);  // the burst pre-warm
        journal.clear();
        sounds.clear();
        log.clear();
    }
    // The static loaders capture this fixture, so they are cleared before it is destroyed.
    void TearDown() override {
        QARV_CoinDrop::fishKindOf = {};
        SoundManager::loadClip = nullptr;
        SoundManager::reset();
        QARV_SoundPlayer::loadAsset = {};
        QARV_TableItem::g_iServerPos = 0;
    }

    // Frames of 10 ms up to the given span.
    void run(float seconds) {
        // The small margin absorbs float error in the summed steps, so 0.25 gives 25 frames and
        // not an extra one.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) host.step(0.01);
    }
    // Counts requests for the clip, since both loaders note the name before they return it.
    int played(const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }

    QARV_PlayerNode self, other;
    QARV_EffectManager* mgr = nullptr;
    QARV_CoinDrop* coins = nullptr;
    std::map<std::string, engine::AssetPtr> pooled;
    std::vector<std::string> sounds;
};

}  // namespace effecttest
