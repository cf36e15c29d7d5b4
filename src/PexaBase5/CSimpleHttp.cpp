/*
 * Fetches an http address over a plain TCP connection and keeps the body or the error text for
 * whoever polls. visit drives a fetch: makeReqStr splits the address and builds the head, exchange
 * connects, sends and reads, and ParseResponseHeader cuts the reply into status, headers and body.
 * Failures on that path are exceptions, which visit turns into an error text and an empty result.
 * m_cLock covers the body, the error and the handle, because a cancel or a getter may come from
 * another thread. The done flag is raised last, after the result is stored.
 */
#include "PexaBase5/CSimpleHttp.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/DebugTools.h"
#include "engine/net/Traffic.h"

namespace {

// Longest single wait for data. The read loop tests the cancel and shutdown flags between waits,
// so a larger slice notices them later.
constexpr int kReadSliceMs = 50;

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
           });
}

std::string_view trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Lines as a text reader sees them: "\r\n", "\n" and "\r" all end a line.
std::vector<std::string_view> readLines(std::string_view text) {
    // The views point into text, so its buffer must outlive them. Blank lines are kept:
    // "a\r\n\r\nb" gives "a", "" and "b".
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t e = text.find_first_of("\r\n", at);
        if (e == std::string_view::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, e - at));
        at = e + 1;
        if (text[e] == '\r' && at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

struct ParsedUrl {
    std::string host;
    uint16_t port = 80;
    std::string path;         // "/a/b"
    std::string pathAndQuery;  // "/a/b?x=1"
};

// Throws std::invalid_argument for another scheme, an empty host or a bad port. An authority
// "h:8080" followed by "/a?x=1#t" gives host "h", port 8080, path "/a" and pathAndQuery "/a?x=1".
ParsedUrl parseUrl(const std::string& url) {
    const size_t sep = url.find("://");
    if (sep == std::string::npos || !equalsNoCase(std::string_view(url).substr(0, sep), "http"))
        // Only the scheme: the rest of an address can carry credentials.
        throw std::invalid_argument("not an http address: " + url.substr(0, sep == std::string::npos ? 0 : sep));
    const size_t hostStart = sep + 3;
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    std::string_view authority = std::string_view(url).substr(hostStart, hostEnd - hostStart);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    ParsedUrl out;
    std::string_view portText;
    // Brackets enclose an IPv6 literal, whose own colons must not be read as the port mark:
    // "[a::b]:8080" gives host "a::b" and port text "8080".
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) throw std::invalid_argument("bad host in address");
        out.host = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size() && authority[close + 1] == ':') portText = authority.substr(close + 2);
    } else {
        const size_t colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty()) throw std::invalid_argument("no host in address");
    if (!portText.empty()) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), v);
        // The end pointer test refuses "80x", which from_chars alone would read as 80. The range
        // test comes before the 16-bit cast, which would turn 65616 into 80.
        if (ec != std::errc() || p != portText.data() + portText.size() || v == 0 || v > 65535)
            throw std::invalid_argument("bad port in address");
        out.port = uint16_t(v);
    }
    std::string rest = url.substr(hostEnd);
    if (const size_t hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
    if (rest.empty() || rest.front() == '?') rest.insert(0, "/");
    out.pathAndQuery = rest;
    out.path = rest.substr(0, rest.find('?'));
    return out;
}

// A Location relative to the address it came from.
std::string resolveLocation(const std::string& from, const std::string& location) {
    if (location.find("://") != std::string::npos) return location;
    const size_t hostStart = from.find("://") + 3;
    const size_t hostEnd = std::min(from.find_first_of("/?#", hostStart), from.size());
    if (!location.empty() && location.front() == '/') return from.substr(0, hostEnd) + location;
    // The query is cut first, since a slash inside it would mislead the search below. From
    // "/a/b?x=1", Location "c" leads to "/a/c".
    std::string base = from.substr(0, std::min(from.find_first_of("?#", hostStart), from.size()));
    const size_t slash = base.rfind('/');
    // A last slash before hostEnd belongs to the "://", so the address has no path and gets a "/"
    // of its own.
    base = slash == std::string::npos || slash < hostEnd ? base + "/" : base.substr(0, slash + 1);
    return base + location;
}

void sendAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE, thrown below, where a
        // SIGPIPE would by default end the process.
        const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
        if (w < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("send failed: ") + std::strerror(errno));
        }
        engine::net::countSent(size_t(w));
        data += w;
        n -= size_t(w);
    }
}

}  // namespace

// The object must be held by a shared_ptr, or shared_from_this throws; the captured pointer keeps
// it alive until the background fetch ends. The cancel flag is cleared before the hand-over, so a
// cancel after this call still counts.
void CSimpleHttp::AsyncVisit(const std::string& url) {
    m_bCancelAsync = false;
    RunInBackground([self = shared_from_this(), url] { self->SyncVisit(url); });
}

std::optional<NetBytes> CSimpleHttp::SyncVisit(const std::string& url) { return visit(url, 0); }

// One hop of a fetch. A redirect calls this again and returns that result directly, so only the
// last hop stores the body and raises the done flag.
std::optional<NetBytes> CSimpleHttp::visit(const std::string& url, int32_t redirects) {
    std::optional<NetBytes> body;
    try {
        if (m_bCancelAsync) throw std::runtime_error("user cancelled http request.");
        m_bIsDone.store(false, std::memory_order_release);
        {
            std::lock_guard lock(m_cLock);
            m_strError.clear();
        }
        std::string host;
        uint16_t port = 0;
        const std::string head = makeReqStr(url, host, port);
        NetBytes reply = exchange(url, head, host, port);
        // Closed (or reset) with nothing said: no answer will come, so the
        // request fails now instead of waiting out its time-out.
        if (reply.empty()) throw std::runtime_error("connection closed with no reply");
        NetBytes parsed = ParseResponseHeader(reply);
        const std::string location = responseHeader("Location");
        // Only a 302 with a Location is followed; other redirect codes fall to the status test and
        // fail. The first hop has redirects 0, so five are followed and a sixth 302 in a row
        // throws.
        if (StatusCode == 302 && !location.empty()) {
            if (redirects >= kMaxRedirects) throw std::runtime_error("too many redirects");
            // makeReqStr fills the Host line only when it is unset, so without this the next
            // request would name the old host.
            m_strHost.reset();
            return visit(resolveLocation(url, location), redirects + 1);
        }
        if (StatusCode < 200 || StatusCode > 299)
            throw std::runtime_error("Error StatusCode " + std::to_string(StatusCode));
        body = std::move(parsed);
    } catch (const std::exception& e) {
        std::lock_guard lock(m_cLock);
        m_strError = std::string("Exception: ") + e.what();
        DebugTools::Log("syncVisit: excpet=" + m_strError);
        body.reset();
    }
    {
        std::lock_guard lock(m_cLock);
        m_sBytes = body;
    }
    // The release store comes after the body and error are written, so a reader that sees isDone()
    // true also sees them.
    m_bIsDone.store(true, std::memory_order_release);
    return body;
}

std::string CSimpleHttp::makeReqStr(const std::string& url, std::string& host, uint16_t& port) {
    const ParsedUrl u = parseUrl(url);
    host = u.host;
    port = u.port;
    if (!m_strHost) m_strHost = u.host;
    const size_t q = url.find('?');
    // An address of 2048 characters still goes out as GET, one of 2049 as POST. Without a query
    // there is nothing to move into a body.
    if (q != std::string::npos && url.size() > kMaxUrlForGet) {
        Connection = POST;
        PostData = url.substr(q + 1);
    } else {
        Connection = GET;
        PostData.clear();
    }
    std::string head;
    head += Connection == POST ? "POST " + u.path : "GET " + u.pathAndQuery;
    head += " HTTP/1.1\r\n";
    head += "Accept: */*\r\n";
    head += "Accept-Language: zh-CN\r\n";
    head += "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) like Gecko\r\n";
    head += "Host: " + *m_strHost + "\r\n";
    if (Connection == POST && !PostData.empty()) {
        head += "Content-Length: " + std::to_string(PostData.size()) + "\r\n";
        head += "Content-Type: application/x-www-form-urlencoded\r\n";
    }
    head += std::string("Connection: ") + (KeepAlive ? "keep-alive" : "close") + "\r\n";
    head += "\r\n";
    return head;
}

