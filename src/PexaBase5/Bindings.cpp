#include "Bindings.h"

#include <string>
#include <vector>

#include "AccountSaver/Bindings.h"
#include "AppInfo.h"
#include "BootInfoUtils.h"
#include "BundleDd/Bindings.h"
#include "CMsgBox.h"
#include "CMsgBroadCaster.h"
#include "CPlatformAPI.h"
#include "CameraUtils.h"
#include "ConfFileReader.h"
#include "DebugTools.h"
#include "FrameHelperBindings.h"
#include "GameRecorders/GameRecorderAdapter.h"
#include "KeySaver/Bindings.h"
#include "Loader/Bindings.h"
#include "LocalizationHelper.h"
#include "NettyClient/Bindings.h"
#include "Notification/Bindings.h"
#include "PathTool.h"
#include "PlatformApi/Bindings.h"
#include "SceneComponents.h"
#include "SoundManager/Bindings.h"
#include "StringUtils.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/Callback.h"

namespace reg = engine::reg;
using engine::Value;
using ScriptFunc = engine::lua::Callback<void()>;

namespace {

// A script function (or nothing) where the box expects a VoidFunc.
VoidFunc toVoidFunc(ScriptFunc f) {
    if (!f) return {};
    return [f = std::move(f)] { f(); };
}

std::vector<std::string> textForms(const std::vector<Value>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const Value& v : values) out.push_back(v.toString());
    return out;
}

void registerAppInfo() {
    reg::Class<AppInfo>("AppInfo")
        .staticField("iPlayNum", &AppInfo::iPlayNum)
        .staticField("iMinPnt", &AppInfo::iMinPnt)
        .staticField("iMaxPnt", &AppInfo::iMaxPnt)
        .staticField("iBasePnt", &AppInfo::iBasePnt)
        .staticField("iMinTime", &AppInfo::iMinTime)
        .staticField("iMaxTime", &AppInfo::iMaxTime)
        .staticField("iServerTime", &AppInfo::iServerTime)
        .staticField("iTableMy", &AppInfo::iTableMy)
        .staticField("bShowTableMy", &AppInfo::bShowTableMy)
        .staticField("iSitTableNum", &AppInfo::iSitTableNum)
        .staticField("cTableNumExtra", &AppInfo::cTableNumExtra)
        .staticField("iActCoinNum", &AppInfo::iActCoinNum)
        .staticField("iGameId", &AppInfo::iGameId)
        .staticField("iUserId", &AppInfo::iUserId)
        .staticField("strUserName", &AppInfo::strUserName)
        .staticField("strToken", &AppInfo::strToken)
        .staticField("strNickName", &AppInfo::strNickName)
        .staticField("GetActCoinNum", &AppInfo::GetActCoinNum)
        .staticField("iVipLevel", &AppInfo::iVipLevel)
        .staticField("iVipType", &AppInfo::iVipType)
        .staticField("iLevel", &AppInfo::iLevel)
        .staticField("iLevelPercent", &AppInfo::iLevelPercent)
        .staticField("iSexType", &AppInfo::iSexType)
        .staticField("strOpenName", &AppInfo::strOpenName)
        .staticField("iAgentId", &AppInfo::iAgentId)
        .staticField("iRoomTypeId", &AppInfo::iRoomTypeId)
        .staticField("iTableId", &AppInfo::iTableId)
        .staticField("iMyType", &AppInfo::iMyType);
}

