/*
 * Assembles the jewel board on one scene object and passes the script's calls on to its pieces.
 * Init finds the child objects, attaches a component to each, then initialises them. The pieces
 * are reached through getters that may return null, and callers here test for that, so a missing
 * child or hook costs that piece and not the whole set-up. Level and brick count are not kept
 * here: they are read from the brick panel when asked for.
 */
#include "Game_Logic/Jewel/Jewel_Slot.h"

#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/Jewel_Matrix.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "PexaBase5/CallbackGuard.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "PexaBase5/UIDepth.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

engine::Ref<Jewel_Slot> Jewel_Slot::Instance;

namespace {

// Null when the hook is not installed or the child was not found.
engine::Component* addPiece(const std::function<engine::Component*(engine::SceneObject*)>& add, engine::SceneObject* at) {
    return add && at ? add(at) : nullptr;
}

}  // namespace

IJewelMatrixBg* Jewel_Slot::matrixBg() const { return jewelPiece<IJewelMatrixBg>(m_matrixBg); }
IJewelBrickBg* Jewel_Slot::brickBg() const { return jewelPiece<IJewelBrickBg>(m_brickBg); }
IJewelEffect* Jewel_Slot::effect() const { return jewelPiece<IJewelEffect>(m_effect); }
IJewelRecord* Jewel_Slot::record() const { return jewelPiece<IJewelRecord>(m_record); }

// The fallback is static, so the returned reference stays valid. It also serves after an Init that
// was given no configuration.
const Jewel_GameConfig& Jewel_Slot::conf() const {
    static const Jewel_GameConfig zero;
    return m_conf ? *m_conf : zero;
}

void Jewel_Slot::Init(std::shared_ptr<Jewel_GameConfig> conf, const std::string& spriteAtlasPath,
                      const std::string& elemNormalPfbPath, const std::string& elemSpecialPfbPath,
                      const std::string& elemBgPfbPath, const std::string& brickPfbPath,
                      const std::string& eliOncePfbPath) {
    // Set first, so code run by the pieces during set-up can already reach the board through
    // Instance.
    Instance = this;
    m_conf = std::move(conf);
    if (!m_conf) LogManager::getInst()->LogError("Jewel_Slot.Init without a configuration: every size and wait is 0");
    // The asset layer hands out its own atlas kind; the game reads it through the name table.
    const engine::AssetPtr atlas = AssetCache::Instance()->GetAssetSync(spriteAtlasPath);
    // Takes the asset as it is when it is already the game's atlas kind, and converts it when it
    // is the engine's. If it is neither, m_sprAtlas stays null.
    m_sprAtlas = std::dynamic_pointer_cast<SpriteAtlas>(atlas);
    if (auto* engineAtlas = dynamic_cast<const engine::SpriteAtlas*>(atlas.get()))
        m_sprAtlas = SpriteAtlas::fromAtlas(*engineAtlas);

    // The hooks must be filled by now; onCreate does that.
    auto& pieces = JewelPresentation::installed();
    engine::SceneObject* self = sceneObject();
    m_matrixBg = addPiece(pieces.addMatrixBg, Utilities::TransformUtils::getChildObj(self, "root/content/icon_bg/matrix_bg"));
    m_brickBg = addPiece(pieces.addBrickBg, Utilities::TransformUtils::getChildObj(self, "root/content/icon_bg/brick_bg"));
    if (engine::SceneObject* m = Utilities::TransformUtils::getChildObj(self, "root/content/matrix")) {
        m_matrix = m->add<Jewel_Matrix>();
        m_matrix->m_slot = this;
    }
    m_effect = addPiece(pieces.addEffect, Utilities::TransformUtils::getChildObj(self, "root/content/effect"));
    m_record = addPiece(pieces.addRecord, Utilities::TransformUtils::getChildObj(self, "root/content/record"));

    // Initialisation starts after all pieces are attached and m_slot is set, so a piece can look
    // up the others whatever its place in this order.
    if (IJewelBrickBg* b = brickBg()) b->Init(brickPfbPath);
    if (m_matrix) m_matrix->Init(elemNormalPfbPath, elemSpecialPfbPath);
    if (IJewelMatrixBg* m = matrixBg()) m->Init(elemBgPfbPath);
    if (IJewelEffect* e = effect()) e->Init();
    if (IJewelRecord* r = record()) r->Init(eliOncePfbPath);

    // Gravity is a static physics setting, not one of this board alone.
    engine::Physics2D::setGravity({0, this->conf().m_gravityY});
}

