#pragma once
// The iOS bridge of this build: an empty class. The facade answers iOS
// operations with constants.
namespace UserFobidden {

class PlatformAPI_IOS {
public:
    PlatformAPI_IOS() = default;
};

}  // namespace UserFobidden
