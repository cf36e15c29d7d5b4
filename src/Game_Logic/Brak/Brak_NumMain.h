#pragma once
// The Brak title's jackpot manager: tier-prefixed digit sprites, 34-unit steps,
// and no rolling on refreshes until the script calls InitComplete. One that
// getInstance creates survives scene loads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Brak/Brak_NumJp.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/Vector.h"

class Brak_NumMain : public engine::Component {
public:
    static constexpr const char* kAtlasPath = "brak/atlas/atlas@brak_frame_atlas";
    static engine::Ref<Brak_NumMain> _instance;
    static float gridInterval;
    static engine::Array<float> rollSpeed;
    static engine::Array<std::string> prefixs;  // sprite name prefix per tier
    std::vector<engine::Ref<Brak_NumJp>> m_lstNumJp;
    std::shared_ptr<SpriteAtlas> m_pNumIcons;
    std::vector<int64_t> m_iJpdata;  // empty until the first refresh
    bool bInit = false;

    static Brak_NumMain* getInstance();
    void onCreate() override { m_pNumIcons = odometer::loadAtlas(kAtlasPath); }
    void onDestroy() override;

    void InitComplete() { bInit = true; }
    void AddJp(Brak_NumJp* jp, int32_t ijpIdx);
    void ClearJp();
    void RefreshJpData(double grand, double superNum, double majorNum, double minorNum, double miniNum);
    void RollJp();
    void ResetJpData(int32_t ijpIdx);
    void LoadNumIcon(std::shared_ptr<SpriteAtlas> pNumIcons) { m_pNumIcons = std::move(pNumIcons); }
    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num, int32_t jpIndex);
    engine::Vector2 getSpriteSize(int32_t num, int32_t jpIndex) {
        return odometer::spriteSize(getNumSprite(num, jpIndex));
    }
    static int32_t SortJp(const Brak_NumJp* a, const Brak_NumJp* b);
};
