#pragma once
// Messages by name: calls of methods registered with reg::message, never of
// arbitrary members.
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class SceneObject;

// Calls `method` inside the call on each component of the (active) object whose
// class registered it: with no argument when `arg` is nil, else with `arg` as
// its one argument (an array stays one argument). A receiver's failure
// propagates to the caller. No receiver: one warning line. Returns the number
// of receivers.
int sendMessage(SceneObject& obj, std::string_view method, const Value& arg = Value());

// The same over the object and all its active descendants (hierarchy order).
int broadcastMessage(SceneObject& obj, std::string_view method, const Value& arg = Value());

// Delivered at the next frame start to the first active object of that name,
// with `text` as its one argument; silently dropped when the object or the
// method is missing (device answers).
void postMessage(std::string objectName, std::string method, std::string text);

}  // namespace engine