NetBytes CSimpleHttp::exchange(const std::string& url, const std::string& head, const std::string& host,
                               uint16_t port) {
    (void)url;
    const int fd = CAsyncTcpClient::Connect(host, port, m_iConnectTimeOut * 1000, &m_bCancelAsync);
    {
        std::lock_guard lock(m_cLock);
        m_sTcpClient = fd;
        // A cancel that came while connecting found no handle to shut down. CancelRequest sets the
        // flag before it takes the lock, so testing it under the lock catches that cancel.
        if (m_bCancelAsync) ::shutdown(fd, SHUT_RDWR);
    }
    struct Closer {
        CSimpleHttp* self;
        ~Closer() { self->closeConnection(); }
    } closer{this};

    engine::net::countSent(0, 1);
    sendAll(fd, head.data(), head.size());
    if (Connection == POST)
        for (size_t at = 0; at < PostData.size(); at += kPieceSize)
            sendAll(fd, PostData.data() + at, std::min(kPieceSize, PostData.size() - at));

    NetBytes reply;
    uint8_t buf[kPieceSize];
    // The peer's own time: a wall deadline, whatever clock the frames run on.
    const int32_t replyMs = m_iReplyTimeOutMs.load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(replyMs);
    // The size is tested before a read of up to 10240 bytes, so a reply can reach 1048576 + 10240
    // = 1058816 bytes before the loop ends.
    while (reply.size() <= kMaxReply) {
        if (m_bCancelAsync) throw std::runtime_error("user cancelled http request.");
        if (ShuttingDown()) throw std::runtime_error("shutting down");
        // Rounded up so that a last fraction still counts: 0.4 ms left gives 1, where rounding
        // down would give 0 and a time-out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("Reply TimeOut " + std::to_string(replyMs));
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, int(std::min<int64_t>(kReadSliceMs, left.count())));
        if (r == 0) continue;
        if (r < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::strerror(errno));
        }
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            if (m_bCancelAsync) throw std::runtime_error("user cancelled http request.");
            throw std::runtime_error(std::strerror(errno));
        }
        engine::net::countReceived(size_t(n));
        reply.insert(reply.end(), buf, buf + n);
    }
    if (!reply.empty()) engine::net::countReceived(0, 1);
    // The shutdown done by CancelRequest can look like the peer's close, so the flag is tested
    // again before a partial reply is passed on.
    if (m_bCancelAsync) throw std::runtime_error("user cancelled http request.");
    return reply;
}

// Close and reset share one lock, so CancelRequest cannot shut down a number the system has
// already given to another socket. A second call finds -1 and does nothing.
void CSimpleHttp::closeConnection() {
    std::lock_guard lock(m_cLock);
    if (m_sTcpClient >= 0) ::close(m_sTcpClient);
    m_sTcpClient = -1;
}

void CSimpleHttp::CancelRequest() {
    m_bCancelAsync = true;
    std::lock_guard lock(m_cLock);
    // The fetch thread owns the handle and closes it; this only wakes its read.
    if (m_sTcpClient >= 0) ::shutdown(m_sTcpClient, SHUT_RDWR);
}

