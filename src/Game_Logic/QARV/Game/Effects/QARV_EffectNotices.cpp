// The effect manager's arrival notices (boss, small boss, crab, fish wave), the
// notice pools and their warm-up, the portal a fish jumps through, and the fly
// of an object to a seat.
#include <algorithm>
#include <string>
#include <utility>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Util/FishTimerHelper.h"
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenScaler.h"

namespace {

// Fetched on each call rather than cached, so no pointer to the log manager is held here.
LogManager* logs() { return LogManager::getInst(); }

const std::string& gameRoot() { return QARV_GlobalData::strGamePath; }

// Null when no ui parent is set. The callers pass that null on as the parent instead of giving up,
// so the notice is still created.
engine::Transform* noticeParent() {
    engine::SceneObject* p = QARV_GlobalData::values.uiParent.get();
    return p ? p->transform() : nullptr;
}

// The path is relative to root, which must not be null. A missing child and a child without the
// wanted component both give null, so callers need just one test and a prefab may lack optional
// parts.
template <class T>
T* partAt(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->transform()->find(path);
    return t ? t->sceneObject()->get<T>() : nullptr;
}

// A missing child or an atlas that is not loaded leaves the picture of the prefab as it was.
void showSprite(engine::SceneObject* root, const char* path, const std::shared_ptr<engine::SpriteAtlas>& atlas,
                const std::string& name) {
    engine::Image* img = partAt<engine::Image>(root, path);
    if (!img || !atlas) return;
    img->setSprite(atlas->getSprite(name));
    // The native size comes from the sprite just set, so this has to follow setSprite.
    img->setNativeSize();
}

// A one-shot timer made of a tween sequence holding nothing but a pause and a callback. The
// callers capture engine::Ref handles instead of raw pointers, because their objects may be
// destroyed before the callback runs.
void afterSeconds(float seconds, std::function<void()> fn) {
    engine::Tweens::attachToHost();
    auto seq = engine::Tweens::sequence();
    seq->appendInterval(seconds);
    seq->appendCallback([fn = std::move(fn)] { fn(); });
}

// The event name is built from the fish type, so type 161 gives "PriorityQueueEvent161" and two
// notices for the same type carry the same name. Without a table container there is no queue, and
// the notice is logged and dropped.
void queueNotice(int32_t fishType, int32_t priority, std::function<void()> show) {
    PriorityQueueManager* queue = QARV_EffectManager::NoticeQueue();
    if (!queue) {
        logs()->LogError("QARV_EffectManager: no notice queue, fishType=" + std::to_string(fishType));
        return;
    }
    queue->Register(std::make_shared<PriorityQueueData>("PriorityQueueEvent" + std::to_string(fishType),
                                                        std::move(show), priority),
                    priority);
}

// Identifies a fish across a delay. The ids find whatever the table now holds under them, and the
// pointer is only compared in live(), not dereferenced, so it may outlive the fish.
struct FishIds {
    int32_t type, mainId, subId;
    QARV_FishBase* seen;
    // The same fish, while the table still has it.
    QARV_FishBase* live() const {
        QARV_GameContain* c = QARV_GameContain::Instance();
        IQARV_TableFish* f = c ? c->GetFishInfo(type, mainId, subId) : nullptr;
        // Both sides are compared as the interface pointer. If the ids now belong to another
        // object, the comparison fails and the caller gets null instead of the wrong fish.
        return f == static_cast<IQARV_TableFish*>(seen) ? seen : nullptr;
    }
};

}  // namespace

// When the service has not been filled in, the call is dropped silently.
void QARV_EffectManager::CallGameUI(const std::string& name, const std::vector<engine::Value>& args) {
    if (const auto& call = QARV_GameContain::s_services.callGameUI) call(name, args);
}

bool QARV_EffectManager::IsSmallBossFishType(int32_t fishType) {
    return std::find(s_setSmallBossFishTypes.begin(), s_setSmallBossFishTypes.end(), fishType) !=
           s_setSmallBossFishTypes.end();
}

// Serves both as the number shown on a notice and as its queue priority. Values below 1 fall back
// to 1000: a configured 300 stays 300, while 0 becomes 1000.
int32_t QARV_EffectManager::GetMaxValueByShowComingFishId(int32_t fishType) {
    const int32_t value = Bs_GlobalData::GetFishValueInfoByFishId(fishType, Bs_GlobalData::FishGameId::TORVEKY1);
    return value < 1 ? 1000 : value;
}

