/*
 * Exposes the Olvo jackpot to Lua: the counter, its places and digit images through the shared
 * jackpot::bindCounter, the tier record and the manager as classes of their own. Scripts get the
 * manager from getInstance and work on the same records as the C++ side, because these are handed
 * over as shared pointers.
 */
#include "Game_Logic/Olvo/Bindings.h"

#include <map>

#include "Game_Logic/Olvo/Olvo_NumMain.h"
#include "Game_Logic/Utils/JackpotOdometerBindings.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerOlvoBindings() {
    reg::runOnce("Game_Logic.Olvo", [] {
        using K = Olvo_NumKinds;
        // The three lambdas add members to the icon, the place and the counter, in that order.
        jackpot::bindCounter<K>(
            "Olvo_",
            [](auto& c) { c.field("pNumRoller", jackpot::memberOf<Olvo_NumIcon>(&JpNumIconT<K>::pNumRoller)); },
            [](auto& c) {
                // These two fields are named through the template base, so memberOf ties them to
                // Olvo_NumRoller, the class being bound.
                c.field("iDigit", jackpot::memberOf<Olvo_NumRoller>(&JpNumRollerT<K>::m_iDigit))
                    .field("pNumJp", jackpot::memberOf<Olvo_NumRoller>(&JpNumRollerT<K>::pNumJp))
                    .method("initFirst", &Olvo_NumRoller::initFirst);
            },
            [](auto& c) { c.field("pInfo", &Olvo_NumJp::pInfo).method("initFirst", &Olvo_NumJp::initFirst); });
        using I = Olvo_JpNumInfo;
        // The second constructor's types must follow the C++ order: tier, interval, speed, prefix.
        // Swapping the two floats would still compile.
        reg::Class<I>("Olvo_JpNumInfo")
            .ctor<>()
            .ctor<int32_t, float, float, std::string>()
            .field("ijpIdx", &I::ijpIdx)
            .field("fInterval", &I::fInterval)
            .field("fRollSpeed", &I::fRollSpeed)
            .field("sPrefixSprite", &I::sPrefixSprite)
            .field("go", &I::go)
            .field("pNumJp", &I::pNumJp)
            .field("pSpriteAtlas", &I::pSpriteAtlas)
            .field("iJpData", &I::iJpData)
            .method("getNumSprite", &I::getNumSprite);
        using N = Olvo_NumMain;
        reg::Class<N>("Olvo_NumMain")
            .staticField("bInitCompleted", &N::bInitCompleted)
            .staticMethod("getInstance", &N::getInstance)
            // Tier -> record, as a table of the shared records; a table
            // written back replaces them all.
            .prop("pDictInfos",
                  [](const N& n) {
                      // Each read builds a new map, so adding or removing a tier in it changes
                      // nothing until it is written back, while edits to a record take effect at
                      // once.
                      std::map<int32_t, std::shared_ptr<Olvo_JpNumInfo>> out;
                      for (const auto& [tier, r] : n.pDictInfos) out.emplace(tier, r);
                      return out;
                  },
                  [](N& n, const std::map<int32_t, std::shared_ptr<Olvo_JpNumInfo>>& tiers) {
                      // The map is sorted by tier, so writing back loses the order of adding: 2,
                      // 0, 1 becomes 0, 1, 2.
                      n.pDictInfos.assign(tiers.begin(), tiers.end());
                  })
            .method("InitComplete", &N::InitComplete)
            .method("AddJp", &N::AddJp)
            .method("ClearJp", &N::ClearJp)
            .method("RefreshJpData", &N::RefreshJpData)
            .method("ResetJpData", &N::ResetJpData)
            .method("setJPRollSpeed", &N::setJPRollSpeed);
    });
}
