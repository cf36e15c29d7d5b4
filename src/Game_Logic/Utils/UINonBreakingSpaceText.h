#pragma once
// Keeps its text on one line at spaces: every space becomes a no-break space,
// again whenever the text changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

class UINonBreakingSpaceText : public engine::Component {
public:
    static inline const std::string CODE = "\xC2\xA0";  // U+00A0
    static inline const std::string REPLACE_CODE = " ";
    engine::Ref<engine::Label> txtInfo;

    void onCreate() override;
    void convert();
    static void registerType();
};
