#pragma once
// The proxy handshake as a step machine fed with the proxy's reply bytes:
// HTTP CONNECT (with "Authorization" and "Py-Authorization" Basic credentials),
// SOCKS5 (RFC 1928, credentials RFC 1929) and SOCKS4a.
//
// MakePt results: r > 0 send the first r bytes of GetPtBuff(); 0 tunnel open;
// -1 refused or malformed; -2 no bytes given or reply too long; -3 incomplete,
// wait; -4 credentials demanded or rejected; -5 connect refused; -6 no
// destination host; -7 unknown type.
//
// Bytes that follow the proxy's final reply in the same chunk already belong to
// the tunnel: TakeSurplus() hands them over so the frame reader sees them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CNetPy {
public:
    enum PyType : int32_t { PY_SOCKS4 = 0, PY_SOCKS5 = 1, PY_HTTP = 2 };
    static constexpr int32_t BUFF_SIZE = 2048;

    void Initialize(int32_t type, const std::string& destHost, uint16_t destPort,
                    const std::optional<std::string>& user, const std::optional<std::string>& password);
    // An empty span (or iLen < 1) is "no input": the first step, or -2 later.
    int32_t MakePt(std::span<const uint8_t> data, int32_t iLen);
    const std::array<uint8_t, BUFF_SIZE>& GetPtBuff() const { return m_szPyBuff; }
    std::span<const uint8_t> Request(int32_t r) const { return std::span<const uint8_t>(m_szPyBuff.data(), size_t(r)); }
    std::string TakeSurplus();

    int32_t m_lPyType = PY_HTTP;
    int32_t m_lPyState = 0;
    std::optional<std::string> m_szAuthUser;
    std::optional<std::string> m_szAuthPwd;
    std::string m_szDestHost;

private:
    int32_t httpStep(std::span<const uint8_t> data);
    int32_t socks5Step(std::span<const uint8_t> data);
    int32_t socks4Step(std::span<const uint8_t> data);
    int32_t put(std::string_view bytes);  // writes a request at 0, returns its length
    // Gathers reply bytes until `need` are held; -3 before that.
    bool gather(std::span<const uint8_t> data, int32_t need, int32_t& consumed);
    int32_t socks5Connect();

    std::array<uint8_t, BUFF_SIZE> m_szPyBuff{};
    int32_t m_lBuffPos = 0;
    uint16_t m_nDestPort = 0;  // network order after the SOCKS first steps
    uint16_t m_nHostPort = 0;  // as given, for the HTTP texts
    std::string m_surplus;
};
