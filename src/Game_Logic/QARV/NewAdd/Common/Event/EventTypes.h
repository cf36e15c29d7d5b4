/*
 * Declares the payload structs that travel on the event bus and the row type that describes one of
 * them at run time. A payload carries its name twice, as a static constant for code that knows the
 * type and as a virtual call for code that holds only an IGameEvent. Subscribing uses the constant
 * and dispatching uses the virtual call, so the two must agree for an event to arrive. The rows
 * returned by All lead from a name back to a new object.
 */
#pragma once
// The fishing game's event payloads, nested in the holder EventTypes, and the
// table that names them for lookups by text. Each payload's SimpleName is its
// type's simple name; TypeName gives it for the object at hand.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Game_Logic/QARV/NewAdd/Common/Event/IGameEvent.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

// Both names come from the one macro argument, so they cannot drift apart, but the argument must
// be spelled as the struct is. For example, SpeciaFishEvent yields "SpeciaFishEvent". The view
// points at a string literal and stays valid for the whole run. A struct derived from a payload
// must use the macro again, or it is dispatched under its base's name.
#define QARV_EVENT_PAYLOAD(Name)                          \
    static constexpr std::string_view SimpleName = #Name; \
    std::string_view TypeName() const override { return SimpleName; }

namespace Vellu_Qorb::Events {

// A payload type known by name.
struct EventTypeInfo {
    // The key EventUtils files the row under; its try_emplace keeps the first row if two share a
    // name.
    std::string_view name;
    const std::type_info* type;
    // Makes a payload with its default field values; the caller owns it.
    std::unique_ptr<IGameEvent> (*create)();
    // The constructor from texts, none when the type has none: it takes exactly `texts` of them.
    size_t texts = 0;
    // Test this for null before calling. In the table it is set exactly where texts is not 0, and
    // the arguments fill the fields by position.
    std::unique_ptr<IGameEvent> (*fromTexts)(std::span<const std::string>) = nullptr;
};

class EventTypes {
public:
    EventTypes() = delete;

    // Three texts that name a fish of a performance.
    struct FishTextEvent : IGameEvent {
        // info fills these from texts 0, 1 and 2. The struct leaves out the payload macro, so each
        // derived event supplies its own name.
        std::string fishType, mainid, subid;
    };

