#include "Game_Logic/Base/PresentationBindings.h"

#include "Game_Logic/Base/Bs_FBHelper.h"
#include "Game_Logic/Base/Bs_FbSdk.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_LryData.h"
#include "Game_Logic/Base/Bs_MsgBox.h"
#include "Game_Logic/Base/Bs_RootRight.h"
#include "Game_Logic/Base/Bs_SlideText.h"
#include "Game_Logic/Base/Bs_PropLogic.h"
#include "Game_Logic/Base/Bs_RollBar.h"
#include "Game_Logic/Base/PageOpenHelper.h"
#include "engine/lua/Callback.h"
#include "engine/render/Camera.h"
#include "engine/audio/Bindings.h"
#include "engine/lua/Bind.h"
#include "engine/render/Bindings.h"
#include "engine/ui/Bindings.h"
#include "engine/core/SceneObject.h"

namespace reg = engine::reg;

namespace {

// Scripts may pass nil where a name is expected: it is stored as empty.
std::string textOf(const engine::Value& v) { return v.isNil() ? std::string() : v.toString(); }

// A script table of names and values as texts; anything else gives none.
FbParams paramsOf(const engine::Value& v) {
    FbParams out;
    if (!v.isScript()) return out;
    auto ref = std::dynamic_pointer_cast<engine::lua::LuaRef>(v.asScript());
    lua_State* L = ref && ref->valid() ? ref->state() : nullptr;
    if (!L) return out;
    engine::lua::detail::TopGuard guard(L);
    ref->push(L);
    if (!lua_istable(L, -1)) return out;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            size_t n = 0;
            const char* text = luaL_tolstring(L, -1, &n);
            out[lua_tostring(L, -3)] = std::string(text, n);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    return out;
}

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

    using T = Bs_SlideText;
    reg::Class<Bs_SlideText>("Bs_SlideText")
        .base<engine::Component>()
        .prop("pause", &T::pause, &T::setPause)
        .field("fMaskWidth", &T::fMaskWidth, reg::serialized)
        .field("fMoveSpeed", &T::fMoveSpeed, reg::serialized)
        .field("fIntervalTime", &T::fIntervalTime, reg::serialized)
        .field("eEase", &T::eEase, reg::serialized)
        .field("bCenterWhenNotMove", &T::bCenterWhenNotMove, reg::serialized)
        .method("startCheck", &T::startCheck)
        .method("stopCheck", &T::stopCheck);
    engine::registerComponentType<Bs_SlideText>("Bs_SlideText");
}

void bindMsgBox() {
    using B = Bs_MsgBox;
    reg::Class<Bs_MsgBox>("Bs_MsgBox")
        .base<engine::Component>()
        .constant("LANDSCAPE", engine::Value(int64_t{B::LANDSCAPE}))
        .staticField("orientation", &B::orientation)
        .staticField("bShowClose", &B::bShowClose)
        .field("rootObject", &B::rootObject)
        .field("imageBg", &B::imageBg)
        .field("textMsg", &B::textMsg)
        .field("btnOk", &B::btnOk)
        .field("btnCancel", &B::btnCancel)
        .field("btnExit", &B::btnExit)
        .field("imageBtnOk", &B::imageBtnOk)
        .field("imageBtnCancel", &B::imageBtnCancel)
        .field("textTimer", &B::textTimer)
        .field("canvasScaler", &B::canvasScaler)
        .field("objTime", &B::objTime)
        .method("Init", &B::Init)
        .method("UtTimer", &B::UtTimer)
        .method("OnBtnOk", &B::OnBtnOk)
        .method("OnBtnCancel", &B::OnBtnCancel)
        .method("OnBtnExit", &B::OnBtnExit)
        .method("CallClickExit", &B::CallClickExit)
        .method("GetTransform", &B::GetTransform)
        .method("GetSceneObject", &B::GetSceneObject)
        .staticMethod("LoadUI", [](engine::Value path) {
            B::LoadUI(path.isNil() ? std::nullopt : std::optional<std::string>(path.toString()));
        })
        .staticMethod("DestroyUI", [] { B::DestroyUI(); })
        .staticMethod("DisableMsgBoxCamera", [] { B::DisableMsgBoxCamera(); })
        .staticMethod("EnableMsgBoxCamera", [] { B::EnableMsgBoxCamera(); })
        .staticMethod("SetCanvasRenderMode", [](engine::RenderMode m) { B::SetCanvasRenderMode(m); })
        .staticMethod("ClearMsg", [] { B::ClearMsg(); })
        .staticMethod("HideUI", [] { B::HideUI(); });
}