// The queue is a component on the container's own object, so later calls find the same one and the
// wait time is set just once, when it is added. Null while there is no container.
PriorityQueueManager* QARV_EffectManager::NoticeQueue() {
    QARV_GameContain* c = QARV_GameContain::Instance();
    if (!c) return nullptr;
    PriorityQueueManager* q = c->sceneObject()->get<PriorityQueueManager>();
    if (!q) {
        q = c->sceneObject()->add<PriorityQueueManager>();
        q->SetEventWaitTime(kNoticeWait);
    }
    return q;
}

// Types 1591 to 1596 take the small notice; any other type, 161 for instance, takes the normal
// one. Both routes end in the same queue.
void QARV_EffectManager::ShowBossCome(int32_t fishGold, int32_t fishType) {
    if (FishGameStop()) return;
    if (IsSmallBossFishType(fishType))
        ShowSmallBossComeQueued(fishGold, fishType);
    else
        ShowNormalBossCome(fishGold, fishType);
}

void QARV_EffectManager::ShowNormalBossCome(int32_t fishGold, int32_t fishType) {
    QueueBossNotice(fishGold, fishType, "doShowNormalBossCome", &QARV_EffectManager::doShowNormalBossCome);
}

void QARV_EffectManager::ShowSmallBossComeQueued(int32_t fishGold, int32_t fishType) {
    QueueBossNotice(fishGold, fishType, "doShowSmallBossCome", &QARV_EffectManager::ShowSmallBossCome);
}

// Shared path of both boss notices; the member pointer picks the one to show. The priority comes
// from the configured value of the type, not from fishGold, which is merely carried along to the
// show method.
void QARV_EffectManager::QueueBossNotice(int32_t fishGold, int32_t fishType, const char* name,
                                         void (QARV_EffectManager::*show)(int32_t, int32_t)) {
    if (FishGameStop()) return;
    const int32_t value = GetMaxValueByShowComingFishId(fishType);
    // The entry may run after this manager is gone, so it holds a Ref and skips the show when that
    // is empty. The log line is composed now and therefore records the value at queueing time.
    engine::Ref<QARV_EffectManager> self(this);
    const std::string line = std::string("Event ") + name + " executed fishType:" + std::to_string(fishType) +
                             ", fishGold1:" + std::to_string(value);
    queueNotice(fishType, value, [self, fishGold, fishType, line, show] {
        logs()->Log(line);
        if (QARV_EffectManager* me = self.get()) (me->*show)(fishGold, fishType);
    });
}

void QARV_EffectManager::doShowNormalBossCome(int32_t fishGold, int32_t fishType) {
    // Tested again although QueueBossNotice did so, because the game may have stopped while the
    // entry was waiting.
    if (FishGameStop()) return;
    // A true answer from the script replaces the whole native notice. A missing or failing
    // function counts as false and falls through to the code below.
    if (LuaProcess("ShowNormalBossCome", fishGold, fishType)) return;
    const std::string path = gameRoot() + "/newby/game/ui/fishgame_coming" + std::to_string(fishType);
    engine::SceneObject* obj = TakeNotice(path, "doShowNormalBossCome", fishType);
    if (!obj) return;
    if (engine::Label* bet = partAt<engine::Label>(obj, "root/info/right/bet_num"))
        bet->setText("z" + std::to_string(GetMaxValueByShowComingFishId(fishType)) + "b");
    if (engine::ClipPlayer* anim = partAt<engine::ClipPlayer>(obj, "root"))
        LuaProcess("ShowLdFishCome", static_cast<engine::Object*>(anim), fishType);
    // The life equals the queue's wait per entry, so the notice is handed back about when the next
    // one is due. The path must be the one it was taken with, since the pool is addressed by path.
    ReturnBossEffectDelayed(path, obj, kNoticeWait);
}

// The gold amount is unused; the parameter keeps the signature that QueueBossNotice expects of a
// show method.
void QARV_EffectManager::ShowSmallBossCome(int32_t, int32_t fishType) {
    if (FishGameStop()) return;
    const std::string path = gameRoot() + "/newby/game/ui/fishgame_noticecome";
    engine::SceneObject* obj = TakeNotice(path, "ShowSmallBossCome", fishType);
    if (!obj) return;
    showSprite(obj, "root/fish_icon", icon2AtlasFish, "fish_" + std::to_string(fishType));
    showSprite(obj, "root/fish_name", noticeAtlasFish, "noticename_" + std::to_string(fishType));
    // The notice goes back after 1.5 s, well within the 2.5 s that its queue entry holds.
    ReturnBossEffectDelayed(path, obj, kSmallNoticeLife);
    engine::Ref<engine::SceneObject> ref(obj);
    // The callback holds a Ref and finds the clip again when it runs, so a notice destroyed in the
    // meantime is simply skipped. Its delay of 1.0 is shorter than kSmallNoticeLife, which leaves
    // the clip time to play before the return.
    FishTimerHelper::addCallback2(
        [ref](engine::Value) {
            engine::SceneObject* o = ref.get();
            if (engine::ClipPlayer* anim = o ? partAt<engine::ClipPlayer>(o, "root") : nullptr)
                anim->play("eff_ani_fishgame_noticecome_xs");
        },
        1.0f);
}

