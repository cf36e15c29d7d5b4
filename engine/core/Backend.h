#pragma once
// Helpers for the facilities' back ends (audio, video, render): the slot that
// holds the back end in use, and the lease of a numbered resource (a voice, a
// stream) that a facility holds on the back end that made it.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// The installed back end, else the default (headless) one.
template <class Interface>
class BackendSlot {
public:
    explicit BackendSlot(std::shared_ptr<Interface> fallback) : fallback_(std::move(fallback)) {}
    const std::shared_ptr<Interface>& get() const { return installed_ ? installed_ : fallback_; }
    // Null restores the default.
    void install(std::shared_ptr<Interface> backend) { installed_ = std::move(backend); }

private:
    std::shared_ptr<Interface> fallback_;
    std::shared_ptr<Interface> installed_;
};

// The one slot for `Interface`, whose default is a new `Headless`.
template <class Interface, class Headless>
BackendSlot<Interface>& backendSlot() {
    static BackendSlot<Interface> slot(std::make_shared<Headless>());
    return slot;
}

// Ids for leases, unique in the process (main thread only).
inline uint64_t nextBackendId() {
    static uint64_t next = 0;
    return ++next;
}

// Handed back through `Release` when the lease ends: release(), destruction,
// or another lease moved over it. Moves, never copies.
template <class Interface, void (Interface::*Release)(uint64_t)>
class BackendLease {
public:
    BackendLease() = default;
    BackendLease(std::shared_ptr<Interface> backend, uint64_t id) : backend_(std::move(backend)), id_(id) {}
    BackendLease(BackendLease&& other) noexcept
        : backend_(std::move(other.backend_)), id_(std::exchange(other.id_, 0)) {}
    BackendLease& operator=(BackendLease&& other) noexcept {
        if (this != &other) {
            release();
            backend_ = std::move(other.backend_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    BackendLease(const BackendLease&) = delete;
    BackendLease& operator=(const BackendLease&) = delete;
    ~BackendLease() { release(); }

    explicit operator bool() const { return id_ != 0; }
    uint64_t id() const { return id_; }
    Interface& backend() const { return *backend_; }
    void release() {
        if (id_ == 0) return;
        std::shared_ptr<Interface> backend = std::move(backend_);
        ((*backend).*Release)(std::exchange(id_, 0));
    }

private:
    std::shared_ptr<Interface> backend_;
    uint64_t id_ = 0;
};

}  // namespace engine
