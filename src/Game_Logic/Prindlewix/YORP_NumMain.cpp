/*
 * Links the script calls to the jackpot display and supplies the digit sprites. getInstance finds
 * or creates the service, AddJp hands it a display, and RefreshJpData stores a value, shows it and
 * starts the roll. ResetJpData takes the display back to that stored value, however far the wheels
 * have rolled since. The atlas is loaded on the first sprite request unless LoadNumIcon has
 * already set one.
 */
#include "Game_Logic/Prindlewix/YORP_NumMain.h"

#include <string>

#include "PexaBase5/Loader/AssetCache.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Numeric.h"

YORP_NumMain* YORP_NumMain::getInstance() {
    if (YORP_NumMain* m = _instance.get()) return m;
    YORP_NumMain* m = engine::findFirst<YORP_NumMain>();
    if (!m) {
        engine::SceneObject* obj = engine::SceneObject::create("YORP_NumMain");
        m = obj->add<YORP_NumMain>();
        obj->keepAcrossScenes();
    }
    _instance = m;
    return m;
}

void YORP_NumMain::onDestroy() {
    if (_instance.get() == this) _instance = nullptr;
}

void YORP_NumMain::InitLoadIcon() {
    engine::AssetPtr a = AssetCache::Instance()->GetAssetSync(atlasResourceName);
    // Accepts either atlas type and converts the engine's own. If neither cast fits, m_pNumIcons
    // stays as it was, so while it is null the next sprite request tries again.
    if (auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(a))
        m_pNumIcons = atlas;
    else if (auto engineAtlas = std::dynamic_pointer_cast<engine::SpriteAtlas>(a))
        m_pNumIcons = SpriteAtlas::fromAtlas(*engineAtlas);
}

std::shared_ptr<engine::Sprite> YORP_NumMain::getNumSprite(int32_t num) {
    if (!m_pNumIcons) InitLoadIcon();
    if (!m_pNumIcons) return nullptr;
    engine::Sprite* s = m_pNumIcons->getSpriteByName("jp" + std::to_string(num));
    // The lookup yields a raw pointer, so the owning shared_ptr is searched for to let the caller
    // share ownership.
    for (const auto& p : m_pNumIcons->m_Sprites)
        if (p.get() == s && s) return p;
    return nullptr;
}

engine::Vector2 YORP_NumMain::getSpriteSize(int32_t num) {
    std::shared_ptr<engine::Sprite> s = getNumSprite(num);
    return s ? engine::Vector2{s->rect().width, s->rect().height} : engine::Vector2{};
}

void YORP_NumMain::AddJp(YORP_NumJp* jp, int32_t ijpIdx) {
    if (jp) jp->JpIndex = ijpIdx;
    m_NumJp = jp;
}

void YORP_NumMain::RefreshJpData(double grand) {
    m_iJpdata = engine::truncToInt32(grand);
    if (YORP_NumJp* jp = m_NumJp.get()) {
        jp->Init(m_iJpdata);
        jp->StartRoll();
    }
}

void YORP_NumMain::ResetJpData() {
    if (YORP_NumJp* jp = m_NumJp.get()) jp->Reset(m_iJpdata);
}