void registerUtilities() {
    reg::Class<DebugTools>("DebugTools")
        .staticField("isDebugBuild", &DebugTools::isDebugBuild)
        .staticMethod("Log", [](const std::string& text) { DebugTools::Log(text); })
        .staticMethod("LogWarning", [](const std::string& text) { DebugTools::LogWarning(text); })
        .staticMethod("LogError", [](const std::string& text) { DebugTools::LogError(text); });

    reg::Class<StringUtils>("StringUtils")
        .staticProp("strTable", [] { return std::vector<std::string>(StringUtils::strTable.begin(), StringUtils::strTable.end()); })
        .staticMethod("formatI", [](int64_t num, const std::string& f) { return StringUtils::formatI(num, f); })
        .staticMethod("formatF", [](double num, const std::string& f) { return StringUtils::formatF(num, f); })
        .staticMethod("StrToMD5", [](const std::string& s) { return StringUtils::StrToMD5(s); })
        .staticMethod("EraseZeroTail", [](const std::string& s) { return StringUtils::EraseZeroTail(s); })
        .staticMethod("HexString2Bytes", [](const std::string& s) { return engine::Bytes(StringUtils::HexString2Bytes(s)); })
        .staticMethod("Bytes2HexString", [](const engine::Bytes& b) { return StringUtils::Bytes2HexString(b.vec()); })
        .staticMethod("GetStringUtf8", [](const engine::Bytes& b) { return StringUtils::GetStringUtf8(b.vec()); })
        .staticMethod("GetStringUtf8NoBom",
                      [](const engine::Bytes& b, int32_t index) { return StringUtils::GetStringUtf8NoBom(b.vec(), index); })
        .staticMethod("GetStringUtf8NoBom", [](const engine::Bytes& b, int32_t index, int32_t len) {
            return StringUtils::GetStringUtf8NoBom(b.vec(), index, len);
        })
        .staticMethod("getVersionNum", [](const std::string& v) { return StringUtils::getVersionNum(v); })
        .staticMethod("cutStrByByteLen",
                      [](const std::string& s, int32_t len) { return StringUtils::cutStrByByteLen(s, len); })
        .staticMethod("Compress", [](const std::string& s) { return StringUtils::Compress(s); })
        .staticMethod("Decompress", [](const std::string& s) { return StringUtils::Decompress(s); });

    reg::Class<PathTool>("PathTool")
        .staticMethod("GetSeparaor", [] { return std::string(1, PathTool::GetSeparaor()); })
        .staticMethod("ConcatDir", [](const std::string& a, const std::string& b) { return PathTool::ConcatDir(a, b); })
        .staticMethod("CorrectSeparator", [](const std::string& p) { return PathTool::CorrectSeparator(p); })
        .staticMethod("GetModifiedPath",
                      [](const std::string& p, const std::string& m) { return PathTool::GetModifiedPath(p, m); })
        .staticMethod("ExpandDir", [](const std::string& p) { return PathTool::ExpandDir(p); })
        .staticMethod("GetRuntimeDataPath", [](const std::string& f) { return PathTool::GetRuntimeDataPath(f); })
        .staticMethod("CreateDir", [](const std::string& p) { return PathTool::CreateDir(p); });

    reg::Class<CameraUtils>("CameraUtils")
        .staticMethod("RefreshFov", [](float w, float h, float fov) { return CameraUtils::RefreshFov(w, h, fov); })
        .staticMethod("RefreshOrthoSize", [](float target, float now, float size) {
            return CameraUtils::RefreshOrthoSize(target, now, size);
        });
}

