/*
 * Gives each object an id from an atomic counter starting at 1, and clears the shared anchor on
 * destruction so that Refs read null.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId.fetch_add(1)), anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->object = this;
}

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
