/*
 * Runs a leaderboard fetch as a loop of HTTP pages. getDataList either answers from the stored
 * table or starts a fetch; sendGetRankListReq registers the reply handler and asks for the page at
 * iGetCount. The reply reaches handleGetRankListRes, directly for the top-three board and through
 * dispatch for the others, which stores the entries and asks for the next page until iGetCount
 * reaches iTotal. endFetch then closes the fetch. Boards with a gid share s_waiting, which holds
 * raw pointers, so a board has to leave it before it dies.
 */
#include "Game_Logic/Lobby/Rank_BoardBase.h"

#include <charconv>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"

namespace {

// The logged-in user, as the hall's user record has it.
int32_t selfId() {
    // Without a user record the id is 0.
    const auto& user = Bs_GlobalData::current()->userInfo;
    return user ? user->iUserId : 0;
}

double nowSeconds() { return engine::Time::realtimeSinceStartupAsDouble(); }

void lockScreen(bool on) {
    auto& fn = on ? HallServices::lockScreen : HallServices::unlockScreen;
    if (fn) fn();
}

// Writes out only on success, so a caller's default survives a missing or non-integer value. An
// unsigned 3000000000 is clamped to 2147483647 and accepted, while a signed value outside the
// 32-bit range is refused.
bool intAt(const engine::Json& o, const char* key, int32_t& out) {
    const auto& v = engine::jsonGet(o, key);
    if (!engine::jsonIsInteger(v)) return false;
    int64_t n = v.is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(v.get<uint64_t>(), INT32_MAX))
                                       : v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = static_cast<int32_t>(n);
    return true;
}

int32_t intOr(const engine::Json& o, const char* key) {
    int32_t v = 0;
    intAt(o, key, v);
    return v;
}

}  // namespace

// The table gets its full size here and its slots stay null until a page fills them, so readers
// must expect null entries.
Rank_BoardBase::Rank_BoardBase(Shape shape, int32_t type, int32_t count, int32_t top)
    : iType(type), iCount(count), iTop(top), m_shape(shape) {
    pRankDatas.resize(static_cast<size_t>(shape.tableSize));
}

// Both s_waiting and the top-three handler hold this object's bare address, so it must be
// withdrawn before the memory goes.
Rank_BoardBase::~Rank_BoardBase() { unlisten(); }

void Rank_BoardBase::resetWaiting() { s_waiting.clear(); }

// Accepts the number as a JSON string or as a JSON number: "123" and 123 both give 123. The whole
// text has to be consumed, so 1.5 gives 0, as does a value too large for 64 bits.
int64_t Rank_BoardBase::getLongByJsonData(const engine::Json& value) {
    std::string text = value.is_string() ? value.get<std::string>() : engine::dumpJson(value);
    int64_t out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() ? out : 0;
}

std::shared_ptr<RankDataPlus> Rank_BoardBase::entryAt(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(pRankDatas.size())) return nullptr;
    return pRankDatas[static_cast<size_t>(slot)];
}

// The top-three board binds its handler to itself. The others enter themselves in s_waiting under
// iType and register a handler that captures nothing, so it does not matter which of them
// registered it.
void Rank_BoardBase::listen() {
    Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::getInst();
    if (m_shape.topThree) {
        http->addHandler(m_shape.msgType,
                         [this](const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>& reply) {
                             handleGetRankListRes(reply);
                         });
        return;
    }
    // The shared handler gone while boards still wait: theirs went with it.
    if (!http->hasHandler(m_shape.msgType))
        for (auto& [gid, board] : s_waiting)
            if (board != this) board->m_bHandlerLost = true;
    s_waiting[iType] = this;
    http->addHandler(m_shape.msgType, [](const std::shared_ptr<CHttpRequest>&, const std::optional<std::string>& reply) {
        dispatch(reply);
    });
}

// Erases the entry only if it is this board's own, since another board with the same iType may
// have replaced it. The shared handler is dropped only when no board waits any more; otherwise the
// remaining ones would lose their replies.
void Rank_BoardBase::unlisten() {
    if (!m_shape.topThree) {
        auto it = s_waiting.find(iType);
        if (it != s_waiting.end() && it->second == this) s_waiting.erase(it);
        if (!s_waiting.empty()) return;
    }
    if (Bs_GlobalHttpLogic::g_pSelf) Bs_GlobalHttpLogic::g_pSelf->dropHandler(m_shape.msgType);
}

