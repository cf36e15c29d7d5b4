#pragma once
// Wires the start-up road to the services it reports to (recorder, game
// events, error reports, the app-wide object), and offers the login scene
// "login" for hosts without a scene file: a "uiroot" with its "camera" and the
// login controller with the given script settings.
#include <cstdint>
#include <string>

void installLoginHooks();
void registerLoginScene(const std::string& scriptName, const std::string& funcName, int32_t defaultLanguage);
