// The script surface of the fish tables: fish configs, speak lines, bets and the tables by id.
#include "Game_Logic/QARV/BindingUnits.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/FishConfig/QARV_FishConfig.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "engine/core/Transform.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace qarv_bindings {

// Registers the small value types first and the static tables of QARV_FishParam last. How a member
// is bound decides what a script may do with it: a field can be read and written, a property
// without a setter can only be read, and a constant is passed by value.
void bindFishParam() {
    using S = QARV_FishSpeakInfo;
    // The lower-case names are the writable fields. SpeakContent and SpeakRate return the same two
    // members through getters, so a write has to use the lower-case name.
    reg::Class<S>("QARV_FishSpeakInfo")
        .ctor<>()
        .ctor<std::string, int32_t>()
        .field("speakContent", &S::speakContent)
        .field("speakRate", &S::speakRate)
        .prop("SpeakContent", [](const S& s) { return s.speakContent; })
        .prop("SpeakRate", [](const S& s) { return s.speakRate; });
    using C = QARV_FishConfig;
    // Scripts can read a config but not change it, as no property here has a setter. The lambdas
    // return by value, so a script receives a copy of the member and not a reference into the
    // config.
    reg::Class<C>("QARV_FishConfig")
        .ctor<>()
        .prop("ID", &C::ID)
        .prop("Name", [](const C& c) { return c.name; })
        .prop("Describe", [](const C& c) { return c.describe; })
        .prop("ConvertAnimTime", &C::ConvertAnimTime)
        .prop("AnimSpeed", &C::AnimSpeed)
        .prop("Score", &C::Score)
        .prop("MaxScore", &C::MaxScore)
        .prop("OrderLayer", &C::OrderLayer)
        .prop("SwimLayer", &C::SwimLayer)
        .prop("PerformLayer", &C::PerformLayer)
        .prop("OldLayer", &C::OldLayer)
        .prop("IsSpecial", &C::IsSpecial)
        .prop("FishKind", &C::FishKind)
        .prop("IsGroup", &C::IsGroup)
        .prop("DeadMusic", &C::DeadMusic)
        .prop("DeadMusicRate", &C::DeadMusicRate)
        .prop("DeadMusicDelay", &C::DeadMusicDelay)
        .prop("ShowMusic", &C::ShowMusic)
        .prop("SpeakType", &C::SpeakType)
        .prop("HitSpeakInfo", [](const C& c) { return c.hitSpeakInfo; })
        .prop("NormalSpeakInfo", [](const C& c) { return c.normalSpeakInfo; })
        .prop("DeadSpeakInfo", [](const C& c) { return c.deadSpeakInfo; });
    using D = FishPerformScoreData;
    // The dotted name places the type under QARV_FishParam for scripts, although in C++ it stands
    // on its own. Scripts find it by this string, which therefore has to survive a rename of the
    // C++ type.
    reg::Class<D>("QARV_FishParam.FishPerformScoreData")
        .ctor<int32_t, int32_t>()
        .field("countType", &D::countType)
        .field("index", &D::index)
        .field("data", &D::data)
        .method("SetData", &D::SetData)
        .method("GetData", &D::GetData);
    using P = QARV_FishParam;
    // The bindings below take addresses inside this one static object. Resetting it must therefore
    // assign into P::values and not swap in another object, or scripts would go on using the old
    // members.
    auto& v = P::values;
    // Entries that use P:: directly are statics outside the values object, and those that use v
    // lie inside it. gun_static_pos and g_vGunPos are copied into new vectors, so a script that
    // edits the returned list changes nothing in the game.
    reg::Class<P>("QARV_FishParam")
        .staticField("m_iCgInterval", &P::m_iCgInterval)
        .staticField("m_fCgInterval2", &P::m_fCgInterval2)
        .staticField("m_iMultiInterval", &P::m_iMultiInterval)
        .staticField("m_iSplitInterval", &P::m_iSplitInterval)
        .staticField("m_fLockFishTimeout", &P::m_fLockFishTimeout)
        .staticField("m_fishConfig", &v.m_fishConfig)
        .staticProp("m_globalParam", [] { return P::m_globalParam; })
        .staticField("m_fCameraRatio", &v.m_fCameraRatio)
        .staticField("w_Screen", &v.w_Screen)
        .staticField("h_Screen", &v.h_Screen)
        .constant("g_iFishBoardW", P::g_iFishBoardW)
        .constant("g_iFishBoardH", P::g_iFishBoardH)
        .staticField("m_iFireSpeed", &v.m_iFireSpeed)
        .staticField("m_iFireSpeedRage", &v.m_iFireSpeedRage)
        .staticProp("gun_static_pos", [] { return toVector(P::values.gun_static_pos); })
        .staticField("g_bAwardFishOn", &v.g_bAwardFishOn)
        .staticProp("g_tsGunPos",
                    [] {
                        std::vector<engine::Transform*> out;
                        // Empty references are passed on as null and not skipped, so a position in
                        // the list still matches the same index in g_tsGunPos.
                        for (const auto& t : P::g_tsGunPos) out.push_back(t.get());
                        return out;
                    },
                    [](std::vector<engine::Transform*> anchors) {
                        // The loop follows the size of g_tsGunPos, not of the list, and the array
                        // is never resized here. If it holds four and a script passes two, entries
                        // 0 and 1 are set and 2 and 3 become null; extra list entries are ignored.
                        for (size_t i = 0; i < P::g_tsGunPos.size(); ++i) {
                            P::g_tsGunPos[i] = i < anchors.size() ? anchors[i] : nullptr;
                        }
                    })
        .staticProp("g_vGunPos", [] { return toVector(P::g_vGunPos()); })
        .constant("KEY_MUSIC_ON_OFF", P::KEY_MUSIC_ON_OFF)
        .constant("KEY_QUALITY_HIGH_LOW", P::KEY_QUALITY_HIGH_LOW)
        .constant("g_iFishPerformScoreBase", P::g_iFishPerformScoreBase)
        .staticField("g_bIsNewer", &v.g_bIsNewer)
        .staticField("g_bIsShowMatchStart", &v.g_bIsShowMatchStart)
        .staticField("g_bIsNeedFastMatchAwardTip", &v.g_bIsNeedFastMatchAwardTip)
        .staticField("g_iFastMatchRoomID", &v.g_iFastMatchRoomID)
        .staticField("g_iFastMatchRank", &v.g_iFastMatchRank)
        .staticField("rememberEquipFishSceneBgNum", &v.rememberEquipFishSceneBgNum)
        .staticField("g_iMinBetIndex", &v.g_iMinBetIndex)
        .staticField("g_iMaxBetIndex", &v.g_iMaxBetIndex)
        .staticField("m_lBetValue", &v.m_lBetValue)
        .staticField("m_iSkillId", &v.m_iSkillId)
        .staticField("m_iSkillCD", &v.m_iSkillCD)
        .staticField("m_iCgBetMultiplier", &v.m_iCgBetMultiplier)
        .staticField("m_iMultiBetMultiplier", &v.m_iMultiBetMultiplier)
        .staticField("m_iSplitBetMultiplier", &v.m_iSplitBetMultiplier)
        // The tables by id, as live views: m[id], pairs(m), and writes land here.
        .staticField("m_dictSkillCD", &v.m_dictSkillCD)
        .staticField("m_dictFishMaxValue", &v.m_dictFishMaxValue)
        .staticField("m_dictFishMaxValueNew", &v.m_dictFishMaxValueNew)
        .staticField("m_dictFishPerformScore", &v.m_dictFishPerformScore)
        // The skill cool-down table, by skill id (0 when none).
        .staticMethod("GetSkillCD", [](int32_t id) {
            // Looks up with find because operator[] would insert a 0 for an unknown id, and that
            // entry would then show up when a script walks m_dictSkillCD. SetSkillCD does use
            // operator[], so it adds a new id or overwrites an existing one.
            auto it = P::values.m_dictSkillCD.find(id);
            return it == P::values.m_dictSkillCD.end() ? 0 : it->second;
        })
        .staticMethod("SetSkillCD", [](int32_t id, int32_t cd) { P::values.m_dictSkillCD[id] = cd; })
        .staticProp("screenRatio", [] { return P::screenRatio(); })
        .staticProp("g_iMinBetValue", [] { return P::g_iMinBetValue(); }, [](int64_t x) { P::set_g_iMinBetValue(x); })
        .staticProp("g_iMaxBetValue", [] { return P::g_iMaxBetValue(); }, [](int64_t x) { P::set_g_iMaxBetValue(x); })
        .staticMethod("GetBetValue", [](int32_t i) { return P::GetBetValue(i); })
        .staticMethod("GetBetIndex", [](int64_t x) { return P::GetBetIndex(x); })
        .staticMethod("getSkillIdByGunStatus", [](int32_t s) { return P::getSkillIdByGunStatus(s); })
        .staticMethod("ResetFishMaxValueList", [] { P::ResetFishMaxValueList(); })
        .staticMethod("AddFishMaxValue", [](int32_t id, int32_t value) {
            // Turns a false result into an exception, so a script that adds the same id twice gets
            // an error and does not carry on unaware.
            if (!P::AddFishMaxValue(id, value)) throw std::invalid_argument("AddFishMaxValue: the fish id is already present");
        })
        .staticMethod("GetFishMaxValue", [](int32_t id) { return P::GetFishMaxValue(id); })
        .staticMethod("ResetFishMaxValueListNew", [] { P::ResetFishMaxValueListNew(); })
        .staticMethod("AddFishMaxValueNew", [](int32_t id, int32_t type, int32_t value, std::string name) {
            // Unlike AddFishMaxValue above, nothing is checked or thrown here, so a script gets no
            // sign of how the call went.
            P::AddFishMaxValueNew(id, type, value, name);
        })
        .staticMethod("GetFishMaxValueNew", [](int32_t id) { return P::GetFishMaxValueNew(id); })
        .staticMethod("ResetFishPerformScoreList", [] { P::ResetFishPerformScoreList(); })
        .staticMethod("AddFishPerformScore", [](int32_t countType, int32_t index, engine::Array<int32_t> scores) {
            // The array is this lambda's own copy of the argument and is moved on, as it is not
            // used again.
            P::AddFishPerformScore(countType, index, std::move(scores));
        })
        .staticMethod("GetFishPerformScoreList", [](int32_t countType, int32_t index) {
            return P::GetFishPerformScoreList(countType, index);
        });
}

}  // namespace qarv_bindings
