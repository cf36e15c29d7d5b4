#pragma once
// The information every fish body carries from its template.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/IFishInfo.h"

namespace engine {
class SceneObject;
class StateAnimator;
class Transform;
}  // namespace engine
class IFishAnimatorInfo;
class IFishAutoFireInfo;
class IFishCollisionInfo;

class IFishPrefabInfo {
public:
    virtual ~IFishPrefabInfo() = default;
    virtual int32_t GetCollistionCount() = 0;
    // Callers iterate 0..count-1; none outside.
    virtual engine::SceneObject* GetCollistionListIndex(int32_t index) = 0;
    virtual engine::StateAnimator* GetAnimatorInfo() = 0;
    virtual engine::Transform* GetAutoFireTrans() = 0;
    // The first stored record that is a T. Missing records of the three known
    // kinds are made empty and kept; other kinds give none.
    template <class T>
    T* GetInfo() {
        for (const auto& info : FishInfos())
            if (auto* t = dynamic_cast<T*>(info.get())) return t;
        if constexpr (std::is_same_v<T, IFishAutoFireInfo> || std::is_same_v<T, IFishCollisionInfo> ||
                      std::is_same_v<T, IFishAnimatorInfo>) {
            auto made = MakeDefaultInfo<T>();
            T* t = dynamic_cast<T*>(made.get());
            FishInfos().push_back(std::move(made));
            return t;
        } else {
            return nullptr;
        }
    }
    virtual void Clear() = 0;

    virtual std::vector<std::shared_ptr<IFishInfo>>& FishInfos() = 0;

private:
    template <class T>
    static std::shared_ptr<IFishInfo> MakeDefaultInfo();
};

// The empty record of each known kind (defined with the records).
template <>
std::shared_ptr<IFishInfo> IFishPrefabInfo::MakeDefaultInfo<IFishAutoFireInfo>();
template <>
std::shared_ptr<IFishInfo> IFishPrefabInfo::MakeDefaultInfo<IFishCollisionInfo>();
template <>
std::shared_ptr<IFishInfo> IFishPrefabInfo::MakeDefaultInfo<IFishAnimatorInfo>();