void registerTexts() {
    reg::Class<ConfFileReader>("ConfFileReader")
        .ctor<>()
        .ctor<bool>()
        .field("bCrypt", &ConfFileReader::bCrypt)
        .method("LoadStr", [](ConfFileReader& r, const std::string& text) { r.LoadStr(text); })
        .method("Load", [](ConfFileReader& r, const engine::Bytes& bytes) { r.Load(bytes.vec()); })
        .method("GetString", [](ConfFileReader& r, const std::string& s, const std::string& k, const std::string& d) {
            return r.GetString(s, k, d);
        })
        .method("GetInt", [](ConfFileReader& r, const std::string& s, const std::string& k, int32_t d) {
            return r.GetInt(s, k, d);
        })
        .method("GetFloat", [](ConfFileReader& r, const std::string& s, const std::string& k, float d) {
            return r.GetFloat(s, k, d);
        })
        .method("SetString", [](ConfFileReader& r, const std::string& s, const std::string& k, const std::string& v) {
            r.SetString(s, k, v);
        })
        .method("SetInt", [](ConfFileReader& r, const std::string& s, const std::string& k, int32_t v) {
            r.SetInt(s, k, v);
        })
        .method("SetFloat", [](ConfFileReader& r, const std::string& s, const std::string& k, float v) {
            r.SetFloat(s, k, v);
        })
        .method("Delete", [](ConfFileReader& r, const std::string& s, const std::string& k) { r.Delete(s, k); })
        .method("DeleteAll", &ConfFileReader::DeleteAll)
        .method("GetSerialString", &ConfFileReader::GetSerialString)
        .method("GetSerialBytes", [](ConfFileReader& r) { return engine::Bytes(r.GetSerialBytes()); });

    reg::Class<LocalizationHelper>("LocalizationHelper")
        .constant("Simplified_Chinese", Value(LocalizationHelper::Simplified_Chinese))
        .constant("Traditional_Chinese", Value(LocalizationHelper::Traditional_Chinese))
        .constant("English", Value(LocalizationHelper::English))
        .staticProp("LAN_SUFFIXS", [] {
            return std::vector<std::string>(LocalizationHelper::LAN_SUFFIXS.begin(), LocalizationHelper::LAN_SUFFIXS.end());
        })
        .staticField("Language", &LocalizationHelper::Language)
        .staticProp("LanSuffix", [] { return LocalizationHelper::LanSuffix(); })
        .staticMethod("SetData", [](const std::string& path, const std::string& data) { LocalizationHelper::SetData(path, data); })
        .staticMethod("Clear", [](const std::string& path) { LocalizationHelper::Clear(path); })
        .staticMethod("GetTip", [](const std::string& key) { return LocalizationHelper::GetTip(key); })
        .staticMethod("GetFormatTip", [](const std::string& key, const std::vector<Value>& param) {
            return LocalizationHelper::GetFormatTip(key, textForms(param));
        });
}

void registerBroadcaster() {
    reg::Class<IMsgListener>("IMsgListener")
        .method("HandleMsg", [](IMsgListener& l, int32_t client, int32_t type, const Value& content, int32_t len) {
            return l.HandleMsg(client, type, MsgContent(content), len);
        });
    reg::Class<IMsgBroadCaster>("IMsgBroadCaster")
        .method("RegListener", [](IMsgBroadCaster& b, IMsgListener* l) { return b.RegListener(l); })
        .method("UnRegListener", [](IMsgBroadCaster& b, IMsgListener* l) { return b.UnRegListener(l); });
    reg::Class<CMsgBroadCaster>("CMsgBroadCaster")
        .base<IMsgBroadCaster>()
        .ctor<>()
        .method("HandleMsg", [](CMsgBroadCaster& b, int32_t client, int32_t type, const Value& content, int32_t len) {
            return b.HandleMsg(client, type, MsgContent(content), len);
        });
}

void registerMsgBox() {
    reg::Class<CMsgBox>("CMsgBox")
        .staticMethod("sharedInst", [] { return &CMsgBox::sharedInst(); })
        .staticMethod("NULL_CALLBACK", [] { CMsgBox::NULL_CALLBACK(); })
        .method("show", [](CMsgBox& box, const std::string& msg, ScriptFunc ok, ScriptFunc cancel, bool defaultOK,
                           int32_t clock) { box.show(msg, toVoidFunc(ok), toVoidFunc(cancel), defaultOK, clock); })
        .method("SetDefFun", [](CMsgBox& box, ScriptFunc f) { box.SetDefFun(toVoidFunc(f)); })
        .method("SetDefTime", [](CMsgBox& box, int32_t t) { box.SetDefTime(t); })
        .method("GetDefTime", [](CMsgBox& box) { return box.GetDefTime(); })
        .method("IsVisible", [](CMsgBox& box) { return box.IsVisible(); })
        .staticMethod("showWithMsg", [](const std::string& msg, ScriptFunc ok, ScriptFunc cancel) {
            CMsgBox::showWithMsg(msg, toVoidFunc(ok), toVoidFunc(cancel));
        })
        .staticMethod("showWithKey", [](const std::string& key, ScriptFunc ok, ScriptFunc cancel) {
            CMsgBox::showWithKey(key, toVoidFunc(ok), toVoidFunc(cancel));
        })
        .staticMethod("showWithKeyParam",
                      [](const std::string& key, ScriptFunc ok, ScriptFunc cancel, const std::vector<Value>& param) {
                          CMsgBox::showWithKeyParam(key, toVoidFunc(ok), toVoidFunc(cancel), textForms(param));
                      });
}

