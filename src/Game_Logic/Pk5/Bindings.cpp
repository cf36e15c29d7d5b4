/*
 * Makes the hand judge and the pay-table panel usable from Lua. The judge is bound as a plain
 * class with its result fields and type codes, the panel as an engine component that is also
 * registered by name. Both bindings are made in one guarded step, while the hook that clears the
 * shared judge on an engine reset is added separately.
 */
#include "Game_Logic/Pk5/Bindings.h"

#include "Game_Logic/Pk5/pk5_GameUI.h"
#include "Game_Logic/Pk5/pk5_judgeCd.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Image.h"

namespace reg = engine::reg;

namespace {

void bindJudge() {
    reg::Class<ReverseComparer>("ReverseComparer").ctor<>().method("Compare", &ReverseComparer::Compare);

    using J = pk5_judgeCd;
    using Cds = engine::Array<int32_t>;
    // Kept in a variable because the two loops below go on adding static fields to the same class.
    reg::Class<J> cls("pk5_judgeCd");
    // judgeCdGhostShape is bound twice: an integer array is passed on by pointer, while the
    // overload taking a general value ignores it and passes null, so a script can make the call
    // without cards. cdType, sameColor and bGhost can be read by scripts but not set.
    cls.ctor<>()
        .staticMethod("getJudgeCd", [] { return J::getJudgeCd(); })
        .method("judgeCdShape", &J::judgeCdShape)
        .method("initCdShowType", &J::initCdShowType)
        .method("initCd", &J::initCd)
        .method("judgeCdGhostShape", [](J& j, const Cds& cds) { return j.judgeCdGhostShape(&cds); })
        .method("judgeCdGhostShape", [](J& j, const engine::Value&) { return j.judgeCdGhostShape(nullptr); })
        .method("setCdShowType", &J::setCdShowType)
        .method("hintHoldCds", &J::hintHoldCds)
        .method("judgeOtherCd", &J::judgeOtherCd)
        .method("judgeOtherCd_t1", &J::judgeOtherCd_t1)
        .method("judgeOtherCd3", &J::judgeOtherCd3)
        .method("judgeOtherCd_t3", &J::judgeOtherCd_t3)
        .method("retainSameColor", &J::retainSameColor)
        .method("JudgeCdFourSameKindSEQ", &J::JudgeCdFourSameKindSEQ)
        .method("getCdShowType", &J::getCdShowType)
        .staticMethod("CompareInt", [](int32_t a, int32_t b) { return J::CompareInt(a, b); })
        .field("cdType", &J::cdType, engine::reg::readOnly)
        .field("sameColor", &J::sameColor, engine::reg::readOnly)
        .field("bGhost", &J::bGhost, engine::reg::readOnly)
        .staticField("CD_MAX_NUM", &J::CD_MAX_NUM);
    // The first entry spells out std::pair and so fixes the element type for the whole list; the
    // plain braces after it must convert to that type. A new code therefore has to be a static of
    // the same type as TYPE_SINGLE_CDS, and its script name is typed by hand next to it.
    for (auto [name, p] : {std::pair{"TYPE_SINGLE_CDS", &J::TYPE_SINGLE_CDS}, {"TYPE_PAIR_CDS_JONE", &J::TYPE_PAIR_CDS_JONE},
                           {"TYPE_PAIR_CDS_TWO", &J::TYPE_PAIR_CDS_TWO}, {"TYPE_THREE_CDS", &J::TYPE_THREE_CDS},
                           {"TYPE_SEQUENCE_CDS", &J::TYPE_SEQUENCE_CDS}, {"TYPE_SAME_KIND_CDS", &J::TYPE_SAME_KIND_CDS},
                           {"TYPE_THREE_TWO_CDS", &J::TYPE_THREE_TWO_CDS}, {"TYPE_FOUR_CDS", &J::TYPE_FOUR_CDS},
                           {"TYPE_SAME_SEQUENCE_CDS", &J::TYPE_SAME_SEQUENCE_CDS},
                           {"TYPE_SAME_KIND_SEQUENCE_CDS", &J::TYPE_SAME_KIND_SEQUENCE_CDS},
                           {"TYPE_SAME_FIVE_CDS", &J::TYPE_SAME_FIVE_CDS}})
        cls.staticField(name, p, engine::reg::readOnly);
    // Bound without the readOnly flag that the hand types above carry.
    for (auto [name, p] : {std::pair{"TYPE_SHOW_CD_GREY", &J::TYPE_SHOW_CD_GREY}, {"TYPE_SHOW_CD_FRAME", &J::TYPE_SHOW_CD_FRAME},
                           {"TYPE_SHOW_CD_GHOST", &J::TYPE_SHOW_CD_GHOST}, {"TYPE_SHOW_CD_HOLD", &J::TYPE_SHOW_CD_HOLD}})
        cls.staticField(name, p);
}

void bindPayTable() {
    using U = pk5_GameUI;
    // The two progress numbers are read-only because SetProgress stores them and moves the bar
    // together; writing a field alone would leave the bar showing the old share.
    reg::Class<U>("pk5_GameUI")
        .base<engine::Component>()
        .method("SetRewardName", &U::SetRewardName)
        .method("SetRewardMy", &U::SetRewardMy)
        .method("EffectCdItem", &U::EffectCdItem)
        .method("SetMark", &U::SetMark)
        .method("SetMarkByType", &U::SetMarkByType)
        .method("SetProgress", &U::SetProgress)
        .field("m_iProgressM", &U::m_iProgressM, reg::readOnly)
        .field("m_iProgressN", &U::m_iProgressN, reg::readOnly)
        .field("m_imgJindu", &U::m_imgJindu, reg::serialized)
        .field("effItem", &U::effItem, reg::serialized);
    // The component name matches the script class name above, so keep the two alike when renaming.
    engine::registerComponentType<U>("pk5_GameUI");
}

}  // namespace

void registerPk5Bindings() {
    // The judge is held in a C++ static, which would otherwise outlive the reset together with its
    // last results. This line stands outside runOnce, so it runs on each call of the function.
    engine::EngineHost::addResetHook("Pk5.statics", [] { pk5_judgeCd::mJudge.reset(); });
    // The key names this title's bindings, so another group using the same string would collide
    // with it.
    reg::runOnce("Game_Logic.Pk5", [] {
        bindJudge();
        bindPayTable();
    });
}
