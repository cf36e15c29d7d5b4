#pragma once
// The listeners of one event name, in four groups by parameter count (none,
// one, two, three), each listener with a tag. Taken from and handed back to
// the object pool by EventManager.
//
// A dispatch calls the groups in the order none, one, two, three, each in
// registration order over its current length, so a listener added during a
// dispatch to a group not yet finished is called in it. Removals during a
// dispatch wait (the entry is skipped) until the outermost dispatch of this
// store ends; a dispatch started from one of its own listeners leaves the lists
// alone. A failing listener is logged, skipped from then on and removed at the end.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/Event/Action.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventValue.h"

namespace Vellu_Qorb::Events {

class EventListenerData {
public:
    EventListenerData() = default;
    EventListenerData(const EventListenerData&) = delete;
    EventListenerData& operator=(const EventListenerData&) = delete;

    void AddListener(const Action<>& cb, std::string_view tag = {}) { add(0, entryOf(cb), tag); }
    template <class P>
    void AddListener(const Action<P>& cb, std::string_view tag = {}) {
        add(1, entryOf(cb), tag);
    }
    template <class P1, class P2>
    void AddListener(const Action<P1, P2>& cb, std::string_view tag = {}) {
        add(2, entryOf(cb), tag);
    }
    // The once flag has no effect here.
    template <class P1, class P2, class P3>
    void AddListener(const Action<P1, P2, P3>& cb, bool once, std::string_view tag = {}) {
        (void)once;
        add(3, entryOf(cb), tag);
    }

    template <class... P>
    void RemoveListener(const Action<P...>& cb) {
        if (cb) remove(group(sizeof...(P)), cb.erased().id);
    }
    // Every listener of every group whose tag is exactly `tag`.
    void RemoveByTag(std::string_view tag);

    void Invoke() { InvokeValues({}, {}, {}); }
    template <class T1>
    void Invoke(const T1& a) {
        InvokeValues(EventValue::Of(a), {}, {});
    }
    template <class T1, class T2>
    void Invoke(const T1& a, const T2& b) {
        InvokeValues(EventValue::Of(a), EventValue::Of(b), {});
    }
    template <class T1, class T2, class T3>
    void Invoke(const T1& a, const T2& b, const T3& c) {
        InvokeValues(EventValue::Of(a), EventValue::Of(b), EventValue::Of(c));
    }
    void InvokeValues(const EventValue& a, const EventValue& b, const EventValue& c);

    // Listeners of all groups, those waiting for removal included.
    int32_t count() const;

private:
    struct Entry {
        ErasedCallback callback;
        std::array<ArgReader, 3> readers{};
    };
    struct Group {
        std::vector<Entry> listeners;
        std::vector<int32_t> removes;
        std::vector<std::string> tags;
    };

    template <class... P>
    static Entry entryOf(const Action<P...>& cb) {
        Entry e{cb.erased(), {}};
        [[maybe_unused]] std::size_t i = 0;
        ((e.readers[i++] = &ReadArg<std::remove_cvref_t<P>>), ...);
        return e;
    }

    Group& group(std::size_t arity);
    void add(std::size_t arity, Entry entry, std::string_view tag);
    void remove(Group& g, const CallbackIdentity& id);
    void removeAt(Group& g, int32_t i);
    void run(std::size_t arity, const EventValue* values);
    void endDispatch();

    // Running dispatches of this store (the removals wait while it is above 0).
    int32_t _invoking = 0;
    Group _multipleParam;
    Group _noneParam;
    Group _oneParam;
    Group _twoParam;
};

}  // namespace Vellu_Qorb::Events