void bindLockbar() {
    using L = Bs_Lockbar;
    reg::Class<Bs_Lockbar>("Bs_Lockbar")
        .base<engine::Component>()
        .staticField("showEnterTip", &L::showEnterTip)
        .staticField("showTipMask", &L::showTipMask)
        .staticField("s_bSilentOnce", &L::s_bSilentOnce)
        .field("rootObject", &L::rootObject)
        .field("imageBg", &L::imageBg)
        .field("imageRoll", &L::imageRoll)
        .field("txtRollTip", &L::txtRollTip)
        .field("imgTipMask", &L::imgTipMask)
        .method("Init", &L::Init)
        .method("OnDestroy", &L::onDestroy)
        .staticMethod("LoadUI", [](engine::Value path) {
            L::LoadUI(path.isNil() ? std::nullopt : std::optional<std::string>(path.toString()));
        })
        .staticMethod("DestroyUI", [] { L::DestroyUI(); })
        .staticMethod("SetCanvasRenderMode", [](engine::RenderMode m) { L::SetCanvasRenderMode(m); })
        .staticMethod("DoLock", [] { L::DoLock(); })
        .staticMethod("UnLock", [] { L::UnLock(); })
        .staticMethod("GetInst", [] { return L::GetInst(); });
}

void bindLoadUi() {
    using U = Bs_LoadUi;
    auto cls = reg::Class<Bs_LoadUi>("Bs_LoadUi");
    cls.base<engine::Component>();
    for (auto [name, v] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"TYPE_ENTER_LOBBY", U::TYPE_ENTER_LOBBY}, {"TYPE_ENTER_GAME", U::TYPE_ENTER_GAME},
             {"TYPE_BACK_LOBBY", U::TYPE_BACK_LOBBY}, {"TYPE_BACK_LOGIN", U::TYPE_BACK_LOGIN},
             {"TYPE_ENTER_GAMEV", U::TYPE_ENTER_GAMEV}, {"TYPE_ENTER_GAMEH", U::TYPE_ENTER_GAMEH},
             {"TYPE_ENTER_BUYU", U::TYPE_ENTER_BUYU}, {"TYPE_ENTER_BUYU_NEW", U::TYPE_ENTER_BUYU_NEW},
             {"TYPE_ENTER_GAMEV_NEW", U::TYPE_ENTER_GAMEV_NEW}, {"TYPE_ENTER_GAMEH_NEW", U::TYPE_ENTER_GAMEH_NEW},
             {"TYPE_ENTER_TORVEKY1", U::TYPE_ENTER_TORVEKY1}})
        cls.constant(name, engine::Value(int64_t{v}));
    cls.staticField("loadType", &U::loadType)
        .staticField("playSound", &U::playSound)
        .staticField("fEnterLobbyVolume", &U::fEnterLobbyVolume)
        .staticField("showBackCircle", &U::showBackCircle)
        .staticField("byLoadFlag", &U::byLoadFlag)
        .staticMethod("DisableLoadingCameras", [] { U::DisableLoadingCameras(); })
        .staticMethod("EnableLoadingCameras", [] { U::EnableLoadingCameras(); })
        .staticMethod("IsWaitingShowNow", [] { return U::IsWaitingShowNow(); })
        .staticMethod("Show", [](int32_t type) { U::Show(type); })
        .staticMethod("Hide", [] { U::Hide(); })
        .staticMethod("HideAll", [] { U::HideAll(); })
        .staticMethod("DelayHide", [](float delay) { U::DelayHide(delay); })
        .staticMethod("showByEnterGameTip", [](int32_t id) { U::showByEnterGameTip(id); })
        .staticMethod("SetScreenOrientation", [](bool landscape) { U::SetScreenOrientation(landscape); })
        .staticMethod("SetScreenOrientation", [](bool landscape, bool setAuto) { U::SetScreenOrientation(landscape, setAuto); })
        .staticMethod("SetScreenOrientAuto", [](bool landscape) { U::SetScreenOrientAuto(landscape); })
        .staticMethod("DestroyUI", [] { U::DestroyUI(); })
        .staticMethod("ClearFlags", [] { U::ClearFlags(); })
        .staticMethod("GetLoadInfo", [] { return U::GetLoadInfo(); })
        .staticMethod("SetLoadTextureOffset", [](engine::Image* image, float offset) { U::SetLoadTextureOffset(image, offset); });
    using I = Bs_LoadUi::LoadInfo;
    reg::Class<I>("Bs_LoadUi.LoadInfo")
        .field("iLoadType", &I::iLoadType, reg::readOnly)
        .field("sceneObject", &I::sceneObject)
        .field("txtProgress", &I::txtProgress)
        .field("txtProgressTip", &I::txtProgressTip)
        .field("imgProgress", &I::imgProgress)
        .field("txtTips0", &I::txtTips0)
        .field("rectProgressEffect", &I::rectProgressEffect)
        .field("fProgressbarWidth", &I::fProgressbarWidth)
        .method("SetDefaultProgressInfo", &I::SetDefaultProgressInfo)
        .method("SetLoadWaterPos", &I::SetLoadWaterPos)
        .method("Show", &I::Show)
        .method("Hide", &I::Hide);
}

