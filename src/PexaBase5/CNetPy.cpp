#include "PexaBase5/CNetPy.h"

#include <algorithm>
#include <cstring>

#include "engine/text/Codec.h"

namespace {
uint16_t toNetworkOrder(uint16_t port) { return uint16_t((port >> 8) | (port << 8)); }
}  // namespace

void CNetPy::Initialize(int32_t type, const std::string& destHost, uint16_t destPort,
                        const std::optional<std::string>& user, const std::optional<std::string>& password) {
    m_lPyType = type;
    m_szDestHost = destHost;
    m_nDestPort = destPort;
    m_nHostPort = destPort;
    m_szAuthUser = user;
    m_szAuthPwd = password;
    m_lPyState = 0;
    m_lBuffPos = 0;
    m_surplus.clear();
}

std::string CNetPy::TakeSurplus() {
    std::string out;
    out.swap(m_surplus);
    return out;
}

int32_t CNetPy::MakePt(std::span<const uint8_t> data, int32_t iLen) {
    if (iLen < 0) iLen = 0;
    data = data.first(std::min<size_t>(data.size(), size_t(iLen)));
    switch (m_lPyType) {
        case PY_HTTP: return httpStep(data);
        case PY_SOCKS5: return socks5Step(data);
        case PY_SOCKS4: return socks4Step(data);
        default: return -7;
    }
}

int32_t CNetPy::put(std::string_view bytes) {
    if (bytes.size() > m_szPyBuff.size()) return -2;
    std::memcpy(m_szPyBuff.data(), bytes.data(), bytes.size());
    return int32_t(bytes.size());
}

bool CNetPy::gather(std::span<const uint8_t> data, int32_t need, int32_t& consumed) {
    const int32_t take = std::min<int32_t>(need - m_lBuffPos, int32_t(data.size()));
    std::memcpy(m_szPyBuff.data() + m_lBuffPos, data.data(), size_t(std::max(take, 0)));
    m_lBuffPos += std::max(take, 0);
    consumed = std::max(take, 0);
    return m_lBuffPos >= need;
}

int32_t CNetPy::httpStep(std::span<const uint8_t> data) {
    if (m_lPyState == 0) {
        if (m_szDestHost.empty()) return -6;
        const std::string target = m_szDestHost + ":" + std::to_string(m_nHostPort);
        std::string req = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target;
        if (m_szAuthUser) {
            const std::string plain = *m_szAuthUser + ":" + m_szAuthPwd.value_or("");
            const std::string c =
                engine::base64Encode(std::span(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()));
            req += "\r\nAuthorization: Basic " + c + "\r\nPy-Authorization: Basic " + c + "\r\n\r\n";
        } else {
            req += "\r\n\r\n";
        }
        const int32_t r = put(req);
        if (r < 0) return r;
        m_lPyState = 1;
        m_lBuffPos = 0;
        return r;
    }
    if (data.empty()) return -2;
    // The reply is gathered as text with a terminating zero byte.
    if (int64_t(data.size()) >= int64_t(BUFF_SIZE) - m_lBuffPos) return -2;
    std::memcpy(m_szPyBuff.data() + m_lBuffPos, data.data(), data.size());
    m_lBuffPos += int32_t(data.size());
    m_szPyBuff[size_t(m_lBuffPos)] = 0;
    const std::string_view text(reinterpret_cast<const char*>(m_szPyBuff.data()), size_t(m_lBuffPos));
    const size_t end = text.find("\r\n\r\n");
    if (end == std::string_view::npos) return -3;
    const size_t space = text.find(' ');
    if (space == std::string_view::npos || space > end) return -1;
    const std::string_view status = text.substr(space + 1, 3);
    if (status == "200") {
        m_surplus.assign(text.substr(end + 4));
        m_lBuffPos = 0;
        return 0;
    }
    return status == "407" ? -4 : -1;
}

int32_t CNetPy::socks5Connect() {
    if (m_szDestHost.size() > 255) return -1;
    std::string req{char(5), char(1), char(0), char(3), char(m_szDestHost.size())};
    req += m_szDestHost;
    req.push_back(char(m_nDestPort & 0xff));  // already in network order: low byte first in memory
    req.push_back(char(m_nDestPort >> 8));
    m_lBuffPos = 0;
    return put(req);
}

int32_t CNetPy::socks5Step(std::span<const uint8_t> data) {
    if (m_lPyState == 0) {
        m_nDestPort = toNetworkOrder(m_nHostPort);
        m_lBuffPos = 0;
        m_lPyState = 1;
        if (m_szAuthUser) return put(std::string{char(5), char(2), char(2), char(0)});
        return put(std::string{char(5), char(1), char(0)});
    }
    if (data.empty()) return -2;
    int32_t used = 0;
    if (m_lPyState == 1) {
        if (!gather(data, 2, used)) return -3;
        const uint8_t ver = m_szPyBuff[0], method = m_szPyBuff[1];
        m_lBuffPos = 0;
        if (method == 255 || ver != 5) return -1;
        if (method == 2) {
            const std::string& user = m_szAuthUser ? *m_szAuthUser : std::string();
            const std::string pass = m_szAuthPwd.value_or("");
            if (user.size() > 255 || pass.size() > 255) return -1;
            std::string req{char(1), char(user.size())};
            req += user;
            req.push_back(char(pass.size()));
            req += pass;
            m_lPyState = 2;
            return put(req);
        }
        if (method == 0) {
            m_lPyState = 3;
            return socks5Connect();
        }
        return -1;
    }
    if (m_lPyState == 2) {
        if (!gather(data, 2, used)) return -3;
        const uint8_t ver = m_szPyBuff[0], status = m_szPyBuff[1];
        m_lBuffPos = 0;
        if (status == 255 || ver != 1) return -1;
        if (status != 0) return -4;
        m_lPyState = 3;
        return socks5Connect();
    }
    // Connect reply: 4 bytes, then a bound address whose size its type gives
    // (IPv4 in the usual reply: 10 bytes in all), then the port.
    if (!gather(data, 5, used)) return -3;
    int32_t need = 10;
    if (m_szPyBuff[3] == 4) need = 22;
    if (m_szPyBuff[3] == 3) need = 7 + m_szPyBuff[4];
    int32_t more = 0;
    if (!gather(data.subspan(size_t(used)), need, more)) return -3;
    used += more;
    const uint8_t ver = m_szPyBuff[0], reply = m_szPyBuff[1];
    m_lBuffPos = 0;
    if (reply == 255 || ver != 5) return -1;
    if (reply != 0) return -5;
    m_surplus.assign(reinterpret_cast<const char*>(data.data()) + used, data.size() - size_t(used));
    return 0;
}

int32_t CNetPy::socks4Step(std::span<const uint8_t> data) {
    if (m_lPyState == 0) {
        m_nDestPort = toNetworkOrder(m_nHostPort);
        std::string req{char(4), char(1), char(m_nDestPort & 0xff), char(m_nDestPort >> 8),
                        char(0), char(0), char(0), char(1), char(0)};
        req += m_szDestHost;
        req.push_back(char(0));
        m_lBuffPos = 0;
        m_lPyState = 1;
        return put(req);
    }
    if (data.empty()) return -2;
    int32_t used = 0;
    if (!gather(data, 8, used)) return -3;
    const uint8_t b0 = m_szPyBuff[0], b1 = m_szPyBuff[1];
    m_lBuffPos = 0;
    if (b0 == 0 && b1 == 90) {
        m_surplus.assign(reinterpret_cast<const char*>(data.data()) + used, data.size() - size_t(used));
        return 0;
    }
    return b1 == 92 ? -5 : -1;
}
