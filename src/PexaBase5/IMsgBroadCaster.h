#pragma once
#include "IMsgListener.h"

class IMsgBroadCaster {
public:
    virtual ~IMsgBroadCaster() = default;
    virtual bool RegListener(IMsgListener* listener) = 0;
    virtual bool UnRegListener(IMsgListener* listener) = 0;
};
