/*
 * Builds what stands behind the jewels: a brick wall for three levels, a grid of cell backgrounds
 * and a picture scaled to cover the screen. The Init methods of wall and grid create pooled
 * objects, hidden, using the current configuration; InitLevel then just switches them on or off.
 * When a drill lands, OnEliDirll breaks the current brick and moves the count and level on, and
 * CheckIsLevelClean reports a finished level once.
 */
#include "Game_Logic/Jewel/Jewel_Backgrounds.h"

#include <algorithm>

#include "Game_Logic/Jewel/Jewel_GameConfig.h"
#include "Game_Logic/Jewel/JewelViewHelpers.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Loader/AssetCache.h"
#include "PexaBase5/TimerHelper.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenScaler.h"

engine::AssetPtr Jewel_Brick::brickPfb;
Jewel_Brick::Pool Jewel_Brick::brickGoList;
engine::AssetPtr Jewel_ElemBg::elemBgPfb;
Jewel_ElemBg::Pool Jewel_ElemBg::elemGoList;

namespace {

using Pool = FreeBusyPool<engine::Ref<engine::SceneObject>>;

// Destroys the idle objects before the lists are emptied. Objects in use are not touched, since
// take drops them from the busy list as it hands them out.
void resetPool(Pool& pool) {
    for (auto& r : pool.m_listFree)
        if (r) engine::destroy(r.get());
    pool.Clear();
}

// Tops the pool up when empty and takes its first live object.
template <class T>
T* take(Pool& pool, const engine::AssetPtr& pfb, const char* what) {
    auto& free = pool.m_listFree;
    // Pooled objects can be destroyed elsewhere, so references that have gone null are removed
    // before the pool is judged empty.
    free.erase(std::remove_if(free.begin(), free.end(), [](const auto& r) { return r == nullptr; }), free.end());
    if (free.empty()) {
        engine::SceneObject* o = jewelview::makeFrom(pfb, what);
        // The view component is added just once, at creation; a recycled object already carries
        // it.
        o->add<T>();
        free.emplace_back(o);
    }
    engine::Ref<engine::SceneObject> o = pool.GetFree();
    pool.m_listBusy.clear();  // released objects come back through Destroy
    return o ? o->get<T>() : nullptr;
}

// The asset at the path when it is a template, else none.
engine::AssetPtr templateAt(const std::string& path) {
    engine::AssetPtr a = AssetCache::Instance()->GetAssetSync(path);
    return dynamic_cast<engine::Template*>(a.get()) ? a : nullptr;
}

// Any level other than 1 or 2 gets the values of level 3, here and in spaceOf.
engine::Vector3 startOf(const Jewel_BrickBg& w, int32_t level) {
    return level == 1 ? w.m_lv1StartPos : level == 2 ? w.m_lv2StartPos : w.m_lv3StartPos;
}
engine::Vector3 spaceOf(const Jewel_BrickBg& w, int32_t level) {
    return level == 1 ? w.m_lv1Space : level == 2 ? w.m_lv2Space : w.m_lv3Space;
}

}  // namespace

// ---- brick ----

void Jewel_Brick::Init(engine::AssetPtr pfb) {
    // Emptying the pool along with the change keeps bricks built from the previous template from
    // being handed out again. This has to run before Create.
    brickPfb = std::move(pfb);
    resetPool(brickGoList);
}

Jewel_Brick* Jewel_Brick::Create(int32_t level) {
    Jewel_Brick* b = take<Jewel_Brick>(brickGoList, brickPfb, "brick");
    if (b) b->Init(level);
    return b;
}

void Jewel_Brick::Destroy(Jewel_Brick* brick) {
    if (!brick) return;
    // The object is hidden before it goes back, so an idle brick is not drawn while it waits in
    // the pool.
    brick->sceneObject()->setActive(false);
    brickGoList.Free(engine::Ref<engine::SceneObject>(brick->sceneObject()));
}

void Jewel_Brick::Init(int32_t level) {
    // The component lookups are done once per object, while the sprite below is set on each use
    // because a recycled brick may serve another level.
    if (!m_bIsInit) {
        m_img = Utilities::TransformUtils::getComponent<engine::Image>(sceneObject(), "img");
        m_ani = sceneObject()->get<engine::ClipPlayer>();
        m_bIsInit = true;
    }
    jewelview::setSprite(m_img.get(), level == 3 ? "brick_1" : "brick_2");
}

void Jewel_Brick::Show() {
    // The count lets a pending Eliminate callback notice that the brick was shown again: broken at
    // count 1 and shown at count 2, it is left alone when the timer fires.
    ++m_shown;
    sceneObject()->setActive(true);
    if (m_img) m_img->setColor(engine::Color::white());
}

void Jewel_Brick::Hide() { sceneObject()->setActive(false); }

