#pragma once
// The callbacks waiting for one request path, in registration order; they are
// called newest first.
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/Loader/IAssetLoader.h"

class AssetCallBackItem {
public:
    // With bDistinct, a callback equal to one already listed is not added again.
    void AddCall(const LoadCallBack& pCallBack, bool bDistinct);
    // From the last entry back; without bRemoveAll only the first match found goes.
    void RemoveCall(const LoadCallBack& pCallBack, bool bRemoveAll);
    // From the last entry back: empty entries go; the others are called and go
    // when they answer true. A callback that fails is logged and goes too.
    // Entries added during the walk wait for the next one; entries removed
    // during it are not called.
    void DoCall(const std::shared_ptr<AssetContent>& content);
    bool IsCallOver() const { return events.empty(); }

    std::string resource;
    std::vector<LoadCallBack> events;
};
