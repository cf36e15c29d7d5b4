#include "Game_Logic/Utils/ButtonBindings.h"

#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/PrefabProperty.h"

void registerButtonBindings() {
    Utilities::ButtonListener::registerType();
    Utilities::PrefabProperty::registerType();
}
