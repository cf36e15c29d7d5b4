#pragma once
// A scene component that prefabs of the table scene carry by name; it holds
// nothing and does nothing.
#include "engine/core/Component.h"

class QARV_UdpNetMsgConvert : public engine::Component {
public:
    void onCreate() override {}
    void onUpdate() override {}
};
