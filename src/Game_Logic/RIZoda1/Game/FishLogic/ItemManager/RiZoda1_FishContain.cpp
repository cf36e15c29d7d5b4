/*
 * Owns the fish of a table from creation to reuse. A creation record passes through Create to
 * AddFishBase, which takes an idle fish of the same type or builds one through GetFishClass, fills
 * it and lists it in m_lisFishs. Update steps the listed fish and puts finished ones on the idle
 * shelf of their type, while UtTrack moves them between logic frames. All lists hold bare pointers
 * into m_owned, so a fish object lives as long as the container. Init must run before StartInit is
 * awaited, because it sets up the animation manager and places the roots.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"

#include <algorithm>
#include <cmath>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_EditorPath.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "Game_Logic/Utils/ScreenProjection.h"
#include "Game_Logic/Utils/FishBodyBudget.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

using FishStatus = RiZoda1_FishBase::FishStatus;

namespace {

// The order here fixes the root index, and GetFishContainById counts from one: id 1 is
// "fishContain" and id 8 is "fishContain8".
const char* const kRootNames[RiZoda1_FishContain::kLayerRoots] = {"fishContain",  "fishContain2", "fishContain3",
                                                                   "fishContain4", "fishContain5", "fishContain6",
                                                                   "fishContain7", "fishContain8"};

RiZoda1_TableItem* tableOf(RiZoda1_FishMainLogic* main) { return main ? main->getTableItem() : nullptr; }

}  // namespace

// The returned text is the lookup key into s_fishMakers, so a maker must be registered under
// exactly this spelling. Types without a case share the plain fish's name.
std::string RiZoda1_FishContain::FishClassName(int32_t t) {
    switch (t) {
        case 8: case 9: return "RiZoda1_WindSpiritFish";
        case 10: case 11: return "RiZoda1_FlameSpiritFish";
        case 91: return "RiZoda1_BonusFish";
        case 124: case 125: case 126: case 127: return "RiZoda1_StoneBossFish";
        case 293: return "RiZoda1_HippoFish";
        case 294: return "RiZoda1_MermaidFish";
        case 295: return "RiZoda1_TurtleFish";
        case 298: return "RiZoda1_GoTurtleFish";
        case 1000: case 1001: return "RiZoda1_Bucket";
        case 1002: return "RiZoda1_Mejillon";
        default: return "RiZoda1_FishBase";
    }
}

RiZoda1_FishContain::RiZoda1_FishContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                         RiZoda1_GameContain* game)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(game) {
    // The roots exist as soon as the container does, but they are not placed until Init.
    for (int32_t i = 0; i < kLayerRoots; ++i) m_fishContains[static_cast<size_t>(i)] = engine::SceneObject::create(kRootNames[i]);
}

RiZoda1_FishContain::~RiZoda1_FishContain() {
    // The fish objects go with the container; their bodies stay in the scene.
    m_lisFishs.clear();
    // These lists only borrow their fish. The objects themselves are freed by m_owned when the
    // members are destroyed after this body.
    m_lisFishShouldOut.clear();
    m_dicIdleFishBase.clear();
}

void RiZoda1_FishContain::placeLayerRoots() {
    // Other games keep the roots where they were created. Here each root is set lower and further
    // along the third axis than the one before: index 2 lands at (0, -1.0, 0.6).
    if (RiZoda1_GlobalData::GAME_ID != 56) return;
    for (int32_t i = 0; i < kLayerRoots; ++i)
        if (engine::SceneObject* root = m_fishContains[static_cast<size_t>(i)].get())
            root->transform()->setPosition({0.0f, -0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i)});
}

void RiZoda1_FishContain::Init() {
    placeLayerRoots();
    // The manager is shared through a static reference, and the game container's load task awaits
    // it right after this call.
    if (engine::SceneObject* root = m_fishContains[0].get()) g_fishAnimManage = root->add<RiZoda1_FishAnimManage>();
}

void RiZoda1_FishContain::AdjustPosition() { placeLayerRoots(); }

engine::SceneObject* RiZoda1_FishContain::GetFishContainById(int32_t id) const {
    // Ids run from 1 to 8; anything else gives null rather than reading outside the array.
    if (id < 1 || id > kLayerRoots) return nullptr;
    return m_fishContains[static_cast<size_t>(id - 1)].get();
}

// ---- the model warm-up ----

engine::Task RiZoda1_FishContain::StartInit() {
    // Loads the models one at a time: loadStep asks for one, and its completion asks for the next.
    // This coroutine only polls _loadOk once a frame. With no types to load, loadStep sets the
    // flag at once and there is no wait.
    _listLoadRes.clear();
    for (const auto& [type, attri] : RiZoda1_FishProfiles::GetAllFishAttri())
        if (attri) _listLoadRes.push_back(attri->m_iFishType);
    _loadOk = false;
    _loadIndex = 0;
    loadStep();
    while (!_loadOk) co_await engine::nextFrame();
}

void RiZoda1_FishContain::loadStep() {
    const auto n = static_cast<int64_t>(_listLoadRes.size());
    if (_loadIndex < n) {
        // Fills the part of the bar from 56 up to, but not including, 80. With 48 types, index 24
        // shows 56 + 24 * 24 / 48 = 68. The product is taken in 64 bits, and n cannot be zero
        // inside this branch.
        RiZoda1_LuaCall::showLoadingProgress(static_cast<int32_t>(56 + static_cast<int64_t>(_loadIndex) * 24 / n), 100);
        const int32_t type = _listLoadRes[static_cast<size_t>(_loadIndex)];
        // The callback keeps a weak reference to m_alive, which dies with the container, so it can
        // tell whether this is still valid.
        std::weak_ptr<int> alive = m_alive;
        RiZoda1_AssetLoader::sharedInst()->LoadAsync(RiZoda1_EditorPath::FISH_MODEL_LOAD + std::to_string(type),
                                                     [this, alive](engine::AssetPtr) {
                                                         // Must come before any member is touched, as a load
                                                         // may complete after the table has closed.
                                                         if (alive.expired()) return;
                                                         // The loaded asset is not looked at, so a completion
                                                         // without a usable model still moves the warm-up on.
                                                         ++_loadIndex;
                                                         loadStep();
                                                     });
        return;
    }
    _loadOk = true;
    _listLoadRes.clear();
    _loadIndex = 0;
}

// ---- making fish ----

std::unique_ptr<RiZoda1_FishBase> RiZoda1_FishContain::GetFishClass(int32_t fishType) {
    // Never returns null: a missing name, an empty maker and a maker that returns nothing all end
    // in the plain fish.
    auto it = s_fishMakers.find(FishClassName(fishType));
    if (it != s_fishMakers.end() && it->second)
        if (auto fish = it->second(this)) return fish;
    return std::make_unique<RiZoda1_FishBase>(this);
}

int32_t RiZoda1_FishContain::GetFishLayer(int32_t fishType) {
    auto attri = RiZoda1_FishProfiles::GetFishAttri(fishType);
    // A type without a profile counts as layer 1.
    return attri ? attri->m_iLayer : 1;
}

// Returns the listed fish, or null when SetFishInfo refuses the record. The pointer stays good
// when m_owned grows, because the vector moves its unique_ptrs and not the fish.
RiZoda1_FishBase* RiZoda1_FishContain::AddFishBase(const RiZoda1_FishGeneralInfo& info) {
    auto& idle = m_dicIdleFishBase[info.iFishType];
    RiZoda1_FishBase* fish = nullptr;
    if (!idle.empty()) {
        fish = idle.front();
        // Taken off the shelf before it is filled, so the same object cannot be handed out twice.
        // The longest idle fish goes first.
        idle.erase(idle.begin());
    } else {
        m_owned.push_back(GetFishClass(info.iFishType));
        fish = m_owned.back().get();
    }
    if (!fish->SetFishInfo(info)) {
        // A refused fish loses its body but not its object, which goes to the idle shelf for the
        // next record of this type.
        if (engine::SceneObject* body = fish->m_pFishBodyInfo.get()) engine::destroy(body);
        fish->m_pFishBodyInfo = nullptr;
        m_dicIdleFishBase[info.iFishType].push_back(fish);
        return nullptr;
    }
    const int32_t layer = GetFishLayer(info.iFishType);
    // The layer is used directly as an array index, unlike the ids of GetFishContainById: layer 1
    // goes under "fishContain2". Layers outside 1 to 7 fall back to index 0, "fishContain".
    const size_t root = layer >= 1 && layer <= 7 ? static_cast<size_t>(layer) : 0;
    if (engine::SceneObject* body = fish->m_pFishBodyInfo.get())
        if (engine::SceneObject* parent = m_fishContains[root].get()) body->transform()->setParent(parent->transform(), false);
    m_lisFishs.push_back(fish);
    return fish;
}

void RiZoda1_FishContain::Create(std::shared_ptr<RiZoda1_FishGeneralInfo> info) {
    if (!info || info->iFishType == RiZoda1_FishConfig::g_iDrumF) return;
    AddFishBase(*info);
    // The record goes back for reuse whether or not a fish came out of it.
    if (gameContainer) gameContainer->ReturnFishGeneral(std::move(info));
}

// ---- the frame ----

void RiZoda1_FishContain::Update() {
    // The cameras stand still while the fish run: one projection each.
    const ScreenProjection::Frame projections;
    // Runs before the stepping below, so a fish made here already gets its first Update in this
    // call.
    if (gameContainer)
        CreateQueuedFish(*gameContainer, kBodyBuildsPerFrame, [this](auto info) { Create(std::move(info)); });

    // Fish on the fast exit list get six extra track steps on top of their normal Update, since
    // they are also in m_lisFishs. This pass comes first so that a fish found destroyed here is
    // off this list before the loop below shelves it for reuse.
    for (size_t i = 0; i < m_lisFishShouldOut.size();) {
        RiZoda1_FishBase* f = m_lisFishShouldOut[i];
        for (int32_t k = 0; k < kFastExitSteps; ++k) f->UtTrack();
        if (f->m_fishStatus == FishStatus::FISH_DESTROY_STATUS)
            m_lisFishShouldOut.erase(m_lisFishShouldOut.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }

    RiZoda1_TableItem* table = tableOf(fishMainLogic);
    // Without a table this is false, which the boss-related check below treats as being outside
    // the boss stage.
    const bool bossStage = table && table->m_screenStatus == RiZoda1_TollGateStatus::BOSS;
    for (size_t i = 0; i < m_lisFishs.size();) {
        RiZoda1_FishBase* f = m_lisFishs[i];
        PrefetchAhead(i);
        f->Update();
        if (f->m_fishStatus == FishStatus::FISH_DESTROY_STATUS) {
            // Shelved under its own type, the key AddFishBase searches, so it comes back only for
            // a record of that type.
            m_dicIdleFishBase[f->m_iFishType].push_back(f);
            const int32_t t = f->m_iFishType;
            // When a boss or a fish of type 90, 91 or 93 is gone, the current background music is
            // started again.
            if (f->IsBoss() || t == 90 || t == 91 || t == 93) RiZoda1_SoundPlayer::PlayBGM(RiZoda1_GlobalData::nowBgm, true);
            m_lisFishs.erase(m_lisFishs.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase has moved the next fish into slot i, so the index must not advance.
            continue;
        }
        // Types mapped to 1 belong to the boss stage and are killed once the table is in another
        // one. Types not in the map read as 0 and are left alone.
        if (RiZoda1_FishConfig::Lookup(RiZoda1_FishConfig::dictBossRelateIds, f->m_iFishType, 0) == 1 &&
            f->m_fishStatus == FishStatus::NORMAL_FISH_STATUS && !bossStage)
            f->Dead(true, 0, 0);
        ++i;
    }
}

void RiZoda1_FishContain::UtTrack() {
    const ScreenProjection::Frame projections;
    // No fish leaves the list here; one that ends during this step is collected by the next
    // Update.
    for (size_t i = 0; i < m_lisFishs.size(); ++i) {
        PrefetchAhead(i);
        m_lisFishs[i]->UtTrack();
    }
}

void RiZoda1_FishContain::PrefetchAhead(size_t i) const {
    // Each fish gets its three requests over three successive steps: at i = 0 fish 3 is asked for
    // its holder, fish 2 for its list and fish 1 for its outline. The tests add to i instead of
    // subtracting from the size, which would wrap around for short lists.
    if (i + 3 < m_lisFishs.size()) m_lisFishs[i + 3]->PrefetchOutlineHolder();
    if (i + 2 < m_lisFishs.size()) m_lisFishs[i + 2]->PrefetchOutlineList();
    if (i + 1 < m_lisFishs.size()) m_lisFishs[i + 1]->PrefetchOutline();
}

void RiZoda1_FishContain::TollGate() {
    for (RiZoda1_FishBase* f : m_lisFishs)
        if (f->m_iFishType == 1000 || f->m_iFishType == 1001 || f->m_iFishType == 1002) f->HandleOutBoard();
    // Fish still on the fast exit list drop back to normal stepping.
    m_lisFishShouldOut.clear();
}

void RiZoda1_FishContain::TollGateEnd() {
    if (RiZoda1_GlobalData::GAME_ID == 56) {
        for (RiZoda1_FishBase* f : m_lisFishs) {
            const int32_t t = f->m_iFishType;
            const int32_t cls = RiZoda1_FishConfig::Lookup(RiZoda1_FishConfig::dictNewBonusFish, t);
            // A type missing from the table is logged and gets no extra exit steps.
            if (cls < 0) {
                LogManager::getInst()->LogError("TollGateEnd: type:" + std::to_string(t) + " not exist!!!");
                continue;
            }
            // Class 3 fish and types 8 to 11 keep their normal pace. The others stay in m_lisFishs
            // as well, so Update still recycles them.
            if (cls != 3 && (t < 8 || t > 11)) m_lisFishShouldOut.push_back(f);
        }
    }
    LogManager::getInst()->Log(std::string(TAG) + "TollGateEnd fast exit fish: " +
                               std::to_string(m_lisFishShouldOut.size()));
}

void RiZoda1_FishContain::LeaveFishByType(int32_t fishType) {
    // Walks a copy, so the loop stays valid even if BossDisappear changes m_lisFishs.
    for (RiZoda1_FishBase* f : std::vector<RiZoda1_FishBase*>(m_lisFishs))
        if (f->m_iFishType == fishType) f->BossDisappear(true, 0, 0);
}

void RiZoda1_FishContain::DestoryFishByType(int32_t fishType) {
    // Also walks a copy, but ends the fish through Dead instead of BossDisappear.
    for (RiZoda1_FishBase* f : std::vector<RiZoda1_FishBase*>(m_lisFishs))
        if (f->m_iFishType == fishType) f->Dead(true, 0, 0);
}

// ---- target searches ----

int32_t RiZoda1_FishContain::GetExtraGold(int32_t fishType) {
    // Both target searches add this to a fish's gold to rank it: 50 gold in class 3 counts as 550.
    const int32_t cls = RiZoda1_FishConfig::Lookup(RiZoda1_FishConfig::dictNewBonusFish, fishType);
    switch (cls) {
        case -1:
            LogManager::getInst()->LogError("GetExtraGold: type:" + std::to_string(fishType) + " not exist!!!");
            return 0;
        case 1: return 100;
        case 2: return 300;
        case 3: return 500;
        case 4: return 300;
        default: return 0;
    }
}

// Tests the body's position alone, so a fish whose middle is off the screen counts as hidden even
// if part of it shows. The screen edges themselves are outside; the near and far planes are
// inside.
bool RiZoda1_FishContain::IsFishVisible(const engine::Camera* camera, const engine::SceneObject* body) {
    if (!camera || !body) return false;
    const engine::Vector3 v = ScreenProjection::Viewport(*camera, body->transform()->position());
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z >= camera->nearClipPlane && v.z <= camera->farClipPlane;
}

RiZoda1_FishBase* RiZoda1_FishContain::FindNewLockFish() {
    if (m_lisFishs.empty()) return nullptr;
    RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
    const engine::Camera* camera =
        gameContainer && gameContainer->m_bgContain ? gameContainer->m_bgContain->threeCamera.get() : nullptr;
    RiZoda1_FishBase* best = nullptr;
    // Starts far below zero so that a fish worth nothing can still be chosen.
    int64_t bestValue = -10000;
    for (RiZoda1_FishBase* f : m_lisFishs) {
        switch (f->m_fishStatus) {
            case FishStatus::DEAD_FISH_STATUS:
            case FishStatus::FISH_OUT_BOARD_STATUS:
            case FishStatus::FISH_DESTROY_STATUS:
            case FishStatus::ENTER_SCREEN_STATUS:
            case FishStatus::SPASTICITY_FISH_STATUS: continue;
            default: break;
        }
        // Without a camera no fish passes this test, and the search returns null.
        if (!IsFishVisible(camera, f->m_pFishBodyInfo.get())) continue;
        // Keeps the player's slots on different fish. DoChangeLockFish asks while the leaving fish
        // is still in its slot, so this also stops that fish from being picked again.
        if (self && std::any_of(self->lockedFish.begin(), self->lockedFish.end(),
                                [f](const auto& locked) { return locked.get() == f; }))
            continue;
        const int64_t value = static_cast<int64_t>(f->m_iGold) + GetExtraGold(f->m_iFishType);
        // On equal value the later fish in the list wins.
        if (value >= bestValue) {
            bestValue = value;
            best = f;
        }
    }
    return best;
}

RiZoda1_FishBase* RiZoda1_FishContain::getFishUnderMouse() {
    const auto& input = engine::Platform::current().input;
    const float ratio = RiZoda1_FishParam::screenRatio().x;
    const engine::Camera* camera = gameContainer ? gameContainer->m_fishCamera.get() : nullptr;
    if (!camera) return nullptr;
    const ScreenProjection::Frame projections;
    RiZoda1_FishBase* best = nullptr;
    int64_t bestValue = 0;
    for (RiZoda1_FishBase* f : m_lisFishs) {
        if (!f->IsNormalStatus() || !f->m_pFishBodyInfo) continue;
        const engine::Vector3 p = ScreenProjection::Project(*camera, f->m_pFishBodyInfo->transform()->position());
        const float dx = p.x - input.mouseX(), dy = p.y - input.mouseY();
        // The reach scales with the screen: at a ratio of 1.5 a fish must be less than 90 pixels
        // from the pointer.
        if (std::sqrt(dx * dx + dy * dy) >= 60.0f * ratio) continue;
        const int64_t value = static_cast<int64_t>(f->m_iGold) + GetExtraGold(f->m_iFishType);
        // Here the first of equals wins, and a fish whose value is not above zero is never
        // returned.
        if (value > bestValue) {
            bestValue = value;
            best = f;
        }
    }
    return best;
}

// ---- god lamps ----

void RiZoda1_FishContain::AddGodLampFish(const RiZoda1_SpeCreateInfo& info) { CreateGodLamp(info); }

// Skips the creation queue: the fish is made at once and does not wait for the per-frame build
// limit. The effect is shown only when AddFishBase delivered a fish.
void RiZoda1_FishContain::CreateGodLamp(const RiZoda1_SpeCreateInfo& info) {
    if (!gameContainer) return;
    auto r = gameContainer->GetIdleFishGeneral();
    r->bBigFish = true;
    r->iFishType = info.iFishType;
    r->iMainID = info.iMainID;
    r->iSubID = 0;
    r->iTrackID = info.iTrackOrScript;
    r->iXMov = r->iYMov = 0;
    r->iNowFrameIndex = info.iNowFrameIndex;
    r->iExtraInfo = info.iExtraInfo;
    if (RiZoda1_FishBase* fish = AddFishBase(*r))
        if (auto* e = RiZoda1_GameContain::s_services.effectManager ? RiZoda1_GameContain::s_services.effectManager()
                                                                     : nullptr)
            e->ShowGodLamp(fish);
}

void RiZoda1_FishContain::ResetGodLampNum() {
    LogManager::getInst()->Log("ResetGodLampNum SummonFish 1111 m_iGodLampCount:" + std::to_string(m_iGodLampCount));
    m_iGodLampCount = 0;
}

void RiZoda1_FishContain::AddGodLampNum(int32_t num) {
    // Added in 64 bits and then clamped, so a negative num cannot take the count below zero and a
    // large one cannot overflow: 2 with -5 gives 0.
    const int64_t sum = static_cast<int64_t>(m_iGodLampCount) + num;
    m_iGodLampCount = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

size_t RiZoda1_FishContain::IdleFishCount(int32_t fishType) const {
    // Uses find so that asking about an unknown type does not add an empty shelf.
    auto it = m_dicIdleFishBase.find(fishType);
    return it == m_dicIdleFishBase.end() ? 0 : it->second.size();
}
