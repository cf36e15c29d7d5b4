/*
 * Takes App Store purchases from the accepted order to the finished one, and picks up purchases
 * left from earlier. Each store result enters through onAppStoreResult, which handles it at once
 * for a logged-in user and otherwise queues it or drops it. Handling depends on centerOrderNo: a
 * paid result is finished only while an order number is known. The store transaction is closed
 * after the server's finish reply, using the transaction id in that reply.
 */
#include "Game_Logic/Channel/ag_is/AgYp_is.h"

#include <exception>
#include <stdexcept>

#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Base/Bs_TimeChecker.h"
#include "Game_Logic/Base/Bs_Tools.h"
#include "Game_Logic/Channel/ag_is/AppStoreKit.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

// An id of 0 or below counts as nobody logged in.
bool loggedIn() { return AppInfo::iUserId > 0; }

std::string currentUser() { return std::to_string(AppInfo::iUserId); }

// Field 0 as the queue reads it: a field that is not a number counts as 0.
int32_t queuedCode(const std::vector<std::string>& fields) {
    // at() throws on an empty list and parseInt on text that is no number. Both end as 0, so a
    // result with an unreadable code is queued like a paid one.
    try {
        return Bs_Tools::parseInt(fields.at(0));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

std::string AgYp_is::GetPackageData() { return appStoreKit().GetAppleIDFV(); }

void AgYp_is::handleGetOIdRes(const std::shared_ptr<CHttpRequest>& request, const std::optional<std::string>& content) {
    const std::optional<engine::Json> reply = acceptOrderReply(request, content);
    if (!reply) return;
    // The receiver is named before the purchase starts, so the result has somewhere to arrive.
    setPlatformCallback("onAppStoreResult");
    // The extra text is user, product and order number: user 7, product 3 and order A1 give
    // "7_3_A1".
    appStoreKit().AppStoreCg(Bs_Tools::GetMaxIntNum(m_iCgAmount), jsonText(*reply, "o_id"),
                             currentUser() + "_" + std::to_string(m_iPId) + "_" + centerOrderNo);
    callHandler(ORDER_INFO, true, "");
}

void AgYp_is::onAppStoreResult(const std::string& strSpiritRt) {
    logs().Log("onAppStoreResult strSpiritRt=" + idsOnly(strSpiritRt));
    setPlatformCallback("");
    if (loggedIn()) {
        HandleAppStoreResult(strSpiritRt);
        return;
    }
    const int32_t code = queuedCode(Bs_Tools::splitText(strSpiritRt, '|'));
    // An empty text would also read as code 0, so it is ruled out by a test of its own.
    if (!strSpiritRt.empty() && (code == 0 || code == 5)) {
        m_pendingAppStoreResults.push_back(strSpiritRt);
        logs().Log("onAppStoreResult defer until login, queued=" + std::to_string(m_pendingAppStoreResults.size()));
        return;
    }
    logs().Log("onAppStoreResult ignore before login: " + idsOnly(strSpiritRt));
}

void AgYp_is::HandleAppStoreResult(const std::string& strSpiritRt) {
    const std::vector<std::string> fields = Bs_Tools::splitText(strSpiritRt, '|');
    const int32_t code = fieldCode(fields, 0);
    const int64_t ms = Bs_TimeChecker::interval();
    // A code 5 without order text falls through to the failure report at the end.
    if (code == 5 && fields.size() > 1 && !fields[1].empty()) {
        finishEarlierOrder(fields[1], code, ms);
        return;
    }
    // With no order number there is nothing to finish the payment under. It is not reported as
    // failed, but left to the leftover check.
    if (code == 0 && centerOrderNo.empty()) {
        logs().Log("HandleAppStoreResult skip finish, empty centerOrderNo, wait CheckFailedSpirit");
        return;
    }
    if (code == 0 && fields.size() > 2) {
        logEvent("0", kStepPay, ms);
        Bs_TimeChecker::reset();
        // The two store fields change places: "0|T9|DATA" sends DATA as pinfo and T9 as
        // third_order.
        sendFuzhiFinishReq(0, centerOrderNo, fields[2], fields[1]);
        reportPurchase();
        return;
    }
    if (code == 0) logs().LogError("HandleAppStoreResult: too few fields for code 0");
    logEvent(std::to_string(code), kStepPay, ms, ":" + strSpiritRt);
    record(code == 2 ? kRecPayFailedOther : kRecPayFailed);
    callHandler(SK_OVER, false, tip("lobby.msgbox.spirit.failed"));
}

void AgYp_is::finishEarlierOrder(const std::string& orderJson, int32_t code, int64_t ms) {
    const std::string codeText = std::to_string(code);
    try {
        auto parsed = engine::parseJson(orderJson);
        // Thrown so that a broken order takes the catch below, which releases the lock bar and
        // logs the error.
        if (!parsed || !parsed->is_object()) throw std::runtime_error("earlier order is no JSON object");
        const engine::Json order = std::move(*parsed);
        const std::string userId = jsonText(order, "user_id");
        // An order with no user, or with another one, is skipped without being closed on the
        // store, so it is not settled under the wrong account.
        if (userId.empty() || userId != currentUser()) {
            logs().Log("HandleAppStoreResult skip unfinished, user_id mismatch. cur=" + currentUser());
            return;
        }
        // The callback may run after this object is gone; get() then gives null and nothing is
        // sent.
        engine::Ref<AgYp_is> self(this);
        CMsgBox::showWithKey("lobby.msgbox.spirit.unfinished", [self, order, codeText, ms] {
            AgYp_is* p = self.get();
            if (!p) return;
            // The earlier order replaces the current one in this object, because the report and
            // the log entry below read the number and product id from here.
            p->centerOrderNo = jsonText(order, "o_id");
            p->m_iCgMy = jsonNumber(order, "spirit_my").value_or(0);
            p->m_iPId = int32_t(jsonNumber(order, "spirit_id").value_or(0));
            p->sendFuzhiFinishReq(0, p->centerOrderNo, jsonText(order, "data"), jsonText(order, "trans_id"));
            p->callHandler(SK_OVER, true, std::to_string(p->m_iPId));
            p->logEvent(codeText, kStepPay, ms, ":进入:" + p->centerOrderNo);
        });
    } catch (const std::exception& e) {
        Bs_Lockbar::UnLock();
        logEvent(codeText, kStepPay, ms, ":异常");
        logs().LogError(std::string("HandleAppStoreResult: ") + e.what());
        appStoreKit().CloseSpiritment("");
    }
}

void AgYp_is::FlushPendingAppStoreResults() {
    if (!loggedIn() || m_pendingAppStoreResults.empty()) return;
    // The queue is emptied before the loop, so a result queued while the loop runs is neither lost
    // nor handled twice.
    const std::vector<std::string> pending = std::move(m_pendingAppStoreResults);
    m_pendingAppStoreResults.clear();
    for (const std::string& result : pending) {
        logs().Log("FlushPendingAppStoreResults: " + idsOnly(result));
        const std::vector<std::string> fields = Bs_Tools::splitText(result, '|');
        const int32_t code = fieldCode(fields, 0);
        if (code == 5 && fields.size() > 1) {
            auto order = engine::parseJson(fields[1]);
            // Text that does not parse is not skipped here: it goes on to finishEarlierOrder,
            // whose catch deals with it.
            if (order && order->is_object() && jsonText(*order, "user_id") != currentUser()) {
                logs().Log("FlushPendingAppStoreResults skip, user_id mismatch. cur=" + currentUser());
                continue;
            }
        }
        // A result skipped here has already left the queue; the purchase is expected again from
        // CheckFailedSpirit.
        if (code == 0 && fields.size() > 2 && centerOrderNo.empty()) {
            logs().Log("FlushPendingAppStoreResults skip finish, wait CheckFailedSpirit");
            continue;
        }
        HandleAppStoreResult(result);
    }
}

void AgYp_is::sendFuzhiFinishReq(int64_t, const std::string& strOId, const std::string& thirdSpiritId,
                                 const std::string& thirdOrder) {
    engine::Json body = finishHead(0);
    body["o_id"] = strOId;
    body["pinfo"] = thirdSpiritId;
    body["third_order"] = thirdOrder;
    sendFinishJson(body);
    // The tip and the mask are set before DoLock, so that the bar comes up with them.
    Bs_Lockbar::showEnterTip = tip("lobby.msgbox.spirit.dealing");
    Bs_Lockbar::showTipMask = true;
    Bs_Lockbar::DoLock();
}

void AgYp_is::handleFuzhiFinishRes(const std::shared_ptr<CHttpRequest>& request,
                                   const std::optional<std::string>& strInfo) {
    const std::optional<FinishReply> reply = readFinishReply(request, strInfo);
    if (!reply) return;
    const std::string thirdOrder = jsonText(reply->body, "third_order");
    // A reply with ret "2" closes the transaction too, though it is still handled as refused
    // below. After other refusals the transaction stays unclosed.
    if (!thirdOrder.empty() && (reply->accepted || reply->ret == "2")) appStoreKit().CloseSpiritment(thirdOrder);
    if (reply->accepted)
        finishAccepted();
    else
        finishRefused(*reply);
}

bool AgYp_is::checkHasFailedSpirit() {
    FlushPendingAppStoreResults();
    // onAppStoreResult clears the receiver with each result, so it has to be named again before
    // each leftover check.
    setPlatformCallback("onAppStoreResult");
    appStoreKit().CheckFailedSpirit(currentUser());
    return false;
}