// Shows at once and does not enter the notice queue itself. Icon, name and number are each
// optional: a part missing from the prefab is passed over.
void QARV_EffectManager::ShowCrabCome(int32_t, int32_t fishType) {
    if (FishGameStop()) return;
    const std::string path = gameRoot() + "/game/fish_panel/qarv_coming/qarv_coming_ui/qarv_supercome";
    engine::SceneObject* obj = TakeNotice(path, "ShowCrabCome", fishType);
    if (!obj) return;
    showSprite(obj, "root/fish_icon", crabAtlasFish, "taskfish_" + std::to_string(fishType));
    showSprite(obj, "root/fish_name", crabAtlasFish, std::to_string(fishType));
    if (engine::Label* num = partAt<engine::Label>(obj, "root/info/num_scale/num"))
        num->setText(std::to_string(GetMaxValueByShowComingFishId(fishType)));
    ReturnBossEffectDelayed(path, obj, kNoticeWait);
}

void QARV_EffectManager::ShowWaveCome() {
    if (FishGameStop()) return;
    // This object is generated, not pooled, so AutoDestroy with a life of 5 ends it. The sound and
    // the background change below happen even when the prefab could not be made.
    if (engine::SceneObject* wave = GenObject(gameRoot() + "/game/bg/prefab/xiuyuqi", noticeParent())) {
        auto* life = wave->add<AutoDestroy>();
        life->fLife = 5;
    }
    QARV_SoundPlayerNew::PlayEffect("sounds@rest", {}, 1);
    CallGameUI("ChangeBg");
}

// Must run for each notice taken, because it binds the canvas to the low UI camera.
void QARV_EffectManager::ShowEffectObject(engine::SceneObject* obj) {
    if (!obj) return;
    if (Bs_AgentConf::isWinAgent())
        if (auto* scaler = obj->getInChildren<engine::ScreenScaler>(true)) {
            const engine::Vector2 ref = scaler->referenceResolution;
            // Only the reference width is rescaled and the height is kept: a width of 1280 with a
            // factor of 0.5 becomes 2560.
            UIHelper::SetCanvasResolution(obj, ref.x / Bs_GlobalData::current()->mainCameraWidth_h, ref.y);
        }
    UIHelperForLua::setCanvasMode(obj, QARV_GlobalData::values.uiCameraLow.get());
}

// The returned notice is already active and bound to its camera, so callers just fill in its
// content and schedule its return. The who argument is used for the log line alone.
engine::SceneObject* QARV_EffectManager::TakeNotice(const std::string& path, const char* who, int32_t fishType) {
    engine::SceneObject* obj = GetPooledBossEffect(path, noticeParent());
    if (!obj) {
        logs()->LogError(std::string(who) + ": objBossCome is null, fishType=" + std::to_string(fishType));
        return nullptr;
    }
    ShowEffectObject(obj);
    return obj;
}

// Counterpart of ReturnBossEffectDelayed, which needs the same path. Null without a container or
// when the pool has nothing to give.
engine::SceneObject* QARV_EffectManager::GetPooledBossEffect(const std::string& path, engine::Transform* parent) {
    QARV_GameContain* c = QARV_GameContain::Instance();
    engine::SceneObject* obj = c ? c->GetGameObject(path) : nullptr;
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform();
    // Pooled objects keep the transform of their last use, so position, rotation and scale are
    // reset after reparenting. Activation comes last, so the object appears already in place.
    t->setParent(parent, false);
    t->setLocalPosition({});
    t->setLocalRotation(engine::Quaternion::identity());
    t->setLocalScale({1, 1, 1});
    obj->setActive(true);
    return obj;
}

// Does nothing if the object was destroyed during the delay. With the container gone there is no
// pool to return to, and the object is destroyed instead.
void QARV_EffectManager::ReturnBossEffectDelayed(const std::string& path, engine::SceneObject* obj, float delay) {
    engine::Ref<engine::SceneObject> ref(obj);
    afterSeconds(delay, [path, ref] {
        engine::SceneObject* o = ref.get();
        if (!o) return;
        // A leftover AutoDestroy could destroy the object while it lies in the pool, so the
        // component is removed first.
        if (AutoDestroy* life = o->get<AutoDestroy>()) engine::destroy(life);
        o->setActive(false);
        if (QARV_GameContain* c = QARV_GameContain::Instance())
            c->ReturnGameObject(path, o, true);
        else
            engine::destroy(o);
    });
}

