#pragma once
// The hall's HTTP-proxy list and proxy switch. When the switch is on, games
// reach their centre and play servers through these proxies. The list is
// fetched from the operator over hall HTTP (message 41217), shuffled, and used
// entry by entry: entry 0 is the current proxy, a failing entry is dropped. An
// empty list is fetched again only once the last good fetch is 120 s old.
//
// The list carries all game traffic, so a list that did not come over https
// is refused (logged) unless s_bAcceptPlainHttpList is set, in which case it
// is used with a warning.
//
// One instance, on the persistent object "PyLogic"; main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game_Logic/Base/IHallHttpMessaging.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class Bs_PyLogic : public engine::Component {
public:
    using ResultFunc = engine::lua::Callback<void(bool)>;

    struct PyInfo {
        std::string szIP;
        int32_t iPort = 0;
        void Equal(const PyInfo& other) {
            szIP = other.szIP;
            iPort = other.iPort;
        }
        static void sp(PyInfo& a, PyInfo& b) { std::swap(a, b); }
    };

    // One list entry on the wire: a 20-byte address and a port.
    struct PyEntryDef {
        static constexpr const char* recordName = "PyEntryDef";
        FixedText<20> szIP;
        int32_t iPort = 0;
        static constexpr auto fields() {
            return std::tuple{field("szIP", &PyEntryDef::szIP), field("iPort", &PyEntryDef::iPort)};
        }
    };
    // The request body behind the hall head.
    struct GetPyListReq {
        static constexpr const char* recordName = "GetPyListReq";
        int32_t iGetTimes = 0;
        static constexpr auto fields() { return std::tuple{field("iGetTimes", &GetPyListReq::iGetTimes)}; }
    };

    static constexpr int32_t GET_PY_LIST_MSG = 41217;

    // Created on first use with its persistent object.
    static Bs_PyLogic* Instance();

    // Fetches when IsNeedGetPy, else answers true at once. The game id is unused.
    void Init(int32_t iGameId, ResultFunc result);
    bool IsNeedGetPy() const;
    void GetPyList(ResultFunc result);
    // The current proxy's address and port as decimal text.
    static std::optional<std::pair<std::string, std::string>> GetPyInfo();
    static void PyFailed();
    static void SendGetPyList(int32_t iGetTimes);
    static void HandleGetPyList(const HallHttpReply& reply);
    // Reads counter, count and entries from offset; false (logged) when the
    // entries are not all there.
    bool GetPySucceed(const std::vector<uint8_t>& bytes, int32_t iOffset);

    void onUpdate() override;

    int32_t m_iGetTimes = 0;
    static inline std::vector<PyInfo> m_listPy;
    bool m_bGetPyOK = false;
    float m_fPyCacheTime = 120.0f;
    static inline float m_fLastGetPyTime = 0.0f;
    static inline float m_fPyConnectTimeOut = 2.0f;
    bool m_bUsePy = true;
    static inline ResultFunc m_funResult;
    static inline bool s_bAcceptPlainHttpList = false;

private:
    static void Report(bool ok);
    static inline engine::Ref<Bs_PyLogic> _self;
    bool m_bFetching = false;
};
