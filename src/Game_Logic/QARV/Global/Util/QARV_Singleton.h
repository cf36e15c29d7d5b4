#pragma once
// The fishing game's plain-object singleton: made with T's parameterless
// constructor on first use; ReleaseInstance runs T's Clean (when it has one)
// and forgets the instance. Main thread only.
#include <memory>

template <class T>
class QARV_Singleton {
public:
    static inline std::unique_ptr<T> s_ist;

    static T* GetInstance() {
        if (!s_ist) s_ist = std::make_unique<T>();
        return s_ist.get();
    }
    static bool CheckInstance() { return s_ist != nullptr; }
    static void ReleaseInstance() {
        if (!s_ist) return;
        if constexpr (requires(T& t) { t.Clean(); }) s_ist->Clean();
        s_ist.reset();
    }
};
