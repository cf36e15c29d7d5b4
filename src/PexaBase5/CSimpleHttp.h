#pragma once
// The plain HTTP fetcher: HTTP/1.1 written by hand over a TCP connection, with
// the fixed header lines the servers expect. Addresses longer than 2,048
// characters that carry a query go out as a form POST of the query. The reply
// is read until the peer closes (at most a little over 1 MiB), then cut into
// status, headers and a body (by Content-Length, chunked, or the remaining
// lines joined). A 302 is followed, at most kMaxRedirects times in a row.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PexaBase5/IHttpSocket.h"

enum ConnectionType : int32_t { GET = 0, POST = 1 };

class CSimpleHttp : public IHttpSocket, public std::enable_shared_from_this<CSimpleHttp> {
public:
    static constexpr size_t kMaxUrlForGet = 2048;
    static constexpr size_t kPieceSize = 10240;
    static constexpr size_t kMaxReply = 1048576;
    static constexpr int32_t kMaxRedirects = 5;

    void AsyncVisit(const std::string& url) override;
    std::optional<NetBytes> SyncVisit(const std::string& url) override;
    void CancelRequest() override;
    std::optional<std::string> getText() const override;
    std::optional<NetBytes> getBytes() const override;
    void setHost(std::optional<std::string> host) override { m_strHost = std::move(host); }
    bool isDone() const override { return m_bIsDone.load(std::memory_order_acquire); }
    std::string getError() const override;

    int32_t ConnectTimeOut() const { return m_iConnectTimeOut; }
    void ConnectTimeOut(int32_t seconds) { m_iConnectTimeOut = seconds; }
    // How long the reply may take in all, from the request's send to the
    // peer's close: a peer that stalls or trickles fails the fetch with
    // "Reply TimeOut " and the milliseconds. The request queue sets its
    // request's time-out; alone, the fetcher keeps the secure fetcher's 20 s.
    int32_t ReplyTimeOutMs() const { return m_iReplyTimeOutMs; }
    void ReplyTimeOutMs(int32_t ms) { m_iReplyTimeOutMs = ms; }

    // The request head for the address; fills Connection, PostData and the
    // host and port to connect to. Throws std::invalid_argument for an address
    // this fetcher cannot fetch.
    std::string makeReqStr(const std::string& url, std::string& host, uint16_t& port);
    // Status, headers and body of a whole reply; throws std::runtime_error when
    // the body is shorter than its Content-Length.
    NetBytes ParseResponseHeader(const NetBytes& reply);
    static std::string ParseChunckData(std::string_view body);
    std::string responseHeader(std::string_view name) const;

    ConnectionType Connection = GET;
    std::optional<std::string> m_strHost;  // the Host line; none: the address's host
    std::string Encoding = "utf-8";
    std::string PostData;
    bool KeepAlive = false;
    int32_t StatusCode = 0;
    int m_sTcpClient = -1;  // the open connection, owned by the fetch
    std::optional<NetBytes> m_sBytes;
    std::string m_strError;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::atomic<bool> m_bIsDone{false};
    std::atomic<bool> m_bCancelAsync{false};
    int32_t m_iConnectTimeOut = 10;
    std::atomic<int32_t> m_iReplyTimeOutMs{20000};

private:
    std::optional<NetBytes> visit(const std::string& url, int32_t redirects);
    NetBytes exchange(const std::string& url, const std::string& head, const std::string& host, uint16_t port);
    void closeConnection();

    mutable std::mutex m_cLock;  // body, error and the connection handle
};
