#pragma once
// A text input field that rejects or replaces emoji as they are typed.
#include "Game_Logic/Base/FilteredInputField.h"

class UIInputField : public FilteredInputField<UIInputField, engine::TextInput> {
public:
    static void registerType();
};