void Jewel_Slot::InitLevel(int32_t level, int32_t brickCount) {
    if (IJewelBrickBg* b = brickBg()) b->InitLevel(level, brickCount);
    if (IJewelMatrixBg* m = matrixBg()) m->InitLevel(level);
}

void Jewel_Slot::RoundBegin(const engine::Bytes& pMsg, int32_t betValue) {
    // m_onEnd still fires, so a script waiting for the round to end is not left waiting.
    if (!m_matrix) {
        LogManager::getInst()->LogError("Jewel_Slot.RoundBegin before Init: no board");
        Utilities::callLogged("Jewel_Slot.m_onEnd", m_onEnd);
        return;
    }
    m_matrix->RoundBegin({pMsg.data(), pMsg.size()}, GetLevel(), betValue);
}

// The clean shared by the animated and the instant path.
void Jewel_Slot::cleanStep() {
    if (m_matrix) m_matrix->CleanInstance();
    const int32_t level = GetLevel();
    if (IJewelMatrixBg* m = matrixBg()) m->InitLevel(level);
    // Only at level 1 is the brick panel set up again, and it gets its own current brick count
    // back.
    if (level == 1)
        if (IJewelBrickBg* b = brickBg()) b->InitLevel(1, b->GetBrick());
}

// Both timers count from this call: the board is cleaned at 1.5 s under the effect, and at 3 s the
// effect goes and m_onCleanAniOver fires. The callbacks hold Refs and test them, since the board
// may be gone by then; the effect is destroyed even so.
void Jewel_Slot::PlayLevelCleanAni() {
    IJewelEffect* e = effect();
    engine::Ref<engine::SceneObject> eff(e ? e->AddLevelCleanEff() : nullptr);
    engine::Ref<Jewel_Slot> self(this);
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([self](engine::Value) {
                                             if (self) self->cleanStep();
                                         }),
                                         1.5f);
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([self, eff](engine::Value) {
                                             if (eff) engine::destroy(eff.get());
                                             if (self) Utilities::callLogged("Jewel_Slot.m_onCleanAniOver", self->m_onCleanAniOver);
                                         }),
                                         3.0f);
}

// Does not fire m_onCleanAniOver.
void Jewel_Slot::LevelCleanInstant() { cleanStep(); }

int32_t Jewel_Slot::GetLevel() {
    IJewelBrickBg* b = brickBg();
    return b ? b->GetLevel() : 0;
}

int32_t Jewel_Slot::GetBrick() {
    IJewelBrickBg* b = brickBg();
    return b ? b->GetBrick() : 0;
}

void Jewel_Slot::Pause() {
    if (m_matrix) m_matrix->EliPauseEnable = true;
}

void Jewel_Slot::Resume() {
    if (m_matrix) m_matrix->EliPauseEnable = false;
}

// Disabled renderers and UIDepths are skipped and keep their old order.
void Jewel_Slot::SetUIDepth(engine::SceneObject* go, int32_t order) {
    if (!go) return;
    for (engine::Renderer* r : go->getAllInChildren<engine::Renderer>(false))
        if (r->enabled()) r->sortingOrder = order;
    // UI objects carry their drawing order on a UIDepth instead of a renderer.
    for (UIDepth* d : go->getAllInChildren<UIDepth>(false))
        if (d->enabled()) d->order = order;
}

void Jewel_Slot::AutoDestroy(engine::SceneObject* go, float time) {
    if (!go) return;
    // The :: is needed because this method's name hides the component class.
    go->add<::AutoDestroy>()->fLife = time;
}

void Jewel_Slot::onCreate() { InstallGameHooks(); }

void Jewel_Slot::onDestroy() {
    // A newer board may have taken Instance already; the old one must not clear it.
    if (Instance.get() == this) Instance = {};
}
