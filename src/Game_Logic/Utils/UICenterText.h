#pragma once
// Centres an icon and a text side by side on x = 0 with a 10-unit gap.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class UICenterText : public engine::Component {
public:
    engine::Ref<engine::Image> left;
    engine::Ref<engine::Label> right;

    // Only with an icon: sets the text and lays the pair out.
    void setText(const std::string& value);
    std::string text() const;
    void layout();
    static void registerType();
};
