#pragma once
// Small components of the table screen and performance panels: the particle
// text materials, the raycaster switch, canvas sorting, the UI camera of a
// canvas and two field markers.
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Global/Util/FishBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GraphicRaycaster;
class Label;
class Material;
}  // namespace engine

class ParticleChange : public FishBehaviour {
public:
    bool changeRenderQ = true;
    std::vector<std::shared_ptr<engine::Material>> _listMaterials;
    engine::Ref<engine::Label> _mainPanel;
    bool _registCallBack = false;
    int32_t _currentRenderQ = 0;

    ParticleChange() = default;
    ParticleChange(const ParticleChange& o) : FishBehaviour(o), changeRenderQ(o.changeRenderQ) {}
    void onStart() override;
};

// The raycasters of a performance panel are on only while no full-screen panel
// shows; this game has no UI manager, so it leaves them as they are.
class FishPerformPanelRaycasterControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::GraphicRaycaster>> raycasters;
    void onEnable() override;
    void OnFullScreenPanelChange(bool shown);
};

class SetCanvasSortingLayer : public engine::Component {
public:
    int32_t sortingOrder = 0;
    std::string sortingLayerName;
    void onStart() override { SetSortingLayer(sortingOrder, sortingLayerName); }
    void SetSortingLayer(int32_t order, const std::string& layerName);
};

class FindUICamera : public engine::Component {
public:
    void onCreate() override;
};

// Markers for fields holding an audio or an object file name; nothing reads them.
struct AudioFileNameAttribute {};
struct ObjToFileNameAttribute {};
