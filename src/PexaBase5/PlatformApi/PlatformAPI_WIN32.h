#pragma once
// The Windows bridge of this build: an empty class. The facade's window
// operations do nothing.
namespace UserFobidden {

class PlatformAPI_WIN32 {
public:
    PlatformAPI_WIN32() = default;
};

}  // namespace UserFobidden
