/*
 * Puts one list of static operations on whichever class entry it is given, each a small lambda
 * without captures that forwards to QARV_GlobalMethod. As a template over the entry type, the list
 * gives every class that uses it the same names and argument types. The entries keep no state of
 * their own, so a change made through one class is seen through the other.
 */
#pragma once
// The operations QARV_GlobalData forwards and QARV_GlobalMethod owns, bound on
// either class by its own unit.
#include <string>
#include <vector>

#include "Game_Logic/QARV/BindingUnits.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"

namespace qarv_bindings {

// The entry comes in by reference and is extended in place, so registrations the caller makes
// before or after this call land on the same class. C needs a staticMethod whose result can be
// chained.
template <class C>
void bindGlobalOperations(C& cls) {
    using M = QARV_GlobalMethod;
    // The lambdas fix the signature a script call sees, whatever exact types, overloads or default
    // arguments M declares. Strings and lists arrive by value, so each lambda holds its own copy
    // for the length of the call. Lambdas without a return give the script no result. GetPanelPos
    // is the one entry that reshapes its result, through toVector; the others that return hand
    // back what M gives.
    cls.staticMethod("IsCommonFish", [](int32_t t) { return M::IsCommonFish(t); })
        .staticMethod("GET_CLIENT_FISH_TYPE", [](int32_t t) { return M::GET_CLIENT_FISH_TYPE(t); })
        .staticMethod("GET_SERVER_FISH_TYPE", [](int32_t t) { return M::GET_SERVER_FISH_TYPE(t); })
        .staticMethod("SetFishGameState", [](int32_t s) { M::SetFishGameState(s); })
        .staticMethod("inByLobby", [] { return M::inByLobby(); })
        .staticMethod("inByGame", [] { return M::inByGame(); })
        .staticMethod("IsCloseGunFunc", [](int32_t gunId) { return M::IsCloseGunFunc(gunId); })
        .staticMethod("SetGunFunc", [](int32_t gunId, bool open) { M::SetGunFunc(gunId, open); })
        .staticMethod("Is3DRoom", [] { return M::Is3DRoom(); })
        .staticMethod("GetScreenWidth", [] { return M::GetScreenWidth(); })
        .staticMethod("GetScreenOffset", [] { return M::GetScreenOffset(); })
        .staticMethod("GetScreenDistance", [] { return M::GetScreenDistance(); })
        .staticMethod("GetPanelPos", [](float y) { return toVector(M::GetPanelPos(y)); })
        .staticMethod("InitBy", [](std::string path, int32_t gameId) { M::InitBy(path, gameId); })
        .staticMethod("ChangeQualityLevel", [](int32_t level) { M::ChangeQualityLevel(level); })
        .staticMethod("GetCurrentQuality", [] { return M::GetCurrentQuality(); })
        .staticMethod("loadLockFishList", [] { M::loadLockFishList(); })
        .staticMethod("printLockFishList", [](std::string title) { M::printLockFishList(title); })
        .staticMethod("setLockFishID", [](int32_t id, bool lockable) { M::setLockFishID(id, lockable); })
        .staticMethod("setLockFishByType", [](int32_t t, bool lockable) { M::setLockFishByType(t, lockable); })
        .staticMethod("setAllLockFishState", [](bool lockable) { M::setAllLockFishState(lockable); })
        .staticMethod("saveLockFishConfig", [] { M::saveLockFishConfig(); })
        .staticMethod("clearLockFishConfig", [] { M::clearLockFishConfig(); })
        .staticMethod("checkCanLock", [](int32_t id) { return M::checkCanLock(id); })
        .staticMethod("checkHaveCanLockedFish", [] { return M::checkHaveCanLockedFish(); })
        .staticMethod("refreshCanLockFishPool", [](std::vector<int32_t> ids) { return M::refreshCanLockFishPool(ids); })
        .staticMethod("getLockFishConfig", [] { return M::getLockFishConfig(); })
        .staticMethod("getRestoreLockedFishList", [] { return M::getRestoreLockedFishList(); })
        .staticMethod("SetSkipAni", [](int32_t v) { M::SetSkipAni(v); })
        .staticMethod("GetNormalFishValue", [](int32_t t) { return M::GetNormalFishValue(t); })
        .staticMethod("InitFishLockPanel", [] { M::InitFishLockPanel(); });
}

}  // namespace qarv_bindings
