#pragma once
// Shared libcurl set-up of the blocking fetch and the web requests.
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

bool equalsNoCase(std::string_view a, std::string_view b);
std::string findHeader(const HeaderList& headers, std::string_view name);

// The connection error text: libcurl's message and its detail.
std::string connectionErrorText(CURLcode code, const char* detail);

// Adds a finished transfer to the traffic totals: one message out, and one in
// when the peer answered.
void countTransfer(CURL* h);

}  // namespace engine::net::curl
