#include "Game_Logic/QARV/NewAdd/Common/Event/EventTypes.h"

#include <array>

namespace Vellu_Qorb::Events {

namespace {

template <class T>
constexpr EventTypeInfo info() {
    return {T::SimpleName, &typeid(T), [] { return std::unique_ptr<IGameEvent>(std::make_unique<T>()); }};
}

using E = EventTypes;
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
