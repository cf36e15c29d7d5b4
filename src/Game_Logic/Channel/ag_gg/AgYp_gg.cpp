/*
 * Takes a store purchase from the accepted order to the finished one. The order reply starts the
 * store's payment, the result text is sorted by its code, and a paid purchase goes to the server
 * with its data and signature. On that path the store purchase is closed only after the server has
 * accepted the finish request. A purchase left over from earlier joins the same path once the
 * player confirms it.
 */
#include "Game_Logic/Channel/ag_gg/AgYp_gg.h"

#include <exception>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Channel/ag_gg/GgApi.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"

namespace {

// Fields of a code-0 result: o_id, purchase data, signature, store order id (2..5);
// of a code-1 result: product id, order number, purchase data, signature, store order id (2..6).
constexpr size_t kPaidFields = 6;
// Each count is one more than the highest index read: 6 covers fields[5], 7 covers fields[6].
constexpr size_t kUnfinishedFields = 7;

void closeOnStore() { GgApi::CloseGgSpirit("0", "", "", "", ""); }

}  // namespace

void AgYp_gg::initSdk() { GgApi::Init(Bs_AgentConf::getInst()->m_iAgentID); }

void AgYp_gg::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    const std::optional<engine::Json> reply = acceptOrderReply(request, content);
    if (!reply) return;
    // The lambda holds reply by reference, so it has to run before this method returns.
    startPlatformPayment("onGgSpiritResult", [&] {
        GgApi::GgSpirit(std::to_string(m_iPId), std::to_string(m_iCgAmount), centerOrderNo, jsonText(*reply, "o_id"));
    });
}

void AgYp_gg::onGgSpiritResult(const std::string& strSpiritRt) {
    LogManager::getInst()->Log("onGgSpiritResult strSpiritRt=" + idsOnly(strSpiritRt));
    setPlatformCallback("");
    const std::vector<std::string> fields = Bs_Tools::splitText(strSpiritRt, '|');
    const int32_t code = fieldCode(fields, 1);
    const int64_t ms = Bs_TimeChecker::interval();
    // Keeps the indexing below in range. A text such as "x|0|A1|data" has four fields, fewer than
    // the six code 0 needs, and is reported as a failed payment.
    if ((code == 0 && fields.size() < kPaidFields) || (code == 1 && fields.size() < kUnfinishedFields)) {
        LogManager::getInst()->LogError("onGgSpiritResult: too few fields for code " + std::to_string(code));
        payFailed(code, ms);
        return;
    }
    switch (code) {
        case 0:
            logEvent("0", kStepPay, ms);
            // ms was read above, so the reset does not change the payment time that was logged.
            Bs_TimeChecker::reset();
            reportPurchase();
            sendFuzhiFinishReq(fields[2], fields[3], fields[4], fields[5]);
            return;
        case 1:
            finishUnfinished(fields, code, ms);
            return;
        // Makes the same record and log entry as payFailed would for code 2, but gives the player
        // the sign-in text.
        case 2:
            callHandler(SK_OVER, false, checkErrorMsg);
            record(kRecPayFailed);
            logEvent("2", kStepPay, ms);
            return;
        default:
            payFailed(code, ms);
    }
}

void AgYp_gg::payFailed(int32_t code, int64_t ms) {
    logEvent(std::to_string(code), kStepPay, ms);
    // Codes 0 and 1 also get here when their fields were too few, and count as kRecPayFailed.
    record(code == 5 ? kRecPayFailedOther : kRecPayFailed);
    callHandler(SK_OVER, false, tip("lobby.msgbox.spirit.failed"));
}

// The confirm callback does the finishing and may run after this method has returned, so it holds
// copies of the fields. ms is the time taken when the result arrived, so the player's wait is not
// in it.
void AgYp_gg::finishUnfinished(const std::vector<std::string>& fields, int32_t code, int64_t ms) {
    const std::string codeText = std::to_string(code);
    try {
        // If the object is gone by the time the player confirms, get() gives null and nothing is
        // sent.
        engine::Ref<AgYp_gg> self(this);
        CMsgBox::showWithKey("lobby.msgbox.spirit.unfinished", [self, fields, codeText, ms] {
            AgYp_gg* p = self.get();
            if (!p) return;
            try {
                // A product id that is no number leaves m_iPId at its former value, and the order
                // is still finished.
                p->m_iPId = Bs_Tools::parseInt(fields[2]);
            } catch (const std::exception&) {
                LogManager::getInst()->LogError("onGgSpiritResult: product id is no number");
            }
            // The product id in field 2 moves the rest one place on: the order number is field 3
            // here, but field 2 for code 0.
            p->centerOrderNo = fields[3];
            p->sendFuzhiFinishReq(fields[3], fields[4], fields[5], fields[6]);
            p->callHandler(SK_OVER, true, std::to_string(p->m_iPId));
            p->logEvent(codeText, kStepPay, ms, ":进入:" + p->centerOrderNo);
        });
    } catch (const std::exception& e) {
        Bs_Lockbar::UnLock();
        logEvent(codeText, kStepPay, ms, ":异常");
        LogManager::getInst()->LogError(std::string("异常: ") + e.what());
        closeOnStore();
    }
}

void AgYp_gg::sendFuzhiFinishReq(const std::string& OId, const std::string& spiritInfo, const std::string& signature,
                                 const std::string& gpOId) {
    engine::Json body = finishHead(1);
    body["o_id"] = OId;
    body["pinfo"] = spiritInfo;
    body["data_signature"] = signature;
    body["third_order"] = gpOId;
    sendFinishJson(body);
}

void AgYp_gg::handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                                   const std::optional<std::string>& strInfo) {
    const std::optional<FinishReply> reply = readFinishReply(request, strInfo);
    if (!reply) return;
    // A refused finish returns before closeOnStore, so the store purchase is not closed.
    if (!reply->accepted) {
        finishRefused(*reply);
        return;
    }
    // The server has already accepted the order here, so an error while closing is only logged and
    // finishAccepted still runs.
    try {
        closeOnStore();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("AgYp_gg: closing the purchase failed: ") + e.what());
    }
    finishAccepted();
}

bool AgYp_gg::checkHasFailedSpirit() {
    GgApi::CheckLobbyBuDan("", "", "", "", "");
    return false;
}
