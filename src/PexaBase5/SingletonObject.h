#pragma once
// A scene component that is the one current instance of its type T: the newest
// created one registers itself, Get runs its Init once, and destroying any
// instance of T clears the registration.
//
//   class CameraShakeSystem : public SingletonObject<CameraShakeSystem> { ... };
//   CameraShakeSystem::Get()->shake(...);
#include <string>

#include "Game_Logic/QARV/Shared/SingletonBase.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

template <class T>
class SingletonObject : public SingletonBase {
public:
    inline static engine::Ref<T> instance;
    inline static bool _isCreated = false;

    void onCreate() override {
        if (instance) ENGINE_LOG_ERROR("SingletonObject multiple:{}", typeName());
        instance = static_cast<T*>(this);
        _isCreated = true;
    }

    void onDestroy() override {
        SingletonBase::onDestroy();
        instance = nullptr;
        _isCreated = false;
    }

    // The registered instance (null when none), initialised on first use.
    static T* Get() {
        T* self = instance.get();
        if (_isCreated && self && !self->mInited) {
            self->mInited = true;
            self->Init();
        }
        return self;
    }
    static T* GetInstance() { return Get(); }
    static T* I() { return Get(); }

    static void SetInstance(T* inst) { instance = inst; }
    static bool CheckInstance() { return static_cast<bool>(instance); }
};
