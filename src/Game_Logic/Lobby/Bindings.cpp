/*
 * Exposes the lobby's C++ types to the scripts by registering them, member by member, under script
 * names. registerLobbyBindings is the entry: it registers the shared types first, then runs the
 * bind functions below once, then adds the HTTP bindings. The quoted names are what scripts use,
 * so a C++ member can be renamed freely while its string must stay. Where the two sides differ, a
 * small lambda converts: dates become text, a missing object becomes a skipped call, and a failed
 * fetch becomes nil.
 */
#include "Game_Logic/Lobby/Bindings.h"

#include "Game_Logic/Base/Bindings.h"
#include "Game_Logic/Lobby/HttpMsg/Bindings.h"
#include "Game_Logic/Lobby/Lb_AdScroller.h"
#include "Game_Logic/Lobby/Lb_BullHelper.h"
#include "Game_Logic/Lobby/Lb_GameIcon.h"
#include "Game_Logic/Utils/Bindings.h"
#include "Game_Logic/Utils/LongPress.h"
#include "Game_Logic/Lobby/Lb_GameLoader.h"
#include "Game_Logic/Lobby/Lb_GameLogic.h"
#include "Game_Logic/Lobby/Lb_RoomLogic.h"
#include "Game_Logic/Lobby/Lb_SceneReflect.h"
#include "Game_Logic/Lobby/Lb_ScrollRect.h"
#include "Game_Logic/Lobby/Lb_LuckyRotate.h"
#include "Game_Logic/Lobby/Lb_LuckySpin.h"
#include "Game_Logic/Lobby/Lb_RankChange.h"
#include "Game_Logic/Lobby/Lb_Records.h"
#include "Game_Logic/Lobby/Lb_SDCdConf.h"
#include "Game_Logic/Lobby/Lb_SceneHelpers.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/Lobby/Rank_CoinHelper.h"
#include "Game_Logic/Lobby/Rank_LoadingWin123Helper.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Bindings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace reg = engine::reg;

