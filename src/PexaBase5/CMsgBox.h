#pragma once
// The process-wide message box every part of the system uses; forwards to the
// attached implementation (the hall box attaches itself when it initialises).
// A second instance throws "CMsgBox is singleton".
#include <string>
#include <string_view>
#include <vector>

#include "IMsgBox.h"
#include "engine/core/Hook.h"

class CMsgBox : public IMsgBox {
public:
    CMsgBox();
    ~CMsgBox() override;
    CMsgBox(const CMsgBox&) = delete;
    CMsgBox& operator=(const CMsgBox&) = delete;

    static CMsgBox& sharedInst();
    // The instance if one exists; never creates it.
    static CMsgBox* existingInst() { return g_sMsgBox; }
    // A button that only closes the box.
    static void NULL_CALLBACK() {}

    // The implementation is not owned; one that is destroyed detaches itself.
    void ImpMsgBox(IMsgBox* msgBox) { m_sMsgBoxImp = msgBox; }

    // Before an implementation is attached requests are logged and dropped.
    void show(const std::string& msg, VoidFunc ok, VoidFunc cancell, bool defaultOK, int32_t clock) override;
    void SetDefTime(int32_t iTime) override;
    int32_t GetDefTime() override;
    bool IsVisible() override;
    void SetDefFun(VoidFunc pFun) override;
    void SetDefFun(VoidFunc pFun, engine::Ref<engine::Object> owner) override;

    static void showWithMsg(const std::string& msg, VoidFunc ok = {}, VoidFunc cancel = {});
    // The key's text in the current language (empty when no file has it).
    static void showWithKey(std::string_view key, VoidFunc ok = {}, VoidFunc cancel = {});
    static void showWithKeyParam(std::string_view key, VoidFunc ok, VoidFunc cancel, const std::vector<std::string>& param);

    IMsgBox* m_sMsgBoxImp = nullptr;
    // Only a watcher fills it (a test, the main run's report): every text
    // shown, whichever box draws it.
    static inline engine::Hook<void(const std::string&)> s_shown{"CMsgBox::s_shown", "hall", engine::HookUse::Watch};

private:
    static inline CMsgBox* g_sMsgBox = nullptr;
};
