#pragma once
// A scene component that the game's prefabs carry by name; it holds nothing
// and does nothing.
#include "engine/core/Component.h"

class By_UdpNetMsgConvert : public engine::Component {
public:
    void onStart() override {}
    void onUpdate() override {}
};