namespace {

// Shared by the date getters and by convertToDateTime, so scripts see one format wherever a date
// comes from.
constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";

// Dates cross as "yyyy-MM-dd HH:mm:ss" texts.
template <engine::DateTime Lb_UserInfo::*M>
auto dateProp() {
    // Builds a getter and setter for one date member. M is a template argument, so neither lambda
    // captures anything. The pattern stops at seconds: anything finer is lost when a script reads
    // a date and writes it back.
    return std::pair{[](const Lb_UserInfo& u) { return (u.*M).toString(kDatePattern); },
                     [](Lb_UserInfo& u, const std::string& s) { u.*M = Lb_UserInfo::convertToDateTime(s); }};
}

// Binds plain data types that scripts may construct themselves, hence the empty ctor on each.
void bindUserInfo() {
    reg::Class<BackInfo>("BackInfo")
        .ctor<>()
        .field("iStartTime", &BackInfo::iStartTime)
        .field("iNowDay", &BackInfo::iNowDay)
        .field("iSeverTime", &BackInfo::iSeverTime)
        .field("iBuyState", &BackInfo::iBuyState);
    reg::Class<RankAward>("RankAward")
        .ctor<>()
        .field("period", &RankAward::period)
        .field("rank", &RankAward::rank)
        .field("award", &RankAward::award);

    using U = Lb_UserInfo;
    // The template argument picks the member, so each call yields the pair for one date. A further
    // date member needs its own line here and a prop entry below; bound with field it would reach
    // scripts as an engine::DateTime instead of text.
    auto [lastIlGet, lastIlSet] = dateProp<&U::lastIlTime>();
    auto [regGet, regSet] = dateProp<&U::regDate>();
    auto [lastGtGet, lastGtSet] = dateProp<&U::lastGtTime>();
    auto [lastCbGet, lastCbSet] = dateProp<&U::lastCBTime>();
    // A field entry gives scripts the member itself, while a prop goes through functions. The four
    // dates are props because they change form on the way. The flags from hasTransPwd on, the
    // point totals and the VIP levels are props with a getter and no setter, so a script can read
    // them but has to change the data behind them. convertToDateTime parses its text and formats
    // the result again, so a script gets text back here too, in the same pattern as the date
    // props.
    reg::Class<U>("Lb_UserInfo")
        .ctor<>()
        .field("sOpenId", &U::sOpenId)
        .field("sOpenPass", &U::sOpenPass)
        .field("iLoginType", &U::iLoginType)
        .field("sUserName", &U::sUserName)
        .field("sUserAccount", &U::sUserAccount)
        .field("sNickName", &U::sNickName)
        .field("iUserId", &U::iUserId)
        .field("sUserToken", &U::sUserToken)
        .field("iMy", &U::iMy)
        .field("iDiamond", &U::iDiamond)
        .field("iBkMy", &U::iBkMy)
        .field("iSilverBox", &U::iSilverBox)
        .field("iGoldBox", &U::iGoldBox)
        .field("iVipType", &U::iVipType)
        .field("iSilverMy", &U::iSilverMy)
        .field("bBackInfo", &U::bBackInfo)
        .field("iHisVipMax", &U::iHisVipMax)
        .field("m_iExp", &U::m_iExp)
        .field("iExp", &U::iExp)
        .field("iTotalExp", &U::iTotalExp)
        .field("iLevel", &U::iLevel)
        .field("iLevelUpReward", &U::iLevelUpReward)
        .field("iSex", &U::iSex)
        .field("iShowId", &U::iShowId)
        .field("iFlag", &U::iFlag)
        .field("iIlCount", &U::iIlCount)
        .field("iIlNum", &U::iIlNum)
        .prop("lastIlTime", lastIlGet, lastIlSet)
        .field("iFirstFuzhiFlag", &U::iFirstFuzhiFlag)
        .field("iTimeZone", &U::iTimeZone)
        .field("iAccountType", &U::iAccountType)
        .field("iShareFlag", &U::iShareFlag)
        .prop("regDate", regGet, regSet)
        .field("bShowFirstSale", &U::bShowFirstSale)
        .field("totalPlayNum", &U::totalPlayNum)
        .field("dayBalance", &U::dayBalance)
        .field("hisMaxMy", &U::hisMaxMy)
        .field("like", &U::like)
        .field("dislike", &U::dislike)
        .field("dayGtMy", &U::dayGtMy)
        .field("dayGtCount", &U::dayGtCount)
        .field("dayRecvCount", &U::dayRecvCount)
        .prop("lastGtTime", lastGtGet, lastGtSet)
        .field("frozenMy", &U::frozenMy)
        .field("choseMachineId", &U::choseMachineId)
        .field("roomId", &U::roomId)
        .field("keepTime", &U::keepTime)
        .field("iClickSavePlay", &U::iClickSavePlay)
        .field("iLastVenueId", &U::iLastVenueId)
        .field("iLastGameId", &U::iLastGameId)
        .field("iLastRoomId", &U::iLastRoomId)
        .field("iLastTableId", &U::iLastTableId)
        .field("iLastSitId", &U::iLastSitId)
        .field("iTableSecret", &U::iTableSecret)
        .field("lAliveTime", &U::lAliveTime)
        .field("lKeepTime", &U::lKeepTime)
        .field("phoneNum", &U::phoneNum)
        .field("phoneCode", &U::phoneCode)
        .field("freeVipMy", &U::freeVipMy)
        .field("bClickSelfHead", &U::bClickSelfHead)
        .field("strSignWords", &U::strSignWords)
        .field("allowanceCount", &U::allowanceCount)
        .field("userGameInfo", &U::userGameInfo)
        .field("pddNow", &U::pddNow)
        .field("pddPool", &U::pddPool)
        .field("pddNeed", &U::pddNeed)
        .field("gfkEndTime", &U::gfkEndTime)
        .field("userLryInfo", &U::userLryInfo)
        .field("userScratchInfo", &U::userScratchInfo)
        .field("props", &U::props)
        .field("fuzhiMonthAgo", &U::fuzhiMonthAgo)
        .field("betMonthAgo", &U::betMonthAgo)
        .prop("lastCBTime", lastCbGet, lastCbSet)
        .field("refuzhiCount", &U::refuzhiCount)
        .field("refuzhiAmount", &U::refuzhiAmount)
        .field("hisMaxSilverMy", &U::hisMaxSilverMy)
        .field("sEmail", &U::sEmail)
        .field("iSuperVipState", &U::iSuperVipState)
        .prop("hasTransPwd", &U::hasTransPwd)
        .prop("IsCommentOn", &U::IsCommentOn)
        .prop("IsOldAccount", &U::IsOldAccount)
        .prop("isBindFacebook", &U::isBindFacebook)
        .prop("isTransDisabled", &U::isTransDisabled)
        .prop("isBindApple", &U::isBindApple)
        .prop("isBindLine", &U::isBindLine)
        .prop("IsSurveyed", &U::IsSurveyed)
        .prop("hasFirstPackage", &U::hasFirstPackage)
        .prop("totalPointFuzhi", [](U& u) { return u.totalPointFuzhi(); })
        .prop("totalPointBet", [](U& u) { return u.totalPointBet(); })
        .prop("totalPointFuzhiEnd", [](U& u) { return u.totalPointFuzhiEnd(); })
        .prop("totalPointBetEnd", [](U& u) { return u.totalPointBetEnd(); })
        .prop("iVipLevel", [](U& u) { return u.iVipLevel(); })
        .prop("iNextMonthVipLevel", [](U& u) { return u.iNextMonthVipLevel(); })
        .method("parseFromJson", &U::parseFromJson)
        .method("checkCrossMonth", &U::checkCrossMonth)
        .method("calcKeepPoints", &U::calcKeepPoints)
        .method("addPointFuzhi", &U::addPointFuzhi)
        .method("addPointBet", &U::addPointBet)
        .staticMethod("convertToDateTime",
                      [](const std::string& s) { return Lb_UserInfo::convertToDateTime(s).toString(kDatePattern); });
}

// Binds the game loader with its level enum, the name lookup, the configuration object and a few
// small scene components.
void bindLoaderAndHelpers() {
    // The C++ enumerator is NULL_ because NULL is a macro and can't be used as a name; scripts
    // still see plain NULL.
    reg::Enum<Lb_GameLoader::LEVEL>("Lb_GameLoader.LEVEL")
        .value("NULL", Lb_GameLoader::NULL_)
        .value("START_UI", Lb_GameLoader::START_UI)
        .value("LOBBY", Lb_GameLoader::LOBBY)
        .value("GAME", Lb_GameLoader::GAME);
    // Everything here is static, so scripts call it on the class name and need no object. The
    // lambdas fix the exact parameter list a script sees, whatever overloads or default arguments
    // the C++ functions have. registerGameLoader takes its function by value and moves it on, so
    // the loader ends up with the script's callback without a further copy.
    reg::Class<Lb_GameLoader>("Lb_GameLoader")
        .staticField("m_eLevel", &Lb_GameLoader::m_eLevel)
        .staticMethod("registerGameLoader",
                      [](int32_t id, Lb_GameLoader::GameLoaderFun f) { Lb_GameLoader::registerGameLoader(id, std::move(f)); })
        .staticMethod("loadGame", [](int32_t id) { Lb_GameLoader::loadGame(id); })
        .staticMethod("changeGameId", [](int32_t id) { Lb_GameLoader::changeGameId(id); })
        .staticMethod("returnToLobbyTmp", [] { Lb_GameLoader::returnToLobbyTmp(); })
        .staticMethod("Logout", [] { Lb_GameLoader::Logout(); })
        .staticMethod("returnToLobby", [] { Lb_GameLoader::returnToLobby(); })
        .staticMethod("returnToLobbyShop", [] { Lb_GameLoader::returnToLobbyShop(); })
        .staticMethod("returnToLobbyGame", [](int32_t id) { Lb_GameLoader::returnToLobbyGame(id); })
        .staticMethod("setGuildFlag", [](bool b) { Lb_GameLoader::setGuildFlag(b); })
        .staticMethod("getLevel", [] { return Lb_GameLoader::getLevel(); });
    reg::Class<Lb_GameInfo>("Lb_GameInfo").staticMethod("getNameByGameId", [](int32_t id) {
        return Lb_GameInfo::getNameByGameId(id);
    });

    // A script builds one from a single string. m_strFileName is read-only, so an existing object
    // can't be pointed at another name; a script makes a new object instead. Setting and flushing
    // are separate calls, which lets a script make several changes before one FlushConf.
    reg::Class<Lb_SDCdConf>("Lb_SDCdConf")
        .ctor<std::string>()
        .field("m_strFileName", &Lb_SDCdConf::m_strFileName, reg::readOnly)
        .method("GetString", &Lb_SDCdConf::GetString)
        .method("GetInt", &Lb_SDCdConf::GetInt)
        .method("GetFloat", &Lb_SDCdConf::GetFloat)
        .method("SetString", &Lb_SDCdConf::SetString)
        .method("SetInt", &Lb_SDCdConf::SetInt)
        .method("FlushConf", &Lb_SDCdConf::FlushConf);

    // reg::serialized marks a field whose value is stored with the scene or prefab, so its string
    // has to match the stored name: renaming it here would lose the saved values. reg::message
    // marks a method that is invoked by its name, which makes that string just as fixed.
    reg::Class<Lb_Delay>("Lb_Delay")
        .base<engine::Component>()
        .field("delayTime", &Lb_Delay::delayTime, reg::serialized)
        .method("DelayFunc", &Lb_Delay::DelayFunc, reg::message);
    // Registered with its base and no members: scripts can name the type and use what
    // engine::Component offers, nothing more.
    reg::Class<Lb_ResourceLoader>("Lb_ResourceLoader").base<engine::Component>();
    // lastx carries no serialized tag, unlike the three fields before it: it is working state, not
    // a stored setting.
    reg::Class<Lb_ScrollMove>("Lb_ScrollMove")
        .base<engine::Component>()
        .field("scrollRect", &Lb_ScrollMove::scrollRect, reg::serialized)
        .field("background", &Lb_ScrollMove::background, reg::serialized)
        .field("distance", &Lb_ScrollMove::distance, reg::serialized)
        .field("lastx", &Lb_ScrollMove::lastx);
}

// Binds the turning wheels, the lucky spin with its button, and the ranking list whose rows move.
void bindWheels() {
    // state and passTime are read-only: a script can follow a turn but can't disturb it by writing
    // to them. The two callbacks are writable and are best assigned before start, or the first
    // steps may pass unnoticed.
    reg::Class<Lb_LuckyRotate>("Lb_LuckyRotate")
        .base<engine::Component>()
        .field("duration", &Lb_LuckyRotate::duration, reg::serialized)
        .field("rotateAngle", &Lb_LuckyRotate::rotateAngle, reg::serialized)
        .field("state", &Lb_LuckyRotate::state, reg::readOnly)
        .field("passTime", &Lb_LuckyRotate::passTime, reg::readOnly)
        .field("onRotateEnd", &Lb_LuckyRotate::onRotateEnd)
        .field("onRotateStep", &Lb_LuckyRotate::onRotateStep)
        .method("start", &Lb_LuckyRotate::start);
    // The dotted name mirrors the C++ nesting, so scripts write Lb_LuckyRotateNew.ROLL_STATE.ROLL.
    // STOP and ROLL give them names to use instead of bare numbers.
    reg::Enum<Lb_LuckyRotateNew::ROLL_STATE>("Lb_LuckyRotateNew.ROLL_STATE")
        .value("STOP", Lb_LuckyRotateNew::STOP)
        .value("ROLL", Lb_LuckyRotateNew::ROLL);
    // This wheel is driven by a pair of calls, StartRoll and StopRoll, where the one above has a
    // single start. State and angle are again read-only.
    reg::Class<Lb_LuckyRotateNew>("Lb_LuckyRotateNew")
        .base<engine::Component>()
        .field("m_iState", &Lb_LuckyRotateNew::m_iState, reg::readOnly)
        .field("m_fCurrAngle", &Lb_LuckyRotateNew::m_fCurrAngle, reg::readOnly)
        .field("onRotateEnd", &Lb_LuckyRotateNew::onRotateEnd)
        .field("onRotateStep", &Lb_LuckyRotateNew::onRotateStep)
        .method("StartRoll", &Lb_LuckyRotateNew::StartRoll)
        .method("StopRoll", &Lb_LuckyRotateNew::StopRoll);

    // The script starts the roll and reads the outcome; rollState and result can't be written from
    // its side. onCompleted is its way to learn of the end without polling rollState.
    reg::Class<Lb_LuckySpin>("Lb_LuckySpin")
        .base<engine::Component>()
        .field("rollState", &Lb_LuckySpin::rollState, reg::readOnly)
        .field("result", &Lb_LuckySpin::result, reg::readOnly)
        .field("onCompleted", &Lb_LuckySpin::onCompleted)
        .method("startRoll", &Lb_LuckySpin::startRoll)
        .method("setDefault", &Lb_LuckySpin::setDefault);
    // The base is engine::Button and not engine::Component, so scripts can use this wherever they
    // use a button. The one addition, pointerDown, is for reading.
    reg::Class<Lb_LuckySpinButton>("Lb_LuckySpinButton")
        .base<engine::Button>()
        .field("pointerDown", &Lb_LuckySpinButton::pointerDown, reg::readOnly);

    // No ctor is bound, so scripts work on rows handed to them and do not make their own. nowRank
    // and serverPos are props with setters: an assignment in a script runs setNowRank or
    // setServerPos and is not a bare write to a member. Binding them as fields would bypass those
    // functions.
    reg::Class<RankItem>("RankItem")
        .field("anime", &RankItem::anime)
        .field("background", &RankItem::background)
        .field("background2", &RankItem::background2)
        .field("effWin", &RankItem::effWin)
        .field("leftSpin", &RankItem::leftSpin)
        .field("leftSpinBg", &RankItem::leftSpinBg)
        .field("rank", &RankItem::rank)
        .field("head", &RankItem::head)
        .field("name", &RankItem::name)
        .field("amount", &RankItem::amount)
        .field("win", &RankItem::win)
        .field("transform", &RankItem::transform)
        .prop("nowRank", &RankItem::nowRank, &RankItem::setNowRank)
        .prop("serverPos", &RankItem::serverPos, &RankItem::setServerPos)
        .method("set", &RankItem::set)
        .method("get", &RankItem::get)
        .method("copyFrom", [](RankItem& self, const std::shared_ptr<RankItem>& other) {
            // The C++ copyFrom wants a reference, and a script may pass nil. Dereferencing that
            // would be undefined behaviour, so nil leaves the row unchanged.
            if (other) self.copyFrom(*other);
        })
        .method("moveTo", &RankItem::moveTo);
    // Binds the component that holds the rows. The backups and move_state are read-only, while
    // targetRank, the atlas and the callbacks are for the script to fill in.
    reg::Class<Lb_RankChange>("Lb_RankChange")
        .base<engine::Component>()
        .prop("rankItem",
              [](const Lb_RankChange& c) {
                  // The script gets a new list on every read, but its entries are the same shared
                  // rows. Adding or removing entries does not touch the component; changing a row
                  // does. In a loop, read the property once and keep the list, since each access
                  // copies it again.
                  return std::vector<std::shared_ptr<RankItem>>(c.rankItem.begin(), c.rankItem.end());
              })
        .field("leftBackup", &Lb_RankChange::leftBackup, reg::readOnly)
        .field("rightBackup", &Lb_RankChange::rightBackup, reg::readOnly)
        .field("targetRank", &Lb_RankChange::targetRank)
        .field("move_state", &Lb_RankChange::move_state, reg::readOnly)
        .field("callbackSpui", &Lb_RankChange::callbackSpui)
        .field("onChangeOthersRank", &Lb_RankChange::onChangeOthersRank)
        .field("rankAtlas", &Lb_RankChange::rankAtlas)
        .field("onPlaySounds", &Lb_RankChange::onPlaySounds)
        .method("setRank", &Lb_RankChange::setRank);
}

// Binds the lobby's scene-level components: game logic, room logic and the advertisement scroller.
void bindScene() {
    reg::Class<Lb_GameLogic>("Lb_GameLogic").base<CustomBehaviour>();
    // getInst gives scripts the instance, while getRoomInfo is static and can be called without
    // one. Its result arrives through the callback, not as a return value.
    reg::Class<Lb_RoomLogic>("Lb_RoomLogic")
        .base<engine::Component>()
        .staticMethod("getInst", [] { return Lb_RoomLogic::getInst(); })
        .staticMethod("getRoomInfo",
                      [](int32_t gameId, engine::Callback<void(engine::Value)> callback) {
                          // The rooms as a list of records, nil when the fetch failed.
                          Lb_RoomLogic::getRoomInfo(gameId, [callback](const std::optional<Lb_RoomLogic::RoomList>& rooms) {
                              // A script may pass no callback. The request has been made by then,
                              // and its result is dropped here.
                              if (!callback) return;
                              // Nil means the fetch failed; an empty list means it worked and
                              // there are no rooms. Scripts have to test for nil before they walk
                              // the list.
                              if (!rooms) return callback(engine::Value());
                              engine::ValueArray list;
                              // Each room is boxed into a value of its own and keeps its position,
                              // so the script's list has the same order as the C++ one.
                              for (const auto& r : *rooms) list.push_back(engine::Value::boxed(r));
                              callback(engine::Value(list));
                          });
                      })
        .method("CallRoomInfoDone", [](Lb_RoomLogic& self, int32_t errCode, const std::string& extra) {
            // Scripts pass the code as a plain number and the cast does not check it, so it must
            // be one of the values RoomInfoErrCode defines.
            self.CallRoomInfoDone(static_cast<RoomInfoErrCode>(errCode), extra);
        });

    // The tagged fields are settings stored with the scene. iShowIndex, iTotalIndex, the callbacks
    // and listConfigItems are untagged and belong to the running scroller. delayFlip is bound as a
    // message, so its string must stay equal to the name it is invoked by.
    reg::Class<Lb_AdScroller>("Lb_AdScroller")
        .base<engine::Component>()
        .field("content", &Lb_AdScroller::content, reg::serialized)
        .field("preferedWidth", &Lb_AdScroller::preferedWidth, reg::serialized)
        .field("velocity", &Lb_AdScroller::velocity, reg::serialized)
        .field("flipInterval", &Lb_AdScroller::flipInterval, reg::serialized)
        .field("direction", &Lb_AdScroller::direction, reg::serialized)
        .field("iShowIndex", &Lb_AdScroller::iShowIndex)
        .field("iTotalIndex", &Lb_AdScroller::iTotalIndex)
        .field("maxCount", &Lb_AdScroller::maxCount, reg::serialized)
        .field("onAdIndegd", &Lb_AdScroller::onAdIndegd)
        .field("onStartMove", &Lb_AdScroller::onStartMove)
        .field("listConfigItems", &Lb_AdScroller::listConfigItems)
        .method("insertItem", &Lb_AdScroller::insertItem)
        .method("dropItem", &Lb_AdScroller::dropItem)
        .method("OnDrag", [](Lb_AdScroller& a, engine::PointerEvent* e) {
            // OnDrag takes its event by reference, so a call without an event is ignored here and
            // not passed on.
            if (e) a.OnDrag(*e);
        })
        .method("movePage", &Lb_AdScroller::movePage)
        .method("utAdIndex", &Lb_AdScroller::utAdIndex)
        .method("play", &Lb_AdScroller::play)
        .method("stop", &Lb_AdScroller::stop)
        .method("delayFlip", &Lb_AdScroller::delayFlip, reg::message);
}

// Binds the announcement display, the game icon tile and the scroll view with drag callbacks.
void bindWidgets() {
    // Plain data with an empty ctor: a script can create one and fill in the fields itself, which
    // it can't do with the component below.
    reg::Class<Lb_BullData>("Lb_BullData")
        .ctor<>()
        .field("text", &Lb_BullData::text)
        .field("bull", &Lb_BullData::bull)
        .field("head", &Lb_BullData::head)
        .field("bullMy", &Lb_BullData::bullMy);
    // The waiting entries themselves are not exposed. bullCount gives their number, converted from
    // size_t to int32_t, and being a getter it is current at each read. clearTweener is static, so
    // it is called on the class and needs no live component.
    reg::Class<Lb_BullHelper>("Lb_BullHelper")
        .base<engine::Component>()
        .field("bullAnime", &Lb_BullHelper::bullAnime)
        .field("objParent", &Lb_BullHelper::objParent)
        .field("objClone", &Lb_BullHelper::objClone)
        .field("txtBull", &Lb_BullHelper::txtBull)
        .field("imgHead", &Lb_BullHelper::imgHead)
        .field("imgBullBg", &Lb_BullHelper::imgBullBg)
        .field("m_iLargeBullMy", &Lb_BullHelper::m_iLargeBullMy)
        .field("m_pAtlas", &Lb_BullHelper::m_pAtlas)
        .field("showStatus", &Lb_BullHelper::showStatus)
        .field("onCompleted", &Lb_BullHelper::onCompleted)
        .field("onAddBull", &Lb_BullHelper::onAddBull)
        .field("lastBullData", &Lb_BullHelper::lastBullData)
        .prop("bullCount", [](const Lb_BullHelper& b) { return static_cast<int32_t>(b.m_listBullData.size()); })
        .method("insertBull", &Lb_BullHelper::insertBull)
        .method("addBull", &Lb_BullHelper::addBull)
        .method("showBull", &Lb_BullHelper::showBull)
        .method("hideBull", &Lb_BullHelper::hideBull)
        .staticMethod("clearTweener", [] { Lb_BullHelper::clearTweener(); });

    using G = Lb_GameIcon;
    // Most of these are references to parts of the tile, wired up in the prefab and tagged
    // serialized, so their strings must match the stored names. The untagged ones, such as obj,
    // sprDefaultIcon, mRTrans, objRepair, objJpIcon and lockTimerId, are not stored and have to be
    // set while running. The static icon loaders work without a tile: loadIconSync returns its
    // result, while loadIconAsync hands it to the callback it is given.
    reg::Class<G>("Lb_GameIcon")
        .base<engine::Component>()
        .field("obj", &G::obj)
        .field("objMask", &G::objMask, reg::serialized)
        .field("objDown", &G::objDown, reg::serialized)
        .field("objUt", &G::objUt, reg::serialized)
        .field("objHot", &G::objHot, reg::serialized)
        .field("objNew", &G::objNew, reg::serialized)
        .field("objPromotion", &G::objPromotion, reg::serialized)
        .field("objIconAnim", &G::objIconAnim, reg::serialized)
        .field("objDownBar", &G::objDownBar, reg::serialized)
        .field("objLockBar", &G::objLockBar, reg::serialized)
        .field("objVipLock", &G::objVipLock, reg::serialized)
        .field("objJp", &G::objJp, reg::serialized)
        .field("objClose", &G::objClose, reg::serialized)
        .field("txtLock", &G::txtLock, reg::serialized)
        .field("txtJp", &G::txtJp, reg::serialized)
        .field("downSpr", &G::downSpr, reg::serialized)
        .field("imgBg", &G::imgBg, reg::serialized)
        .field("imgMask", &G::imgMask, reg::serialized)
        .field("btnBg", &G::btnBg, reg::serialized)
        .field("anime", &G::anime, reg::serialized)
        .field("lockAnime", &G::lockAnime, reg::serialized)
        .field("btnMask", &G::btnMask, reg::serialized)
        .field("btnPlayNow", &G::btnPlayNow, reg::serialized)
        .field("btnChoose", &G::btnChoose, reg::serialized)
        .field("btnSavePlay", &G::btnSavePlay, reg::serialized)
        .field("sprDefaultIcon", &G::sprDefaultIcon)
        .field("delay", &G::delay, reg::serialized)
        .field("mRTrans", &G::mRTrans)
        .field("objRepair", &G::objRepair)
        .field("objJpIcon", &G::objJpIcon)
        .field("lockTimerId", &G::lockTimerId)
        .method("show", &G::show)
        .method("showLevel", &G::showLevel)
        .method("getIconAsync", &G::getIconAsync)
        .method("getIconSync", &G::getIconSync)
        .method("getDefaultSync", &G::getDefaultSync)
        .staticMethod("loadIconSync", [](const std::string& name) { return G::loadIconSync(name); })
        .staticMethod("loadIconAsync",
                      [](const std::string& name, G::IconCallback cb) { G::loadIconAsync(name, std::move(cb)); })
        .staticMethod("clearCallback", [] { G::clearCallback(); });

    // Extends engine::ScrollView, so the ordinary scrolling members come from the base. What it
    // adds for scripts is a callback for the start, the course and the end of a drag, plus two
    // values.
    reg::Class<Lb_ScrollRect>("Lb_ScrollRect")
        .base<engine::ScrollView>()
        .field("onBeginDragFunc", &Lb_ScrollRect::onBeginDragFunc)
        .field("onDragFunc", &Lb_ScrollRect::onDragFunc)
        .field("onEndDragFunc", &Lb_ScrollRect::onEndDragFunc)
        .field("resolution", &Lb_ScrollRect::resolution)
        .field("bias_x", &Lb_ScrollRect::bias_x);
}

// Binds the ranking boards. What they have in common is registered once on Rank_BoardBase, and the
// boards derived from it add their callbacks, their request and their getInst.
void bindBoards() {
    // One ranking entry. It has a ctor, so scripts can also build entries of their own.
    reg::Class<RankDataPlus>("RankDataPlus")
        .ctor<>()
        .field("userId", &RankDataPlus::userId)
        .field("sex", &RankDataPlus::sex)
        .field("rankNum", &RankDataPlus::rankNum)
        .field("vipPoint", &RankDataPlus::vipPoint)
        .field("rankValue", &RankDataPlus::rankValue)
        .field("nickName", &RankDataPlus::nickName)
        .field("openId", &RankDataPlus::openId)
        .field("gameId", &RankDataPlus::gameId)
        .field("getFBInfo", &RankDataPlus::getFBInfo)
        .field("fbNickName", &RankDataPlus::fbNickName)
        .field("fbHeadPic", &RankDataPlus::fbHeadPic)
        .field("texture", &RankDataPlus::texture)
        .field("typeId", &RankDataPlus::typeId);

    using B = Rank_BoardBase;
    // There is no ctor: scripts obtain a board through getInst of a derived class. pRankDatas is
    // returned by value and has no setter, so assigning a new list from a script is not possible.
    // getEntry is the script name of entryAt; searching the C++ code for the script's name will
    // not find it.
    reg::Class<B>("Rank_BoardBase")
        .field("iRet", &B::iRet)
        .field("iType", &B::iType)
        .field("iIndex", &B::iIndex)
        .field("iCount", &B::iCount)
        .field("iTotal", &B::iTotal)
        .field("iTop", &B::iTop)
        .prop("pRankDatas", [](const B& b) { return b.pRankDatas; })
        .field("iGetCount", &B::iGetCount)
        .field("iSelfRankNum", &B::iSelfRankNum)
        .field("iLastGetTime", &B::iLastGetTime)
        .field("bGeting", &B::bGeting)
        .field("onGetFBInfo", &B::onGetFBInfo)
        .method("getDataList", &B::getDataList)
        .method("getEntry", &B::entryAt);
    // TIME is a property and not a static field because it is computed: refreshSeconds runs at
    // each read, so scripts see the current value. The two callbacks live behind accessors that
    // return a reference, and the setters assign through it. Setting onGetAllInfo therefore
    // replaces the callback that the board itself holds.
    reg::Class<Rank_CoinHelper>("Rank_CoinHelper")
        .base<B>()
        .staticField("GET_RANK_KINDS_MSG", &Rank_CoinHelper::GET_RANK_KINDS_MSG)
        .staticField("GET_RANKING_WIN_MSG", &Rank_CoinHelper::GET_RANKING_WIN_MSG)
        .staticField("GET_RANKING_WIN_FIRST_MSG", &Rank_CoinHelper::GET_RANKING_WIN_FIRST_MSG)
        .staticField("GET_RANKING_WIN_FIRST_FBINFO_MSG", &Rank_CoinHelper::GET_RANKING_WIN_FIRST_FBINFO_MSG)
        .staticField("TYPE", &Rank_CoinHelper::TYPE)
        .staticField("COUNT", &Rank_CoinHelper::COUNT)
        .staticField("TOP", &Rank_CoinHelper::TOP)
        .staticProp("TIME", [] { return Rank_BoardBase::refreshSeconds(); })
        .staticField("OPEN_HIDE", &Rank_CoinHelper::OPEN_HIDE)
        .staticField("HIDE_USERIDS", &Rank_CoinHelper::HIDE_USERIDS)
        .field("lstHideUserIds", &Rank_CoinHelper::lstHideUserIds)
        .prop("iHideCount", &Rank_CoinHelper::hideCount)
        .prop("onGetSelfInfo", [](Rank_CoinHelper& b) { return b.selfInfoCallback(); },
              [](Rank_CoinHelper& b, engine::Callback<void()> f) { b.selfInfoCallback() = std::move(f); })
        .prop("onGetAllInfo", [](Rank_CoinHelper& b) { return b.allInfoCallback(); },
              [](Rank_CoinHelper& b, engine::Callback<void()> f) { b.allInfoCallback() = std::move(f); })
        .method("sendGetRankListReq", [](Rank_CoinHelper& b) { b.sendGetRankListReq(); })
        .staticMethod("getLongByJsonData",
                      [](const engine::Value& v) {
                          // The value is turned into text and parsed as JSON first; text that does
                          // not parse goes to the overload for plain text. So 42 becomes "42",
                          // parses and is read as a JSON number, while "12x" fails to parse and is
                          // passed on unchanged.
                          auto j = engine::parseJson(v.toString());
                          return j ? Rank_BoardBase::getLongByJsonData(*j) : Rank_BoardBase::getLongByJsonData(v.toString());
                      })
        .staticMethod("getInst", [] { return Rank_CoinHelper::getInst(); });

    // Offers the same callbacks, request and getInst as the coin board, without the constants and
    // the hidden-user list.
    reg::Class<Rank_LevelHelper>("Rank_LevelHelper")
        .base<B>()
        .prop("onGetSelfInfo", [](Rank_LevelHelper& b) { return b.selfInfoCallback(); },
              [](Rank_LevelHelper& b, engine::Callback<void()> f) { b.selfInfoCallback() = std::move(f); })
        .prop("onGetAllInfo", [](Rank_LevelHelper& b) { return b.allInfoCallback(); },
              [](Rank_LevelHelper& b, engine::Callback<void()> f) { b.allInfoCallback() = std::move(f); })
        .method("sendGetRankListReq", [](Rank_LevelHelper& b) { b.sendGetRankListReq(); })
        .staticMethod("getInst", [] { return Rank_LevelHelper::getInst(); });

    // getInst takes a game id, yet both callbacks are static and so shared by all instances. A
    // script that sets onGetAllInfo for one game replaces it for the others too, unlike on the
    // boards above, where the callback is reached through the instance.
    reg::Class<Rank_WinHelper>("Rank_WinHelper")
        .base<B>()
        .staticField("onGetSelfInfo", &Rank_WinHelper::onGetSelfInfo)
        .staticField("onGetAllInfo", &Rank_WinHelper::onGetAllInfo)
        .method("sendGetRankListReq", [](Rank_WinHelper& b) { b.sendGetRankListReq(); })
        .staticMethod("getInst", [](int32_t gameId) { return Rank_WinHelper::getInst(gameId); });

    // Has a callback for the full list and none for the player's own entry. Its request also has a
    // different name, so script code written for the other boards can't be used on it unchanged.
    reg::Class<Rank_Win123Helper>("Rank_Win123Helper")
        .base<B>()
        .prop("onGetAllInfo", [](Rank_Win123Helper& b) { return b.allInfoCallback(); },
              [](Rank_Win123Helper& b, engine::Callback<void()> f) { b.allInfoCallback() = std::move(f); })
        .method("sendGetRankingWinFirstReq", [](Rank_Win123Helper& b) { b.sendGetRankingWinFirstReq(); })
        .method("getRankDataByGameId", &Rank_Win123Helper::getRankDataByGameId)
        .staticMethod("getInst", [] { return Rank_Win123Helper::getInst(); });

    // The parts of one row on the loading screen. No ctor is bound, so scripts fill in rows they
    // are given.
    reg::Class<LoadingWin123>("LoadingWin123")
        .field("obj", &LoadingWin123::obj)
        .field("head", &LoadingWin123::head)
        .field("name", &LoadingWin123::name)
        .field("value", &LoadingWin123::value)
        .field("rtCoin", &LoadingWin123::rtCoin)
        .field("rtCoinIcon", &LoadingWin123::rtCoinIcon)
        .field("rtCoinValue", &LoadingWin123::rtCoinValue)
        .field("data", &LoadingWin123::data);
    using LW = Rank_LoadingWin123Helper;
    // The two switches are static and apply to the class as a whole. m_pGoRoot is read-only to
    // scripts; init is the call that takes a root object. formatShowName and formatShowCoin are
    // static, so other screens can use the same text formatting without the helper's instance.
    reg::Class<LW>("Rank_LoadingWin123Helper")
        .staticField("m_bOpenLoadingRanking", &LW::m_bOpenLoadingRanking)
        .staticField("m_bHideRankingWhenNoData", &LW::m_bHideRankingWhenNoData)
        .field("m_pGoRoot", &LW::m_pGoRoot, reg::readOnly)
        .method("init", [](LW& h, engine::SceneObject* go) { h.init(go); })
        .method("createUIItem", [](LW& h, engine::SceneObject* go, int32_t num) { return h.createUIItem(go, num); })
        .method("reset", &LW::reset)
        .method("show", &LW::show)
        .method("formatShowCoin1",
                [](LW& h, const std::shared_ptr<LoadingWin123>& item, int64_t coin) {
                    // The C++ function takes the row by reference, so a nil row is skipped here.
                    if (item) h.formatShowCoin1(*item, coin);
                })
        .staticMethod("formatShowName",
                      [](const std::string& n, int32_t limit, int32_t use) { return LW::formatShowName(n, limit, use); })
        .staticMethod("formatShowCoin", [](int64_t coin) { return LW::formatShowCoin(coin); })
        .staticMethod("getInst", [] { return LW::getInst(); });
}

}  // namespace

