/*
 * Builds the constant table that ties a payload type's name to its type_info and to the functions
 * that make one. The template info works out a row at compile time from the type alone, adding a
 * text constructor where the type carries a timeline's texts. All returns a view of the static
 * array, and EventUtils::InitOnLoad stores the addresses of its rows, so the rows must stay where
 * they are.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"

#include <array>
#include <type_traits>

namespace Vellu_Qorb::Events {

namespace {

using E = EventTypes;

// The performance events are made from a timeline's texts: a fish's type, main
// id and sub id, and for the custom one its content.
template <class T>
constexpr EventTypeInfo info() {
    // The lambda captures nothing, so it converts to the plain function pointer in EventTypeInfo.
    // The explicit unique_ptr<IGameEvent> matters, because the lambda's return type must match
    // that pointer's exactly.
    EventTypeInfo i{T::SimpleName, &typeid(T), [] { return std::unique_ptr<IGameEvent>(std::make_unique<T>()); }};
    if constexpr (std::is_base_of_v<E::FishTextEvent, T>) {
        i.texts = 3;
        // The span is indexed without a length test, so the caller must pass as many texts as the
        // row's texts field says.
        i.fromTexts = [](std::span<const std::string> a) {
            auto e = std::make_unique<T>();
            e->fishType = a[0];
            e->mainid = a[1];
            e->subid = a[2];
            return std::unique_ptr<IGameEvent>(std::move(e));
        };
    } else if constexpr (std::is_same_v<T, E::TimeLineFishCustomEvent>) {
        i.texts = 4;
        i.fromTexts = [](std::span<const std::string> a) {
            auto e = std::make_unique<T>();
            e->fishType = a[0];
            e->mainId = a[1];
            e->subId = a[2];
            e->content = a[3];
            return std::unique_ptr<IGameEvent>(std::move(e));
        };
    }
    return i;
}

// A payload left out of this list still compiles and dispatches, but GetEventTypeByName returns
// null for it. FishTextEvent cannot be listed, as it has no SimpleName.
const std::array kPayloads = {
    info<E::PhysicsSettingEvent>(),
    info<E::S2C_UserLoginSuccess>(),
    info<E::S2C_PlayerLeave>(),
    info<E::C2C_PlayerMaxBetChange>(),
    info<E::CreateFishEvent>(),
    info<E::ShowFishUIPanelEvent>(),
    info<E::TimeLineShakeBombToExplodeEvent>(),
    info<E::OnSpicalFishUIPanelShow>(),
    info<E::OnFishComingPanelShow>(),
    info<E::BlockUIPopUpEvent>(),
    info<E::SpeciaFishEvent>(),
    info<E::OnTimeLineJumpEvent>(),
    info<E::TimeLineFishGoldBoomEvent>(),
    info<E::TimeLineFishPerformLoopEvent>(),
    info<E::TimeLineFishPerformStartEvent>(),
    info<E::TimeLineFishPerformEndEvent>(),
    info<E::TimeLineFishLastPerformEvent>(),
    info<E::TimeLineFishLastPerformStartEvent>(),
    info<E::TimeLineFishCameraShakeStartEvent>(),
    info<E::TimeLineFishCameraShakeEndEvent>(),
    info<E::TimeLineFishCustomEvent>(),
    info<E::TimeLineFishCameraShakeSynEvent>(),
    info<E::FishCameraChangeEvent>(),
    info<E::TimeLineVideoEvent>(),
    info<E::CaiShenSaBiEvent>(),
    info<E::OnGunBetLevelUpEvent>(),
    info<E::OnFishDeadEvent>(),
    info<E::OnHBRStatusEndEvent>(),
    info<E::C2C_HideLobbyBtn>(),
    info<E::C2C_ShowLobbyBtn>(),
    info<E::S2C_HandleAuthenRes>(),
    info<E::S2C_Socket_Link_Success>(),
};

}  // namespace

std::span<const EventTypeInfo> EventTypes::All() { return kPayloads; }

}  // namespace Vellu_Qorb::Events
