/*
 * Keeps the callbacks waiting on one path and offers them the loaded content, dropping each one
 * that answers true. Adding, removing and the checks during a delivery all compare callbacks
 * through sameAs.
 */
#include "PexaBase5/Loader/AssetCallBackItem.h"

#include <exception>
#include <vector>

#include "PexaBase5/DebugTools.h"
#include "PexaBase5/Loader/AssetContent.h"

namespace {

bool same(const LoadCallBack& a, const LoadCallBack& b) { return a.sameAs(b); }

}  // namespace

void AssetCallBackItem::AddCall(const LoadCallBack& pCallBack, bool bDistinct) {
    if (bDistinct)
        for (const LoadCallBack& e : events)
            if (same(e, pCallBack)) return;
    events.push_back(pCallBack);
}

void AssetCallBackItem::RemoveCall(const LoadCallBack& pCallBack, bool bRemoveAll) {
    // Walking from the back means a single removal takes the latest registration, and an erase
    // does not shift the entries still to be visited.
    for (size_t i = events.size(); i-- > 0;) {
        if (!same(events[i], pCallBack)) continue;
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        if (!bRemoveAll) return;
    }
}

void AssetCallBackItem::DoCall(const std::shared_ptr<AssetContent>& content) {
    std::erase_if(events, [](const LoadCallBack& e) { return !e; });
    // Callbacks may register or remove callbacks of this path while they run:
    // the walk covers the entries listed at its start that are still listed.
    const std::vector<LoadCallBack> walk = events;
    auto listed = [this](const LoadCallBack& call) {
        for (size_t j = events.size(); j-- > 0;)
            if (events[j].sameAs(call)) return static_cast<std::ptrdiff_t>(j);
        return std::ptrdiff_t(-1);
    };
    // The latest registration is called first. With A, B and C listed, C runs first; if it removes
    // A and adds D, A is skipped and D waits for the next DoCall.
    for (size_t i = walk.size(); i-- > 0;) {
        const LoadCallBack& call = walk[i];
        if (listed(call) < 0) continue;
        // Starting from true means a callback that throws is logged and removed, not called again
        // every frame.
        bool done = true;
        try {
            done = call(resource, content);
        } catch (const std::exception& e) {
            DebugTools::LogError("AssetCallBackItem.DoCall: " + resource + ": " + e.what());
        }
        if (!done) continue;
        // The position is looked up again because the call may have changed the list.
        if (const std::ptrdiff_t at = listed(call); at >= 0) events.erase(events.begin() + at);
    }
}
