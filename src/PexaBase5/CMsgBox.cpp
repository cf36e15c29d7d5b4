#include "CMsgBox.h"

#include <stdexcept>

#include "DebugTools.h"
#include "LocalizationHelper.h"

CMsgBox::CMsgBox() {
    if (g_sMsgBox) throw std::logic_error("CMsgBox is singleton");
    g_sMsgBox = this;
}

CMsgBox::~CMsgBox() {
    if (g_sMsgBox == this) g_sMsgBox = nullptr;
}

CMsgBox& CMsgBox::sharedInst() {
    if (!g_sMsgBox) new CMsgBox();  // lives for the run; registers itself
    return *g_sMsgBox;
}

void CMsgBox::show(const std::string& msg, VoidFunc ok, VoidFunc cancell, bool defaultOK, int32_t clock) {
    if (s_shown) s_shown(msg);
    if (!m_sMsgBoxImp) {
        DebugTools::LogError("CMsgBox: no message box attached, dropped: " + msg);
        return;
    }
    m_sMsgBoxImp->show(msg, std::move(ok), std::move(cancell), defaultOK, clock);
}

void CMsgBox::SetDefTime(int32_t iTime) {
    if (m_sMsgBoxImp) m_sMsgBoxImp->SetDefTime(iTime);
}

int32_t CMsgBox::GetDefTime() { return m_sMsgBoxImp ? m_sMsgBoxImp->GetDefTime() : 0; }

bool CMsgBox::IsVisible() { return m_sMsgBoxImp && m_sMsgBoxImp->IsVisible(); }

void CMsgBox::SetDefFun(VoidFunc pFun) {
    if (m_sMsgBoxImp) m_sMsgBoxImp->SetDefFun(std::move(pFun));
}

void CMsgBox::SetDefFun(VoidFunc pFun, engine::Ref<engine::Object> owner) {
    if (m_sMsgBoxImp) m_sMsgBoxImp->SetDefFun(std::move(pFun), std::move(owner));
}

void CMsgBox::showWithMsg(const std::string& msg, VoidFunc ok, VoidFunc cancel) {
    sharedInst().show(msg, std::move(ok), std::move(cancel), false, -1);
}

void CMsgBox::showWithKey(std::string_view key, VoidFunc ok, VoidFunc cancel) {
    sharedInst().show(LocalizationHelper::GetTip(key), std::move(ok), std::move(cancel), false, -1);
}

void CMsgBox::showWithKeyParam(std::string_view key, VoidFunc ok, VoidFunc cancel,
                               const std::vector<std::string>& param) {
    sharedInst().show(LocalizationHelper::GetFormatTip(key, param), std::move(ok), std::move(cancel), false, -1);
}
