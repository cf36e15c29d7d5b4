/*
 * Describes the device helpers and the table-game classes to the script registry, and gives the
 * ones that scene templates may contain a component type name. The work is split into three groups
 * by subject, run in sequence from a single guarded entry point. The quoted names are what scripts
 * and templates refer to, so a C++ member can be renamed freely as long as its string stays the
 * same.
 */
#include "Game_Logic/Utils/DeviceBindings.h"

#include "Game_Logic/Utils/CameraTest.h"
#include "Game_Logic/Utils/LocationHelper.h"
#include "Game_Logic/Utils/PermissionHelper.h"
#include "Game_Logic/Utils/PhoneVibrate.h"
#include "Game_Logic/Utils/ReplayRecordData.h"
#include "Game_Logic/Utils/SharePicture.h"
#include "Game_Logic/Utils/Table_GameLogic.h"
#include "Game_Logic/Utils/Table_LogicRunner.h"
#include "Game_Logic/Utils/TakeCusPhotoHelper.h"
#include "Game_Logic/Utils/TakePhotoHelper.h"
#include "Game_Logic/Utils/VibrationHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Bind.h"
#include "engine/ui/Image.h"

namespace reg = engine::reg;

namespace {

void bindSensors() {
    using L = LocationHelper;
    // Scripts call handleUtUserLocationRes without arguments: the lambda fills the C++ parameter
    // with std::nullopt. The location values are static fields, so scripts read and write one
    // shared set on the class, not one per component. This class gets no component type name here,
    // unlike the shake and camera classes further down.
    reg::Class<L>("LocationHelper")
        .base<engine::Component>()
        .staticMethod("Instance", [] { return L::Instance(); })
        .method("getLocationInfo", &L::getLocationInfo)
        .method("parseJsonInfo", &L::parseJsonInfo)
        .method("getLocationInfo2", &L::getLocationInfo2)
        .method("sendUtUserLocationReq", &L::sendUtUserLocationReq)
        .method("handleUtUserLocationRes", [](L& l) { l.handleUtUserLocationRes(std::nullopt); })
        .method("stopLocation", &L::stopLocation)
        .staticMethod("getLocation", &L::getLocation)
        .staticField("state", &L::state)
        .staticField("latitude", &L::latitude)
        .staticField("longitude", &L::longitude)
        .staticField("country", &L::country)
        .staticField("city", &L::city)
        .staticField("address", &L::address)
        .staticField("checkTimes", &L::checkTimes)
        .staticField("Ut_USER_LOCATION_MSG", &L::Ut_USER_LOCATION_MSG);

    using V = VibrationHelper;
    // Only static functions are exposed and no component base is named, so scripts call these on
    // the class and need no scene object for them.
    reg::Class<V>("VibrationHelper")
        .staticMethod("Init", &V::Init)
        .staticMethod("SimpleVibrate", &V::SimpleVibrate)
        .staticMethod("VibrateWithPattern", &V::VibrateWithPattern)
        .staticMethod("CancelVibration", &V::CancelVibration)
        .staticMethod("SetVibrationEnabled", &V::SetVibrationEnabled);

    using P = PhoneVibrate;
    // The three checker settings carry the serialized flag, while the two callbacks do not: those
    // are bound as plain fields for scripts to assign.
    reg::Class<P>("PhoneVibrate")
        .base<engine::Component>()
        .method("vibrate", &P::vibrate)
        .field("checkValue", &P::checkValue, reg::serialized)
        .field("checkInterval", &P::checkInterval, reg::serialized)
        .field("enableChecker", &P::enableChecker, reg::serialized)
        .field("onVibrate", &P::onVibrate)
        .field("onAccChange", &P::onAccChange);
    engine::registerComponentType<P>("PhoneVibrate");

    reg::Class<CameraTest>("CameraTest").base<engine::Component>().field("img", &CameraTest::img, reg::serialized);
    engine::registerComponentType<CameraTest>("CameraTest");
}

void bindPhotos() {
    using T = TakePhotoHelper;
    // iMaxSize is bound as a property, so a script's write goes through setMaxSize, while
    // iMaxHeadSize is a plain static field written directly. Both are static: a change made for
    // one helper applies to every other one.
    reg::Class<T>("TakePhotoHelper")
        .base<engine::Component>()
        .staticField("iMaxHeadSize", &T::iMaxHeadSize)
        .staticProp("iMaxSize", &T::iMaxSize, &T::setMaxSize)
        .field("onResult", &T::onResult)
        .method("TakePhoto", &T::TakePhoto)
        .method("onTakePhotoResult", &T::onTakePhotoResult, reg::message);
    engine::registerComponentType<T>("TakePhotoHelper");

    using C = TakeCusPhotoHelper;
    // Here the two size limits are serialized fields of each component, so two helpers can hold
    // different limits, in contrast to the static limits of TakePhotoHelper.
    reg::Class<C>("TakeCusPhotoHelper")
        .base<engine::Component>()
        .field("iMaxHeadSize", &C::iMaxHeadSize, reg::serialized)
        .field("iMaxSize", &C::iMaxSize, reg::serialized)
        .field("onResult", &C::onResult)
        .field("strPhotoName", &C::strPhotoName)
        .field("strPhotoPath", &C::strPhotoPath)
        .method("TakePhoto", &C::TakePhoto)
        .method("SetPhotoPath", &C::SetPhotoPath)
        .method("onTakePhotoResult", &C::onTakePhotoResult, reg::message);
    engine::registerComponentType<C>("TakeCusPhotoHelper");

    reg::Class<SharePicture>("SharePicture")
        .base<engine::Component>()
        .field("onResult", &SharePicture::onResult)
        .method("Share", &SharePicture::Share)
        .method("onShareResult", &SharePicture::onShareResult, reg::message);
    engine::registerComponentType<SharePicture>("SharePicture");

    // Scripts reach the shared object through Instance, and the type name is registered as well.
    // The result handler carries the message flag, like the handlers of the photo and share
    // helpers.
    reg::Class<PermissionHelper>("PermissionHelper")
        .base<engine::Component>()
        .staticMethod("Instance", [] { return PermissionHelper::Instance(); })
        .field("onResult", &PermissionHelper::onResult)
        .method("RequestPermission", &PermissionHelper::RequestPermission)
        .method("onRequestResult", &PermissionHelper::onRequestResult, reg::message);
    engine::registerComponentType<PermissionHelper>("PermissionHelper");
}

void bindTableGames() {
    using G = Table_GameLogic;
    // HandleGameResultMsg needs an adapter because scripts hand over an engine::Bytes, while the
    // C++ method takes the vector inside it. The length is passed on as the script gave it, not
    // derived from the bytes.
    reg::Class<G>("Table_GameLogic")
        .base<Lua_GameLogic>()
        .field("onPlayerChanged", &G::onPlayerChanged)
        .field("gameResultMsg", &G::gameResultMsg)
        .field("m_iMaxTablePlayer", &G::m_iMaxTablePlayer)
        .method("SetSomeParams", &G::SetSomeParams)
        .method("GetMaxPlayers", &G::GetMaxPlayers)
        .method("GetServerPos", &G::GetServerPos)
        .method("GetServerNode", &G::GetServerNode)
        .method("CallPlayerChanged", &G::CallPlayerChanged)
        .method("HandleGameResultMsg",
                [](G& g, const engine::Bytes& msg, int32_t len) { g.HandleGameResultMsg(msg.vec(), len); });

    // No members are bound for this class itself; scripts see what its base Lua_LogicRunner
    // offers. The type name is still needed for templates to name this class rather than the base.
    reg::Class<Table_LogicRunner>("Table_LogicRunner").base<Lua_LogicRunner>();
    engine::registerComponentType<Table_LogicRunner>("Table_LogicRunner");

    using R = ReplayRecordData;
    reg::Class<R>("ReplayRecordData")
        .staticMethod("Decode", &R::Decode)
        .field("msgType", &R::msgType)
        .field("followMsg", &R::followMsg)
        .field("msgLen", &R::msgLen)
        .field("msgBytes", &R::msgBytes);
}

}  // namespace

void registerDeviceBindings() {
    // The key marks this set of bindings as done, so a repeated call changes nothing. It has to
    // differ from the keys of other binding sets, or whichever ran second would be skipped.
    reg::runOnce("Game_Logic.Utils.Devices", [] {
        bindSensors();
        bindPhotos();
        bindTableGames();
    });
}
