#pragma once
// The animal party's stage as its scene lays it out, built in code: under
// "3dmodel" the pointer plane "wutai" with the pointer, the middle light and
// the stage ball (two halves with their opening clip), the inner wall and the
// glass plate; 24 plates "PlaneGo/Plane<i>" (plate k at slot k, turned k x 15
// degrees) with their small stages and animals and the animals' idle and show
// clips; 24 lamps "sq/color<i>/zhishideng"; and the camera object
// "camera3d" with its zoom clips, where the game's driver goes.
//
//   auto stage = localop::buildAnimalStage([](int k) { return animalNames[table[k]]; });
//   stage.camera->add<DMOQ_GameLogicRunner>();
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class ClipPlayer;
class Material;
class SceneObject;
}  // namespace engine

namespace localop {

struct AnimalStage {
    engine::SceneObject* model = nullptr;
    engine::SceneObject* wutai = nullptr;
    engine::SceneObject* ball = nullptr;
    engine::SceneObject* glass = nullptr;
    engine::SceneObject* camera = nullptr;
    std::shared_ptr<engine::Material> midMat, wallMat;
};

// Seconds the animals' show clip lasts.
constexpr float kAnimalShowSeconds = 1.5f;

// `animalOnPlate(k)` names plate k's animal ("lion"), which begins its clips' names.
AnimalStage buildAnimalStage(const std::function<std::string(int plate)>& animalOnPlate);

// A clip player on `o` holding clips of these names and lengths, none played yet.
engine::ClipPlayer* addClips(engine::SceneObject* o, const std::vector<std::pair<std::string, float>>& list);

}  // namespace localop
