/*
 * Pays an accepted order through the SDK and finishes it with the server. Two checks decide
 * whether it was paid: the code in field 1 must be 0, and the JSON in field 2 must carry the right
 * pair of values. A failure of either is logged, recorded and reported to the scripts, and no
 * finish request is sent.
 */
#include "Game_Logic/Channel/ag_tobb/AgYp_tobb.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Channel/ag_tobb/TobbApi.h"
#include "PexaBase5/LogManager.h"

std::string AgYp_tobb::sdkProductInfo() { return Bs_Tools::isDebugBuild ? "QOTMA" : "QOTR"; }

void AgYp_tobb::initSdk() {
    TobbApi::init(Bs_AgentConf::getInst()->m_iAgentID);
    TobbApi::SetDebugMode(Bs_Tools::isDebugBuild);
}

std::string AgYp_tobb::GetProductInfo() { return sdkProductInfo(); }

void AgYp_tobb::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    const std::optional<engine::Json> reply = acceptOrderReply(request, content);
    if (!reply) return;
    // The lambda holds reply by reference, so it has to run before this method returns.
    startPlatformPayment("onTobbSpiritResult", [&] { TobbApi::Spirit(jsonText(*reply, "auth_code"), "no"); });
}

void AgYp_tobb::onTobbSpiritResult(const std::string& strSpiritRt) {
    LogManager::getInst()->Log("onTobbSpiritResult strSpiritRt=" + idsOnly(strSpiritRt));
    setPlatformCallback("");
    const std::vector<std::string> fields = Bs_Tools::splitText(strSpiritRt, '|');
    const int64_t ms = Bs_TimeChecker::interval();
    if (fieldCode(fields, 1) != 0) {
        // Every code other than 0 is logged as "2".
        logEvent("2", kStepPay, ms);
        record(kRecPayFailedOther);
        callHandler(SK_OVER, false, tip("lobby.msgbox.spirit.failed"));
        return;
    }
    // Stays null when field 2 is missing or is no JSON object, and so cannot pass the paid test
    // below.
    engine::Json result;
    if (fields.size() > 2) {
        if (auto parsed = engine::parseJson(fields[2]); parsed && parsed->is_object()) result = std::move(*parsed);
    }
    const std::string returnCode = jsonText(result, "returnCode");
    const std::string payResult = jsonText(result, "payResult");
    if (returnCode == "1" && payResult == "3") {
        logEvent("1-3", kStepPay, ms);
        Bs_TimeChecker::reset();
        sendFuzhiFinishReq(0, centerOrderNo, jsonText(result, "paymentType"));
        return;
    }
    // Both values go into the log entry: returnCode "1" with payResult "2" gives "1-2".
    logEvent(returnCode + "-" + payResult, kStepPay, ms);
    record(kRecPayFailed);
    callHandler(SK_OVER, false, tip("lobby.msgbox.spirit.failed"));
}

// The order number is sent twice, as o_id and as pinfo; the payment type from the result goes into
// third_order.
void AgYp_tobb::sendFuzhiFinishReq(int32_t, const std::string& strOId, const std::string& thirdSpiritId) {
    engine::Json body = finishHead(1);
    body["o_id"] = strOId;
    body["pinfo"] = strOId;
    body["third_order"] = thirdSpiritId;
    sendFinishJson(body);
}

void AgYp_tobb::handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                                     const std::optional<std::string>& strInfo) {
    logFinishRequest(request);
    settleFinishReply(request, strInfo);
}