// Kept apart from the rest, so it can be registered on its own before the lobby, or without it.
void registerSceneRelay() {
    // This block has its own key, so the later call from registerLobbyBindings does nothing if it
    // has already run.
    reg::runOnce("Game_Logic.Lobby.SceneRelay", [] {
        reg::Class<Lb_SceneReflect>("Lb_SceneReflect")
            .base<engine::Component>()
            .staticField("reflectSceneName", &Lb_SceneReflect::reflectSceneName)
            .staticField("waitForCloseLua", &Lb_SceneReflect::waitForCloseLua)
            .staticField("onReady", &Lb_SceneReflect::onReady);
        // Comes after the class registration, so the type is known by the time its scene is
        // registered.
        Lb_SceneReflect::registerScene();
    });
}

// The one call that makes the lobby available to scripts. Calling it again is fine for the block
// below, which is guarded by its key.
void registerLobbyBindings() {
    // Shared types go in before the lobby classes that build on them; keep new prerequisites up
    // here as well.
    registerHallBaseBindings();
    registerUtilsBindings();
    registerSceneRelay();
    // The lobby's widgets move by tweens, and its scripts make their own.
    engine::registerTweenBindings();
    // A tile's long-press button is a serialized reference.
    LongPress::registerType();
    // The key makes this block run once however often the function is called, so no class is
    // registered twice. A new bind function has to be called from inside this block: outside it
    // would run on each call, and without a call its types would stay unknown to scripts.
    reg::runOnce("Game_Logic.Lobby", [] {
        bindUserInfo();
        bindLoaderAndHelpers();
        bindWheels();
        bindWidgets();
        bindScene();
        bindBoards();
    });
    registerLobbyHttpBindings();
}
