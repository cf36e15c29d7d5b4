#include "CMsgBroadCaster.h"

#include <algorithm>
#include <functional>

bool CMsgBroadCaster::Contains(const IMsgListener* listener) const {
    return std::any_of(mListeners.begin(), mListeners.end(), [&](const auto& e) { return e.first == listener; });
}

bool CMsgBroadCaster::RegListener(IMsgListener* listener) {
    if (listener && !Contains(listener)) {
        auto hash = static_cast<int32_t>(std::hash<const void*>{}(listener));
        mListeners.emplace_back(listener, hash);
    }
    return true;
}

bool CMsgBroadCaster::UnRegListener(IMsgListener* listener) {
    auto it = std::find_if(mListeners.begin(), mListeners.end(), [&](const auto& e) { return e.first == listener; });
    if (it == mListeners.end()) return false;
    mListeners.erase(it);
    return true;
}

bool CMsgBroadCaster::HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    // A snapshot, so listeners may (un)register others while the message passes.
    std::vector<IMsgListener*> pass;
    pass.reserve(mListeners.size());
    for (const auto& e : mListeners) pass.push_back(e.first);
    bool handled = false;
    for (IMsgListener* listener : pass) {
        if (!Contains(listener)) continue;
        if (listener->HandleMsg(iClientID, iMsgType, oMsgContent, iMsgLen)) handled = true;
    }
    return handled;
}
