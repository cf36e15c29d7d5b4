/*
 * Picks the point that guns aim at among the transforms found in a fish's object tree. FindInfo
 * fills the two lists by object name, and chooseIndex then decides which 2D point the getters
 * without an index answer with, testing candidates against the main camera's pixel rectangle. The
 * choice is made afresh at every call, so two getters called in turn can disagree once the fish or
 * the camera has moved between them. After a body is cloned, RemapInfo moves the entries of both
 * lists to the new tree.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishAutoFireInfo.h"

#include "Game_Logic/QARV/NewAdd/Framework/Service/ICameraService.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoRemap.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishInfoNames.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

int32_t DefaultFishAutoFireInfo::GetAutoFireCount() { return static_cast<int32_t>(autoFirePoints.size()); }

int32_t DefaultFishAutoFireInfo::chooseIndex() {
    if (autoFirePoints.empty() || !autoFirePoints[0]) return -1;
    // A lone point is taken without a screen test. With three points of which the last two are on
    // screen, the loop returns 1, the lowest index that passes.
    if (autoFirePoints.size() == 1) return 0;
    for (size_t i = 0; i < autoFirePoints.size(); ++i)
        if (IsThePointInsideTheScreen(autoFirePoints[i].get())) return static_cast<int32_t>(i);
    return -1;
}

engine::Transform* DefaultFishAutoFireInfo::GetAutoFireTrans() {
    const int32_t i = chooseIndex();
    return i < 0 ? nullptr : autoFirePoints[static_cast<size_t>(i)].get();
}

int32_t DefaultFishAutoFireInfo::GetAutoFireIndex() {
    const int32_t i = chooseIndex();
    // -1 is folded into 0, so this value alone can't tell "no point" from "the first point";
    // GetAutoFireTrans() gives null in the first case.
    return i < 0 ? 0 : i;
}

engine::Vector3 DefaultFishAutoFireInfo::GetAutoFirePos() {
    engine::Transform* t = GetAutoFireTrans();
    return t ? t->position() : engine::Vector3();
}

engine::Transform* DefaultFishAutoFireInfo::GetAutoFireTrans(int32_t index) {
    if (index < 0 || index >= GetAutoFireCount()) return nullptr;
    return autoFirePoints[static_cast<size_t>(index)].get();
}

engine::Vector3 DefaultFishAutoFireInfo::GetAutoFirePos(int32_t index) {
    engine::Transform* t = GetAutoFireTrans(index);
    // An index outside the list, or a point that is gone, falls back to the automatic choice,
    // which gives a default Vector3 when it finds nothing.
    return t ? t->position() : GetAutoFirePos();
}

void DefaultFishAutoFireInfo::AddAutoFireTrans(engine::Transform* trans) { autoFirePoints.emplace_back(trans); }

void DefaultFishAutoFireInfo::AddAutoFire3DTrans(engine::Transform* trans) { autoFire3DPoints.emplace_back(trans); }

void DefaultFishAutoFireInfo::FindInfo(engine::SceneObject* go) {
    ClearInfo();
    if (!go) return;
    go->visit(
        [this](engine::SceneObject* o) {
            const std::string name = fishinfo::lower(o->name());
            // The base must be followed by the end of the name or "_", so "autofire3d_1" fails
            // here at the '3' and reaches the second test. A plain prefix test would put the 3D
            // points in the 2D list.
            if (fishinfo::isNameOrPrefixed(name, "autofire"))
                AddAutoFireTrans(o->transform());
            else if (fishinfo::isNameOrPrefixed(name, "autofire3d"))
                AddAutoFire3DTrans(o->transform());
            return true;
        },
        true);
}

void DefaultFishAutoFireInfo::ClearInfo() {
    autoFirePoints.clear();
    autoFire3DPoints.clear();
}

std::shared_ptr<IFishInfo> DefaultFishAutoFireInfo::CloneInfo() const {
    return std::make_shared<DefaultFishAutoFireInfo>(*this);
}

void DefaultFishAutoFireInfo::RemapInfo(const engine::CloneMap& map) {
    for (auto& r : autoFirePoints) fishinfo::remap(r, map);
    for (auto& r : autoFire3DPoints) fishinfo::remap(r, map);
}

bool DefaultFishAutoFireInfo::IsThePointInsideTheScreen(engine::Transform* point) {
    using Framework::Service::ServiceLocator;
    if (!point || !ServiceLocator::Current) return false;
    auto* service = ServiceLocator::Current->Get<Framework::Service::ICameraService>();
    engine::Camera* camera = service ? service->GetMainCamera() : nullptr;
    if (!camera) return false;
    const engine::Vector3 p = camera->worldToScreenPoint(point->position());
    return p.x >= 0 && p.x <= static_cast<float>(camera->pixelWidth()) && p.y >= 0 &&
           p.y <= static_cast<float>(camera->pixelHeight());
}
