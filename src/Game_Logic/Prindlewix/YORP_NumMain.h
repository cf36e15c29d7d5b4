#pragma once
// The YORP title's jackpot counter service: holds the digit sprites and the
// value, and passes the script calls to its display.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Prindlewix/YORP_NumJp.h"
#include "PexaBase5/SpriteAtlas/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

class YORP_NumMain : public engine::Component {
public:
    static inline float gridInterval = 50.0f;
    static inline float rollSpeed = 500.0f;
    static inline float initYPos = 6.0f;
    static inline std::string atlasResourceName = "tramvel/atlas/atlas@tramvel_frame_atlas";

    engine::Ref<YORP_NumJp> m_NumJp;
    std::shared_ptr<SpriteAtlas> m_pNumIcons;
    int32_t m_iJpdata = 0;

    static YORP_NumMain* getInstance();
    void InitLoadIcon();
    void LoadNumIcon(std::shared_ptr<SpriteAtlas> pNumIcons) { m_pNumIcons = std::move(pNumIcons); }
    std::shared_ptr<engine::Sprite> getNumSprite(int32_t num);
    engine::Vector2 getSpriteSize(int32_t num);
    void AddJp(YORP_NumJp* jp, int32_t ijpIdx);
    void ClearJp() {}
    // The value is truncated toward zero to 32 bits (saturating); a negative one counts as 0.
    void RefreshJpData(double grand);
    void ResetJpData();

    void onDestroy() override;

private:
    static inline engine::Ref<YORP_NumMain> _instance;
};
