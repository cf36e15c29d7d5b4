/*
 * Performs one fetch in three steps: setUpFetch fills a handle, libcurl runs the transfer, and
 * finishFetch turns the result into an HttpResponse. HttpClient::fetch does this with a handle of
 * its own, while FetchPool puts the same two functions around its shared multi handle. The
 * FetchState has to stay in place between them, since the transfer writes headers, body and error
 * detail straight into it.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <memory>

#include "engine/net/Curl.h"

namespace engine::net {
namespace curl {

namespace {
size_t appendBody(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}
}  // namespace

void setUpFetch(CURL* c, const HttpRequest& request, std::chrono::milliseconds totalTimeout, FetchState& state) {
    applyCommon(c, request.caFile, false);
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    // libcurl reads 0 as no time-out, so zero or negative values become 1 ms.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(std::max<long long>(totalTimeout.count(), 1)));

    curl_slist* headers = nullptr;
    for (const auto& [k, v] : request.headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // The size goes first: COPYPOSTFIELDS copies that many bytes, so a body with zero bytes
        // stays whole.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.formBody.size()));
        curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, request.formBody.c_str());
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        // No "Expect: 100-continue" round trip.
        headers = curl_slist_append(headers, "Expect:");
    }
    // libcurl keeps only the pointer, so state owns the list until the transfer is over.
    state.headers.reset(headers);
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);

    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, HeaderCollector::callback);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &state.collector);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &state.body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, state.detail);
}

HttpResponse finishFetch(CURL* c, CURLcode rc, FetchState& state) {
    HttpResponse out;
    countTransfer(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out.status);
    out.statusLine = state.collector.statusLine;
    out.headers = std::move(state.collector.headers);
    out.body = std::move(state.body);
    // A transport failure outranks the status: a 500 reply cut short is reported as Connection,
    // with status still 500.
    if (rc != CURLE_OK) {
        out.errorKind = ErrorKind::Connection;
        out.error = connectionErrorText(rc, state.detail);
        out.body.clear();
    } else if (out.status >= 400) {
        out.errorKind = ErrorKind::Http;
        out.error = httpErrorText(out.status, out.statusLine);
        // The error page is dropped; status and headers stay.
        out.body.clear();
    }
    return out;
}

}  // namespace curl

HttpResponse HttpClient::fetch(const HttpRequest& request, std::chrono::milliseconds totalTimeout) {
    curl::ensureInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) {
        HttpResponse out;
        out.errorKind = ErrorKind::Connection;
        out.error = "could not create a request";
        return out;
    }
    curl::FetchState state;
    curl::setUpFetch(h.get(), request, totalTimeout, state);
    return curl::finishFetch(h.get(), curl_easy_perform(h.get()), state);
}

}  // namespace engine::net