void Jewel_Brick::Eliminate() {
    if (m_ani) m_ani->play();
    if (IJewelEffect* e = jewelview::effect()) m_eliEffGo = e->AddBrickEliEff(transform()->localPosition());
    // The brick may be gone by the time the timer fires, so the callback holds a reference it can
    // test instead of the bare pointer.
    engine::Ref<Jewel_Brick> self(this);
    const uint32_t shown = m_shown;
    Utilities::TimerHelper::addCallback2(Utilities::TimerFunc([self, shown](engine::Value) {
                                             if (!self) return;
                                             // The effect is removed in either case; only
                                             // returning the brick to the pool depends on the
                                             // count.
                                             if (self->m_eliEffGo) engine::destroy(self->m_eliEffGo.get());
                                             self->m_eliEffGo = {};
                                             // A brick the wall stood up again meanwhile stays.
                                             if (self->m_shown == shown) Destroy(self.get());
                                         }),
                                         2.0f);
}

// ---- wall ----

void Jewel_BrickBg::Init(const std::string& brickPfbPath) {
    const auto& c = jewelview::conf();
    m_lv1StartPos = {c.m_lv1StartX, c.m_lv1StartY, 0};
    m_lv2StartPos = {c.m_lv2StartX, c.m_lv2StartY, 0};
    m_lv3StartPos = {c.m_lv3StartX, c.m_lv3StartY, 0};
    // Bricks of levels 1 and 2 are spaced vertically, those of level 3 horizontally.
    m_lv1Space = {0, c.m_lv1Space, 0};
    m_lv2Space = {0, c.m_lv2Space, 0};
    m_lv3Space = {c.m_lv3Space, 0, 0};
    m_bLevelClean = false;
    Jewel_Brick::Init(templateAt(brickPfbPath));
    for (int32_t level = 1; level <= 3; ++level)
        for (int32_t i = 0; i < 15; ++i) {
            Jewel_Brick* b = Jewel_Brick::Create(level);
            if (!b) continue;
            b->transform()->setParent(transform(), false);
            b->sceneObject()->setActive(false);
            // Positions count from 0 but keys from 1, so brick 4 of a level sits three spacings
            // from its start.
            b->transform()->setLocalPosition(startOf(*this, level) + spaceOf(*this, level) * float(i));
            m_brickDic[GetBrickKey(level, i + 1)] = b;
        }
}

void Jewel_BrickBg::InitLevel(int32_t level, int32_t brickCount) {
    // An out-of-range request returns before anything is stored, so the wall keeps its present
    // level and bricks.
    if (level < 1 || level > 3 || brickCount < 1 || brickCount > 15) {
        LogManager::getInst()->LogError("Jewel_BrickBg.InitLevel: level " + std::to_string(level) + " with " +
                                        std::to_string(brickCount) + " bricks is outside 1-3 and 1-15; ignored");
        return;
    }
    m_level = level;
    m_brickCount = brickCount;
    for (int32_t i = 1; i <= 3; ++i)
        for (int32_t j = 1; j <= 15; ++j) {
            auto it = m_brickDic.find(GetBrickKey(i, j));
            if (it == m_brickDic.end() || !it->second) continue;
            // Levels above the current one stand complete and those below are gone. For level 2
            // with 10 bricks, level 3 shows all 15, level 2 shows bricks 1 to 10, and level 1 is
            // hidden.
            if (i > level || (i == level && j <= brickCount))
                it->second->Show();
            else
                it->second->Hide();
        }
}

void Jewel_BrickBg::UtLevel() {
    // Level 1 follows the wrap from level 3, when the wall has to stand again: with 15 bricks left
    // this shows all three levels. At levels 2 and 3 nothing is redrawn.
    if (m_level == 1) InitLevel(1, m_brickCount);
}

Jewel_Brick* Jewel_BrickBg::GetCurrentBrickView() {
    // The remaining count doubles as the number of the next brick to break, so a level is taken
    // down from brick 15 to brick 1.
    auto it = m_brickDic.find(GetBrickKey(m_level, m_brickCount));
    return it == m_brickDic.end() ? nullptr : it->second.get();
}

engine::Transform* Jewel_BrickBg::GetCurrentBrick() {
    Jewel_Brick* b = GetCurrentBrickView();
    return b ? b->transform() : nullptr;
}

void Jewel_BrickBg::OnEliDirll() {
    // The brick has to be fetched before the count drops, since the count selects it.
    if (Jewel_Brick* b = GetCurrentBrickView()) b->Eliminate();
    // Breaking the last brick of level 2 marks the level clean and moves to level 3 with 15
    // bricks; after level 3 the wall returns to level 1.
    if (--m_brickCount <= 0) {
        m_bLevelClean = true;
        m_level = m_level >= 3 ? 1 : m_level + 1;
        m_brickCount = 15;
    }
}

bool Jewel_BrickBg::CheckIsLevelClean() {
    const bool was = m_bLevelClean;
    // Clearing the flag here makes a finished level count for one caller only.
    m_bLevelClean = false;
    return was;
}

