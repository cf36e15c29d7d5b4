#pragma once
// The Tramvel title's jackpot manager: the counters by tier, the digit atlas and
// the last values the script handed in. One that getInstance creates survives
// scene loads.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/Tramvel/Tramvel_NumJp.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

class Tramvel_NumMain : public engine::Component {
public:
    static constexpr const char* kAtlasPath = "tramvel/atlas/atlas@tramvel_frame_atlas";
    static engine::Ref<Tramvel_NumMain> _instance;
    static float gridInterval;               // layout units of one digit step
    static engine::Array<float> rollSpeed;   // units place speed per tier
    std::vector<engine::Ref<Tramvel_NumJp>> m_lstNumJp;  // sorted by JpIndex
    std::shared_ptr<SpriteAtlas> m_pNumIcons;
    std::vector<int32_t> m_iJpdata;          // empty until the first refresh

    static Tramvel_NumMain* getInstance();
    void onCreate() override;
    void onDestroy() override;

    void AddJp(Tramvel_NumJp* jp, int32_t ijpIdx);
    void ClearJp() { m_lstNumJp.clear(); }
    void RefreshJpData(double grand, double superNum, double majorNum, double minorNum, double miniNum);
    void RollJp();
    void ResetJpData(int32_t ijpIdx);
    void LoadNumIcon(std::shared_ptr<SpriteAtlas> pNumIcons) { m_pNumIcons = std::move(pNumIcons); }
    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num);
    engine::Vector2 getSpriteSize(int32_t num) { return odometer::spriteSize(getNumSprite(num)); }
    static int32_t SortJp(const Tramvel_NumJp* a, const Tramvel_NumJp* b);
};
