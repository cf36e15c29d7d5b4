#pragma once
// The app-wide buff pool: hands out started buffs and takes ended ones back,
// one idle list per buff class. Made on first use, so it exists before the
// first buff is added.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Buff/IBuffLogic.h"

class BuffSystem {
public:
    static BuffSystem* Instance();
    // The singleton manager's hooks.
    static BuffSystem* Create(void* creationArgument = nullptr);
    static void Destroy();

    void OnCreate(void* creationArgument);
    void OnUpdate() {}
    void OnDestroy();

    template <class T>
    std::unique_ptr<IBuffLogic> GetBuff(IBuffContext* context) {
        return GetBuff(BuffKind::Of<T>(), context);
    }
    // A started buff of the kind, or none when the kind refuses the context.
    std::unique_ptr<IBuffLogic> GetBuff(const BuffKind& kind, IBuffContext* context);
    // An idle buff of the kind (pooled or new), not started.
    std::unique_ptr<IBuffLogic> TakeIdle(const BuffKind& kind);
    // Back to its class's idle list without ending it.
    void Pool(std::unique_ptr<IBuffLogic> buff);
    // Ends the buff and pools it.
    void ReturnBuff(std::unique_ptr<IBuffLogic> buff, IBuffContext* context);

    size_t IdleCount(const BuffKind& kind) const;

private:
    std::unique_ptr<std::map<std::type_index, std::vector<std::unique_ptr<IBuffLogic>>>> _buffs;
};
