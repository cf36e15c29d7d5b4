/*
 * Keeps one list, shared by all trackers, of which driver controls which properties of which rect.
 * Each tracker tags its records with its own address, so clear() can remove exactly those, and
 * count_ mirrors how many it holds. The two static queries scan the whole list, across trackers.
 */
#include "engine/ui/DrivenRects.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Record {
    const DrivenRectTracker* tracker;
    Ref<const Object> driver;
    Ref<RectTransform> rect;
    uint32_t properties;
};

std::vector<Record>& records() {
    static std::vector<Record> v;
    return v;
}

}  // namespace

void DrivenRectTracker::add(const Object* driver, RectTransform* rect, uint32_t properties) {
    if (!rect || properties == kDrivenNone) return;
    // A repeated pair of driver and rect merges into its record: adding X and later Y leaves one
    // record with both bits, and count_ stays at 1.
    for (Record& r : records())
        if (r.tracker == this && r.rect.get() == rect && r.driver.get() == driver) {
            r.properties |= properties;
            return;
        }
    records().push_back({this, Ref<const Object>(driver), Ref<RectTransform>(rect), properties});
    ++count_;
}

void DrivenRectTracker::clear() {
    if (count_ == 0) return;
    std::erase_if(records(), [this](const Record& r) { return r.tracker == this; });
    count_ = 0;
}

uint32_t DrivenRectTracker::drivenProperties(const RectTransform& rect) {
    uint32_t p = 0;
    // Records whose driver no longer resolves contribute nothing, even before their tracker clears
    // them.
    for (const Record& r : records())
        if (r.rect.get() == &rect && r.driver) p |= r.properties;
    return p;
}

std::vector<const Object*> DrivenRectTracker::driversOf(const RectTransform& rect) {
    std::vector<const Object*> out;
    for (const Record& r : records())
        if (r.rect.get() == &rect)
            if (const Object* d = r.driver.get(); d && std::find(out.begin(), out.end(), d) == out.end()) out.push_back(d);
    return out;
}

}  // namespace engine
