#pragma once
// A text with a background sized to it (plus margins), hidden while the text is empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

class UILoginText : public engine::Component {
public:
    engine::Ref<engine::RectTransform> background;  // may be null
    engine::Ref<engine::Label> txt;
    float edge_x = 0;
    float edge_y = 0;

    void setText(const std::string& value);
    std::string text() const;
    static void registerType();
};
