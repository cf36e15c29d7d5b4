#pragma once
// A progress bar drawn by sliding the "_mask" texture of its images: progress
// 0 to 1 maps to a vertical texture offset, linearly up to the middle and
// quadratically after it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/ui/Image.h"

class AnProgressEff : public engine::Component {
public:
    engine::Array<engine::Ref<engine::Image>> imgs;
    float effProgress = 0;  // the last texture offset set
    float _progress = 0;

    float progress() const { return _progress; }
    void setProgress(float v);
};
