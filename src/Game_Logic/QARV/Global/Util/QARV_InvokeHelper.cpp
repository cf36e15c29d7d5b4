/*
 * Hosts long-lived tasks on one persistent component and does the non-template part of the JSON
 * fetch. StartFetch checks the address, applies the limits and sends; WWWRequestUrl then waits
 * frame by frame and hands the finished request to Finish. The limits and the host list are
 * static, so they are shared by all fetches.
 */
#include "Game_Logic/QARV/Global/Util/QARV_InvokeHelper.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The host of "scheme://host[:port][/...]", lower case; "" when there is none.
std::string HostOf(const std::string& url, size_t schemeEnd) {
    // schemeEnd is the position of "://", so for "http" it is 4 and the host starts at 7.
    const size_t start = schemeEnd + 3;
    const size_t end = url.find_first_of(":/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (host.find('@') != std::string::npos) return "";  // credentials in the address
    return Lower(host);
}

}  // namespace

QARV_InvokeHelper* QARV_InvokeHelper::inst() {
    if (QARV_InvokeHelper* live = g_pSelf.get()) return live;
    auto* obj = engine::SceneObject::create("QARV_InvokeHelper");
    obj->keepAcrossScenes();
    auto* made = obj->add<QARV_InvokeHelper>();
    // Stored before Init runs; onCreate stores the instance only when there is none yet.
    g_pSelf = made;
    made->Init();
    return g_pSelf.get();
}

void QARV_InvokeHelper::onCreate() {
    if (!g_pSelf) g_pSelf = this;
}

void QARV_InvokeHelper::Init() { LogManager::getInst()->Log("escape key listening....", __FILE__, __LINE__); }

bool QARV_InvokeHelper::IsAllowedUrl(const std::string& url) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos) return false;
    // The scheme is lowered before comparing, so "HTTPS" passes as well. Hosts are lowered and cut
    // before a port, so entries of s_allowedHttpHosts match only in lower case and without a port.
    // An empty list refuses plain http altogether.
    const std::string scheme = Lower(url.substr(0, sep));
    const std::string host = HostOf(url, sep);
    if (host.empty()) return false;
    if (scheme == "https") return true;
    return scheme == "http" &&
           std::find(s_allowedHttpHosts.begin(), s_allowedHttpHosts.end(), host) != s_allowedHttpHosts.end();
}

// Without a query or fragment the search gives npos, and substr then returns the whole address.
std::string QARV_InvokeHelper::LoggedUrl(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

std::unique_ptr<engine::net::WebRequest> QARV_InvokeHelper::StartFetch(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        LogManager::getInst()->LogError("WWWRequestUrl refused: " + LoggedUrl(url), __FILE__, __LINE__);
        return nullptr;
    }
    LogManager::getInst()->Log("WWWRequestUrl: " + LoggedUrl(url), __FILE__, __LINE__);
    auto request = engine::net::WebRequest::get(url);
    // The limits are set before send and read at this moment, so changing the statics affects
    // later fetches, not one under way. The default of 10000 ms is 10 seconds.
    request->setTimeout(std::chrono::milliseconds(s_timeoutMs));
    request->setConnectTimeout(std::chrono::milliseconds(s_timeoutMs));
    request->setMaxBodyBytes(s_maxBodyBytes);
    request->send();
    return request;
}

bool QARV_InvokeHelper::Finish(const engine::net::WebRequest& request,
                               const std::function<void(const nlohmann::json&)>& read) {
    const std::string where = LoggedUrl(request.url());
    if (!request.error().empty()) {
        LogManager::getInst()->LogError("WWWRequestUrl failed: " + where + " status " +
                                            std::to_string(request.responseCode()) + " " + request.error(),
                                        __FILE__, __LINE__);
        return false;
    }
    LogManager::getInst()->Log("WWWRequestUrl done: " + where + " status " + std::to_string(request.responseCode()) +
                                   " length " + std::to_string(request.text().size()),
                               __FILE__, __LINE__);
    // Both the parse and the conversion inside read can throw, and either turns into false here
    // instead of escaping into the waiting task. The parser's message can quote the body, so it is
    // left out of the log.
    try {
        read(nlohmann::json::parse(request.text()));
        return true;
    } catch (const std::exception&) {
        LogManager::getInst()->LogError("WWWRequestUrl: the reply of " + where + " is no valid record", __FILE__,
                                        __LINE__);
        return false;
    }
}

// Restores the host list and the limits (1 << 20 is 1048576 bytes); the live instance is not
// touched.
void QARV_InvokeHelper::Reset() {
    s_allowedHttpHosts.clear();
    s_maxBodyBytes = 1 << 20;
    s_timeoutMs = 10000;
}
