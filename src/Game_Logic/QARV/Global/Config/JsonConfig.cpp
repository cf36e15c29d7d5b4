/*
 * Serves config texts from one static map of shared entries. A name not yet in the map is filled
 * from the built-in profile and marked read, so later requests answer from memory. An entry that
 * exists but is unread goes through a JsonLoader on a new scene object, which calls back into
 * ReadFileData. Callbacks run through deliver, which also takes the wait overlay down.
 */
#include "Game_Logic/QARV/Global/Config/JsonConfig.h"

#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/QARV/Global/Config/JsonLoader.h"
#include "PexaBase5/CMsgBox.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/core/SceneObject.h"

namespace EasyCore {
namespace {

void lockBar(bool show) {
    if (JsonConfig::s_lockBar) {
        JsonConfig::s_lockBar(show);
    } else if (show) {
        Bs_Lockbar::DoLock();
    } else {
        Bs_Lockbar::UnLock();
    }
}

void msgBox(const std::string& text) {
    if (JsonConfig::s_msgBox)
        JsonConfig::s_msgBox(text);
    else
        CMsgBox::showWithMsg(text);
}

}  // namespace

void JsonInfo::ShowLockBar(bool show) {
    // Forwards changes only, so the repeated hides in LoadJsonConfig and deliver do not send extra
    // unlock calls.
    if (show == bShowLockBar) return;
    bShowLockBar = show;
    lockBar(show);
}

void JsonLoader::Destroy() { engine::destroy(this); }

std::optional<std::string> JsonConfig::loadProfile() {
    auto text = engine::BuiltinResources::main().load<engine::TextAsset>(kProfilePath);
    if (!text) return std::nullopt;
    return text->text();
}

std::optional<std::string> JsonConfig::GetJsonConfig(const std::string& fileName) {
    auto it = m_pDictJsonInfos.find(fileName);
    if (it == m_pDictJsonInfos.end()) {
        auto profile = loadProfile();
        // A failed load adds no entry, so the next request tries the profile again.
        if (!profile) return std::nullopt;
        auto info = std::make_shared<JsonInfo>();
        info->sFileName = fileName;
        info->sContent = std::move(*profile);
        info->bRead = true;
        it = m_pDictJsonInfos.emplace(fileName, std::move(info)).first;
    }
    // An unread entry gives nothing, even if sContent still holds text from an earlier read.
    if (!it->second->bRead) return std::nullopt;
    return it->second->sContent;
}

void JsonConfig::LoadJsonConfig(const std::string& fileName, bool showLockBar, JsonInfo::Callback callback) {
    auto it = m_pDictJsonInfos.find(fileName);
    if (it == m_pDictJsonInfos.end()) {
        auto profile = loadProfile();
        if (!profile) {
            msgBox(fileName + " file load error!");
            return;
        }
        auto info = std::make_shared<JsonInfo>();
        info->sFileName = fileName;
        info->sContent = std::move(*profile);
        info->bRead = true;
        it = m_pDictJsonInfos.emplace(fileName, std::move(info)).first;
    }
    // This copy keeps the entry alive while its callback runs, even if the callback removes it
    // from the map.
    std::shared_ptr<JsonInfo> info = it->second;
    info->ShowLockBar(false);
    info->callback = std::move(callback);
    if (info->bRead) {
        deliver(*info, true);
        return;
    }
    // Raised before the loader starts, because the read completes inside StartDownLoad and deliver
    // hides the overlay there; raising it afterwards would leave it up.
    info->ShowLockBar(showLockBar);
    info->bRead = false;
    if (JsonLoader* old = info->jsonLoader.get()) old->Destroy();
    auto* obj = engine::SceneObject::create("JsonLoader");
    JsonLoader* loader = obj->add<JsonLoader>();
    info->jsonLoader = engine::Ref<JsonLoader>(loader);
    loader->StartDownLoad(*info);
}

void JsonConfig::deliver(JsonInfo& info, bool ok) {
    info.ShowLockBar(false);
    // Moved out and cleared before the call, so it runs once and may itself request the same entry
    // without its new callback being wiped.
    auto callback = std::move(info.callback);
    info.callback = nullptr;
    if (callback) callback(ok, info.sContent);
}

void JsonConfig::ReadFileData(JsonInfo& info) {
    info.bRead = false;
    if (ConfVerInfo* ver = info.confVerInfo.get()) {
        // A copy that fails the hash check is removed first, so the existence test below leads on
        // to the profile.
        if (!ver->CompareHashCode()) ver->DeleteFile();
        if (ver->FileExists()) {
            if (auto text = ver->ReadLocalText()) {
                info.sContent = std::move(*text);
                info.bRead = true;
                deliver(info, true);
            } else {
                // bRead stays false, so a later LoadJsonConfig reads again, with the unreadable
                // copy out of the way.
                deliver(info, false);
                ver->DeleteFile();
                msgBox(info.sFileName);
            }
            return;
        }
    }
    auto profile = loadProfile();
    if (!profile) {
        // Not left waiting: the overlay goes and the caller hears of the failure.
        deliver(info, false);
        msgBox(info.sFileName + " file download error!");
        return;
    }
    info.sContent = std::move(*profile);
    info.bRead = true;
    deliver(info, true);
}

}  // namespace EasyCore
