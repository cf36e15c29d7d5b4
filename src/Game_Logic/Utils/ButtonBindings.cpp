#include "Game_Logic/Utils/ButtonBindings.h"

#include "Game_Logic/Utils/ButtonListener.h"
#include "Game_Logic/Utils/MyIconButton.h"
#include "Game_Logic/Utils/PrefabProperty.h"
#include "Game_Logic/Utils/UIButton.h"

void registerButtonBindings() {
    Utilities::ButtonListener::registerType();
    Utilities::PrefabProperty::registerType();
    UIButton::registerType();
    MyIconButton::registerType();
}