NetBytes CSimpleHttp::ParseResponseHeader(const NetBytes& reply) {
    responseHeaders.clear();
    StatusCode = 0;
    size_t n = reply.size();
    while (n > 0 && reply[n - 1] == 0) --n;
    const std::string_view text(reinterpret_cast<const char*>(reply.data()), n);
    const size_t blank = text.find("\r\n\r\n");
    // Without a blank line the whole reply counts as headers and the body starts at its end.
    const size_t bodyStart = blank == std::string_view::npos ? n : blank + 4;
    const std::vector<std::string_view> lines = readLines(text.substr(0, std::min(blank, n)));
    if (!lines.empty()) {
        const std::string_view first = lines[0];
        // Takes the first three digits in a row: in "HTTP/1.1 200 OK" the dot breaks up 1.1, so
        // 200 is found. Otherwise the status stays 0, which visit rejects.
        for (size_t i = 0; i + 3 <= first.size(); ++i)
            if (std::isdigit(uint8_t(first[i])) && std::isdigit(uint8_t(first[i + 1])) &&
                std::isdigit(uint8_t(first[i + 2]))) {
                StatusCode = (first[i] - '0') * 100 + (first[i + 1] - '0') * 10 + (first[i + 2] - '0');
                break;
            }
    }
    for (size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
        const size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view name = trim(lines[i].substr(0, colon));
        const std::string_view value = trim(lines[i].substr(colon + 1));
        if (!name.empty() && !value.empty()) responseHeaders.emplace_back(std::string(name), std::string(value));
    }
    const std::string length = responseHeader("Content-Length");
    if (!length.empty()) {
        uint64_t len = 0;
        auto [p, ec] = std::from_chars(length.data(), length.data() + length.size(), len);
        if (ec != std::errc() || p != length.data() + length.size())
            throw std::runtime_error("bad Content-Length " + length);
        // bodyStart is at most n, so the subtraction cannot wrap, and a huge length fails here
        // before bodyStart + len could overflow. Bytes past the stated length are left out.
        if (n - bodyStart < len) throw std::runtime_error("reply shorter than its Content-Length");
        return NetBytes(reply.begin() + std::ptrdiff_t(bodyStart), reply.begin() + std::ptrdiff_t(bodyStart + len));
    }
    const std::string_view rest = text.substr(bodyStart);
    std::string body;
    if (equalsNoCase(responseHeader("Transfer-Encoding"), "chunked")) {
        body = ParseChunckData(rest);
    } else {
        // Line ends are not kept: "a\r\nb" becomes "ab", and the Content-Length added below is
        // then 2.
        for (std::string_view line : readLines(rest)) body.append(line);
        responseHeaders.emplace_back("Content-Length", std::to_string(body.size()));
        DebugTools::Log("len2: " + std::to_string(body.size()));
    }
    return NetBytes(body.begin(), body.end());
}

std::string CSimpleHttp::ParseChunckData(std::string_view body) {
    // Fifteen hex digits are at most 60 bits, so the from_chars below cannot overflow.
    auto isSize = [](std::string_view line) {
        return !line.empty() && line.size() <= 15 &&
               std::all_of(line.begin(), line.end(), [](char c) { return std::isxdigit(uint8_t(c)) != 0; });
    };
    const std::vector<std::string_view> lines = readLines(body);
    std::string out;
    // The lines "5", "hello", "0" give "hello": a size above zero takes the next line as data and
    // steps over it. A line that is no size, a blank one included, ends the loop.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!isSize(lines[i])) break;
        uint64_t size = 0;
        std::from_chars(lines[i].data(), lines[i].data() + lines[i].size(), size, 16);
        if (size > 0 && i + 1 < lines.size()) out.append(lines[++i]);
    }
    DebugTools::Log("len: " + std::to_string(out.size()));
    return out;
}

// The first match wins. An absent header gives "", so callers test for an empty string.
std::string CSimpleHttp::responseHeader(std::string_view name) const {
    for (const auto& [k, v] : responseHeaders)
        if (equalsNoCase(k, name)) return v;
    return "";
}

// nullopt means that no body is stored; an empty body gives an empty string.
std::optional<std::string> CSimpleHttp::getText() const {
    std::lock_guard lock(m_cLock);
    if (!m_sBytes) return std::nullopt;
    return std::string(m_sBytes->begin(), m_sBytes->end());
}

std::optional<NetBytes> CSimpleHttp::getBytes() const {
    std::lock_guard lock(m_cLock);
    return m_sBytes;
}

// Empty after a successful fetch, since visit clears the text at the start of each hop.
std::string CSimpleHttp::getError() const {
    std::lock_guard lock(m_cLock);
    return m_strError;
}
