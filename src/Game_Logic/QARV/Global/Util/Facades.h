#pragma once
// The fixed facades the performance and rendering code reaches services
// through. Most give no service object, so callers take their own way (the
// main camera, the camera named "UICamera", no fish-coming blocking).
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "Game_Logic/QARV/Shared/PerformSegments.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

class ResLoader {
public:
    ResLoader() = delete;
    static engine::SceneObject* Load(std::string_view path);
    static engine::SceneObject* Instantiate(std::string_view path);
    // Destroys the object at the end of the frame; nothing for none.
    static void DestroyObject(engine::Object* obj);
};

class UIManagerStub : public engine::Component {
public:
    using PanelChange = std::function<void(bool)>;

    engine::Ref<engine::Camera> UI_CAMERA;
    PlayableInstance* currentPlayableInstance = nullptr;
    int32_t fullScreenPanelActiveCount = 0;

    // Any thread. Returns a handle for the removal (0 for an empty callback).
    uint64_t AddFullScreenPanelChange(PanelChange callback);
    void RemoveFullScreenPanelChange(uint64_t handle);
    size_t FullScreenPanelChangeCount() const;

private:
    mutable std::mutex m_eventLock;
    std::vector<std::pair<uint64_t, PanelChange>> FullScreenPanelChange;
    uint64_t m_nextHandle = 0;
};

class UIManager {
public:
    UIManager() = delete;
    static UIManagerStub* Get() { return nullptr; }
    static UIManagerStub* GetInstance() { return nullptr; }
};

class CameraSystemStub {
public:
    engine::Camera* GetFishCamera() const { return nullptr; }
    engine::Camera* GetBaseCamera() const;
    // The camera of the active object named "UICamera"; none without one.
    engine::Camera* GetUICamera() const;
};

class CameraSystem {
public:
    CameraSystem() = delete;
    static CameraSystemStub* Get() { return nullptr; }
};

class LevelStartor {
public:
    LevelStartor() = delete;
    static PlayableInstance* Get() { return PlayableInstance::CurrentInstance.get(); }
};

// Kept for the data the performance instance sets; it destroys nothing.
class TimeDestroy : public engine::Component {
public:
    float life = 0;
    bool onDisableDelete = false;
};

namespace Fish {
inline void AddGold(int32_t, int64_t, engine::Vector3) {}
inline void AddMulti(int32_t, int32_t, engine::Vector3) {}

namespace GameSystem::FishComing {
class FishComingManager {
public:
    class FishComingManagerStub {
    public:
        bool IsBlocking() const { return m_isBlocking; }
        void setIsBlocking(bool value) { m_isBlocking = value; }

    private:
        bool m_isBlocking = false;
    };
    FishComingManager() = delete;
    static FishComingManagerStub* Get() { return nullptr; }
};
}  // namespace GameSystem::FishComing
}  // namespace Fish