// Reads just the gid from the first array element to choose the board, then passes on the full
// text, which that board parses and checks itself.
void Rank_BoardBase::dispatch(const std::optional<std::string>& reply) {
    std::optional<int32_t> gid;
    if (reply) {
        auto parsed = engine::parseJson(*reply);
        int32_t g = 0;
        if (parsed && parsed->is_array() && !parsed->empty() && intAt((*parsed)[0], "gid", g)) gid = g;
    }
    if (gid) {
        auto it = s_waiting.find(*gid);
        if (it == s_waiting.end()) {
            LogManager::getInst()->LogError("Rank: a page for gid " + std::to_string(*gid) + " nobody asked for");
            return;
        }
        it->second->handleGetRankListRes(reply);
        return;
    }
    // A failed or unreadable reply names no board: every waiting fetch ends,
    // and each is asked again on its next getDataList.
    LogManager::getInst()->LogError("Rank: a leaderboard reply without a readable page head");
    // A copy is walked because each handleGetRankListRes call unlistens its board and so erases
    // from s_waiting, which would invalidate the iterator of a loop over the original.
    auto waiting = s_waiting;
    for (auto& [g, board] : waiting) board->handleGetRankListRes(std::nullopt);
}

// A fetch is cut off if another board's listen marked it, if the HTTP logic is gone, or if no
// handler is registered for its message now.
bool Rank_BoardBase::handlerLost() const {
    const Bs_GlobalHttpLogic* http = Bs_GlobalHttpLogic::g_pSelf.get();
    return m_bHandlerLost || !http || !http->hasHandler(m_shape.msgType);
}

// Starts a fetch or, if none is due, runs the callbacks on the table as it stands. A call during a
// running fetch also takes the second path, so no second request goes out.
void Rank_BoardBase::getDataList() {
    // A fetch whose reply handler is gone (the hall drops them all at a scene
    // switch) can never end: it counts as over, and a new one may start.
    if (bGeting && (handlerLost() || nowSeconds() - m_fFetchStart >= kFetchTimeOut)) {
        bGeting = false;
        m_bLastComplete = false;  // it ended early: asked again at once
    }
    if (!bGeting) unlisten();
    // With the last fetch finished at second 100, a call at 250 uses the table and a call at 280
    // fetches again. The age does not matter before the first fetch (iTotal is -1), after one that
    // ended early, or while fewer entries than iTotal were received.
    bool fetch = !bGeting &&
                 (iTotal < 0 || nowSeconds() - static_cast<double>(iLastGetTime) >= s_iRefreshTime || iGetCount < iTotal ||
                  !m_bLastComplete);
    if (fetch) {
        iTotal = 0;
        bGeting = true;
        iGetCount = 0;
        iSelfRankNum = -1;
        iHideCount = 0;
        m_fFetchStart = nowSeconds();
        // Cleared before the request goes out, because a mark left from an earlier fetch would
        // make the new one count as lost.
        m_bHandlerLost = false;
        onFetchStart();
        if (m_shape.lock) lockScreen(true);
        sendGetRankListReq();
        return;
    }
    if (m_shape.ownRank && selfInfoCallback()) selfInfoCallback()();
    if (allInfoCallback()) allInfoCallback()();
}

// Used for the first page and for each later one. The handler is registered before sending, and
// again per page, since handling a reply removes it.
void Rank_BoardBase::sendGetRankListReq() {
    listen();
    engine::Json req = engine::Json::object();
    req["uid"] = selfId();
    req["ver"] = CPlatformAPI::sharedInst().GetSelfAppVersion();
    req["aid"] = AppInfo::iAgentId;
    if (m_shape.sendsGid) req["gid"] = iType;
    req["index"] = iGetCount;
    req["count"] = iCount;
    req["top"] = iTop;
    Bs_GlobalHttpLogic::getInst()->SendMsgJson(m_shape.msgType, engine::dumpJson(req));
}

// The screen is unlocked on success and failure alike, matching the lock in getDataList. An
// incomplete fetch keeps the old iLastGetTime and runs no callback. The state is settled before
// the callback, so scripts see the fetch as over.
void Rank_BoardBase::endFetch(bool complete) {
    unlisten();
    if (m_shape.lock) lockScreen(false);
    bGeting = false;
    m_bLastComplete = complete;
    if (!complete) return;
    iLastGetTime = static_cast<int64_t>(nowSeconds());
    if (allInfoCallback()) allInfoCallback()();
}

