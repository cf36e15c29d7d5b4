#include "PexaBase5/Loader/AssetCallBackItem.h"

#include <exception>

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
    for (size_t i = events.size(); i-- > 0;) {
        if (!same(events[i], pCallBack)) continue;
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        if (!bRemoveAll) return;
    }
}

void AssetCallBackItem::DoCall(const std::shared_ptr<AssetContent>& content) {
    // A callback may register or remove callbacks of this path while it runs,
    // so the entry is looked up again before it is removed.
    for (size_t i = events.size(); i-- > 0;) {
        if (i >= events.size()) continue;
        const LoadCallBack call = events[i];
        bool done = true;
        if (call) {
            try {
                done = call(resource, content);
            } catch (const std::exception& e) {
                DebugTools::LogError("AssetCallBackItem.DoCall: " + resource + ": " + e.what());
            }
        }
        if (!done) continue;
        if (i < events.size() && (events[i].sameAs(call) || (!call && !events[i]))) {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        for (size_t j = events.size(); j-- > 0;)
            if (events[j].sameAs(call)) {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
    }
}
