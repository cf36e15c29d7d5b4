/*
 * Keeps one static list of listeners and one current level, and passes level changes on to the
 * list. Adding can tell the newcomer the current level at once, while a change stores the new
 * level first and then tells everyone. Both go through Notify, which turns a standard exception
 * into a log line. The list holds plain pointers, so a listener must remove itself before it dies.
 */
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "PexaBase5/LogManager.h"
#include "engine/core/Component.h"
#include "engine/platform/Platform.h"
#include "engine/render/Particles.h"

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

// As a scene component prints itself: "name (Type)".
std::string TextOf(IQualityListener* listener) {
    std::string type = Demangled(typeid(*listener));
    if (auto* c = dynamic_cast<engine::Component*>(listener)) return c->name() + " (" + type + ")";
    return type;
}

}  // namespace

QualityManager& QualityManager::Instance() {
    static QualityManager m;
    return m;
}

bool QualityManager::ContainsListener(IQualityListener* listener) {
    return std::find(QualityListeners.begin(), QualityListeners.end(), listener) != QualityListeners.end();
}

void QualityManager::Notify(IQualityListener* listener, QualityLevel level) {
    try {
        listener->OnQualityChange(level);
    } catch (const std::exception& ex) {
        LogManager::getInst()->LogError(
            "修改" + Demangled(typeid(*listener)) + "品质时报错，请检查!" + std::string(ex.what()), __FILE__, __LINE__);
    }
}

void QualityManager::AddListener(IQualityListener* listener, bool isForceChange) {
    if (!listener) return;
    if (ContainsListener(listener)) {
        LogManager::getInst()->LogError("容器中已有该对象" + TextOf(listener) + "，请不要重复添加！", __FILE__,
                                        __LINE__);
        return;
    }
    // The newcomer is told before it joins the list, and it joins even if its handler threw.
    if (isForceChange) Notify(listener, currentQualityLevel);
    QualityListeners.push_back(listener);
}

void QualityManager::RemoveListener(IQualityListener* listener) { std::erase(QualityListeners, listener); }

void QualityManager::SetGlobalQuality() {
    engine::Platform::current().app.targetFrameRate = 40;
    const auto names = engine::Quality::names();
    // The engine takes an index, so the name's position is used: "QvLow" in third place gives 2.
    auto it = std::find(names.begin(), names.end(), "QvLow");
    engine::Quality::setLevel(it == names.end() ? 0 : int(it - names.begin()), false);
}

void QualityManager::ChangeQualityLevel(QualityLevel targetLevel) {
    currentQualityLevel = targetLevel;
    // A listener may remove others (or itself) while being told.
    const std::vector<IQualityListener*> listeners = QualityListeners;
    // Walks the copy but checks the live list before each call, so a listener removed by an
    // earlier one is skipped. One added meanwhile is not in the copy and gets no call from this
    // loop.
    for (IQualityListener* l : listeners)
        if (ContainsListener(l)) Notify(l, targetLevel);
}

// Listeners are dropped without being told of the return to Low.
void QualityManager::Reset() {
    currentQualityLevel = QualityLevel::Low;
    QualityListeners.clear();
}
