/*
 * Builds the animal party's scene as a tree of named objects with empty clips and plain materials.
 * buildAnimalStage creates the model, the ring of 24 plates, the matching lamps and the camera,
 * and addClips gives the animated ones their players. The returned struct holds only the objects
 * and materials set on `s`; plates and lamps hang under "PlaneGo" and "sq", which it does not
 * include, so their names and nesting are what identifies them.
 */
#include "operator/AnimalStage.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace localop {

// Each clip gets only a name and a length, with no animation data set here. Automatic play is
// turned off before any clip is added, so a clip has to be started explicitly. An empty list still
// leaves a player on the object.
engine::ClipPlayer* addClips(engine::SceneObject* o, const std::vector<std::pair<std::string, float>>& list) {
    auto* p = o->add<engine::ClipPlayer>();
    p->playAutomatically = false;
    for (const auto& [name, length] : list) {
        auto c = std::make_shared<engine::ClipData>();
        c->name = name;
        c->length = length;
        p->addClip(c);
    }
    return p;
}

// `animalOnPlate` must be callable. It is asked once per plate, in order, and its answer becomes
// the prefix of that animal's clip names.
AnimalStage buildAnimalStage(const std::function<std::string(int plate)>& animalOnPlate) {
    using engine::SceneObject;
    AnimalStage s;
    s.model = SceneObject::create("3dmodel");
    s.wutai = SceneObject::create("wutai", s.model->transform());
    SceneObject::create("zhizhen", s.wutai->transform());
    auto* mid = SceneObject::create("MidStageLight", s.wutai->transform());
    // The material is kept in the result as well as given to the renderer, so a caller can reach
    // it without searching the tree; the wall's is handled the same way.
    s.midMat = std::make_shared<engine::Material>("Unlit", "mid");
    mid->add<engine::MeshRenderer>()->setSharedMaterial(s.midMat);
    s.ball = SceneObject::create("Ball", s.wutai->transform());
    for (int i = 0; i < 2; ++i) {
        auto* half = SceneObject::create("part" + std::to_string(i), s.ball->transform());
        addClips(SceneObject::create("mesh", half->transform()), {{"take_001", 1.0f}});
    }
    auto* wall = SceneObject::create("neiqiang1", s.model->transform());
    s.wallMat = std::make_shared<engine::Material>("Unlit", "wall");
    wall->add<engine::MeshRenderer>()->setSharedMaterial(s.wallMat);
    s.glass = SceneObject::create("wutaiboli", s.model->transform());

    auto* planeGo = SceneObject::create("PlaneGo");
    auto* sq = SceneObject::create("sq");
    for (int i = 1; i <= 24; ++i) {
        // 24 plates at 15 degrees close the circle. Plate 1 stands unturned at (0, 0, 1) and plate
        // 7 is turned by 90 degrees; rotating the offset too puts each plate at distance 1 from
        // the centre.
        const auto turn = engine::Quaternion::euler(0, float(i - 1) * 15, 0);
        auto* plate = SceneObject::create("Plane" + std::to_string(i), planeGo->transform());
        plate->transform()->setLocalRotation(turn);
        plate->transform()->setLocalPosition(turn * engine::Vector3{0, 0, 1});
        auto* stage = SceneObject::create("xiaowutai", plate->transform());
        // Each plate has a material of its own, so changing one does not touch the other 23.
        stage->add<engine::MeshRenderer>()->setSharedMaterial(std::make_shared<engine::Material>("Unlit", "stage"));
        addClips(stage, {{"wutai_groupmov", 1.0f}});
        auto* animal = SceneObject::create("Animal" + std::to_string(i), stage->transform());
        // Object names count from 1 but the callback counts from 0: "Plane1" asks for plate 0,
        // "Plane24" for plate 23.
        const std::string name = animalOnPlate(i - 1);
        addClips(animal, {{name + "_normal_00", 2.0f}, {name + "_normal_01", 2.0f}, {name + "_show", kAnimalShowSeconds}});
        auto* lamp =
            SceneObject::create("zhishideng", SceneObject::create("color" + std::to_string(i), sq->transform())->transform());
        // The lamp's renderer is given no material here.
        lamp->add<engine::MeshRenderer>();
    }
    s.camera = SceneObject::create("camera3d");
    addClips(s.camera, {{"zoomin1", 1.0f}, {"zoomin2", 1.0f}, {"zoomout1", 1.0f}, {"zoomout2", 1.0f}});
    return s;
}

}  // namespace localop
