// The first fishing game's table and play-server messages over arbitrary
// bytes: every record decoded at offset 0 and each message with counted
// entries read. A reader either refuses the message or hands back entries
// lying inside the bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/By/Net/By_UdpMsgReader.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "engine/core/Log.h"

namespace {

// Tries each record type in turn on the same bytes. The null pointer only carries the type into
// the lambda and is never dereferenced.
template <class... T>
void readEach(std::span<const uint8_t> data) {
    auto one = [&](auto* tag) {
        using R = std::remove_pointer_t<decltype(tag)>;
        auto r = XConvert::ToObject<R>(data);
        if (!r) return;
        // A record that could be decoded must also encode, to exactly its fixed object size; a
        // refused one was skipped above.
        auto again = XConvert::ToByte(*r);
        if (!again || again->size() != size_t(XConvert::GetObjectSize<R>())) std::abort();
    };
    (one(static_cast<T*>(nullptr)), ...);
}

}  // namespace

// Checks the four readers with counted entries first, then the fixed-size records. The size checks
// apply only when entries came back, since a result without entries makes no claim about the bytes
// behind it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression turns stderr logging off once, on the first input, and yields true.
    static const bool quiet = (engine::log::setStderrEnabled(false), true);
    (void)quiet;
    const std::span<const uint8_t> m(data, size);
    if (auto net = By_UdpMsgReader::ReadShotNet(m)) {
        // The head takes 32 bytes, each fish 4, and its extra part 8 more: two fish, one of them
        // with extra, need 48 bytes of input.
        size_t bytes = 32;
        for (const auto& f : net->fish) bytes += 4 + (f.extra ? 8 : 0);
        if (!net->fish.empty() && bytes > size) std::abort();
        // Holds for an empty list too: the number of fish must equal the count packed in the head.
        if (net->fish.size() != By_UdpPacked::FishNumOf(net->head.iPosAndFishNum)) std::abort();
    }
    // Ten fish need 232 + 120 = 352 bytes.
    if (auto login = By_UdpMsgReader::ReadLoginRes(m))
        if (!login->fish.empty() && 232 + 12 * login->fish.size() > size) std::abort();
    // Three entries need 4 + 48 = 52 bytes.
    if (auto props = By_UdpMsgReader::ReadPropList(m))
        if (!props->props.empty() && 4 + 16 * props->props.size() > size) std::abort();
    // The fixed part is larger here, so two entries already need 52 bytes.
    if (auto user = By_UdpMsgReader::ReadUserPropInfo(m))
        if (!user->props.empty() && 20 + 16 * user->props.size() > size) std::abort();
    // Runs whatever the readers above returned, so an input that all four refuse still reaches
    // these records.
    readEach<By_UdpLoginReqDef, By_UdpLoginResDef, By_UdpHeartBeatNoticeDef, By_UdpShotFailedNotice,
             By_UdpShotReqDef, By_UdpShotNetReqDef, By_UdpShotDeadFishInfoDef, By_DeadFishExtraInfoDef,
             By_UdpTollGateNoticeDef, By_UdpChangeGunReq, By_UdpPlayerLeaveNoticeDef, By_UdpUseSkillMsgDef,
             By_PlayerExtraInfoNoticeDef, By_SpeFishCreateNoticeDef, By_UdpBombFishReq, By_UdpBossAppearNoticeDef,
             By_ForceAccountReq, By_UdpKeepAliveReqDef, By_UdpLockFishDef, By_UdpSkillStatusDef, By_UdpGameConfSer,
             By_UdpUserPropMsgDef, By_UdpUnlockBetDef, By_UdpThroughShotOverNotice, By_FishShotHitGunDef,
             By_UdpMeleeAttackDef, By_FishStatusAppearNoticeDef, By_FishStatusDisappearNoticeDef,
             By_ForbidRandSwatchCreateFish, By_UdpFreezeReqDef, By_VirtualNetReq, By_UdpFreezeNetReqDef>(m);
    readEach<By_BrokeReq, By_BuyPropReq, By_ChangeBetReq, By_CurrentPlayerLevel, By_LryChooseReq, By_LryReq,
             By_MissionFinishNotice, By_MissionStartNotice, By_MyselfExtraRes, By_PickPropReq, By_ReleaseFishReq,
             By_SelectSeatReq, By_ShoutReq, By_SlowDownFishReq, By_UdpBuyShotReqDef, By_UdpLryCdReq,
             By_UdpPhoneAwardReq, By_UdpPhoneAwardRes, By_UdpUpgradeAwardRes, By_UseEquipmentNotice, By_UsePropReq,
             By_UseSkillNoticeDef>(m);
    readEach<ServerUdpInfoRes, By_ServerExtraInfoResDef, By_UserPropInfoResDef, FishMainInfoResDef, By_RefreshMyReq,
             By_RefreshMyRes, By_BullNoticeDef, By_UserWeaponRes>(m);
    return 0;
}
