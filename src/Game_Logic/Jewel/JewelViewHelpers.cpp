/*
 * Gives the jewel views their objects, sprites and access to the current game. The slot is looked
 * up through Jewel_Slot::Instance on each call, so callers get null pieces or a zero configuration
 * when no board exists.
 */
#include "Game_Logic/Jewel/JewelViewHelpers.h"

#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace jewelview {

engine::SceneObject* makeFrom(const engine::AssetPtr& pfb, const char* what) {
    // A null asset fails this cast too and ends in the logged fallback, as does a template that
    // yields no object.
    if (auto* t = dynamic_cast<engine::Template*>(pfb.get()))
        if (engine::SceneObject* o = engine::instantiateTemplate(*t)) return o;
    LogManager::getInst()->LogError(std::string("jewel: no template for the ") + what + " view");
    return engine::SceneObject::create(what);
}

void setSprite(engine::Image* img, const std::string& name) {
    if (!img) return;
    std::shared_ptr<engine::Sprite> found;
    if (Jewel_Slot::Instance && Jewel_Slot::Instance->m_sprAtlas) {
        SpriteAtlas& atlas = *Jewel_Slot::Instance->m_sprAtlas;
        // The lookup returns a raw pointer but the image takes a shared one, so the owning entry
        // is searched for in the atlas list.
        if (engine::Sprite* s = atlas.getSpriteByName(name))
            for (const auto& p : atlas.m_Sprites)
                if (p.get() == s) found = p;
    }
    img->setSprite(found);
    img->setNativeSize();
}

const Jewel_GameConfig& conf() {
    // Being static, the fallback stays valid behind the returned reference.
    static const Jewel_GameConfig zero;
    return Jewel_Slot::Instance ? Jewel_Slot::Instance->conf() : zero;
}

IJewelEffect* effect() { return Jewel_Slot::Instance ? Jewel_Slot::Instance->effect() : nullptr; }
IJewelBrickBg* brickWall() { return Jewel_Slot::Instance ? Jewel_Slot::Instance->brickBg() : nullptr; }
IJewelSound* sound() {
    const auto& s = JewelPresentation::installed().sound;
    return s ? s() : nullptr;
}

}  // namespace jewelview
