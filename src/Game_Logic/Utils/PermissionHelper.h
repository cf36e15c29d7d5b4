#pragma once
// Asks the Android side for the storage permissions that picking and sharing
// pictures need. One instance on the object "PermissionHelper", made on first
// use and gone with the scene; one result slot, the last requester's. The
// answer is "...|code"; a code of 2 or more means granted.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/lua/Callback.h"

class PermissionHelper : public engine::Component {
public:
    static inline const std::string kObjectName = "PermissionHelper";
    static inline const std::string kDeniedKey = "game.bigwin.record.permission";
    static constexpr int32_t kGranted = 2;

    static inline engine::Ref<PermissionHelper> _self;
    engine::Callback<void(int32_t)> onResult;

    static PermissionHelper* Instance();
    void RequestPermission(const std::vector<std::string>& permissions);
    void onRequestResult(const std::string& answer);
    // The second "|" field as an integer; 0 when missing or no number.
    static int32_t parseAnswer(const std::string& answer);

    // Runs the action at once when the app may use photos, else after the
    // player granted it; a refusal shows the permission message instead.
    static void RunWithPhotoPermission(std::function<void()> action);

    void onDestroy() override;
};
