/*
 * Keeps handles to the open popups in two lists inside one instance made on demand, and reports
 * shows and hides to a callback. Both show and hide update the lists first and then go through
 * checkPopups, so a callback that asks for the counts sees the new state. Nothing here pauses the
 * game itself.
 */
#include "PopupManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "PexaBase5/LogManager.h"

namespace Utilities {

PopupManager* PopupManager::Instance() {
    if (!_instance) _instance = std::make_unique<PopupManager>();
    return _instance.get();
}

// Drops the callback along with both lists, so it has to be set again on the next instance.
void PopupManager::clear() { _instance.reset(); }

bool PopupManager::contains(const List& list, engine::SceneObject* popup) {
    // A null popup must not match, because the handle of a destroyed object reads as empty and
    // would compare equal to it.
    return popup && std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == popup; });
}

bool PopupManager::removeFrom(List& list, engine::SceneObject* popup) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == popup; });
    if (!popup || it == list.end()) return false;
    list.erase(it);
    return true;
}

void PopupManager::show(engine::SceneObject* popup, bool pauseGame) {
    if (!popup) return;
    PopupManager* m = Instance();
    List& list = pauseGame ? m->m_pLstPauseGamePopupObjects : m->m_pLstPopupObjects;
    // Showing a listed popup again adds no second entry, but the callback is still told.
    if (!contains(list, popup)) list.emplace_back(popup);
    checkPopups(1, popup);
}

void PopupManager::hide(engine::SceneObject* popup) {
    PopupManager* m = Instance();
    removeFrom(m->m_pLstPopupObjects, popup);
    removeFrom(m->m_pLstPauseGamePopupObjects, popup);
    checkPopups(0, popup);
}

void PopupManager::checkPopups(int32_t kind, engine::SceneObject* popup) {
    PopupManager* m = Instance();
    auto& list = m->m_pLstPopupObjects;
    auto empty = std::find_if(list.begin(), list.end(), [](const auto& r) { return !r; });
    if (empty != list.end()) list.erase(empty);
    if (!m->m_pCallBack) return;
    // A standard exception from the callback is logged and ends here, so show and hide still
    // return normally.
    try {
        m->m_pCallBack(kind, popup);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("PopupManager.checkPopups exception: ") + e.what());
    }
}

bool PopupManager::checkContains(engine::SceneObject* popup) { return contains(Instance()->m_pLstPopupObjects, popup); }
bool PopupManager::checkContainsPauseGame(engine::SceneObject* popup) {
    return contains(Instance()->m_pLstPauseGamePopupObjects, popup);
}
int32_t PopupManager::getPopupCount() { return static_cast<int32_t>(Instance()->m_pLstPopupObjects.size()); }
int32_t PopupManager::getPauseGamePopupCount() {
    return static_cast<int32_t>(Instance()->m_pLstPauseGamePopupObjects.size());
}
int32_t PopupManager::getAllPopupCount() { return getPopupCount() + getPauseGamePopupCount(); }

}  // namespace Utilities
