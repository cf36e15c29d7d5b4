#pragma once
// A listener that passes every message on to all listeners that subscribed, so
// several parts can watch one client.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "IMsgBroadCaster.h"
#include "IMsgListener.h"

class CMsgBroadCaster : public IMsgBroadCaster, public IMsgListener {
public:
    CMsgBroadCaster() = default;

    // Adds the listener once; true in every case. Listeners are not owned: a
    // listener unregisters itself before it is destroyed.
    bool RegListener(IMsgListener* listener) override;
    // True when the listener was registered.
    bool UnRegListener(IMsgListener* listener) override;
    // Offers the message to every listener in registration order; true when at
    // least one handled it. A listener registered during the pass is first called
    // on the next message; one unregistered during the pass is not called again.
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;

    size_t ListenerCount() const { return mListeners.size(); }

private:
    bool Contains(const IMsgListener* listener) const;

    // Listener and its hash code, in registration order.
    std::vector<std::pair<IMsgListener*, int32_t>> mListeners;
};
