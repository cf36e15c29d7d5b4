#pragma once
// One process-wide listener list per combination of parameter types, with once
// listeners and tags. A call runs the listeners in order over the list's
// current length, so one added during a call runs in it; removals wait for the
// call to end. A failing listener ends the call: the listeners after it are not
// called and the failure goes to the caller; the waiting removals are still
// carried out.
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Common/Event/AbstractListenerData.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/Action.h"

namespace Vellu_Qorb::Events {

// T are the parameter types without cv and references.
template <class... T>
class ParamListenerData : public AbstractListenerData {
public:
    template <class... P>
    requires(std::is_same_v<std::remove_cvref_t<P>, T>&&...) void AddListener(const Action<P...>& cb, bool once = false,
                                                                              ListenerTag tag = std::nullopt) {
        if (!cb || indexOf(cb.erased().id) >= 0) return;
        _listenerList.push_back(cb.erased());
        Add(once, std::move(tag));
    }
    template <class... P>
    requires(std::is_same_v<std::remove_cvref_t<P>, T>&&...) void RemoveListener(const Action<P...>& cb) {
        if (!cb) return;
        if (int32_t i = indexOf(cb.erased().id); i >= 0) CheckRemove(i);
    }

    void Invoke(const T&... values) {
        InvokeScope scope(*this);
        std::array<void*, sizeof...(T) + 1> args{const_cast<void*>(static_cast<const void*>(&values))...};
        for (size_t i = 0; i < _listenerList.size(); ++i) {
            auto index = static_cast<int32_t>(i);
            if (!CanInvoke(index)) continue;
            _listenerList[i].call(args.data());  // the call may grow the list (see ErasedCallback)
        }
    }

    size_t count() const { return _listenerList.size(); }

protected:
    void RemoveAt(int32_t i) override {
        _listenerList.erase(_listenerList.begin() + i);
        AbstractListenerData::RemoveAt(i);
    }

private:
    int32_t indexOf(const CallbackIdentity& id) const {
        for (auto i = static_cast<int32_t>(_listenerList.size()) - 1; i >= 0; --i)
            if (_listenerList[static_cast<size_t>(i)].id == id) return i;
        return -1;
    }

    std::vector<ErasedCallback> _listenerList;
};

template <class T>
using OneParamListenerData = ParamListenerData<T>;
template <class T1, class T2>
using TwoParamListenerData = ParamListenerData<T1, T2>;
template <class T1, class T2, class T3>
using ThreeParamListenerData = ParamListenerData<T1, T2, T3>;

}  // namespace Vellu_Qorb::Events
