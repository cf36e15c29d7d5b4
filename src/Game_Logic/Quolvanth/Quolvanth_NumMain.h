/*
 * Declares the manager that links scripts, stored jackpot values and counters. Settings are static
 * and shared, while the values, counters and atlas belong to the instance. Counters join through
 * AddJp, after which a refresh or reset addresses them by index.
 */
#pragma once
// The Quolvanth title's jackpot manager: six stored values, each refresh rolls
// only its own counter; it goes with its scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Quolvanth/Quolvanth_NumJp.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

class Quolvanth_NumMain : public engine::Component {
public:
    static engine::Ref<Quolvanth_NumMain> _instance;
    // Read through Quolvanth_NumKinds at each request, not copied into the kinds, so a change
    // reaches the next request.
    static float gridInterval;
    static engine::Array<float> rollSpeed;
    static float initYPos;                  // the middle image's y at each set-up
    static std::string atlasResourceName;
    // Kept in order by AddJp; the position here is matched with the same position in m_iJpdata.
    std::vector<engine::Ref<Quolvanth_NumJp>> m_lstNumJp;
    std::shared_ptr<SpriteAtlas> m_pNumIcons;
    // Six zeros, so RefreshJpData takes indices 0 to 5.
    std::vector<int32_t> m_iJpdata = std::vector<int32_t>(6, 0);

    static Quolvanth_NumMain* getInstance();
    void onDestroy() override;

    void InitLoadIcon();
    void AddJp(Quolvanth_NumJp* jp, int32_t ijpIdx);
    void ClearJp() {}
    void RefreshJpData(int32_t index, double num);
    void RollJp(int32_t index);
    void ResetJpData(int32_t ijpIdx);
    // Replaces the current atlas; passing null makes the next getNumSprite load the default one
    // again.
    void LoadNumIcon(std::shared_ptr<SpriteAtlas> pNumIcons) { m_pNumIcons = std::move(pNumIcons); }
    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num);
    engine::Vector2 getSpriteSize(int32_t num) { return odometer::spriteSize(getNumSprite(num)); }
    static int32_t SortJp(const Quolvanth_NumJp* a, const Quolvanth_NumJp* b);
};