// Takes one panel per frame, so the loading cost is spread out: 7 fixed panels and 8 boss types
// make 15 steps. The paths have to match those built by the show methods, or the warmed objects
// are never picked up.
engine::Task QARV_EffectManager::PreloadBossEffects() {
    engine::SceneObject* uiroot = engine::SceneObject::find("uiroot");
    if (!uiroot) {
        logs()->LogError("PreloadBossEffects: uiroot not found!");
        co_return;
    }
    engine::Ref<engine::SceneObject> root(uiroot);
    // Taking an object and returning it straight away leaves an instance ready in the pool. Root
    // and container are checked on each call, since either may vanish between two frames.
    auto warm = [root](const std::string& path) {
        QARV_GameContain* c = QARV_GameContain::Instance();
        engine::SceneObject* obj = c && root ? c->GetGameObject(path) : nullptr;
        if (!obj) return;
        obj->transform()->setParent(root->transform(), false);
        c->ReturnGameObject(path, obj, true);
    };
    static constexpr const char* kPanels[] = {
        "/newby/game/ui/fishgame_noticecome",  "/newby/game/ui/fishgame_result161",
        "/newby/game/ui/fishgame_result174",   "/newby/game/ui/fishgame_result1581",
        "/newby/game/ui/fishgame_result1589",  "/newby/game/ui/fishgame_result5024",
        "/newby/game/ui/fishgame_zhuanpan",
    };
    for (const char* panel : kPanels) {
        warm(gameRoot() + panel);
        co_await engine::nextFrame();
    }
    for (int32_t type : s_bossComingFishIds) {
        const std::string path = gameRoot() + "/newby/game/ui/fishgame_coming" + std::to_string(type);
        // The load is tried first, so a boss type without a panel is skipped; it still uses up its
        // frame.
        if (QARV_AssetLoader::sharedInst()->Load(path)) warm(path);
        co_await engine::nextFrame();
    }
}