void registerDevice() {
    reg::Class<CPlatformAPI>("CPlatformAPI")
        .staticMethod("sharedInst", [] { return &CPlatformAPI::sharedInst(); })
        .method("GetPlatformId", [](CPlatformAPI& p) { return p.GetPlatformId(); })
        .method("GetMacAddress", [](CPlatformAPI& p) { return p.GetMacAddress(); })
        .method("GetCheckVersionOsTypeName", [](CPlatformAPI& p) { return p.GetCheckVersionOsTypeName(); })
        .method("OpenWV", [](CPlatformAPI& p, const std::string& url, const std::string& title, bool landscape,
                             const std::string& extra) { p.OpenWV(url, title, landscape, extra); })
        .method("HideKeyboard", [](CPlatformAPI& p) { p.HideKeyboard(); })
        .method("GetOsVersion", [](CPlatformAPI& p) { return p.GetOsVersion(); })
        .method("GetOsName", [](CPlatformAPI& p) { return p.GetOsName(); })
        .method("OpenBrowser", [](CPlatformAPI& p, const std::string& url) { p.OpenBrowser(url); })
        .method("GetNetMode", [](CPlatformAPI& p) { return p.GetNetMode(); })
        .method("GetSelfAppVersion", [](CPlatformAPI& p) { return p.GetSelfAppVersion(); });

    reg::Class<BootInfoUtils>("BootInfoUtils")
        .staticMethod("ParseCmdline", [](const std::string& line) { BootInfoUtils::ParseCmdline(line); });
}

void registerSceneComponents() {
    reg::Class<LookAtCamera>("LookAtCamera")
        .base<engine::Component>()
        .prop("cameraToLookAt", &LookAtCamera::cameraToLookAt, &LookAtCamera::setCameraToLookAt, reg::serialized)
        .field("bClearYRotate", &LookAtCamera::bClearYRotate, reg::serialized);
    reg::Class<ShaderKeeper>("ShaderKeeper").base<engine::Component>();
    engine::registerComponentType<LookAtCamera>("LookAtCamera");
    engine::registerComponentType<ShaderKeeper>("ShaderKeeper");
}

}  // namespace

void registerPexaBase5Bindings() {
    reg::runOnce("PexaBase5.base", [] {
        registerAppInfo();
        registerUtilities();
        registerTexts();
        registerBroadcaster();
        registerMsgBox();
        registerDevice();
        registerSceneComponents();
    });
    registerRecordBindings();
    registerCTcpBaseMsgBindings();
    registerCHttpBaseMsgBindings();
    RegisterNetBindings();
    RegisterHttpBindings();
    RegisterSessionBindings();
    registerClientServicesBindings();
    registerClientKitBindings();
    registerSoundBindings();
    registerSoundManagerBindings();
    registerIosAppHelperBindings();
    registerScriptHelperBindings();
    registerFrameHelperBindings();
    registerGameRecorderBindings();
    registerFileTransferBindings();
    registerLoaderBindings();
    registerBundleDdBindings();
    registerAccountSaverBindings();
    registerKeySaverBindings();
    registerNettyClientBindings();
    registerNotificationBindings();
    registerPlatformApiBindings();
}
