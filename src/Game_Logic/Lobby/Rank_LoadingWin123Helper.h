#pragma once
// The three winner slots of a game's loading screen, filled from the
// top-three board for the current game.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Lobby/RankDataPlus.h"
#include "engine/core/Object.h"

namespace engine {
class TextureImage;
class Label;
class RectTransform;
class SceneObject;
}  // namespace engine

class LoadingWin123 : public engine::Object {
public:
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::TextureImage> head;  // "head_icon"
    engine::Ref<engine::Label> name;    // "name"
    engine::Ref<engine::Label> value;   // "coin_num/num"
    engine::Ref<engine::RectTransform> rtCoin, rtCoinIcon, rtCoinValue;  // "coin_num", "coin_num/coin", "coin_num/num"
    std::shared_ptr<RankDataPlus> data;
};

class Rank_LoadingWin123Helper {
public:
    static inline bool m_bOpenLoadingRanking = true;
    static inline bool m_bHideRankingWhenNoData = false;

    engine::Ref<engine::SceneObject> m_pGo;
    engine::Ref<engine::SceneObject> m_pGoRoot;  // the child "rank"
    std::array<std::shared_ptr<LoadingWin123>, 3> m_pObjItems;

    static Rank_LoadingWin123Helper* getInst();
    static void resetInst();

    void init(engine::SceneObject* go);
    std::shared_ptr<LoadingWin123> createUIItem(engine::SceneObject* go, int32_t num);
    void reset();
    void show();
    void formatShowCoin1(LoadingWin123& item, int64_t coin);

    // Longer than limitLen characters: the first useLen and "..".
    static std::string formatShowName(const std::string& name, int32_t limitLen, int32_t useLen);
    // Whole K (thousands), M (millions) or B (billions), grouped: 1,500 -> "1K".
    static std::string formatShowCoin(int64_t coin);
};
