#pragma once
// Script surface of the asset types (names as scripts see them).
namespace engine {
void registerAssetBindings();
}