// Stores the i-th entry of the current page; false means only that the item was no object. Hidden
// users leave no gap: if the entry at i = 2 of the first page is hidden, the one at i = 3 with
// rank 4 goes to slot 0 + 3 - 1 = 2 and gets rank 3.
bool Rank_BoardBase::pageEntry(const engine::Json& item, int32_t i) {
    if (!item.is_object()) return false;
    int32_t userId = intOr(item, "uid");
    if (m_shape.hides && isHidden(userId)) {
        ++iHideCount;
        return true;
    }
    int32_t slot = iGetCount + i - (m_shape.hides ? iHideCount : 0);
    if (slot < 0 || slot >= static_cast<int32_t>(pRankDatas.size())) {
        LogManager::getInst()->LogError("Rank: entry " + std::to_string(slot) + " lies outside the table of " +
                                        std::to_string(pRankDatas.size()));
        return true;
    }
    auto& entry = pRankDatas[static_cast<size_t>(slot)];
    // Entry objects are reused across fetches. The social name, head picture and texture are kept
    // while the slot still holds the same user and cleared when another user moves in, so nobody
    // is shown with someone else's picture.
    bool fresh = !entry || entry->userId != userId;
    if (!entry) {
        entry = std::make_shared<RankDataPlus>();
        entry->typeId = m_shape.typeId;
    }
    entry->userId = userId;
    entry->sex = intOr(item, "s");
    entry->rankNum = intOr(item, "rn") - (m_shape.hides ? iHideCount : 0);
    entry->vipPoint = intOr(item, "vp");
    entry->rankValue = getLongByJsonData(engine::jsonGet(item, "rv"));
    entry->nickName = engine::jsonGetString(item, "nn");
    if (m_shape.readsOid) entry->openId = engine::jsonGetString(item, "oid");
    entry->gameId = m_shape.topThree ? intOr(item, "gid") : iType;
    entry->getFBInfo = false;
    if (fresh) {
        entry->fbHeadPic.clear();
        entry->fbNickName.clear();
        entry->texture.reset();
    }
    // Called after the fields are filled, because an override may build its key from gameId and
    // rankNum.
    onStored(entry);
    if (m_shape.ownRank && userId == selfId()) {
        iSelfRankNum = entry->rankNum;
        if (selfInfoCallback()) selfInfoCallback()();
    }
    return true;
}

// Takes one page: element 0 is the head with ret, index, count and total, and the entries follow
// from element 1. Any missing head field, a ret other than 0 or a foreign gid ends the fetch as
// incomplete before anything is stored.
void Rank_BoardBase::handleGetRankListRes(const std::optional<std::string>& reply) {
    if (!bGeting) return;  // a late answer to a fetch already ended
    unlisten();
    std::optional<engine::Json> page;
    if (reply && !reply->empty()) {
        auto parsed = engine::parseJson(*reply);
        if (parsed && parsed->is_array() && !parsed->empty() && (*parsed)[0].is_object()) page = std::move(*parsed);
    }
    int32_t ret = -1, gid = 0, index = 0, count = 0, total = 0;
    bool ok = page && intAt((*page)[0], "ret", ret) && ret == 0 && intAt((*page)[0], "index", index) &&
              intAt((*page)[0], "count", count) && intAt((*page)[0], "total", total) &&
              (m_shape.topThree || (intAt((*page)[0], "gid", gid) && gid == iType));
    if (!ok) {
        if (reply && !page) LogManager::getInst()->LogError("Rank: unreadable leaderboard reply");
        endFetch(false);
        return;
    }
    iRet = 0;
    iIndex = index;
    iCount = count;
    iTotal = total;
    const engine::Json& items = *page;
    // Stops at the announced count or at the end of the array, whichever comes first, so a head
    // that promises too much cannot cause a read past the end.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) + 1 < items.size(); ++i)
        if (!pageEntry(items[static_cast<size_t>(i) + 1], i)) LogManager::getInst()->LogError("Rank: an entry is not an object");
    // An empty page leaves iGetCount where it is, so asking on would repeat the same request. The
    // fetch counts as complete only if everything announced is already here, as with a total of 0.
    if (count <= 0) {
        // Nothing more will come however often we ask.
        endFetch(iGetCount >= iTotal);
        return;
    }
    // With a total of 100 and pages of 50, the first reply moves this to 50 and requests index 50;
    // the second moves it to 100 and ends the fetch.
    iGetCount += iCount;
    if (iGetCount < iTotal) {
        sendGetRankListReq();
        return;
    }
    endFetch(true);
}
