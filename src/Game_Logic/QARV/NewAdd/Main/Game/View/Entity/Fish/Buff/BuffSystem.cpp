/*
 * Keeps ended buffs for reuse in lists keyed by their concrete class. A buff leaves through
 * TakeIdle, which falls back to making a new one, and comes back through Pool, directly or by way
 * of ReturnBuff, which ends it first.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/BuffSystem.h"

#include <typeinfo>

namespace {
std::unique_ptr<BuffSystem>& instance() {
    static std::unique_ptr<BuffSystem> s;
    return s;
}
}  // namespace

// After Destroy, the next call here builds a fresh, empty system.
BuffSystem* BuffSystem::Instance() { return instance() ? instance().get() : Create(); }

BuffSystem* BuffSystem::Create(void* creationArgument) {
    if (!instance()) {
        instance() = std::make_unique<BuffSystem>();
        instance()->OnCreate(creationArgument);
    }
    return instance().get();
}

void BuffSystem::Destroy() {
    if (instance()) instance()->OnDestroy();
}

void BuffSystem::OnCreate(void*) { _buffs = std::make_unique<std::map<std::type_index, std::vector<std::unique_ptr<IBuffLogic>>>>(); }

void BuffSystem::OnDestroy() {
    if (_buffs) _buffs->clear();
    _buffs.reset();
    instance().reset();  // gives up the instance; `this` is gone after this line
}

// Ownership passes to the caller. With two idle buffs the later one returned is taken and one
// stays; with none, the kind makes a new one.
std::unique_ptr<IBuffLogic> BuffSystem::TakeIdle(const BuffKind& kind) {
    if (_buffs) {
        auto it = _buffs->find(kind.type);
        if (it != _buffs->end() && !it->second.empty()) {
            std::unique_ptr<IBuffLogic> b = std::move(it->second.back());
            it->second.pop_back();
            return b;
        }
    }
    return kind.make();
}

std::unique_ptr<IBuffLogic> BuffSystem::GetBuff(const BuffKind& kind, IBuffContext* context) {
    std::unique_ptr<IBuffLogic> b = TakeIdle(kind);
    if (!b->CanCreate(context)) return nullptr;
    b->OnBuffCreate(context);
    return b;
}

void BuffSystem::Pool(std::unique_ptr<IBuffLogic> buff) {
    if (!buff) return;
    if (!_buffs) OnCreate(nullptr);
    // The dynamic class is the key, and it must equal the kind's type for TakeIdle to find the
    // buff again. It is read before the move empties the pointer.
    const std::type_index key = typeid(*buff);
    (*_buffs)[key].push_back(std::move(buff));
}

void BuffSystem::ReturnBuff(std::unique_ptr<IBuffLogic> buff, IBuffContext* context) {
    if (!buff) return;
    buff->OnBuffRemove(context);
    Pool(std::move(buff));
}

size_t BuffSystem::IdleCount(const BuffKind& kind) const {
    if (!_buffs) return 0;
    auto it = _buffs->find(kind.type);
    return it == _buffs->end() ? 0 : it->second.size();
}
