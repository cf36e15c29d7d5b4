#include "PexaBase5/BundleDd/Bindings.h"

#include "PexaBase5/BundleDd/BundleChecker.h"
#include "PexaBase5/BundleDd/BundleUtr.h"
#include "PexaBase5/BundleDd/VersionDiffer.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

void registerBundleDdBindings() {
    reg::runOnce("PexaBase5.BundleDd", [] {
        reg::Class<VersionDifferInfo>("VersionDifferInfo")
            .field("filePath", &VersionDifferInfo::filePath)
            .field("hashCode", &VersionDifferInfo::hashCode)
            .field("fileSize", &VersionDifferInfo::fileSize);

        reg::Class<VersionDiffer>("VersionDiffer")
            .ctor<>()
            .ctor<std::string, std::string>()
            .field("localVerPath", &VersionDiffer::localVerPath)
            .field("rtVerPath", &VersionDiffer::rtVerPath)
            .staticMethod("parseVersionFile", [](const std::string& p) { return VersionDiffer::parseVersionFile(p); })
            .method("getDifResult", &VersionDiffer::getDifResult);

        reg::Class<BundleChecker>("BundleChecker")
            .base<engine::Component>()
            .staticField("md5Check", &BundleChecker::md5Check)
            .constant("sGameResCheckFlag", engine::Value(BundleChecker::sGameResCheckFlag))
            .constant("sGameResCheckPause", engine::Value(BundleChecker::sGameResCheckPause))
            .constant("sSyncLoadResError", engine::Value(BundleChecker::sSyncLoadResError))
            .constant("versionFileName", engine::Value(BundleChecker::versionFileName))
            .staticProp("checkerList", [] { return BundleChecker::checkerList; })
            .field("onChecking", &BundleChecker::onChecking)
            .field("onChecked", &BundleChecker::onChecked)
            .field("intParam", &BundleChecker::intParam)
            .field("checkProgress", &BundleChecker::checkProgress)
            .field("status", &BundleChecker::status)
            .field("rtBaseUrl", &BundleChecker::rtBaseUrl)
            .field("localBasePath", &BundleChecker::localBasePath)
            .field("checkSeconds", &BundleChecker::checkSeconds)
            .field("checkTotalSize", &BundleChecker::checkTotalSize)
            .staticMethod("create", [] { return BundleChecker::create(); })
            .method("startCheck", &BundleChecker::startCheck)
            .method("pause", &BundleChecker::pause)
            .method("release", &BundleChecker::release)
            .method("notifyCheckResult", &BundleChecker::notifyCheckResult)
            .staticMethod("clearCheckCallback", [] { BundleChecker::clearCheckCallback(); })
            .staticMethod("DeleteDirectory",
                          [](const std::string& p, bool recursive) { return BundleChecker::DeleteDirectory(p, recursive); })
            .staticMethod("setFlagValue", [](const std::string& prefix, int32_t id, int32_t v) {
                BundleChecker::setFlagValue(prefix, id, v);
            })
            .staticMethod("getFlagValue",
                          [](const std::string& prefix, int32_t id) { return BundleChecker::getFlagValue(prefix, id); });

        reg::Class<BundleUtr>("BundleUtr")
            .base<engine::Component>()
            .constant("versionFileName", engine::Value(BundleUtr::versionFileName))
            .staticField("ddingCount", &BundleUtr::ddingCount)
            .staticProp("ddList", [] { return BundleUtr::ddList; })
            .field("m_strLocalUrl", &BundleUtr::m_strLocalUrl)
            .field("m_strRtUrl", &BundleUtr::m_strRtUrl)
            .field("m_strFileName", &BundleUtr::m_strFileName)
            .field("failReason", &BundleUtr::failReason)
            .field("notifyNeedDdRes", &BundleUtr::notifyNeedDdRes)
            .field("onVerDd", &BundleUtr::onVerDd)
            .field("onDding", &BundleUtr::onDding)
            .field("onDded", &BundleUtr::onDded)
            .field("ddStatus", &BundleUtr::ddStatus)
            .field("intParam", &BundleUtr::intParam)
            .field("ddProgress", &BundleUtr::ddProgress)
            .field("notified", &BundleUtr::notified)
            .field("rtBaseUrl", &BundleUtr::rtBaseUrl)
            .field("localBasePath", &BundleUtr::localBasePath)
            .field("ddSeconds", &BundleUtr::ddSeconds)
            .field("ddTotalSize", &BundleUtr::ddTotalSize)
            .field("ddConfirmStatus", &BundleUtr::ddConfirmStatus)
            .field("localVersion", &BundleUtr::localVersion)
            .field("rtVersion", &BundleUtr::rtVersion)
            .staticMethod("create", [] { return BundleUtr::create(); })
            .method("startUt", &BundleUtr::startUt)
            .method("abortUt", &BundleUtr::abortUt)
            .method("release", &BundleUtr::release)
            .method("pause", &BundleUtr::pause)
            .method("notifyDdResult", &BundleUtr::notifyDdResult)
            .method("DestroyAndNextUt", &BundleUtr::DestroyAndNextUt)
            .staticMethod("clearUtrCallback", [] { BundleUtr::clearUtrCallback(); });
    });
}
