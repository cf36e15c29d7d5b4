/*
 * Prepares libcurl handles and turns what a transfer leaves behind into header lists, error texts
 * and traffic counts. ensureInit comes before the first handle; applyCommon then sets the shared
 * options, and HeaderCollector gathers the answer's header lines while the transfer runs. An extra
 * CA travels as a path: applyCommon picks the request's or the process-wide one and interns it,
 * and addExtraCa reads the file when libcurl builds a TLS context.
 */
#include "engine/net/Curl.h"

#include "engine/net/Traffic.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <strings.h>
#include <memory>
#include <mutex>
#include <vector>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace engine::net {

namespace {

std::mutex caMutex;
std::string processCaFile;

// Adds the certificates of a PEM file to the handle's store, keeping the
// system's trust (CURLOPT_CAINFO would replace it).
CURLcode addExtraCa(CURL*, void* sslCtx, void* file) {
    auto* path = static_cast<const std::string*>(file);
    FILE* f = std::fopen(path->c_str(), "r");
    // A missing file fails the TLS connection here, not the earlier call that set the path.
    if (!f) return CURLE_SSL_CACERT_BADFILE;
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslCtx));
    int added = 0;
    while (X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr)) {
        if (X509_STORE_add_cert(store, cert) == 1) ++added;
        // The store holds its own reference, so this one is released whether or not the add
        // worked.
        X509_free(cert);
    }
    std::fclose(f);
    // Reading stops at the end of the file or at the first block that does not parse; one
    // certificate added before that is enough to go on.
    return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// The path must outlive the handle: keep every distinct one for the process.
const std::string* internPath(const std::string& path) {
    static std::mutex m;
    // unique_ptr keeps each string at its address when the vector grows, so pointers already given
    // to libcurl stay valid.
    static std::vector<std::unique_ptr<std::string>> paths;
    std::lock_guard lock(m);
    for (auto& p : paths)
        if (*p == path) return p.get();
    paths.push_back(std::make_unique<std::string>(path));
    return paths.back().get();
}

}  // namespace

void HttpClient::setExtraCaFile(std::string path) {
    std::lock_guard lock(caMutex);
    processCaFile = std::move(path);
}

std::string HttpClient::extraCaFile() {
    std::lock_guard lock(caMutex);
    return processCaFile;
}

std::string HttpResponse::header(std::string_view name) const { return curl::findHeader(headers, name); }

std::string httpErrorText(long status, std::string_view statusLine) {
    // "HTTP/1.1 404 Not Found": keep the server's line when it carries a reason.
    auto firstBlank = statusLine.find(' ');
    if (firstBlank != std::string_view::npos) {
        auto secondBlank = statusLine.find(' ', firstBlank + 1);
        // "HTTP/2 404 " ends right after its second blank, so it carries no reason and falls
        // through to the table.
        if (secondBlank != std::string_view::npos && secondBlank + 1 < statusLine.size())
            return std::string(statusLine);
    }
    const char* reason = "Error";
    switch (status) {
        case 400: reason = "Bad Request"; break;
        case 401: reason = "Unauthorized"; break;
        case 403: reason = "Forbidden"; break;
        case 404: reason = "Not Found"; break;
        case 405: reason = "Method Not Allowed"; break;
        case 408: reason = "Request Timeout"; break;
        case 500: reason = "Internal Server Error"; break;
        case 502: reason = "Bad Gateway"; break;
        case 503: reason = "Service Unavailable"; break;
        case 504: reason = "Gateway Timeout"; break;
        default: break;
    }
    // "HTTP/2 404" gives "HTTP/2 404 Not Found"; an empty status line with status 404 gives
    // "HTTP/1.1 404 Not Found".
    std::string version = firstBlank == std::string_view::npos ? "HTTP/1.1" : std::string(statusLine.substr(0, firstBlank));
    return version + " " + std::to_string(status) + " " + reason;
}

namespace curl {

void ensureInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A peer that goes away must fail a write, not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        curl_global_init(CURL_GLOBAL_DEFAULT);
    });
}

void applyCommon(CURL* h, const std::string& caFile, bool allowFile) {
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, allowFile ? "http,https,file" : "http,https");
    // A redirect cannot lead to a local file, even when allowFile lets the first address be one.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // A request's own CA file takes the place of the process-wide one; the two are not combined.
    std::string ca = caFile.empty() ? HttpClient::extraCaFile() : caFile;
    if (!ca.empty()) {
        curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, addExtraCa);
        curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, const_cast<std::string*>(internPath(ca)));
    }
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for most negative values, which a plain char may hold; the
               // cast gives 0 to 255.
               return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
           });
}

std::string findHeader(const HeaderList& headers, std::string_view name) {
    // The first match wins: of two Set-Cookie lines only the earlier is returned.
    for (const auto& [k, v] : headers)
        if (equalsNoCase(k, name)) return v;
    return "";
}

size_t HeaderCollector::callback(char* data, size_t size, size_t count, void* self) {
    auto* c = static_cast<HeaderCollector*>(self);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.substr(0, 5) == "HTTP/") {
        c->statusLine = std::string(line);
        // After a 301 and then a 200, only the 200's headers remain.
        c->headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        c->headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    // Any other count makes libcurl abort the transfer, so lines without a colon, such as the
    // closing blank one, are reported as taken too.
    return size * count;
}

std::string connectionErrorText(CURLcode code, const char* detail) {
    std::string text = curl_easy_strerror(code);
    if (detail && *detail) {
        text += ": ";
        text += detail;
    }
    return text;
}

void countTransfer(CURL* h) {
    // A local file read through a URL went nowhere.
    const char* scheme = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_SCHEME, &scheme) == CURLE_OK && scheme && ::strcasecmp(scheme, "file") == 0)
        return;
    long requestSize = 0, headerSize = 0, status = 0;
    curl_off_t up = 0, down = 0;
    curl_easy_getinfo(h, CURLINFO_REQUEST_SIZE, &requestSize);
    curl_easy_getinfo(h, CURLINFO_HEADER_SIZE, &headerSize);
    curl_easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &up);
    curl_easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // A request that never went out (a refused connect) is no message sent.
    const size_t sent = size_t(std::max<long>(requestSize, 0)) + size_t(std::max<curl_off_t>(up, 0));
    // With 120 request bytes and a 30-byte body this counts 150 bytes and one message. Negative
    // sizes were raised to 0 first, since size_t would wrap them.
    countSent(sent, sent > 0 ? 1 : 0);
    // Status 0 means no answer came: bytes may still count, but no message.
    countReceived(size_t(std::max<long>(headerSize, 0)) + size_t(std::max<curl_off_t>(down, 0)), status > 0 ? 1 : 0);
}

}  // namespace curl
}  // namespace engine::net
