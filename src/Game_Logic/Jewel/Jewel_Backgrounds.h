#pragma once
// The brick wall (three levels of fifteen bricks), the cell backgrounds under
// the board and the screen-filling background image.
#include <cstdint>
#include <map>
#include <string>

#include "Game_Logic/Jewel/JewelPresentation.h"
#include "PexaBase5/FreeBusyPool.h"
#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class ClipPlayer;
class Image;
class SceneObject;
}  // namespace engine

class Jewel_Brick : public engine::Component {
public:
    using Pool = FreeBusyPool<engine::Ref<engine::SceneObject>>;

    bool m_bIsInit = false;
    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::ClipPlayer> m_ani;
    engine::Ref<engine::SceneObject> m_eliEffGo;

    static engine::AssetPtr brickPfb;
    static Pool brickGoList;

    static void Init(engine::AssetPtr pfb);
    static Jewel_Brick* Create(int32_t level);
    static void Destroy(Jewel_Brick* brick);

    void Init(int32_t level);
    void Show();
    void Hide();
    void Eliminate();

private:
    uint32_t m_shown = 0;  // counts Show calls, so a late release leaves a brick shown again alone
};

class Jewel_BrickBg : public engine::Component, public IJewelBrickBg {
public:
    engine::Vector3 m_lv1StartPos, m_lv2StartPos, m_lv3StartPos;
    engine::Vector3 m_lv1Space, m_lv2Space, m_lv3Space;
    int32_t m_level = 1;
    int32_t m_brickCount = 15;
    bool m_bLevelClean = false;
    std::map<int32_t, engine::Ref<Jewel_Brick>> m_brickDic;

    static int32_t GetBrickKey(int32_t level, int32_t count) { return level * 100 + count; }

    void Init(const std::string& brickPfbPath) override;
    // Rejects (logged) a level outside 1-3 or a count outside 1-15.
    void InitLevel(int32_t level, int32_t brickCount) override;
    void UtLevel();
    int32_t GetLevel() override { return m_level; }
    int32_t GetBrick() override { return m_brickCount; }
    Jewel_Brick* GetCurrentBrickView();
    engine::Transform* GetCurrentBrick() override;
    void OnEliDirll() override;
    bool CheckIsLevelClean() override;
};

class Jewel_ElemBg : public engine::Component {
public:
    using Pool = FreeBusyPool<engine::Ref<engine::SceneObject>>;

    engine::Ref<engine::Image> m_img;

    static engine::AssetPtr elemBgPfb;
    static Pool elemGoList;

    static void Init(engine::AssetPtr pfb);
    static Jewel_ElemBg* Create();
    static void Destroy(Jewel_ElemBg* elemBg);

    void Init();

private:
    bool m_bIsInit = false;
};

class Jewel_MatrixBg : public engine::Component, public IJewelMatrixBg {
public:
    float m_elemWidth = 0, m_elemHeight = 0, m_elemCenterX = 0, m_elemCenterY = 0;
    std::map<int32_t, engine::Ref<Jewel_ElemBg>> m_elemBgDic;

    static int32_t GetElemBgKey(int32_t row, int32_t column) { return row * 10 + column; }

    void Init(const std::string& elemBgPfbPath) override;
    void InitLevel(int32_t level) override;
    engine::Vector3 GetElemBgLocalPosition(int32_t row, int32_t column) const;
};

// Scales its rectangle to cover the whole canvas, keeping its aspect.
class Jewel_Bg : public engine::Component {
public:
    void onStart() override;
    // The scale for a rectangle of rw x rh on a w x h screen, or 0 when the
    // match is neither exactly 0 nor exactly 1.
    static float FitScale(float screenW, float screenH, engine::Vector2 reference, float match, float rw, float rh);
};
