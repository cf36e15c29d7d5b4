#pragma once
// What every leaderboard shares: a fixed table of entries fetched page by
// page from the hall's HTTP server as JSON, at most every 180 s, and the
// callbacks that tell the scripts when the player's own rank and the whole
// list are known.
//
// The boards of message 41220 share one reply handler that hands each page
// to the board whose "gid" it names, so boards fetching at once never take
// each other's replies. A fetch that has had no answer for kFetchTimeOut
// seconds (its handler dropped by a scene switch) no longer blocks the next.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game_Logic/Lobby/RankDataPlus.h"
#include "engine/lua/Callback.h"
#include "engine/text/Json.h"

class Rank_BoardBase {
public:
    static constexpr double kFetchTimeOut = 30.0;

    struct Shape {
        int32_t msgType = 41220;
        bool sendsGid = true;
        int32_t tableSize = 100;
        int32_t typeId = 0;
        bool readsOid = true;
        bool ownRank = true;
        bool lock = true;
        bool hides = false;
        bool topThree = false;
    };

    Rank_BoardBase(Shape shape, int32_t type, int32_t count, int32_t top);
    virtual ~Rank_BoardBase();

    int32_t iRet = 0;
    int32_t iType = 0;  // board or game id, sent as "gid"
    int32_t iIndex = 0;
    int32_t iCount = 0;
    int32_t iTotal = -1;  // -1 before the first fetch
    int32_t iTop = 0;
    std::vector<std::shared_ptr<RankDataPlus>> pRankDatas;
    int32_t iGetCount = 0;
    int32_t iSelfRankNum = -1;
    int64_t iLastGetTime = 0;  // seconds
    bool bGeting = false;
    engine::Callback<void()> onGetFBInfo;  // kept for the scripts

    virtual engine::Callback<void()>& selfInfoCallback() { return m_onGetSelfInfo; }
    virtual engine::Callback<void()>& allInfoCallback() { return m_onGetAllInfo; }

    void getDataList();
    void sendGetRankListReq();
    // A reply text (none on failure), as the hall's HTTP logic delivers it.
    void handleGetRankListRes(const std::optional<std::string>& reply);
    // The entry in the slot, or none.
    std::shared_ptr<RankDataPlus> entryAt(int32_t slot) const;

    // The JSON value's text read as a 64-bit integer; 0 when it does not parse.
    static int64_t getLongByJsonData(const engine::Json& value);
    static int32_t refreshSeconds() { return s_iRefreshTime; }

    // Forgets every waiting board (tests).
    static void resetWaiting();

protected:
    // Whether this entry's user is hidden (coins only).
    virtual bool isHidden(int32_t /*userId*/) const { return false; }
    virtual void onStored(const std::shared_ptr<RankDataPlus>& /*entry*/) {}
    virtual void onFetchStart() {}

    int32_t iHideCount = 0;
    Shape m_shape;

    static inline int32_t s_iRefreshTime = 180;

private:
    void endFetch(bool complete);
    void listen();
    void unlisten();
    bool handlerLost() const;
    bool pageEntry(const engine::Json& item, int32_t i);
    static void dispatch(const std::optional<std::string>& reply);

    engine::Callback<void()> m_onGetSelfInfo;
    engine::Callback<void()> m_onGetAllInfo;
    double m_fFetchStart = 0;
    bool m_bHandlerLost = false;  // the shared reply handler was dropped under this fetch
    bool m_bLastComplete = true;  // a fetch that ended early is asked again at once
    static inline std::map<int32_t, Rank_BoardBase*> s_waiting;  // by "gid", message 41220
};
