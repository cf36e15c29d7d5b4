#pragma once
// Puts the localized text of `key` into the label of its object at start.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

class LocalizationText : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Label> text;  // the label it filled

    void onStart() override;
    static void registerType();
};
