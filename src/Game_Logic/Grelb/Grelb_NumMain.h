#pragma once
// The Grelb title's jackpot manager: one counter, one value, one speed. One
// that getInstance creates survives scene loads.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Grelb/Grelb_NumJp.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class Grelb_NumMain : public engine::Component {
public:
    static engine::Ref<Grelb_NumMain> _instance;
    static float gridInterval;
    static float rollSpeed;  // every tier, layout units per second
    static float initYPos;
    static std::string atlasResourceName;
    engine::Ref<Grelb_NumJp> m_NumJp;
    std::shared_ptr<SpriteAtlas> m_pNumIcons;
    int32_t m_iJpdata = 0;

    static Grelb_NumMain* getInstance();
    void onDestroy() override;

    void InitLoadIcon();
    void AddJp(Grelb_NumJp* jp, int32_t ijpIdx);
    void ClearJp() {}
    void RefreshJpData(double grand);
    void RollJp();
    void ResetJpData();
    void LoadNumIcon(std::shared_ptr<SpriteAtlas> pNumIcons) { m_pNumIcons = std::move(pNumIcons); }
    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num);
    engine::Vector2 getSpriteSize(int32_t num) { return odometer::spriteSize(getNumSprite(num)); }
};
