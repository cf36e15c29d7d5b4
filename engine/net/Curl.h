#pragma once
// Shared libcurl set-up of the blocking fetch and the web requests.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/net/HttpClient.h"

namespace engine::net::curl {

// curl_global_init, once, before the first handle.
void ensureInit();

// Options every handle gets: no signals, certificate checks, redirects capped,
// HTTP/1.1, the extra CA (request's or process-wide), protocols allowed.
void applyCommon(CURL* h, const std::string& caFile, bool allowFile);

// Collects the headers of the last answer (a redirect or 100 starts over).
struct HeaderCollector {
    std::string statusLine;
    HeaderList headers;
    static size_t callback(char* data, size_t size, size_t count, void* self);
};

// What one fetch keeps between its set-up and its end; it must not move once set up.
struct FetchState {
    FetchState() = default;
    FetchState(const FetchState&) = delete;
    FetchState& operator=(const FetchState&) = delete;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    HeaderCollector collector;
    std::string body;
    char detail[CURL_ERROR_SIZE] = {0};
};

// The handle set up for the request: common options, address, total
// time-out, headers, the form body of a POST, and the collectors.
void setUpFetch(CURL* h, const HttpRequest& request, std::chrono::milliseconds totalTimeout, FetchState& state);
// The response of a transfer that ended with `code` (counted in the traffic totals).
HttpResponse finishFetch(CURL* h, CURLcode code, FetchState& state);

bool equalsNoCase(std::string_view a, std::string_view b);
std::string findHeader(const HeaderList& headers, std::string_view name);

// The connection error text: libcurl's message and its detail.
std::string connectionErrorText(CURLcode code, const char* detail);

// Adds a finished transfer to the traffic totals: one message out, and one in
// when the peer answered.
void countTransfer(CURL* h);

}  // namespace engine::net::curl
