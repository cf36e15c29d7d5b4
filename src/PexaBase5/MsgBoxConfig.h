/*
 * Carries one message box from the request through the queue to the screen, including the
 * countdown that is lowered while it shows.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "IMsgBox.h"

enum BUTTON_TYPE : int32_t { BTN_NULL = 0, BTN_OK = 1, BTN_OKCANCEL = 2 };

// One message-box request.
struct MsgBoxConfig {
    MsgBoxConfig() = default;
    MsgBoxConfig(std::string str, BUTTON_TYPE bt, VoidFunc ok, VoidFunc cancel, bool defaultOK, int32_t t)
        : strMsg(std::move(str)), btnType(bt), OnOKFunc(std::move(ok)), OnCancelFunc(std::move(cancel)), time(t),
          defaultBtnIsOK(defaultOK) {}

    std::string strMsg;
    BUTTON_TYPE btnType = BTN_NULL;
    VoidFunc OnOKFunc;
    VoidFunc OnCancelFunc;
    // Seconds left on the countdown; negative: none.
    int32_t time = -1;
    // Decides which button an expired countdown presses on a BTN_OKCANCEL box; a BTN_OK box
    // presses OK either way.
    bool defaultBtnIsOK = false;
};
