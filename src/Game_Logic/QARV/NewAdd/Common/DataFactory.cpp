/*
 * Keeps released objects in one queue per exact type and hands out the oldest first. Queues sit in
 * a list that is searched from the front, and only queueOf adds to it. Clearing trims a queue to
 * its reside count but keeps it, while Dispose drops the queues, so a type must be asked for again
 * before its objects are pooled.
 */
#include "Game_Logic/QARV/NewAdd/Common/DataFactory.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/EngineHost.h"

namespace Vellu_Qorb::Pool {

namespace {

struct Queue {
    DataFactory::TypeKey key;
    std::deque<DataFactory::Object> objects;
};

struct PoolState {
    std::unordered_map<DataFactory::TypeKey, uint8_t> classObjectCount;
    // In the order the types were first asked for; each queue stays where it is.
    std::vector<std::unique_ptr<Queue>> m_ClassObjectDic;
    std::recursive_mutex mapLock;
};

PoolState& state() {
    static PoolState* s = [] {
        // Each host starts with the pool of a fresh process.
        engine::EngineHost::addResetHook("QARV.DataFactory", [] {
            DataFactory::Dispose();
            // Dispose leaves the reside counts in place, so they are cleared separately.
            state().classObjectCount.clear();
            DataFactory::onGetEvent = nullptr;
            DataFactory::onReleaseEvent = nullptr;
            DataFactory::onClearEvent = nullptr;
        });
        return new PoolState();
    }();
    return *s;
}

}  // namespace

std::recursive_mutex DataFactory::_mutex;

std::deque<DataFactory::Object>* DataFactory::findQueue(TypeKey key) {
    for (auto& q : state().m_ClassObjectDic)
        if (q->key == key) return &q->objects;
    return nullptr;
}

std::deque<DataFactory::Object>& DataFactory::queueOf(TypeKey key) {
    if (auto* q = findQueue(key)) return *q;
    // The list holds pointers, so a returned queue reference stays valid when the list grows.
    state().m_ClassObjectDic.push_back(std::make_unique<Queue>(Queue{key, {}}));
    return state().m_ClassObjectDic.back()->objects;
}

// Unlike Get, this makes neither a queue nor a new object.
DataFactory::Object DataFactory::GetByType(TypeKey type) {
    std::deque<Object>* queue = findQueue(type);
    if (!queue || queue->empty()) return nullptr;
    Object obj = std::move(queue->front());
    queue->pop_front();
    if (onGetEvent) onGetEvent(obj);
    return obj;
}

void DataFactory::setResideCount(TypeKey key, uint8_t count) { state().classObjectCount[key] = count; }

void DataFactory::ClearByKey(TypeKey key) {
    std::deque<Object>* queue = findQueue(key);
    if (!queue) return;
    auto n = static_cast<int32_t>(queue->size());
    auto it = state().classObjectCount.find(key);
    int32_t r = it == state().classObjectCount.end() ? 0 : it->second;
    Object last;
    // With five pooled and a reside count of 2, three go and the hook gets the third with 2 and 2.
    // With one pooled nothing goes, and it gets null, 1 and 2.
    while (n > r) {
        last = std::move(queue->front());
        queue->pop_front();
        --n;
    }
    if (onClearEvent) onClearEvent(last, n, r);
}

void DataFactory::Clear() {
    std::lock_guard lock(state().mapLock);
    // The keys are copied first, since a hook or destructor run by the clearing may add a queue.
    std::vector<TypeKey> keys;
    for (auto& q : state().m_ClassObjectDic) keys.push_back(q->key);
    for (TypeKey key : keys) ClearByKey(key);
}

void DataFactory::Dispose() {
    // Objects are released after the map is empty, so their destructors see a consistent pool.
    std::vector<std::unique_ptr<Queue>> gone;
    gone.swap(state().m_ClassObjectDic);
}

int32_t DataFactory::PooledCount(TypeKey type) {
    std::deque<Object>* queue = findQueue(type);
    return queue ? static_cast<int32_t>(queue->size()) : 0;
}

void DataFactory::resetStream(std::stringstream& s) {
    s.seekg(0);
    s.seekp(0);
    s.str(std::string());
    // Emptying the text leaves the state flags, so an end or failure from the last user is dropped
    // here.
    s.clear();
}

}  // namespace Vellu_Qorb::Pool
