/*
 * Stores listeners in groups by parameter count and calls them with values converted by each
 * entry's readers. Within a group the listener and tag at one index belong together, and removes
 * holds indexes into both. While a dispatch runs the lists only grow and removals are just noted,
 * so these indexes stay valid. The end of the outermost dispatch then closes the gaps.
 */
#include "Game_Logic/QARV/NewAdd/Common/Event/EventListenerData.h"

#include <algorithm>
#include <exception>

#include "PexaBase5/LogManager.h"
#include "engine/core/Log.h"
#include "engine/lua/Callback.h"

namespace Vellu_Qorb::Events {

namespace {

bool listed(const std::vector<int32_t>& v, int32_t i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// A script error that carries a traceback gives its message and the traceback; other failures give
// what().
std::string failureText(const std::exception& e) {
    if (auto* s = dynamic_cast<const engine::lua::ScriptError*>(&e); s && !s->traceback().empty())
        return s->message() + "\n" + s->traceback();
    return e.what();
}

// "{0}" of the Part's text is the failure's full text.
constexpr std::string_view kListenerFailed = "事件监听函数运行异常 :";

}  // namespace

EventListenerData::Group& EventListenerData::group(std::size_t arity) {
    switch (arity) {
        case 0:
            return _noneParam;
        case 1:
            return _oneParam;
        case 2:
            return _twoParam;
        default:
            return _multipleParam;
    }
}

void EventListenerData::add(std::size_t arity, Entry entry, std::string_view tag) {
    if (!entry.callback) return;
    Group& g = group(arity);
    // Adding the same callback again changes nothing, and the tag of the first registration stays.
    for (const Entry& e : g.listeners)
        if (e.callback.id == entry.callback.id) return;
    g.listeners.push_back(std::move(entry));
    g.tags.emplace_back(tag);
}

void EventListenerData::remove(Group& g, const CallbackIdentity& id) {
    for (auto i = static_cast<int32_t>(g.listeners.size()) - 1; i >= 0; --i)
        if (g.listeners[static_cast<size_t>(i)].callback.id == id) {
            removeAt(g, i);
            return;
        }
}

void EventListenerData::removeAt(Group& g, int32_t i) {
    if (_invoking > 0) {
        // Noted once at most here, as the same listener can be removed by callback and by tag in
        // one dispatch.
        if (!listed(g.removes, i)) g.removes.push_back(i);
        return;
    }
    g.listeners.erase(g.listeners.begin() + i);
    g.tags.erase(g.tags.begin() + i);
}

void EventListenerData::RemoveByTag(std::string_view tag) {
    for (std::size_t arity = 0; arity < 4; ++arity) {
        Group& g = group(arity);
        // Runs backwards because an immediate removal shifts the later entries down, which would
        // make a forward loop skip one.
        for (auto i = static_cast<int32_t>(g.tags.size()) - 1; i >= 0; --i)
            if (g.tags[static_cast<size_t>(i)] == tag) removeAt(g, i);
    }
}

int32_t EventListenerData::count() const {
    return static_cast<int32_t>(_noneParam.listeners.size() + _oneParam.listeners.size() + _twoParam.listeners.size() +
                                _multipleParam.listeners.size());
}

void EventListenerData::InvokeValues(const EventValue& a, const EventValue& b, const EventValue& c) {
    const EventValue values[3] = {a, b, c};
    ++_invoking;
    // The lists are compacted when the outermost dispatch ends, whatever ends it.
    struct End {
        EventListenerData* self;
        ~End() { self->endDispatch(); }
    } end{this};
    // The number of values given does not select a group: a dispatch with one value also reaches
    // the listeners with two parameters, whose second reader gets an absent value.
    for (std::size_t arity = 0; arity < 4; ++arity) run(arity, values);
}

void EventListenerData::run(std::size_t arity, const EventValue* values) {
    Group& g = group(arity);
    ArgBuffer buffers[3];
    // Uses an index and reads the size anew each round, because a listener may add to this group
    // and move its storage.
    for (std::size_t i = 0; i < g.listeners.size(); ++i) {
        auto index = static_cast<int32_t>(i);
        if (listed(g.removes, index)) continue;
        // The readers run inside the try as well, so a failed conversion counts as a failure of
        // that listener and the next ones are still called.
        try {
            const Entry& entry = g.listeners[i];
            void* args[3] = {};
            for (int k = 0; k < entry.callback.arity; ++k)
                args[k] = const_cast<void*>(entry.readers[static_cast<size_t>(k)](values[k], buffers[k], arity == 1));
            // The call reads what it needs of the entry first, so the list may grow while it runs.
            entry.callback.call(args);
        } catch (const std::exception& e) {
            if (arity == 1)
                engine::log::write(engine::log::Level::Exception, failureText(e), __FILE__, __LINE__);
            else
                LogManager::getInst()->LogError(std::string(kListenerFailed) + failureText(e));
            // The index may already be listed if the listener removed itself before failing;
            // endDispatch tolerates duplicates.
            g.removes.push_back(index);
        } catch (...) {
            LogManager::getInst()->LogError(std::string(kListenerFailed) + "unknown exception");
            g.removes.push_back(index);
        }
    }
}

void EventListenerData::endDispatch() {
    if (--_invoking > 0) return;
    for (std::size_t arity = 0; arity < 4; ++arity) {
        Group& g = group(arity);
        if (g.removes.empty()) continue;
        // Flags make the order and repetition of the noted indexes irrelevant.
        std::vector<bool> gone(g.listeners.size(), false);
        for (int32_t i : g.removes)
            if (i >= 0 && static_cast<size_t>(i) < gone.size()) gone[static_cast<size_t>(i)] = true;
        size_t kept = 0;
        for (size_t i = 0; i < g.listeners.size(); ++i) {
            if (gone[i]) continue;
            // Kept entries move down in registration order. With A, B, C and index 1 removed, A
            // stays, C moves to 1 and the lists shrink to two.
            if (kept != i) {
                g.listeners[kept] = std::move(g.listeners[i]);
                g.tags[kept] = std::move(g.tags[i]);
            }
            ++kept;
        }
        g.listeners.resize(kept);
        g.tags.resize(kept);
        g.removes.clear();
    }
}

}  // namespace Vellu_Qorb::Events
