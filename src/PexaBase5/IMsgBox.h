#pragma once
// The message box as every caller sees it. Callbacks are optional: an empty
// VoidFunc is an absent one.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"

using VoidFunc = std::function<void()>;

class IMsgBox {
public:
    virtual ~IMsgBox() = default;

    // clock: seconds of countdown to an automatic press, negative for none;
    // defaultOK: which of two buttons the countdown presses.
    virtual void show(const std::string& msg, VoidFunc ok, VoidFunc cancell, bool defaultOK, int32_t clock) = 0;
    virtual void SetDefTime(int32_t iTime) = 0;
    virtual int32_t GetDefTime() = 0;
    virtual bool IsVisible() = 0;
    // The function OK runs when the request has no OK callback.
    virtual void SetDefFun(VoidFunc pFun) = 0;
    // The same, bound to an owner: once the owner is destroyed the function is
    // dropped, never called (runners set their return to the lobby this way).
    virtual void SetDefFun(VoidFunc pFun, engine::Ref<engine::Object> owner) = 0;
};
