#pragma once
// Proxy settings given to a socket client. An empty host means no proxy.
#include <cstdint>
#include <optional>
#include <string>

struct PyInfo {
    int32_t mPyType = 2;  // a CNetPy::PyType value; the system's connectors use HTTP
    std::string mPyHost;
    uint16_t mPyPort = 0;
    // No user means no authentication; an empty user still sends credentials.
    std::optional<std::string> mPyUser;
    std::optional<std::string> mPyPass;  // never logged
};
