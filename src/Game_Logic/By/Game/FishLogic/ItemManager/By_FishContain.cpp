/*
 * Moves fish between three sets of raw pointers: live fish, idle fish by type, and fish being
 * hurried off the table. Each object is owned once, in m_ownFish, and the sets only refer to it. A
 * queued record goes through Create to AddFishBase, which reuses an idle fish or makes one and
 * lets SetFishInfo accept or refuse it; Update then runs it until its status is destroyed and
 * returns it to the idle set. Body assets are loaded by StartInit, and InitResource fills the idle
 * sets ahead of play.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"

#include "Game_Logic/By/Fish/By_AttackFishKinds.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Fish/By_AttackFishKinds.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_SoundPlayer.h"
#include "Game_Logic/Utils/FishBodyBudget.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace {

using Status = By_FishBase::FishStatus;

// Picks the fish whose removal restarts the current background music in Update: bosses by their
// own test, plus six listed types.
bool playsMusicAgain(const By_FishBase& f) {
    if (f.IsBoss()) return true;
    switch (f.m_iFishType) {
        case 27: case 55: case 90: case 91: case 92: case 93: return true;
        default: return false;
    }
}

// Index 0 has no number and index 1 gives "fishContain2", so there is no layer called
// "fishContain1".
std::string layerName(int32_t index) {
    return index == 0 ? std::string("fishContain") : "fishContain" + std::to_string(index + 1);
}

}  // namespace

// The returned text is the key looked up in s_kindMakers, so it must match the registered name
// exactly. Several types can share one kind, as 16, 54, 86 and 87 do.
const char* By_FishContain::GetFishKindName(int32_t iFishType) {
    switch (iFishType) {
        case 5: return "By_PufferKing";
        case 16: case 54: case 86: case 87: return "By_Octopus";
        case 27: return "By_NumbFish";
        case 29: return "By_AllScreenBomb";
        case 42: return "By_Helmet";
        case 45: return "By_JellyFish";
        case 63: return "By_NormalSeaHorse";
        case 69: case 70: case 71: return "By_GoldFish";
        case 91: return "By_BonusFish";
        case 1000: case 1001: return "By_Bucket";
        case 1002: return "By_Mejillon";
        default: return "By_FishBase";
    }
}

By_FishContain::By_FishContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    engine::Transform* parent = contain ? contain->transform() : nullptr;
    for (int32_t i = 0; i < kLayers; ++i)
        m_fishContains[static_cast<size_t>(i)] =
            engine::Ref<engine::SceneObject>(engine::SceneObject::create(layerName(i), parent));
}

// Runs before the members are destroyed, so the seats drop their fish pointers while m_ownFish
// still holds the fish.
By_FishContain::~By_FishContain() { forgetLocks(); }

void By_FishContain::forgetLocks() {
    // The session may be gone before the table's objects are.
    if (!fishMainLogic || fishMainLogic != By_FishMainLogic::instanceIfAny()) return;
    for (int32_t seat = 0; seat < By_TableItem::kSeats; ++seat) {
        // The cast gives null for an empty seat or a node of another class, and such seats are
        // skipped.
        auto node = std::dynamic_pointer_cast<By_PlayerNode>(fishMainLogic->getPlayerNodeByClientIndex(seat));
        if (!node) continue;
        node->lockedFish = {};
        node->lastLockedFish = {};
    }
}

// Layers 1 to 7 index the array directly, so layer 3 is "fishContain4". Anything else, including
// 0, negatives and 8, falls back to the first layer rather than reading outside the array.
engine::SceneObject* By_FishContain::LayerObject(int32_t layer) const {
    const size_t index = (layer >= 1 && layer <= 7) ? static_cast<size_t>(layer) : 0;
    return m_fishContains[index].get();
}

void By_FishContain::Init() {
    engine::SceneObject* host = m_fishContains[0].get();
    if (host && s_makeFishAnimManage) g_fishAnimManage = engine::Ref<engine::Component>(s_makeFishAnimManage(host));
}

engine::Task By_FishContain::StartInit() {
    listLoadRes.clear();
    for (const auto& [type, attri] : By_FishProfiles::GetAllFishAttri()) listLoadRes.push_back(type);
    // Both resets must come before loadNext, which sets loadOk at once when the list is empty;
    // clearing the flag afterwards would leave the loop below waiting forever.
    loadOk = false;
    loadIndex = 0;
    loadNext();
    while (!loadOk) co_await engine::nextFrame();
}

// Loads one body at a time: each callback advances loadIndex and calls this again until the list
// is used up. The callback ignores the asset it receives, so the chain moves on whatever was
// delivered.
void By_FishContain::loadNext() {
    const auto count = static_cast<int32_t>(listLoadRes.size());
    if (loadIndex >= count) {
        loadOk = true;
        listLoadRes.clear();
        loadIndex = 0;
        return;
    }
    // Multiplying before dividing keeps the integer steps fine: with 10 types, index 5 gives 56 +
    // 120 / 10 = 68. The shown value runs from 56 to at most 79, and an empty list has already
    // returned, so count is never zero here.
    By_LuaCall::showLoadingProgress(56 + loadIndex * 24 / count, 100);
    const std::string key = By_FishBase::kBodyFolder + std::to_string(listLoadRes[static_cast<size_t>(loadIndex)]);
    By_AssetLoader::LoadAsync(key, [this](engine::AssetPtr) {
        ++loadIndex;
        loadNext();
    });
}

// Warms up each type with idle fish objects and bodies: 24 for types 8 and 10, none for 16, and 4
// for the rest. Types 1000 and 1001 are left out.
void By_FishContain::InitResource() {
    for (const auto& [type, attri] : By_FishProfiles::GetAllFishAttri()) {
        if (type == 1000 || type == 1001) continue;
        auto& idle = m_dicIdleFishBase[type];
        const int32_t warm = (type == 8 || type == 10) ? 24 : (type == 16 ? 0 : 4);
        const std::string key = By_FishBase::kBodyFolder + std::to_string(type);
        std::vector<engine::SceneObject*> bodies;
        for (int32_t i = 0; i < warm; ++i) {
            idle.push_back(GetFishClass(type));
            engine::SceneObject* body = gameContainer ? gameContainer->GetGameObject(key) : nullptr;
            // The fish object is already in the idle set at this point, so a missing body ends the
            // type's warm-up with that one fish kept.
            if (!body) break;
            if (engine::SceneObject* parent = m_fishContains[0].get()) body->transform()->setParent(parent->transform(), false);
            bodies.push_back(body);
        }
        // Bodies go back only after all have been taken, so that one just returned cannot serve
        // the next request and leave fewer warmed. Without a gameContainer the list is empty and
        // the pointer is not touched.
        for (engine::SceneObject* body : bodies) gameContainer->ReturnGameObject(key, body, true);
    }
    By_MeleeAttackFish::m_attackFish.clear();
}

// Creation comes ahead of both loops, so a fish added here gets its first update in this same
// call.
void By_FishContain::Update() {
    if (gameContainer)
        CreateQueuedFish(*gameContainer, kBodyBuildsPerFrame, [this](auto info) { Create(std::move(info)); });
    for (size_t i = 0; i < m_lisFishShouldOut.size();) {
        By_FishBase* f = m_lisFishShouldOut[i];
        // A leaving fish is also in m_lisFishs, so it gets these 6 updates plus the ordinary one
        // below, 7 in a frame.
        for (int32_t n = 0; n < kFastLeaveUpdates; ++n) f->Update();
        if (f->m_fishStatus == Status::FISH_DESTROY_STATUS)
            m_lisFishShouldOut.erase(m_lisFishShouldOut.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // The index stays put after an erase because the next fish has moved into that slot. Erasing
    // in place keeps the remaining fish in creation order.
    for (size_t i = 0; i < m_lisFishs.size();) {
        By_FishBase* f = m_lisFishs[i];
        f->Update();
        if (f->m_fishStatus != Status::FISH_DESTROY_STATUS) {
            ++i;
            continue;
        }
        m_dicIdleFishBase[f->m_iFishType].push_back(f);
        if (playsMusicAgain(*f)) By_SoundPlayer::PlayBGM(By_GlobalData::nowBgm, true);
        m_lisFishs.erase(m_lisFishs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// A null record or one of type 1001 is dropped before any fish is made. AddFishBase reads the
// record by reference, so it is handed back only afterwards, even when the fish was refused.
void By_FishContain::Create(std::shared_ptr<By_FishGeneralInfo> info) {
    if (!info || info->iFishType == 1001) return;
    AddFishBase(*info);
    if (gameContainer) gameContainer->ReturnFishGeneral(std::move(info));
}

// Takes the fish that has been idle longest, or makes a new one when none is left. Returns null if
// SetFishInfo refuses the record.
By_FishBase* By_FishContain::AddFishBase(const By_FishGeneralInfo& info) {
    auto& idle = m_dicIdleFishBase[info.iFishType];
    By_FishBase* fish = nullptr;
    if (!idle.empty()) {
        fish = idle.front();
        idle.erase(idle.begin());
    } else {
        fish = GetFishClass(info.iFishType);
    }
    if (!fish->SetFishInfo(info)) {
        // A refused fish gives up its body and the handle to it, then goes back to idle without
        // ever entering m_lisFishs, so its next use does not start with the old body.
        if (engine::SceneObject* body = fish->m_pFishBodyInfo.get()) engine::destroy(body);
        fish->m_pFishBodyInfo = {};
        idle.push_back(fish);
        return nullptr;
    }
    if (engine::SceneObject* body = fish->m_pFishBodyInfo.get())
        if (engine::SceneObject* parent = LayerObject(GetFishLayer(info.iFishType)))
            body->transform()->setParent(parent->transform(), false);
    m_lisFishs.push_back(fish);
    return fish;
}

// Falls back to the plain fish when the kind has no maker, the stored maker is empty, or the maker
// returns null. Entries are only ever added to m_ownFish, and its growth moves the unique_ptrs and
// not the fish, so raw pointers to fish stay valid for the container's lifetime.
By_FishBase* By_FishContain::GetFishClass(int32_t iFishType) {
    std::unique_ptr<By_FishBase> fish;
    if (auto it = s_kindMakers.find(GetFishKindName(iFishType)); it != s_kindMakers.end() && it->second)
        fish = it->second(this);
    if (!fish) fish = std::make_unique<By_FishBase>(this);
    m_ownFish.push_back(std::move(fish));
    return m_ownFish.back().get();
}

// A type without a profile gets layer 1, which is the second layer object and not the fallback at
// index 0.
int32_t By_FishContain::GetFishLayer(int32_t iFishType) {
    auto attri = By_FishProfiles::GetFishAttri(iFishType);
    return attri ? attri->m_iLayer : 1;
}

// Both searches below add this to a fish's own gold to rank it. Types 91 and 93 read global values
// at each call, so their rank can change during play.
int32_t By_FishContain::GetExtraGold(int32_t iFishType) {
    switch (iFishType) {
        case 27: return 600;
        case 29: return 500;
        case 55: case 57: case 92: return 1000;
        case 89: return 300;
        case 90: return 700;
        case 91: return By_GlobalData::iBonusFishExtraGold;
        case 93: return By_GlobalData::iWhaleFishExtraGold;
        default: return 0;
    }
}

// Returns the most valuable fish that can be locked and that the player's own seat has not locked
// yet, or null. A type 29 fish with 300 gold scores 800 and beats a plain one at 700.
By_FishBase* By_FishContain::FindNewLockFish() const {
    auto self = By_TableItem::SelfNode();
    By_FishBase* best = nullptr;
    int64_t bestScore = -10000;
    for (By_FishBase* f : m_lisFishs) {
        switch (f->m_fishStatus) {
            case Status::DEAD_FISH_STATUS: case Status::FISH_OUT_BOARD_STATUS: case Status::FISH_DESTROY_STATUS:
            case Status::ENTER_SCREEN_STATUS: case Status::SPASTICITY_FISH_STATUS: continue;
            default: break;
        }
        if (self && std::find(self->lockedFish.begin(), self->lockedFish.end(), f) != self->lockedFish.end()) continue;
        const int64_t score = int64_t{f->m_iGold} + GetExtraGold(f->m_iFishType);
        // On a tie the later fish wins, and the low starting score lets a fish worth 0 be chosen.
        if (score >= bestScore) {
            bestScore = score;
            best = f;
        }
    }
    return best;
}

By_FishBase* By_FishContain::getFishUnderMouse() const {
    engine::Camera* camera = gameContainer ? gameContainer->m_fishCamera.get() : nullptr;
    if (!camera) return nullptr;
    const engine::Input& in = engine::Platform::current().input;
    const float radius = 60 * By_FishParam::screenRatio().x;
    By_FishBase* best = nullptr;
    int64_t bestScore = 0;
    for (By_FishBase* f : m_lisFishs) {
        engine::SceneObject* body = f->m_pFishBodyInfo.get();
        if (!f->IsNormalStatus() || !body) continue;
        const engine::Vector3 s = camera->worldToScreenPoint(body->transform()->position());
        const float dx = s.x - in.mouseX();
        const float dy = s.y - in.mouseY();
        // Squared distances avoid a root, and a fish exactly on the circle is out: at ratio 1,
        // offsets 36 and 48 give 1296 + 2304 = 3600, equal to 60 squared.
        if (dx * dx + dy * dy >= radius * radius) continue;
        const int64_t score = int64_t{f->m_iGold} + GetExtraGold(f->m_iFishType);
        // Unlike FindNewLockFish, a tie keeps the earlier fish, and a score of 0 is never picked.
        if (score > bestScore) {
            bestScore = score;
            best = f;
        }
    }
    return best;
}

void By_FishContain::TollGate() {
    for (By_FishBase* f : m_lisFishs)
        if (f->m_iFishType >= 1000 && f->m_iFishType <= 1002) f->HandleOutBoard();
    // Ends only the extra updates; fish still on the table stay in m_lisFishs and go on at normal
    // speed.
    m_lisFishShouldOut.clear();
}

void By_FishContain::TollGateEnd() {
    for (By_FishBase* f : m_lisFishs)
        if (f->m_iFishType == 16 || f->m_iFishType == 5) f->HandleOutBoard();
    // The fish are copied, not moved: m_lisFishs still has to hold them so that Update can recycle
    // them when they are destroyed.
    m_lisFishShouldOut.insert(m_lisFishShouldOut.end(), m_lisFishs.begin(), m_lisFishs.end());
    LogManager::getInst()->Log(std::string(TAG) + "TollGateEnd fish should out: " +
                               std::to_string(m_lisFishShouldOut.size()));
}

// Stops at the first fish with both ids and logs an error if there is none. RemoveSpeStatus
// instead visits every match and stays silent when nothing is found.
void By_FishContain::AddSpeStatus(int32_t iMainID, int32_t iSubID, By_FishSpeStatus status) {
    LogManager::getInst()->Log(std::string(TAG) + "AddSpeStatus() 加鱼的特殊状态，iMainId=" + std::to_string(iMainID) +
                               "，iSubId=" + std::to_string(iSubID) + "，speStatus=" + ToString(status));
    for (By_FishBase* f : m_lisFishs)
        if (f->m_iMainID == iMainID && f->m_iSubID == iSubID) {
            f->AddSpeStatus(status);
            return;
        }
    LogManager::getInst()->LogError(std::string(TAG) + "加鱼的特殊状态 no search");
}

void By_FishContain::RemoveSpeStatus(int32_t iMainID, int32_t iSubID, By_FishSpeStatus status) {
    for (By_FishBase* f : m_lisFishs)
        if (f->m_iMainID == iMainID && f->m_iSubID == iSubID) f->RemoveSpeStatus(status);
}

void By_FishContain::SpeakFinal(int32_t iMainID, int32_t iSubID) {
    for (By_FishBase* f : m_lisFishs)
        if (f->m_iMainID == iMainID && f->m_iSubID == iSubID && f->IsBoss()) f->HandleBossSpeakFinal();
}

void By_FishContain::AddGodLampFish(const By_SpeCreateInfo& info) { CreateGodLamp(info); }

// Builds its own record and calls AddFishBase directly, so the type check in Create does not
// apply. The lamp effect is shown only if the fish was accepted and an effect manager exists.
void By_FishContain::CreateGodLamp(const By_SpeCreateInfo& info) {
    std::shared_ptr<By_FishGeneralInfo> rec =
        gameContainer ? gameContainer->GetIdleFishGeneral() : std::make_shared<By_FishGeneralInfo>();
    rec->bBigFish = true;
    rec->iFishType = info.iFishType;
    rec->iMainID = info.iMainID;
    // Group members are numbered from 1, so sub id 0 keeps this fish apart from them under the
    // same main id.
    rec->iSubID = 0;
    rec->iXMov = 0;
    rec->iYMov = 0;
    rec->iTrackID = info.iTrackOrScript;
    rec->iNowFrameIndex = info.iNowFrameIndex;
    rec->iExtraInfo = info.iExtraInfo;
    if (By_FishBase* fish = AddFishBase(*rec))
        if (IBy_EffectManager* effects = By_GameContain::effectManager()) effects->ShowGodLamp(fish);
}
