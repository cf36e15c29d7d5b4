#pragma once
// The fish renderers' and fish-coming panels' script surface and component names.
void registerFishRenderingBindings();
