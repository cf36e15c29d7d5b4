#pragma once
// A data asset that maps sprite names to sprites. The name table is built from
// m_Sprites at the first lookup and never again, so later changes to the list
// are not seen; an empty entry is logged once, then, and skipped. Of two
// sprites with one name the first is kept.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

class SpriteAtlas : public engine::Asset {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    explicit SpriteAtlas(std::string name = "SpriteAtlas") : engine::Asset(std::move(name)) {}
    std::string_view typeName() const override { return "SpriteAtlasAsset"; }

    // The engine's atlas asset as this data asset (sprites in its order).
    static std::shared_ptr<SpriteAtlas> fromAtlas(const engine::SpriteAtlas& atlas);

    // None for an unknown name.
    engine::Sprite* getSpriteByName(std::string_view name);
    bool contains(std::string_view name);

    std::vector<SpritePtr> m_Sprites;

private:
    void buildMap();

    std::map<std::string, SpritePtr, std::less<>> m_mapSprites;
    bool m_bBuilt = false;
};