// Draws the fish and its portal through a temporary camera that sees a single layer. The body is
// hidden at once, shown at 0.5 s, the portal starts closing at 3.0 s, and at 3.8 s the camera and
// portal are destroyed and the body's layer is restored.
void QARV_EffectManager::ShowGodLamp(QARV_FishBase* fish) {
    if (FishGameStop() || !fish) return;
    // The source camera is looked up once and kept; the lookup is repeated only when the reference
    // is empty.
    if (!chuansongCameraClone) {
        QARV_GameContain* c = QARV_GameContain::Instance();
        auto* bg = c ? dynamic_cast<QARV_BackGroundContain*>(c->m_bgContain.get()) : nullptr;
        if (bg) chuansongCameraClone = bg->threeCamera.get();
    }
    engine::Camera* source = chuansongCameraClone.get();
    if (!source) {
        logs()->LogError("ShowGodLamp: chuansongCameraClone is null!");
        return;
    }
    // Steps through the slots 1, 2, 3, 0 and so on; the 4 must match the length of chuansongLayer.
    // With the default values each slot holds layer 27, so portals open at the same time share it.
    chuansongLayerIndex = (chuansongLayerIndex + 1) % 4;
    const int32_t layer = chuansongLayer[static_cast<size_t>(chuansongLayerIndex)];
    engine::SceneObject* camObj = engine::instantiate(*source->sceneObject());
    engine::Camera* cam = camObj ? camObj->get<engine::Camera>() : nullptr;
    if (!cam) {
        logs()->LogError("ShowGodLamp: tmpCamera GetComponent<Camera> failed!");
        if (camObj) engine::destroy(camObj);
        return;
    }
    // One bit per layer: layer 27 gives 1 shifted left by 27, so the clone renders nothing else.
    cam->cullingMask = 1u << static_cast<uint32_t>(layer);
    camObj->transform()->setRotation(source->transform()->rotation());
    camObj->transform()->setPosition(source->transform()->position());
    engine::SceneObject* eff = GenObject(gameRoot() + "/game/zhiyuan/prefab/shendeng/eff_chuansong", nullptr);
    if (!eff) {
        logs()->LogError("ShowGodLamp: eff_chuansong GenObject failed!");
        engine::destroy(camObj);
        return;
    }
    engine::SceneObject* body = fish->GetFishBody();
    fish->SetFishBodyVisible(false);
    // Read before the layer is changed below, because the last callback needs the old value to put
    // it back.
    const int32_t bodyLayer = body ? body->layer() : 0;
    eff->setLayerRecursively(layer);
    engine::Vector3 at = eff->transform()->position();
    if (body) {
        body->setLayerRecursively(layer);
        const engine::Vector4 ahead = fish->getChuansongNext40FrameTrack();
        // The body is moved to the track point for a moment so that its parent's transform yields
        // the world position for the portal, then set back to its local origin. Without a body the
        // portal stays where it was generated.
        body->transform()->setLocalPosition({ahead.x, ahead.y, ahead.z});
        at = body->transform()->position();
        body->transform()->setLocalPosition({});
    }
    eff->transform()->setPosition(at);
    eff->transform()->setEulerAngles({0, 90, 0});
    engine::Transform* child = eff->transform()->find("eff_chuansong");
    if (!child) {
        logs()->LogError("ShowGodLamp: child 'eff_chuansong' not found!");
        engine::destroy(camObj);
        engine::destroy(eff);
        return;
    }
    eff->setActive(true);
    child->setLocalScale({1, 1, 1});
    engine::Transform* vortex = child->find("eff_xuanwo_chuxian");
    engine::Ref<engine::StateAnimator> appear(vortex ? vortex->sceneObject()->get<engine::StateAnimator>() : nullptr);
    if (appear) appear->play("eff_xuanwo_chuxian");
    // The fish may be gone by then: it is looked up again by its ids.
    const FishIds ids{fish->GetFishType(), fish->GetFishMainID(), fish->GetFishSubID(), fish};
    // Portal, camera and body can each disappear separately during the delays, so each has its own
    // handle and is tested on its own.
    engine::Ref<engine::SceneObject> effRef(eff), camRef(camObj), bodyRef(body);
    afterSeconds(0.5f, [ids, bodyRef] {
        if (QARV_FishBase* f = ids.live(); f && bodyRef) f->SetFishBodyVisible(true);
    });
    afterSeconds(3.0f, [=] {
        if (engine::SceneObject* e = effRef.get()) {
            if (auto* a = partAt<engine::StateAnimator>(e, "eff_chuansong/eff_xuanwo_chuxian/eff_xuanwo"))
                a->setEnabled(false);
            if (appear) appear->play("eff_xuanwo_xiaoshi");
            if (engine::Transform* sparks = e->transform()->find("eff_chuansong/eff_xuanwo_lizi"))
                for (engine::Transform* c : sparks->children())
                    if (auto* ps = c->sceneObject()->get<engine::ParticleEmitter>()) ps->loop = false;
        }
        afterSeconds(0.8f, [ids, effRef, camRef, bodyRef, bodyLayer] {
            if (engine::SceneObject* c = camRef.get()) engine::destroy(c);
            if (engine::SceneObject* e = effRef.get()) engine::destroy(e);
            // The layer is restored only while the table still holds this very fish.
            if (ids.live() && bodyRef) bodyRef->setLayerRecursively(bodyLayer);
        });
    });
}

// The obj is flown to the seat's gun in 1.0 s and then shrunk to nothing in 0.4 s, so onDone runs
// after about 1.4 s. On the early returns onDone is not called. The object is left at scale 0 and
// not destroyed here, so its clean-up rests with the caller.
void QARV_EffectManager::MoveToPlayer(engine::SceneObject* obj, int32_t serverSeat,
                                      engine::lua::Callback<void()> onDone) {
    if (FishGameStop() || !obj) return;
    QARV_GameContain* c = QARV_GameContain::Instance();
    QARV_PlayerNode* node = c && c->fishMainLogic ? c->fishMainLogic->getPlayerNodeByServerIndex(serverSeat) : nullptr;
    if (!node) {
        logs()->LogError("MoveToPlayer: pNode is null, cPos=" + std::to_string(serverSeat));
        return;
    }
    const auto guns = QARV_FishParam::g_vGunPos();
    // The server seat is first turned into a player node, whose displayPos selects the gun;
    // clamping to 0 to 3 keeps the index within the four seats.
    engine::Vector3 target = guns[static_cast<size_t>(std::clamp(node->displayPos, 0, 3))];
    // Aims 80 units above the gun: a gun at y -300 gives a target of -220. The move is local, so
    // the target is read in the space of the object's parent.
    target.y += 80;
    engine::Tweens::attachToHost();
    auto seq = engine::Tweens::sequence();
    auto move = engine::tween::localMove(obj->transform(), target, 1.0f);
    move->setEase(engine::Ease::InOutSine);
    seq->append(move);
    seq->append(engine::tween::scale(obj->transform(), 0.0f, 0.4f));
    seq->appendCallback([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}
