#include "Game_Logic/Base/PresentationBindings.h"

#include "Game_Logic/Base/Bs_LryData.h"
#include "Game_Logic/Base/Bs_PropLogic.h"
#include "Game_Logic/Base/Bs_RollBar.h"
#include "Game_Logic/Base/PageOpenHelper.h"
#include "Game_Logic/Utils/PageOpenCloseReceiver.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace reg = engine::reg;

namespace {

// Scripts may pass nil where a name is expected: it is stored as empty.
std::string textOf(const engine::Value& v) { return v.isNil() ? std::string() : v.toString(); }

void bindPageOpenHelper() {
    using H = PageOpenHelper;
    reg::Class<PageOpenHelper>("PageOpenHelper")
        .staticMethod("SetPageOpenCallBack",
                      [](engine::Value obj, engine::Value fn) { H::SetPageOpenCallBack(textOf(obj), textOf(fn)); })
        .staticMethod("SetPageCloseCallBack",
                      [](engine::Value obj, engine::Value fn) { H::SetPageCloseCallBack(textOf(obj), textOf(fn)); })
        .staticMethod("OpenPage", [](engine::Value url) { H::OpenPage(textOf(url)); })
        .staticMethod("OpenPage", [](engine::Value url, H::LuaFunction onClose) { H::OpenPage(textOf(url), std::move(onClose)); })
        .staticMethod("OpenPage", [](engine::Value url, H::LuaFunction onOpen, H::LuaFunction onClose) {
            H::OpenPage(textOf(url), std::move(onOpen), std::move(onClose));
        });
}

template <class C>
reg::Class<C>& withMapData(reg::Class<C>& cls) {
    return cls.method("set", [](C& self, const std::string& key, engine::Value o) { self.set(key, std::move(o)); })
        .method("get", [](const C& self, const std::string& key) { return self.get(key); });
}

void bindRecords() {
    reg::Class<PropInfo>("PropInfo").ctor<>().field("id", &PropInfo::id).field("num", &PropInfo::num);
    reg::Class<Bs_PropLogic>("Bs_PropLogic")
        .ctor<>()
        .method("addProp", &Bs_PropLogic::addProp)
        .method("addPropNum", &Bs_PropLogic::addPropNum)
        .method("useProp", &Bs_PropLogic::useProp)
        .method("getPropNum", &Bs_PropLogic::getPropNum)
        .method("clear", &Bs_PropLogic::clear)
        .prop("size", &Bs_PropLogic::size);

    using L = Bs_LryData;
    {
        auto cls = reg::Class<L::LryBaseData>("Bs_LryData.LryBaseData");
        cls.ctor<>()
            .field("iSessionId", &L::LryBaseData::iSessionId)
            .field("iRewardBallId", &L::LryBaseData::iRewardBallId)
            .field("iRewardBallNum", &L::LryBaseData::iRewardBallNum)
            .field("iStartTime", &L::LryBaseData::iStartTime)
            .field("iEndTime", &L::LryBaseData::iEndTime)
            .field("iPrizePool", &L::LryBaseData::iPrizePool)
            .field("iOneBallReward", &L::LryBaseData::iOneBallReward)
            .field("iSelfRewardBallNum", &L::LryBaseData::iSelfRewardBallNum)
            .field("eLryOpenType", &L::LryBaseData::eLryOpenType);
        withMapData(cls);
    }
    {
        auto cls = reg::Class<L::LryBallData>("Bs_LryData.LryBallData");
        cls.ctor<>().field("iBallId", &L::LryBallData::iBallId).field("iBallNum", &L::LryBallData::iBallNum);
        withMapData(cls);
    }
    {
        auto cls = reg::Class<L::LryRankData>("Bs_LryData.LryRankData");
        cls.ctor<>()
            .field("iPlayerId", &L::LryRankData::iPlayerId)
            .field("iRank", &L::LryRankData::iRank)
            .field("strName", &L::LryRankData::strName)
            .field("iGoldNum", &L::LryRankData::iGoldNum);
        withMapData(cls);
    }
    {
        auto cls = reg::Class<L::LryHistoryData>("Bs_LryData.LryHistoryData");
        cls.ctor<>()
            .field("listLryRankData", &L::LryHistoryData::listLryRankData)
            .field("listSelfHistoryBall", &L::LryHistoryData::listSelfHistoryBall)
            .field("iSelfHistoryBallReward", &L::LryHistoryData::iSelfHistoryBallReward)
            .field("currBaseLryData", &L::LryHistoryData::currBaseLryData)
            .field("iCurrHistoryRankCount", &L::LryHistoryData::iCurrHistoryRankCount);
        withMapData(cls);
    }
    {
        auto cls = reg::Class<L::HistoryMap>("Bs_LryData.HistoryMap");
        cls.method("get", &L::HistoryMap::get)
            .method("set", &L::HistoryMap::set)
            .method("ContainsKey", &L::HistoryMap::ContainsKey)
            .method("Remove", &L::HistoryMap::Remove)
            .method("Clear", &L::HistoryMap::Clear)
            .prop("Count", &L::HistoryMap::Count)
            .method("Keys", &L::HistoryMap::Keys);
    }
    {
        auto cls = reg::Class<Bs_LryData>("Bs_LryData");
        cls.ctor<>()
            .field("currLryData", &L::currLryData)
            .field("listMyBallData", &L::listMyBallData)
            .field("dictHistoryLryData", &L::dictHistoryLryData, reg::readOnly);
        withMapData(cls);
    }
}

void bindWidgets() {
    reg::Class<Bs_RollBar>("Bs_RollBar")
        .base<engine::Component>()
        .field("imgBar", &Bs_RollBar::imgBar, reg::serialized)
        .field("txtBar", &Bs_RollBar::txtBar, reg::serialized)
        .field("meshLine", &Bs_RollBar::meshLine, reg::serialized)
        .field("tsTopGlow", &Bs_RollBar::tsTopGlow, reg::serialized)
        .field("tsLizi", &Bs_RollBar::tsLizi, reg::serialized)
        .field("fixedVal", &Bs_RollBar::fixedVal, reg::serialized)
        .field("duration", &Bs_RollBar::duration, reg::serialized)
        .writeOnly("onComplete", [](Bs_RollBar& b, engine::lua::Callback<void()> f) { b.onComplete = std::move(f); })
        .writeOnly("onStepComplete",
                   [](Bs_RollBar& b, engine::lua::Callback<void(float)> f) { b.onStepComplete = std::move(f); })
        .method("setTextInfo", &Bs_RollBar::setTextInfo)
        .method("setVal", &Bs_RollBar::setVal)
        .method("setRealVal", &Bs_RollBar::setRealVal)
        .method("startAddVal", &Bs_RollBar::startAddVal);
    engine::registerComponentType<Bs_RollBar>("Bs_RollBar");
}

}  // namespace

void registerHallPresentationBindings() {
    reg::runOnce("Game_Logic.Base.Presentation", [] {
        bindPageOpenHelper();
        bindRecords();
        bindWidgets();
        PageOpenCloseReceiver::registerType();
    });
}
