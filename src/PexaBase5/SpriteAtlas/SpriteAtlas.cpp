#include "SpriteAtlas.h"

#include "PexaBase5/LogManager.h"

std::shared_ptr<SpriteAtlas> SpriteAtlas::fromAtlas(const engine::SpriteAtlas& atlas) {
    auto out = std::make_shared<SpriteAtlas>(atlas.name());
    out->m_Sprites = atlas.sprites();
    return out;
}

void SpriteAtlas::buildMap() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    for (const SpritePtr& s : m_Sprites) {
        if (!s) {
            LogManager::getInst()->LogError("empty sprite found, maybe lose dependency:" + name());
            continue;
        }
        m_mapSprites.emplace(s->name(), s);
    }
}

engine::Sprite* SpriteAtlas::getSpriteByName(std::string_view name) {
    buildMap();
    auto it = m_mapSprites.find(name);
    return it == m_mapSprites.end() ? nullptr : it->second.get();
}

bool SpriteAtlas::contains(std::string_view name) {
    buildMap();
    return m_mapSprites.find(name) != m_mapSprites.end();
}
