#pragma once
// Internal to engine/core: the scene store, hook lists, start queue, deferred
// destroys and the schedulers. Other modules use the public headers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace engine::detail {

enum ListId { kListFixed, kListUpdate, kListLate, kListPause, kListFocus, kListQuit, kListCount };

// Components to call for one hook, in registration order. Removal leaves a hole
// (safe during iteration); holes are compacted when nobody iterates.
struct HookList {
    std::vector<Component*> items;
    size_t holes = 0;
    int iterating = 0;
    void add(Component* c, ListId id);
    void remove(Component* c, ListId id);
    void compact(ListId id);
    template <class Fn>
    void forEach(ListId id, Fn&& fn) {
        ++iterating;
        for (size_t i = 0, n = items.size(); i < n; ++i)
            if (Component* c = items[i]) fn(c);
        --iterating;
        compact(id);
    }
};

class TaskScheduler {
public:
    enum class StartResult { Running, Finished, Failed };
    struct Record {
        uint64_t id = 0;
        std::coroutine_handle<TaskPromise> h;
        Component* runner = nullptr;
        uint64_t parent = 0;
        bool running = false;
        bool stop = false;
    };

    StartResult start(Component* runner, std::coroutine_handle<TaskPromise> h, uint64_t parent, uint64_t& id);
    void stop(uint64_t id);
    void stopAll(Component* runner);
    bool running(uint64_t id) const { return records_.count(id) != 0; }
    Record* find(uint64_t id) const;
    // Phase 7 waits, fixed-step waits, end-of-frame waits.
    void resumeFrameWaits();
    void resumeFixedWaits();
    void resumeEndOfFrame();
    void clear();
    int fixedStepCount() const { return fixedSteps_; }
    size_t size() const { return records_.size(); }

private:
    template <class Ready>
    void resumeWhere(Ready&& ready);
    void resume(Record* r);
    void finish(Record* r);
    void destroy(Record* r);

    std::unordered_map<uint64_t, std::unique_ptr<Record>> records_;
    std::vector<uint64_t> order_;
    uint64_t nextId_ = 1;
    int fixedSteps_ = 0;
};

class InvokeScheduler {
public:
    struct Record {
        Ref<Component> target;
        std::string method;
        int64_t dueNs = 0;
        int64_t intervalNs = 0;
        bool repeating = false;
        bool cancelled = false;
        uint64_t seq = 0;
    };
    void add(Component* target, std::string method, int64_t delayNs, int64_t intervalNs, bool repeating);
    void cancel(const Component* target, std::string_view method, bool all);
    bool has(const Component* target, std::string_view method, bool all) const;
    void runDue();
    void clear() { records_.clear(); }

private:
    std::vector<Record> records_;
    uint64_t nextSeq_ = 1;
};

struct World {
    std::vector<std::unique_ptr<SceneObject>> store;
    std::vector<SceneObject*> roots;
    HookList lists[kListCount];
    std::vector<Component*> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    // Destroyed objects and components: freed at the end of the frame, so a hook
    // that destroys its own object never runs on freed memory.
    std::vector<std::unique_ptr<Object>> graveyard;
    TaskScheduler tasks;
    InvokeScheduler invokes;
    bool tearingDown = false;

    static World& get();
    void freeGraveyard();
    void processDestroyQueue();
    // Destroys every object (or only those not kept across scenes).
    void destroyAll(bool keepKept);
};

// Life-cycle steps, shared by SceneObject, Component, Transform and the host.
struct Lifecycle {
    static void activate(SceneObject* obj);
    static void deactivate(SceneObject* obj);
    static void enable(Component* c);
    static void disable(Component* c);
    static void create(Component* c);
    static void addToFrameLists(Component* c);
    static void removeFromLists(Component* c);
    static void runStartPass();
    static void destroyObject(SceneObject* obj);
    static void destroyComponent(Component* c, bool ownerDying);
    static void parentChanged(SceneObject* obj);
    static void stopTasks(Component* c);
    static void queueDestroy(Object* o);
    // Takes obj out of its parent's children (or the roots) / puts it at the end.
    static void detach(SceneObject* obj);
    static void attach(SceneObject* obj, Transform* parent);
};

bool makeTaskByName(Component& c, std::string_view name, Task& out);

// Calls a hook on a component, logging what it throws.
template <class Fn>
void guardedHook(Component* c, const char* hook, Fn&& fn);
void logHookFailure(Component* c, const char* hook, const char* what);

template <class Fn>
void guardedHook(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logHookFailure(c, hook, e.what());
    } catch (...) {
        logHookFailure(c, hook, "unknown exception");
    }
}

}  // namespace engine::detail
