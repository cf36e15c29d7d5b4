#pragma once
// Something that takes a perform fish's kill details from the server.
struct KillSpecialFishDetailhNoticeDef;

class IPerformDataHandler {
public:
    virtual ~IPerformDataHandler() = default;
    virtual void InitPerformData(const KillSpecialFishDetailhNoticeDef& msg) = 0;
};
