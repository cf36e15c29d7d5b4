#pragma once
// The script surface of a fishing game's profile records, one line per
// member from the record's own member list. An optional text reads as nil
// when absent and takes nil to clear it; a fixed list of texts reads as a
// list. Included by the games' binding files alone.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/lua/Bind.h"
#include "engine/text/Result.h"

namespace fish_binding {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsTextArray : std::false_type {};
template <size_t N>
struct IsTextArray<std::array<std::string, N>> : std::true_type {};

// A failed build or hand-over is a script error with its text.
inline void orThrow(const engine::Result<void>& r) {
    if (!r) throw std::runtime_error(r.error());
}

template <class T>
T& need(T* p, const char* what) {
    if (!p) throw std::invalid_argument(std::string(what) + " is nil");
    return *p;
}

template <class T>
engine::reg::Class<T> record(const char* name) {
    engine::reg::Class<T> cls(name);
    cls.template ctor<>();
    std::apply(
        [&](const auto&... f) {
            (
                [&](const auto& one) {
                    using M = std::remove_cvref_t<decltype(std::declval<T&>().*(one.member))>;
                    const auto m = one.member;
                    if constexpr (IsOptional<M>::value) {
                        cls.prop(
                            one.name, [m](const T& t) { return t.*m ? engine::Value(*(t.*m)) : engine::Value(); },
                            [m](T& t, engine::Value v) {
                                if (v.isNil())
                                    (t.*m).reset();
                                else
                                    t.*m = v.asString();
                            });
                    } else if constexpr (IsTextArray<M>::value) {
                        cls.prop(one.name, [m](const T& t) { return std::vector<std::string>((t.*m).begin(), (t.*m).end()); });
                    } else {
                        cls.field(one.name, m);
                    }
                }(f),
                ...);
        },
        T::fields());
    return cls;
}

// The lottery ladder of a game (FishLryProfiles) under its script name.
template <class R>
void lryProfiles(const char* name) {
    using PD = typename R::PersistData;
    engine::reg::Class<R>(name)
        .staticMethod("ParseConf", [](PD* d) { orThrow(R::ParseConf(need(d, "data"))); return true; })
        .staticMethod("GetLryAttri", [](int32_t l) { return R::GetLryAttri(l); })
        .staticMethod("GetCurLryLev", [](int32_t g) { return R::GetCurLryLev(g); })
        .staticMethod("GetFirstAwardFishNeedNum", [] { return R::GetFirstAwardFishNeedNum(); })
        .staticMethod("GetLevNeedGoldNum", [](int32_t l) { return R::GetLevNeedGoldNum(l); });
}

// The active-skill profiles of a game under its script names, with the skills
// every fishing game knows; a game with more registers them after.
template <class S, class PD>
void skillProfiles(const char* skillName, const char* profilesName) {
    using A = typename S::ActiveSkill;
    engine::reg::Class<A>(skillName)
        .constant("SKILL_NONE", A::SKILL_NONE)
        .constant("SKILL_FROZEN", A::SKILL_FROZEN)
        .constant("SKILL_LOCK", A::SKILL_LOCK)
        .constant("SKILL_BOMB", A::SKILL_BOMB)
        .constant("SKILL_DOUBLE_SHOT", A::SKILL_DOUBLE_SHOT)
        .constant("SKILL_TRIBLE_SHOT", A::SKILL_TRIBLE_SHOT)
        .constant("SKILL_RAGE", A::SKILL_RAGE)
        .constant("SKILL_RAGE2", A::SKILL_RAGE2)
        .constant("SKILL_GODLAMP", A::SKILL_GODLAMP);
    engine::reg::Class<S>(profilesName)
        .staticMethod("ParseConfig", [](PD* d) { orThrow(S::ParseConfig(need(d, "data"))); return true; })
        .staticMethod("GetActiveSkillAttri", [](int32_t t) { return S::GetActiveSkillAttri(t); })
        .staticMethod("GetSkillInfoByPropId", [](int32_t p) { return S::GetSkillInfoByPropId(p); });
}

}  // namespace fish_binding