// ---- cell backgrounds ----

void Jewel_ElemBg::Init(engine::AssetPtr pfb) {
    // As with the bricks, the template must be in place and old idle objects gone before Create is
    // called.
    elemBgPfb = std::move(pfb);
    resetPool(elemGoList);
}

Jewel_ElemBg* Jewel_ElemBg::Create() {
    Jewel_ElemBg* b = take<Jewel_ElemBg>(elemGoList, elemBgPfb, "elem_bg");
    if (b) b->Init();
    return b;
}

void Jewel_ElemBg::Destroy(Jewel_ElemBg* elemBg) {
    if (!elemBg) return;
    elemBg->sceneObject()->setActive(false);
    elemGoList.Free(engine::Ref<engine::SceneObject>(elemBg->sceneObject()));
}

void Jewel_ElemBg::Init() {
    if (!m_bIsInit) {
        m_img = Utilities::TransformUtils::getComponent<engine::Image>(sceneObject(), "img");
        m_bIsInit = true;
    }
    jewelview::setSprite(m_img.get(), "elem_bg");
}

void Jewel_MatrixBg::Init(const std::string& elemBgPfbPath) {
    const auto& c = jewelview::conf();
    m_elemWidth = c.m_elemWidth;
    m_elemHeight = c.m_elemHeight;
    m_elemCenterX = c.m_elemCenterX;
    m_elemCenterY = c.m_elemCenterY;
    Jewel_ElemBg::Init(templateAt(elemBgPfbPath));
    // All 36 cells are made up front and hidden, so a change of level needs no new objects.
    for (int32_t row = 0; row < 6; ++row)
        for (int32_t column = 0; column < 6; ++column) {
            Jewel_ElemBg* b = Jewel_ElemBg::Create();
            if (!b) continue;
            b->transform()->setParent(transform(), false);
            b->sceneObject()->setActive(false);
            b->transform()->setLocalPosition(GetElemBgLocalPosition(row, column));
            m_elemBgDic[GetElemBgKey(row, column)] = b;
        }
}

void Jewel_MatrixBg::InitLevel(int32_t level) {
    // Level 1 uses rows 0 to 3 and columns 1 to 4, 16 cells; level 2 uses rows 0 to 4 and columns
    // 1 to 5, 25 cells; other levels use the whole grid.
    const int32_t rows = level == 1 ? 4 : level == 2 ? 5 : 6;
    const int32_t firstColumn = level == 1 || level == 2 ? 1 : 0;
    const int32_t lastColumn = level == 1 ? 4 : 5;
    for (auto& [key, bg] : m_elemBgDic) {
        if (!bg) continue;
        // The key holds the row in the tens and the column in the units: 34 is row 3, column 4.
        // This has to agree with GetElemBgKey.
        const int32_t row = key / 10, column = key % 10;
        bg->sceneObject()->setActive(row < rows && column >= firstColumn && column <= lastColumn);
    }
}

engine::Vector3 Jewel_MatrixBg::GetElemBgLocalPosition(int32_t row, int32_t column) const {
    // The middle of the indices 0 to 5 is 2.5, so column 0 lies 2.5 widths left of the centre and
    // column 5 the same distance right.
    return {m_elemCenterX + (float(column) - 2.5f) * m_elemWidth, m_elemCenterY + (float(row) - 2.5f) * m_elemHeight, 0};
}

// ---- screen-fit background ----

float Jewel_Bg::FitScale(float screenW, float screenH, engine::Vector2 reference, float match, float rw, float rh) {
    // Only a match of exactly 0 or 1 sets a factor; a value between them leaves 0 and the function
    // returns 0.
    float k = 0;
    if (match == 0)
        k = screenW / reference.x;
    else if (match == 1)
        k = screenH / reference.y;
    if (!(k > 0) || !(rw > 0) || !(rh > 0)) return 0;
    // The larger ratio makes the picture cover both directions. A 1080 by 2400 screen with
    // reference width 1080 and match 0 gives k = 1; a 1080 by 1920 picture needs 1 and 1.25, so
    // 1.25 is returned.
    return std::max(screenW / k / rw, screenH / k / rh);
}

void Jewel_Bg::onStart() {
    auto* scaler = sceneObject()->getInParent<engine::ScreenScaler>(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // The calculation relies on the reference resolution, so other scale modes keep the scale the
    // object already has.
    if (!scaler || !rect || scaler->uiScaleMode != engine::ScaleMode::ScaleWithScreenSize) return;
    const auto& screen = engine::Platform::current().screen;
    const engine::Rect r = rect->rect();
    const float s = FitScale(float(screen.width()), float(screen.height()), scaler->referenceResolution,
                             scaler->matchWidthOrHeight, r.width, r.height);
    // A result of 0 means no usable scale was found, and the current one stays.
    if (s > 0) transform()->setLocalScale({s, s, 0});
}