    struct PhysicsSettingEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(PhysicsSettingEvent)
        bool flag = false;
    };
    struct S2C_UserLoginSuccess : IGameEvent {
        // Has no fields of its own: listeners learn only that the event took place.
        QARV_EVENT_PAYLOAD(S2C_UserLoginSuccess)
    };
    struct S2C_PlayerLeave : IGameEvent {
        QARV_EVENT_PAYLOAD(S2C_PlayerLeave)
        int32_t PlayerPos = 0;
    };
    struct C2C_PlayerMaxBetChange : IGameEvent {
        QARV_EVENT_PAYLOAD(C2C_PlayerMaxBetChange)
        int32_t PlayerPos = 0;
        // 32 bits wide, unlike the 64-bit iShotBet of OnFishDeadEvent, so a value copied from
        // there can be cut.
        int32_t PlayerMaxBet = 0;
    };
    struct CreateFishEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(CreateFishEvent)
        int32_t FishID = 0;
        // Ids are numbers here, while the timeline events carry theirs as text.
        int32_t FishMainID = 0;
        int32_t FishSubID = 0;
    };
    struct ShowFishUIPanelEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(ShowFishUIPanelEvent)
        int32_t fishType = 0;
        int32_t uiType = 0;
        float delayHide = 0;
        std::string panelName;
    };
    struct TimeLineShakeBombToExplodeEvent : FishTextEvent {
        // Adds only a name to the inherited texts. Deriving from FishTextEvent is what gives it a
        // text constructor in the table.
        QARV_EVENT_PAYLOAD(TimeLineShakeBombToExplodeEvent)
    };
    struct OnSpicalFishUIPanelShow : IGameEvent {
        QARV_EVENT_PAYLOAD(OnSpicalFishUIPanelShow)
        int32_t fishType = 0;
        std::string panelName;
    };
    struct OnFishComingPanelShow : IGameEvent {
        QARV_EVENT_PAYLOAD(OnFishComingPanelShow)
        int32_t FishID = 0;
    };
    struct BlockUIPopUpEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(BlockUIPopUpEvent)
        bool isBlock = false;
    };
    struct SpeciaFishEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(SpeciaFishEvent)
        bool isAppear = false;
        int32_t fishType = 0;
    };
    struct OnTimeLineJumpEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(OnTimeLineJumpEvent)
        std::string jumpClipName;
        // Being a pointer to const void, it can be compared with a listener's own handler but not
        // used to reach the object; null means no sender was set.
        const void* sender = nullptr;  // the jump handler that sent it (identity only)
    };
    struct TimeLineFishGoldBoomEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishGoldBoomEvent)
    };
    struct TimeLineFishPerformLoopEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishPerformLoopEvent)
    };
    struct TimeLineFishPerformStartEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishPerformStartEvent)
    };
    struct TimeLineFishPerformEndEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishPerformEndEvent)
    };
    struct TimeLineFishLastPerformEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishLastPerformEvent)
    };
    struct TimeLineFishLastPerformStartEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishLastPerformStartEvent)
    };
    struct TimeLineFishCameraShakeStartEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishCameraShakeStartEvent)
    };
    struct TimeLineFishCameraShakeEndEvent : FishTextEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishCameraShakeEndEvent)
    };
    // Does not derive from FishTextEvent: its ids are spelled mainId and subId, not mainid and
    // subid, and it has a fourth text. That is why info handles it in a branch of its own.
    struct TimeLineFishCustomEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishCustomEvent)
        std::string fishType, mainId, subId, content;
    };
    struct TimeLineFishCameraShakeSynEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(TimeLineFishCameraShakeSynEvent)
        engine::Ref<engine::SceneObject> go;
        bool flag = false;
    };
    struct FishCameraChangeEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(FishCameraChangeEvent)
        engine::Ref<engine::Camera> obj;
        int32_t depth = 0;
        bool add = false;
    };
    struct TimeLineVideoEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(TimeLineVideoEvent)
        int32_t flag = 0;  // 1 shows the video panel, anything else hides it
    };
    struct CaiShenSaBiEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(CaiShenSaBiEvent)
    };
    struct OnGunBetLevelUpEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(OnGunBetLevelUpEvent)
        int32_t iCurBet = 0;
        int32_t iNextBet = 0;
    };
    struct OnFishDeadEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(OnFishDeadEvent)
        int32_t iPos = 0;
        int32_t iFishType = 0;
        // 64 bits, so amounts above 2147483647 fit.
        int64_t iFishGold = 0;
        int64_t iShotBet = 0;
    };
    struct OnHBRStatusEndEvent : IGameEvent {
        QARV_EVENT_PAYLOAD(OnHBRStatusEndEvent)
        int32_t iPos = 0;
    };
    struct C2C_HideLobbyBtn : IGameEvent {
        QARV_EVENT_PAYLOAD(C2C_HideLobbyBtn)
    };
    struct C2C_ShowLobbyBtn : IGameEvent {
        QARV_EVENT_PAYLOAD(C2C_ShowLobbyBtn)
    };
    struct S2C_HandleAuthenRes : IGameEvent {
        QARV_EVENT_PAYLOAD(S2C_HandleAuthenRes)
    };
    struct S2C_Socket_Link_Success : IGameEvent {
        QARV_EVENT_PAYLOAD(S2C_Socket_Link_Success)
    };

    // Every payload, in declaration order.
    static std::span<const EventTypeInfo> All();
};

}  // namespace Vellu_Qorb::Events
