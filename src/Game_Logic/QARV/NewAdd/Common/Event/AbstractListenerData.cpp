/*
 * Keeps the once flags and tags in step by index and delays removals while a call runs, so that
 * indexes held by the call stay valid. The outermost InvokeEnd then carries them out.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/AbstractListenerData.h"

#include <algorithm>

#include "Game_Logic/QARV/NewAdd/Common/Event/IdxSorter.h"

namespace Vellu_Qorb::Events {

void AbstractListenerData::RemoveByTag(const ListenerTag& tag) {
    for (auto i = static_cast<int32_t>(_tagList.size()) - 1; i >= 0; --i)
        if (_tagList[static_cast<size_t>(i)] == tag) CheckRemove(i);
}

void AbstractListenerData::RemoveAt(int32_t i) {
    _onceListenerList.erase(_onceListenerList.begin() + i);
    _tagList.erase(_tagList.begin() + i);
}

void AbstractListenerData::Add(bool once, ListenerTag tag) {
    _onceListenerList.push_back(once);
    _tagList.push_back(std::move(tag));
}

bool AbstractListenerData::CanInvoke(int32_t i) {
    if (std::find(_removeList.begin(), _removeList.end(), i) != _removeList.end()) return false;
    // Marked before the listener runs, so a nested call finds it in the list and skips it.
    if (_onceListenerList[static_cast<size_t>(i)]) _removeList.push_back(i);
    return true;
}

void AbstractListenerData::CheckRemove(int32_t i) {
    if (_invoking == 0) {
        RemoveAt(i);
    } else if (std::find(_removeList.begin(), _removeList.end(), i) == _removeList.end()) {
        _removeList.push_back(i);
    }
}

void AbstractListenerData::InvokeEnd() {
    if (--_invoking > 0) return;
    const IdxSorter& sorter = IdxSorter::GetInstance();
    std::sort(_removeList.begin(), _removeList.end(), [&](int32_t a, int32_t b) { return sorter.Compare(a, b) < 0; });
    std::vector<int32_t> removes;
    // Indexes are unique and go from high to low: for 1 and 3, removing 1 first would shift the
    // listener at 3 to 2.
    removes.swap(_removeList);
    for (int32_t i : removes) RemoveAt(i);
}

}  // namespace Vellu_Qorb::Events
