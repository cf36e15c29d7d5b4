/*
 * Exposes the animal bonus boards to Lua: a conversion between int-keyed maps and Lua tables, and
 * two templates that register a board class's fields and methods. A full board type S goes through
 * bindAnimalBonusBoard, a reduced one through bindAnimalBoardBase. The full binder runs the base
 * binder first, so both kinds of board offer scripts the same shared names. The method lambdas
 * pass their arguments on unchanged, which leaves the index checks to the board itself. The map
 * conversion serves iconToWildRes, which crosses the border as a copy.
 */
#pragma once
// The script surface of the animal bonus boards, shared by the titles.
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/SlotBaseOld/AnimalBonusBoard.h"
#include "Game_Logic/SlotBaseOld/Slot_EffectMain_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_Main_Old.h"
#include "Game_Logic/SlotBaseOld/Slot_PrizeMain_Old.h"
#include "engine/assets/Asset.h"
#include "engine/lua/Bind.h"

// The boards' wild templates by symbol type reach the scripts as a table keyed
// by type; a table written back replaces the whole map.
namespace engine::lua {
template <class V>
inline constexpr bool kOwnStack<std::map<int32_t, V>> = true;
template <class V>
struct Stack<std::map<int32_t, V>> {
    // Looks at the outer type alone: a table with a wrong key or value passes here, and the
    // trouble shows only in check.
    static bool is(lua_State* L, int idx) { return lua_istable(L, idx); }
    static std::map<int32_t, V> check(lua_State* L, int idx) {
        if (!lua_istable(L, idx)) mismatch(L, idx, "table");
        // A relative index such as -1 would point at another slot once the loop pushes its key and
        // value, so it is made absolute first.
        const int t = lua_absindex(L, idx);
        // Filled locally, so a bad entry half way through never hands the caller a partial map.
        std::map<int32_t, V> out;
        lua_pushnil(L);
        while (lua_next(L, t) != 0) {
            try {
                const int32_t key = Stack<int32_t>::check(L, -2);
                out[key] = Stack<V>::check(L, -1);
            } catch (...) {
                // The key and value of the current entry are still on the stack here; both are
                // dropped so that the stack is back at its entry height when the exception moves
                // on.
                lua_pop(L, 2);
                throw;
            }
            // Drops the value but keeps the key, because lua_next needs it to find the following
            // entry.
            lua_pop(L, 1);
        }
        return out;
    }
    // Builds a fresh table on each read. A script that changes an entry of the table it read
    // changes its own copy, and the board sees it only after the whole table is assigned back.
    static void push(lua_State* L, const std::map<int32_t, V>& m) {
        lua_createtable(L, 0, static_cast<int>(m.size()));
        for (const auto& [key, value] : m) {
            Stack<V>::push(L, value);
            // The value is on top and the table just below it at -2; the call pops the value, so
            // the table is on top again for the next entry.
            lua_rawseti(L, -2, key);
        }
    }
};
}  // namespace engine::lua