void bindSocialLogin() {
    using F = Bs_FBHelper;
    reg::Class<FbGraphResult>("FbGraphResult")
        .field("hasError", &FbGraphResult::hasError, reg::readOnly)
        .field("Error", &FbGraphResult::error, reg::readOnly)
        .field("RawResult", &FbGraphResult::rawResult, reg::readOnly)
        .field("Cancelled", &FbGraphResult::cancelled, reg::readOnly);
    reg::Class<Bs_FBHelper>("Bs_FBHelper")
        .base<engine::Component>()
        .field("pathToWebkit", &F::pathToWebkit)
        .field("loginArgs", &F::loginArgs)
        .staticMethod("getInst", [] { return F::getInst(); })
        .method("FBLogin", &F::FBLogin)
        .method("FBLogout", &F::FBLogout)
        .method("FBShareLink", &F::FBShareLink)
        .method("API", [](F& self, const std::string& query, int32_t method, F::GraphFunc cb, engine::Value form) {
            self.API(query, method, std::move(cb), paramsOf(form));
        })
        .staticMethod("LogPs", [](float amount, const std::string& currency, const std::string& json) {
            F::LogPs(amount, currency, engine::Json::parse(json, nullptr, false));
        })
        .staticMethod("LogFBCustomDictEvent",
                      [](const std::string& name, engine::Value params) { F::LogFBCustomDictEvent(name, paramsOf(params)); })
        .staticMethod("LogFBStandardCompleteRegistrationEvent",
                      [](const std::string& method) { F::LogFBStandardCompleteRegistrationEvent(method); })
        .staticMethod("GetFbEventTrackFlag", [] { return F::GetFbEventTrackFlag(); })
        .staticMethod("CheckFBInit", [](engine::lua::Callback<void()> action) {
            F::CheckFBInit([action] {
                if (action) action();
            });
        });
}

void bindSidePanel() {
    using R = Bs_RootRight;
    reg::Class<Bs_RootRight>("Bs_RootRight")
        .base<engine::Component>()
        .field("mainCamera", &R::mainCamera)
        .field("nowAdIndex", &R::nowAdIndex)
        .field("m_iAdIndex", &R::m_iAdIndex)
        .staticMethod("GetInst", [] { return R::GetInst(); })
        .method("ShowAd", &R::ShowAd)
        .method("HideAd", &R::HideAd)
        .method("AddChildUI", &R::AddChildUI)
        .method("RemoveChildUI", &R::RemoveChildUI)
        .method("ClearChildUI", &R::ClearChildUI);
}

}  // namespace

void registerHallPresentationBindings() {
    // The templates of these classes hold UI, audio and camera components.
    engine::registerUiBindings();
    engine::registerAudioBindings();
    engine::registerRenderBindings();
    reg::runOnce("Game_Logic.Base.Presentation", [] {
        bindPageOpenHelper();
        bindRecords();
        bindWidgets();
        bindMsgBox();
        bindLockbar();
        bindLoadUi();
        bindSocialLogin();
        bindSidePanel();
        engine::registerComponentType<Bs_MsgBox>("Bs_MsgBox");
        engine::registerComponentType<Bs_Lockbar>("Bs_Lockbar");
        engine::registerComponentType<Bs_LoadUi>("Bs_LoadUi");
        engine::registerComponentType<Bs_FBHelper>("Bs_FBHelper");
        engine::registerComponentType<Bs_RootRight>("Bs_RootRight");
    });
}
