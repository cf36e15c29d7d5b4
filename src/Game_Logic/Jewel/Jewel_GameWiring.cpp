// The jewel board's composition root: the real presentation pieces.
#include "Game_Logic/Jewel/Jewel_Backgrounds.h"
#include "Game_Logic/Jewel/Jewel_Effects.h"
#include "Game_Logic/Jewel/Jewel_Elem.h"
#include "Game_Logic/Jewel/Jewel_Record.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "Game_Logic/Jewel/JewelPresentation.h"
#include "engine/core/SceneObject.h"

// Writes into the one shared table that installed() returns, so boards read the same factories.
// Each factory adds its component to the object passed in and returns it as the base type.
void Jewel_Slot::InstallGameHooks() {
    JewelPresentation& pieces = JewelPresentation::installed();
    Jewel_Elem::Install(pieces);
    pieces.addMatrixBg = [](engine::SceneObject* o) -> engine::Component* { return o->add<Jewel_MatrixBg>(); };
    pieces.addBrickBg = [](engine::SceneObject* o) -> engine::Component* { return o->add<Jewel_BrickBg>(); };
    pieces.addEffect = [](engine::SceneObject* o) -> engine::Component* { return o->add<Jewel_Effect>(); };
    pieces.addRecord = [](engine::SceneObject* o) -> engine::Component* { return o->add<Jewel_Record>(); };
    // The sound object is made on the first call and shared by later ones; callers must not delete
    // it.
    pieces.sound = []() -> IJewelSound* {
        static Jewel_Sound sound;
        return &sound;
    };
}
