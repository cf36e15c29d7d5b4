#pragma once
// The process-wide registry of singleton objects by type: create, contains,
// get and destroy, with the object's creation hook (given the creation
// parameter) and removal hook. Main thread only.
#include <any>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class IRegisteredSingleton {
public:
    virtual ~IRegisteredSingleton() = default;
    virtual void OnCreate(const std::any& param) { (void)param; }
    virtual void OnDestroy() {}
};

class SingletonRegistry {
public:
    // The existing object, or a new one after its OnCreate.
    template <class T>
    static T* Create(const std::any& param = {}) {
        if (T* existing = Get<T>()) return existing;
        auto made = std::make_unique<T>();
        T* raw = made.get();
        items().emplace_back(std::type_index(typeid(T)), std::move(made));
        raw->OnCreate(param);
        return raw;
    }
    template <class T>
    static bool Contains() {
        return Get<T>() != nullptr;
    }
    template <class T>
    static T* Get() {
        for (auto& [type, object] : items())
            if (type == std::type_index(typeid(T))) return static_cast<T*>(object.get());
        return nullptr;
    }
    // OnDestroy runs before the object goes; false when there was none.
    template <class T>
    static bool Destroy() {
        auto& list = items();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].first != std::type_index(typeid(T))) continue;
            std::unique_ptr<IRegisteredSingleton> object = std::move(list[i].second);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            object->OnDestroy();
            return true;
        }
        return false;
    }

private:
    static std::vector<std::pair<std::type_index, std::unique_ptr<IRegisteredSingleton>>>& items() {
        static std::vector<std::pair<std::type_index, std::unique_ptr<IRegisteredSingleton>>> list;
        return list;
    }
};
