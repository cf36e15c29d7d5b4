/*
 * Declares the map component and the two records it works with: plain level state in one, the
 * scene references that draw a point in the other. Points are held by shared pointer, so a page's
 * list and the current and next point can refer to the same record. The number of points per page
 * comes from the configuration, which has to be set before the map can have any.
 */
#pragma once
// The guess map: an endless chain of numbered levels laid out on three
// recycled map pages that scroll vertically with drag and inertia.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "Game_Logic/Zelu/Zelu_OtherConf.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

// State only, with no scene references. The default number 0 lies below the first level, as the
// configuration counts levels from 1.
struct LevelInfo {
    int iNum = 0;
    int iStage = 0;
    bool bIsOpen = false;
    bool bIsPass = false;
};

// Ordinary and boss icons have separate, parallel references: object, image, and one effect each
// for the current and the open state. A change to how one set is shown usually has a counterpart
// in the other.
struct PointInfo {
    int iNum = 0;
    engine::Ref<engine::SceneObject> go;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::SceneObject> goArrow;
    engine::Ref<engine::SceneObject> objIcon;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::SceneObject> objIconNowEff;
    engine::Ref<engine::SceneObject> objIconOpenEff;
    engine::Ref<engine::SceneObject> objBossIcon;
    engine::Ref<engine::Image> bossIconImg;
    engine::Ref<engine::SceneObject> objBossIconNowEff;
    engine::Ref<engine::SceneObject> objBossIconOpenEff;
    engine::Ref<engine::SceneObject> goComplete;
    engine::Ref<engine::Label> textIndex;
};

class Zelu_GuessMap : public CustomBehaviour {
public:
    using PointList = std::vector<std::shared_ptr<PointInfo>>;
    // The float literals matter: 4 / 3 in integers would give 1 instead of about 1.333.
    static constexpr float kInertiaTime = 4.0f / 3.0f;

    std::array<engine::Ref<engine::SceneObject>, 3> goMapBgs;  // slots: below, middle, above
    engine::Ref<engine::SceneObject> goTemplete;
    int page_Height = 0;
    // Starts at pages 1 to 3, and maxPage starts at the highest of them, so the two initial values
    // belong together.
    std::array<int, 3> pageArr{1, 2, 3};
    int maxPage = 3;
    float startY = 0;
    // Keys are raw addresses that own nothing, so an entry is meaningful only while its scene
    // object exists.
    std::map<const engine::SceneObject*, PointList> pointDictionary;
    std::vector<LevelInfo> list_Level;
    float dragTime = 0;
    bool isHaveMapMove = false;
    float mapInertiaStartYSDis = 0;
    float mapInertiaStartTime = 0;
    int iNowLevelNum = 0;
    std::shared_ptr<PointInfo> pNowPoint;
    std::shared_ptr<PointInfo> pNextPoint;
    std::shared_ptr<Zelu_OtherConf> otherConf;
    bool m_bMapDisabled = false;

    void onCreate() override;
    void onUpdate() override;

    // Keeps the first valid configuration; an unusable one is logged and refused.
    void SetZeluConf(std::shared_ptr<Zelu_OtherConf> conf);
    void SetNowLevelNum(int level);
    void initMapLevel();
    engine::Vector3 getNowPointPos();
    void OpenMap(bool isNewPass);
    void DragMove(engine::Vector2 delta, bool isInertia);
    void DragEnd();
    void OnPress(engine::SceneObject* obj);
    void CreatePoint(PointList& list, engine::SceneObject* templ, engine::SceneObject* parent);
    void SetNum1PointLayer(bool isHighest);
    void InitNowPoint();
    void UpdateNowLevel();
    engine::Vector3 GetNowPointWorldPos();
    void NowPointComplete();
    void ShowNowPointArrow();
    static engine::Vector3 GetWodgetScreenPos(const engine::Transform* t);
    std::shared_ptr<PointInfo> GetPointObjByNum(int level);

private:
    // Gives 0 while no configuration is set, so code that divides by it must rule that out first.
    int pointNum() const { return otherConf ? otherConf->m_iMapPointNum : 0; }
    void SetMiddlePage(int index, bool isNewPass);
    void PlaceNeighbours();
    void LayoutSlot(int slot, bool isNewPass);
    void SetMapSibling(bool isNewPass);
    void BringPageToFront(const PointInfo& p);
    const LevelInfo* level(int num) const;
    static void SetGrey(PointInfo& p);
};
