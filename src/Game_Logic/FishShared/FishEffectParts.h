#pragma once
// The fishing effect managers start their parts in one order, each after its
// script hook, whose answer says the script draws that part itself; the
// through-gun drop has no hook. `self` is the manager as its script gets it.
// The manager offers LuaProcess(name, self), the parts coinDrop, propDrop,
// throughGunDrop, speaker, locker and bomb (Init(manager*)) and their flags.

namespace fish_effects {

template <class Manager, class Self>
void InitParts(Manager& m, const Self& self) {
    m.luaCoinDrop = m.LuaProcess("InitCoinDrop", self);
    m.coinDrop->Init(&m);
    m.luaPropDrop = m.LuaProcess("InitPropDrop", self);
    m.propDrop->Init(&m);
    m.throughGunDrop->Init(&m);
    m.luaSpeak = m.LuaProcess("InitSpeaker", self);
    m.speaker->Init(&m);
    m.luaLock = m.LuaProcess("InitLocker", self);
    m.locker->Init(&m);
    m.luaBomb = m.LuaProcess("InitBomb", self);
    m.bomb->Init(&m);
}

}  // namespace fish_effects
