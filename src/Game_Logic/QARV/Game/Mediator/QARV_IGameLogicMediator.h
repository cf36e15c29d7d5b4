#pragma once
// One share of the table's logic that answers the table's messages.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"

class QARV_IGameLogicMediator {
public:
    virtual ~QARV_IGameLogicMediator() = default;
    virtual void HandleNetMsg(int32_t iMsgType, const engine::Bytes& pMsg, int32_t iLen,
                              const std::string& strSocketDispatcherKey) = 0;
    virtual void HandleInsideMsg(const std::string& strMsgType, const engine::Value& msgContent) = 0;
    virtual void UpdateFiftyMs() = 0;
    virtual void Dispose() = 0;
};