namespace slotold {

// Turns a pointer to a member of base B into one typed on the derived class D. D is named by the
// caller while M and B are deduced; &B::slotMain alone would keep the base class in its type.
template <class D, class M, class B>
M D::*boardMember(M B::*p) {
    return p;
}

// The reduced board's members, which the full board has too.
template <class S>
void bindAnimalBoardBase(engine::reg::Class<S>& c) {
    using B = AnimalBoardBase;
    using Notice = B::Notice;
    // GridDataList and AnimalIconList are not registered as fields; scripts work on those entries
    // by index through the full board's methods.
    c.field("effectParrent", boardMember<S>(&B::effectParrent))
        .field("doorObj", boardMember<S>(&B::doorObj))
        .field("doorAnimator", boardMember<S>(&B::doorAnimator))
        .field("animalFeedQueue", boardMember<S>(&B::animalFeedQueue))
        .field("AnimalFillBars", boardMember<S>(&B::AnimalFillBars))
        .field("iconToWildRes", boardMember<S>(&B::iconToWildRes))
        .field("iconToWildList", boardMember<S>(&B::iconToWildList))
        .field("slotMain", boardMember<S>(&B::slotMain))
        .field("slotPrizeMain", boardMember<S>(&B::slotPrizeMain))
        .field("slotEffectMain", boardMember<S>(&B::slotEffectMain))
        .method("initDoorAnimator", [](S& s, const std::string& path) { s.initDoorAnimator(path); })
        .method("PushAnimalFeedType", [](S& s, int32_t type) { s.PushAnimalFeedType(type); })
        .method("PopAnimalFeedType", [](S& s) { return s.PopAnimalFeedType(); })
        .method("InitAnimalFillBarImage", [](S& s, int32_t index, engine::SceneObject* root, const std::string& prefix) {
            // The index is not shifted, so scripts count the bars from 0 to 3 and not from 1 in
            // the Lua manner.
            s.InitAnimalFillBarImage(index, root, prefix);
        })
        .method("SetAnimalFillBarImage",
                [](S& s, int32_t index, std::shared_ptr<engine::Sprite> sprite) {
                    s.SetAnimalFillBarImage(index, std::move(sprite));
                })
        .method("TweenUIPosition", [](S& s, engine::SceneObject* obj, float x, float y, float z, float duration,
                                      Notice callback) { s.TweenUIPosition(obj, x, y, z, duration, std::move(callback)); });
}

// S must derive from AnimalBonusBoard, since the lambdas call its methods directly on S.
template <class S>
void bindAnimalBonusBoard(engine::reg::Class<S>& c) {
    using B = AnimalBonusBoard;
    using Notice = B::Notice;
    bindAnimalBoardBase(c);
    // Both callbacks can be set by scripts but not read back; setting one replaces the callback
    // that was there.
    c.writeOnly("onDoorCloseAnimationComplete", [](S& s, Notice cb) { s.onDoorCloseAnimationComplete = std::move(cb); })
        .writeOnly("onEndEffectCallback", [](S& s, Notice cb) { s.onEndEffectCallback = std::move(cb); })
        .method("initPos",
                [](S& s, Slot_Main_Old* main, Slot_PrizeMain_Old* prize, Slot_EffectMain_Old* effect,
                   const std::string& parentName) { s.initPos(main, prize, effect, parentName); })
        .method("PlayDoorAnimation", [](S& s, const std::string& trigger) { s.PlayDoorAnimation(trigger); })
        .method("InitRes", [](S& s, int32_t index, const std::string& res) { s.InitRes(index, res); })
        .method("ReplaceEffect", [](S& s, int32_t index, const std::string& res) { s.ReplaceEffect(index, res); })
        .method("StartEffect",
                [](S& s, int32_t index, const std::string& trigger, const std::string& state, float triggerTime,
                   float endTime) { s.StartEffect(index, trigger, state, triggerTime, endTime); })
        .method("StopEffect", [](S& s, int32_t index) { s.StopEffect(index); })
        .method("ForceStopAllEffect", [](S& s) { s.ForceStopAllEffect(); })
        .method("ClearAllEffect", [](S& s) { s.ClearAllEffect(); })
        .method("getDataObj", [](S& s, int32_t index) { return s.getDataObj(index); })
        .method("InitIconToWildRes", [](S& s, int32_t index, const std::string& res) { s.InitIconToWildRes(index, res); })
        .method("PlayIconToWIldEffect",
                [](S& s, int32_t type, int32_t col, int32_t row, const std::string& effect) {
                    // Column comes before row. With 3 rows, column 2 and row 1 mean reel item 1 +
                    // 3 x 2 = 7.
                    s.PlayIconToWIldEffect(type, col, row, effect);
                })
        .method("ClearIconToWildEffect", [](S& s) { s.ClearIconToWildEffect(); })
        .method("InitAnimalIconEffect", [](S& s, int32_t index, engine::SceneObject* root, const std::string& path) {
            s.InitAnimalIconEffect(index, root, path);
        })
        .method("PlayAnimalIconEffect", [](S& s, int32_t index, const std::string& anim) {
            s.PlayAnimalIconEffect(index, anim);
        })
        .method("ForceStopAnimalIconEffect", [](S& s, int32_t index) { s.ForceStopAnimalIconEffect(index); });
}

}  // namespace slotold
