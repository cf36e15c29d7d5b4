// The script surface of a session: its server parameters, the table and player it holds, the user's level and props.
#include "Game_Logic/QARV/BindingUnits.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace qarv_bindings {

// Registers the server parameters and the QARV_GDUtil accessors that lead to the current session.
// The accessors are lambdas that call into QARV_GDUtil on each read, so after ResetTableItem or
// ResetMyPlay a script sees the new state at its next read and not something captured at
// registration.
void bindSessionClasses() {
    // QARV_PlayerNode is registered with the seats (SeatBindings.cpp),
    // QARV_TableItem with the room flow (RoomFlowBindings.cpp).
    using F = QARV_FactoryGlobalParams;
    // Scripts can construct this record themselves and fill it field by field, as the fields are
    // bound by member pointer and stay writable. SetGameInfo has two forms, so each gets its own
    // lambda: four arguments give address and port pairs, two give a main and a backup URL.
    reg::Class<F>("QARV_FactoryGlobalParams")
        .ctor<>()
        .field("m_strIP", &F::m_strIP)
        .field("m_iPort", &F::m_iPort)
        .field("m_strKey", &F::m_strKey)
        .field("m_strIntranetIP", &F::m_strIntranetIP)
        .field("m_iIntranetPort", &F::m_iIntranetPort)
        .field("m_strProxyIP", &F::m_strProxyIP)
        .field("m_iProxyPort", &F::m_iProxyPort)
        .field("m_strUrl", &F::m_strUrl)
        .field("m_strBakUrl", &F::m_strBakUrl)
        .field("m_iBullPort", &F::m_iBullPort)
        .field("m_iIntranetBullPort", &F::m_iIntranetBullPort)
        .field("m_strBullKey", &F::m_strBullKey)
        .field("m_iUserId", &F::m_iUserId)
        .field("m_strUserToken", &F::m_strUserToken)
        .field("m_iGameId", &F::m_iGameId)
        .field("m_iRoomNum", &F::m_iRoomNum)
        .field("m_iLoginType", &F::m_iLoginType)
        .field("m_iNowVerType", &F::m_iNowVerType)
        .field("m_iBuff", &F::m_iBuff)
        .field("m_iNetFlag", &F::m_iNetFlag)
        .field("m_strVersionNum", &F::m_strVersionNum)
        .field("m_iServerId", &F::m_iServerId)
        .field("m_bLinkCentServer", &F::m_bLinkCentServer)
        .field("m_lisXmlParams", &F::m_lisXmlParams)
        .field("m_lisCharter", &F::m_lisCharter)
        .method("SetOnlyGameInfo", &F::SetOnlyGameInfo)
        .method("SetGameInfo", [](F& f, std::string ip, uint32_t port, std::string intranetIp, uint32_t intranetPort) {
            // Order matters here: the public pair comes first, then the intranet pair. Both pairs
            // have the same types, so a swap would still compile.
            f.SetGameInfo(ip, port, intranetIp, intranetPort);
        })
        .method("SetGameInfo", [](F& f, std::string url, std::string bakUrl) { f.SetGameInfo(url, bakUrl); });
    using U = QARV_GDUtil;
    // init is offered with no argument or with the screen flag alone. The flag form fills the
    // three parameters before it with default-constructed values, so a script can't set those.
    // Only myPlay has a setter among the accessors; tableItem and globalParams are read-only from
    // script.
    reg::Class<U>("QARV_GDUtil")
        .staticMethod("init", [] { U::init(); })
        .staticMethod("init", [](bool bSaveOtherScreen) { U::init({}, {}, {}, bSaveOtherScreen); })
        .staticProp("tableItem", [] { return U::tableItem(); })
        .staticProp("globalParams", [] { return U::globalParams(); })
        .staticProp("myPlay", [] { return U::myPlay(); }, [](std::shared_ptr<PlayerNodeBase> n) { U::set_myPlay(n); })
        .staticMethod("ResetTableItem", [] { U::ResetTableItem(); })
        .staticMethod("ResetMyPlay", [] { U::ResetMyPlay(); })
        .staticField("lastStr", &U::lastStr);
}

// Exposes the user's level, coins and props, all static, so scripts work on the class itself and
// need no object.
void bindUserInfo() {
    using U = QARV_UserInfo;
    // These are the values a script passes as the last argument of AddCoin.
    reg::Enum<QARV_AddCoinType>("QARV_AddCoinType")
        .value("None", QARV_AddCoinType::None)
        .value("Add", QARV_AddCoinType::Add)
        .value("Minus", QARV_AddCoinType::Minus);
    // iNowExp and iExp are bound differently on purpose of access: iNowExp is written straight to
    // its storage, while assigning iExp runs set_iExp. AddProp accepts either an id with a count
    // or a whole PropInfoMDef record, and the argument list decides which form runs.
    reg::Class<U>("QARV_UserInfo")
        .staticField("iNowLv", &U::iNowLv)
        .staticField("iNowExp", &U::iNowExp)
        .staticField("iNowLvPercent", &U::iNowLvPercent)
        .staticField("iMaxBetValue", &U::iMaxBetValue)
        .staticProp("iExp", [] { return U::iExp(); }, [](int64_t v) { U::set_iExp(v); })
        .staticMethod("AddCoin", [](QARV_PlayerNode* node, int64_t amount, bool refresh, QARV_AddCoinType type) {
            // The amount and the type are passed separately and nothing here changes the sign of
            // the amount, so how the two combine is settled inside AddCoin.
            U::AddCoin(node, amount, refresh, type);
        })
        .staticMethod("SetNowLevelAndExp", [](int32_t lv, int64_t exp) { U::SetNowLevelAndExp(lv, exp); })
        .staticMethod("GetPropInfo", [](int32_t id) { return U::GetPropInfo(id); })
        .staticMethod("GetPropNum", [](int32_t id) { return U::GetPropNum(id); })
        .staticMethod("AddProp", [](int32_t id, int32_t num) { U::AddProp(id, num); })
        .staticMethod("AddProp", [](const U::PropInfoMDef& prop) { U::AddProp(prop); })
        // A bad text is a script error; the props stored before it stay.
        .staticMethod("AddPropFromJson", [](std::string json) {
            // The C++ side reports failure through its return value and not by throwing, so the
            // result has to be kept and tested.
            auto r = U::AddPropFromJson(json);
            // Without this throw a failed parse would look like success to the script, since the
            // lambda returns nothing. The error text becomes the exception's message.
            if (!r) throw std::invalid_argument(r.error());
        });
}

}  // namespace qarv_bindings
