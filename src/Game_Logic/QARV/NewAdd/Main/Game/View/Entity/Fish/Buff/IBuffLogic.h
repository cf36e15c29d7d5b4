#pragma once
// Buffs: timed statuses of one fish. A kind says whether it may start on a
// context and what starting, refreshing, ticking and ending do.
#include <memory>
#include <typeindex>

class IFishEntity;

class IBuffContext {
public:
    virtual ~IBuffContext() = default;
};

class FishBuffContext : public IBuffContext {
public:
    explicit FishBuffContext(IFishEntity* entity) : Entity(entity) {}
    IFishEntity* Entity = nullptr;
};

class IBuffLogic {
public:
    virtual ~IBuffLogic() = default;
    // Two buffs of one id are the same buff on one fish.
    virtual int GetTypeID() = 0;
    // Seconds left; the buff ends at 0 or less.
    virtual float GetDuration() = 0;
    virtual bool CanCreate(IBuffContext* context) = 0;
    virtual void OnBuffCreate(IBuffContext* context) = 0;
    virtual void OnBuffRefresh(IBuffContext* context) = 0;
    // One drawn frame.
    virtual void BuffUpdate(IBuffContext* context) = 0;
    virtual void OnBuffRemove(IBuffContext* context) = 0;
};

// A buff class as a value: its pool key, a maker and the "is a T" test.
struct BuffKind {
    std::type_index type;
    std::unique_ptr<IBuffLogic> (*make)();
    bool (*isA)(const IBuffLogic*);

    template <class T>
    static BuffKind Of() {
        return BuffKind{typeid(T), [] { return std::unique_ptr<IBuffLogic>(std::make_unique<T>()); },
                        [](const IBuffLogic* b) { return dynamic_cast<const T*>(b) != nullptr; }};
    }
};

class IBuffHandler {
public:
    virtual ~IBuffHandler() = default;
    template <class T>
    void AddBuff() {
        AddBuff(BuffKind::Of<T>());
    }
    template <class T>
    void RemoveBuff() {
        RemoveBuff(BuffKind::Of<T>());
    }
    template <class T>
    bool ContainsBuff() {
        return ContainsBuff(BuffKind::Of<T>());
    }
    virtual void AddBuff(const BuffKind& kind) = 0;
    virtual void RemoveBuff(const BuffKind& kind) = 0;
    virtual void RemoveAllBuff() = 0;
    virtual bool ContainsBuff(const BuffKind& kind) = 0;
};
