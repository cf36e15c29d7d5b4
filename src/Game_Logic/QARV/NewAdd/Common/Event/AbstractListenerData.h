#pragma once
// The bookkeeping of a typed listener list (ParamListenerData): a once flag and
// a tag per listener, and the removals that wait for the running call to end.
// Tags are kept as given: a missing tag stays missing and matches only another
// missing one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vellu_Qorb::Events {

using ListenerTag = std::optional<std::string>;

class IListenerData {
public:
    virtual ~IListenerData() = default;
    virtual void RemoveByTag(const ListenerTag& tag) = 0;
};

class AbstractListenerData : public IListenerData {
public:
    void RemoveByTag(const ListenerTag& tag) override;

protected:
    virtual void RemoveAt(int32_t i);
    virtual void Add(bool once, ListenerTag tag);
    // False for a listener waiting for removal; a once listener is marked for removal here.
    virtual bool CanInvoke(int32_t i);

    void CheckRemove(int32_t i);
    void InvokeBegin() { ++_invoking; }
    // Carries out the waiting removals, highest index first, once the outermost call ends.
    void InvokeEnd();

    // Ends a call however it ends (a failing listener included).
    struct InvokeScope {
        AbstractListenerData& list;
        explicit InvokeScope(AbstractListenerData& l) : list(l) { list.InvokeBegin(); }
        ~InvokeScope() { list.InvokeEnd(); }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;
    };

    std::vector<bool> _onceListenerList;
    std::vector<ListenerTag> _tagList;
    std::vector<int32_t> _removeList;
    // Calls running over this list (a count, so a nested call leaves the lists to the outer one).
    int32_t _invoking = 0;
};

}  // namespace Vellu_Qorb::Events
