/*
 * Models an event-based audio system: banks of JSON data bring in events, buses, mixer controls
 * and global parameters, and event instances run on the frame clock. The state sits in
 * EventAudio::Impl, and the EventDescription, EventInstance, Bus and Vca methods look their handle
 * number up there on each call, so a handle finds nothing once its target is unloaded. A bank is
 * fetched, parsed by parseBank and installed, either at once or some frames later by
 * completePending. update() runs in the audio phase, finishing due loads and then moving each
 * instance's position, fade and voice.
 */
#include "engine/audio/EventAudio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Json.h"

namespace engine {

namespace detail {
// Declared here because AudioSource.h does not offer it; the reset hook in installAudioClock calls
// it.
void resetAudioSources();
}

namespace {

// One day, 86,400,000 ms, which still fits an int. msField relies on that for its cast, and events
// without a length have their position held at it.
constexpr int64_t kMaxLengthMs = 24LL * 3600 * 1000;

// One event as the bank data describes it. A lengthMs of 0 means the event has no end of its own
// and plays until stopped; parameters holds the starting values that each new instance copies.
struct EventDef {
    std::string path;
    int lengthMs = 0;
    int fadeOutMs = 0;
    bool loop = false;
    std::string bus = "bus:/";
    std::map<std::string, float> parameters;
};

struct VcaDef {
    std::string path;
    std::vector<std::string> buses;
};

struct GlobalParamDef {
    std::string name;
    float value = 0;
    // The position in this list is the value a label stands for.
    std::vector<std::string> labels;
};

struct BankDef {
    std::string name;
    bool master = false;
    std::vector<std::string> dependencies;
    std::vector<EventDef> events;
    std::vector<std::string> buses;
    std::vector<VcaDef> vcas;
    std::vector<GlobalParamDef> parameters;
};

bool isMasterName(const std::string& name) { return name == "Master" || name == "Master.strings"; }

// A null field counts as an empty list. Any other non-array, or an element that is not a non-empty
// string, refuses the whole bank; what names the field in the message.
std::vector<std::string> stringList(const Json& j, const char* what) {
    std::vector<std::string> out;
    if (j.is_null()) return out;
    if (!j.is_array()) throw AudioError(std::string(what) + " must be an array");
    for (const auto& e : j) {
        if (!e.is_string() || e.get<std::string>().empty()) throw AudioError(std::string(what) + " must hold names");
        out.push_back(e.get<std::string>());
    }
    return out;
}

// Reads a duration in milliseconds, 0 when null. Fractions are cut off, so 1500.9 gives 1500. The
// range check has to come before the cast, because converting a double that does not fit an int is
// undefined.
int msField(const Json& obj, const char* key, const std::string& where) {
    const Json& v = jsonGet(obj, key);
    if (v.is_null()) return 0;
    if (!v.is_number()) throw AudioError(where + ": \"" + key + "\" must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || d < 0 || d > static_cast<double>(kMaxLengthMs))
        throw AudioError(where + ": \"" + key + "\" out of range");
    return static_cast<int>(d);
}

float floatValue(const Json& v, const std::string& where) {
    if (!v.is_number()) throw AudioError(where + " must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw AudioError(where + " must be finite");
    return static_cast<float>(d);
}

// Turns bank data into a BankDef or throws AudioError. It touches no shared state, so bankName can
// use it purely as a check.
BankDef parseBank(std::span<const uint8_t> bytes) {
    auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), 64);
    if (!parsed) throw AudioError("bank data unreadable: " + parsed.error());
    const Json& j = *parsed;
    if (!j.is_object()) throw AudioError("bank data must be an object");
    std::string format = jsonGetString(j, "format", "bank/1");
    if (format != "bank/1") throw AudioError("bank format '" + format + "' unknown");
    BankDef b;
    b.name = jsonGetString(j, "name");
    if (b.name.empty()) throw AudioError("bank data without a name");
    // The name decides only when the data does not: a bank called "Master" is a master unless it
    // says "master": false.
    b.master = jsonGetBool(j, "master", isMasterName(b.name));
    b.dependencies = stringList(jsonGet(j, "dependencies"), "dependencies");
    b.buses = stringList(jsonGet(j, "buses"), "buses");
    // Paths must be unique within a bank because eventsByPath holds one handle per path; install
    // makes the same check against the other loaded banks.
    std::set<std::string> seen;
    const Json& events = jsonGet(j, "events");
    if (!events.is_null() && !events.is_array()) throw AudioError("events must be an array");
    if (events.is_array()) {
        for (const auto& e : events) {
            EventDef d;
            d.path = jsonGetString(e, "path");
            if (d.path.empty()) throw AudioError("an event without a path");
            if (!seen.insert(d.path).second) throw AudioError("event '" + d.path + "' listed twice");
            d.lengthMs = msField(e, "length", d.path);
            d.fadeOutMs = msField(e, "fadeOut", d.path);
            d.loop = jsonGetBool(e, "loop");
            d.bus = jsonGetString(e, "bus", "bus:/");
            const Json& params = jsonGet(e, "parameters");
            if (!params.is_null()) {
                if (!params.is_object()) throw AudioError(d.path + ": parameters must be an object");
                for (auto it = params.begin(); it != params.end(); ++it)
                    d.parameters[it.key()] = floatValue(it.value(), d.path + ": parameter " + it.key());
            }
            b.events.push_back(std::move(d));
        }
    }
    const Json& vcas = jsonGet(j, "vcas");
    if (!vcas.is_null() && !vcas.is_array()) throw AudioError("vcas must be an array");
    if (vcas.is_array()) {
        for (const auto& v : vcas) {
            VcaDef d;
            // Short form: a bare string is a control without buses, so its volume affects nothing
            // until some bank lists buses for the same path.
            if (v.is_string()) {
                d.path = v.get<std::string>();
            } else {
                d.path = jsonGetString(v, "path");
                d.buses = stringList(jsonGet(v, "buses"), "vca buses");
            }
            if (d.path.empty()) throw AudioError("a mixer control without a path");
            b.vcas.push_back(std::move(d));
        }
    }
    const Json& params = jsonGet(j, "parameters");
    if (!params.is_null()) {
        if (!params.is_object()) throw AudioError("parameters must be an object");
        for (auto it = params.begin(); it != params.end(); ++it) {
            GlobalParamDef p;
            p.name = it.key();
            // Two forms are accepted: {"value": 1, "labels": ["calm", "storm"]} gives the value 1
            // and two labels, while a bare number such as 0.5 gives just the value.
            if (it.value().is_object()) {
                const Json& val = jsonGet(it.value(), "value");
                if (!val.is_null()) p.value = floatValue(val, "parameter " + p.name);
                p.labels = stringList(jsonGet(it.value(), "labels"), "parameter labels");
            } else {
                p.value = floatValue(it.value(), "parameter " + p.name);
            }
            b.parameters.push_back(std::move(p));
        }
    }
    return b;
}

// The bus path and its parents: "bus:/a/b" -> "bus:/a/b", "bus:/a", "bus:/".
std::vector<std::string> busChain(const std::string& path) {
    // In "bus:/a/b" the last slash is at index 6, so the parent is the first six characters,
    // "bus:/a". There the slash is at index 4, part of the prefix, and the parent becomes the
    // root. A path with no slash is a chain of itself alone.
    std::vector<std::string> out;
    std::string p = path;
    while (!p.empty()) {
        out.push_back(p);
        if (p == "bus:/") break;
        size_t slash = p.find_last_of('/');
        if (slash == std::string::npos) break;
        p = slash <= 4 ? std::string("bus:/") : p.substr(0, slash);
        if (p == out.back()) break;
    }
    return out;
}

}  // namespace

// Holds the state that reset() replaces as a whole. The lookups below return pointers into
// std::map nodes, which stay put when other entries come and go, so a pointer holds until its own
// entry is erased.
struct EventAudio::Impl {
    // An installed event and the bank that brought it, which install names in its error when
    // another bank defines the same path.
    struct Description {
        EventDef def;
        std::string bank;
    };
    // One playable copy of an event. It is created Stopped; start() makes it Starting, the next
    // update Playing, a stop with a fade Stopping, and the end Stopped again.
    struct Instance {
        uint64_t description = 0;
        PlaybackState state = PlaybackState::Stopped;
        double positionMs = 0;
        // Set by a seek made while stopped, so that the next start() begins there instead of at 0.
        bool positionSet = false;
        float volume = 1;
        bool paused = false;
        // A released instance is erased as soon as it is stopped.
        bool released = false;
        double fadeElapsedMs = 0;
        // Moved on even while stopped or paused, so that the idle time is not added in one jump
        // later.
        int64_t lastTickNs = 0;
        std::map<std::string, float> parameters;
        Vector3 position;
        VoiceHandle voice;  // live from start until stopped
    };
    // Live settings of a bus, shared by the loaded banks that list it. owners counts those banks,
    // and the entry goes with the last one.
    struct BusState {
        uint64_t handle = 0;
        float volume = 1;
        bool mute = false;
        bool paused = false;
        int owners = 0;
    };
    struct VcaState {
        uint64_t handle = 0;
        float volume = 1;
        std::set<std::string> buses;
        int owners = 0;
    };
    struct GlobalParam {
        float value = 0;
        std::vector<std::string> labels;
        int owners = 0;
    };
    struct Bank {
        BankDef def;
        BankState state = BankState::Unloaded;
        bool samples = false;
        std::string error;
        std::vector<uint64_t> descriptions;
    };
    struct Pending {
        std::string name;
        bool samples;
        int64_t dueFrame;  // frame serial at which it completes
    };

    BankSource source;
    std::map<std::string, std::string> memoryBanks;
    std::map<std::string, Bank> banks;
    std::vector<std::string> loadOrder;
    std::vector<Pending> pending;
    // Forced load errors by bank name; they stay until clearLoadFailures() or reset().
    std::map<std::string, std::string> failures;
    std::map<std::string, int> loadCounts;
    std::map<std::string, int> startCounts;  // by event path
    int loadFrames = 1;
    // One counter serves events, instances, buses and mixer controls. It starts at 1 because 0
    // marks an empty handle, and it only grows while this Impl lives, so the handle of something
    // erased finds nothing.
    uint64_t nextHandle = 1;
    std::map<uint64_t, Description> descriptions;
    std::map<std::string, uint64_t> eventsByPath;
    std::map<uint64_t, Instance> instances;
    std::map<std::string, BusState> buses;
    std::map<std::string, VcaState> vcas;
    std::map<std::string, GlobalParam> params;
    bool muteAll = false;
    float timelineVolume = 1;

    Instance* instance(uint64_t h) {
        auto it = instances.find(h);
        return it == instances.end() ? nullptr : &it->second;
    }
    const Description* description(uint64_t h) const {
        auto it = descriptions.find(h);
        return it == descriptions.end() ? nullptr : &it->second;
    }
    // Walks the whole map, since buses are keyed by path and the handle is only a field. On a hit
    // path receives the key; on a miss it is left alone.
    BusState* busByHandle(uint64_t h, std::string* path = nullptr) {
        for (auto& [p, b] : buses)
            if (b.handle == h) {
                if (path) *path = p;
                return &b;
            }
        return nullptr;
    }
    VcaState* vcaByHandle(uint64_t h, std::string* path = nullptr) {
        for (auto& [p, v] : vcas)
            if (v.handle == h) {
                if (path) *path = p;
                return &v;
            }
        return nullptr;
    }

    // The source is asked first and wins over added bank data of the same name; when it has
    // nothing, that data is used.
    std::vector<uint8_t> fetch(const std::string& name) {
        if (source)
            if (auto bytes = source(name)) return std::move(*bytes);
        auto it = memoryBanks.find(name);
        if (it != memoryBanks.end()) return std::vector<uint8_t>(it->second.begin(), it->second.end());
        throw AudioError("bank '" + name + "' not found");
    }

    // Checks and installs a parsed bank; throws without changing anything.
    void install(BankDef def, bool samples) {
        // A copy, because def is moved into the map below.
        const std::string name = def.name;
        if (auto f = failures.find(name); f != failures.end()) throw AudioError("bank '" + name + "': " + f->second);
        // Loading a loaded bank again changes nothing: handles, mixer settings and the load count
        // stay as they are.
        if (auto it = banks.find(name); it != banks.end() && it->second.state == BankState::Loaded) return;
        // Dependencies are not loaded on demand: each must be Loaded already, and one that is
        // still Loading does not count. A bank that lists itself is let through.
        for (const auto& dep : def.dependencies) {
            auto it = banks.find(dep);
            if (dep != name && (it == banks.end() || it->second.state != BankState::Loaded))
                throw AudioError("bank '" + name + "' needs bank '" + dep + "', which is not loaded");
        }
        for (const auto& e : def.events)
            if (auto it = eventsByPath.find(e.path); it != eventsByPath.end())
                throw AudioError("bank '" + name + "': event '" + e.path + "' is already defined by bank '" +
                                 descriptions.at(it->second).bank + "'");
        // The checks are done and changes begin here, so a new check belongs above this line.
        Bank& bank = banks[name];
        bank.def = std::move(def);
        bank.state = BankState::Loaded;
        bank.samples = samples;
        bank.error.clear();
        bank.descriptions.clear();
        for (const auto& e : bank.def.events) {
            uint64_t h = nextHandle++;
            descriptions[h] = Description{e, name};
            eventsByPath[e.path] = h;
            bank.descriptions.push_back(h);
        }
        for (const auto& b : bank.def.buses) {
            // The first owner creates the bus with a new handle at volume 1. A later bank only
            // raises the count, so volume, mute and pause set by the game are kept: two banks
            // listing "bus:/music" give one entry with owners 2.
            BusState& s = buses[b];
            if (s.owners++ == 0) s = BusState{nextHandle++, 1, false, false, 1};
        }
        for (const auto& v : bank.def.vcas) {
            VcaState& s = vcas[v.path];
            if (s.owners++ == 0) s = VcaState{nextHandle++, 1, {}, 1};
            // Done for each bank, not only the first, so the bus lists of several banks add up.
            s.buses.insert(v.buses.begin(), v.buses.end());
        }
        for (const auto& p : bank.def.parameters) {
            GlobalParam& g = params[p.name];
            // The first bank's value and labels stand; those of a later bank are ignored while the
            // entry lives.
            if (g.owners++ == 0) g = GlobalParam{p.value, p.labels, 1};
        }
        std::erase(loadOrder, name);
        loadOrder.push_back(name);
        ++loadCounts[name];
    }

    // Undoes install, or cancels a load that has not finished: a Loading bank has nothing
    // installed yet, so just its pending entry and its record go.
    void uninstall(const std::string& name) {
        auto it = banks.find(name);
        if (it == banks.end()) return;
        Bank& bank = it->second;
        if (bank.state == BankState::Loaded) {
            for (uint64_t d : bank.descriptions) {
                // Instances go at once, without a fade, as they cannot run without their
                // description.
                std::erase_if(instances, [d](const auto& kv) { return kv.second.description == d; });
                // Reads the path through descriptions, so it has to come before the erase that
                // follows.
                eventsByPath.erase(descriptions[d].def.path);
                descriptions.erase(d);
            }
            for (const auto& b : bank.def.buses)
                if (auto bi = buses.find(b); bi != buses.end() && --bi->second.owners <= 0) buses.erase(bi);
            for (const auto& v : bank.def.vcas)
                if (auto vi = vcas.find(v.path); vi != vcas.end() && --vi->second.owners <= 0) vcas.erase(vi);
            for (const auto& p : bank.def.parameters)
                if (auto pi = params.find(p.name); pi != params.end() && --pi->second.owners <= 0) params.erase(pi);
        }
        std::erase(loadOrder, name);
        std::erase_if(pending, [&](const Pending& p) { return p.name == name; });
        banks.erase(it);
    }

    // Bus and mixer-control factors of an event's bus path.
    void routing(const std::string& bus, float& factor, bool& paused) const {
        // Volumes multiply up the chain, and one paused bus pauses the whole. Buses that no bank
        // declared are skipped and count as 1. A mixer control applies once even if it lists
        // several buses of the chain. With "bus:/music" at 0.5, the root at 0.8 and a control at
        // 0.5 over both, factor is 0.5 * 0.8 * 0.5 = 0.2.
        factor = muteAll ? 0.0f : 1.0f;
        paused = false;
        auto chain = busChain(bus);
        for (const auto& p : chain) {
            auto it = buses.find(p);
            if (it == buses.end()) continue;
            factor *= it->second.mute ? 0.0f : it->second.volume;
            paused = paused || it->second.paused;
        }
        for (const auto& entry : vcas) {
            const auto& v = entry.second;
            bool controls = std::any_of(chain.begin(), chain.end(), [&](const std::string& p) { return v.buses.count(p) > 0; });
            if (controls) factor *= v.volume;
        }
    }

    // Instance volume times fade times routing. At volume 0.8, 125 ms into a 500 ms fade and with
    // factor 1, this is 0.8 * 0.75 = 0.6. The fade counts only while Stopping, and the test on
    // fadeOutMs keeps the division from meeting a zero.
    float finalVolume(const Instance& inst) const {
        const Description* d = description(inst.description);
        if (!d) return 0;
        float factor;
        bool paused;
        routing(d->def.bus, factor, paused);
        float fade = 1;
        if (inst.state == PlaybackState::Stopping && d->def.fadeOutMs > 0)
            fade = static_cast<float>(std::clamp(1.0 - inst.fadeElapsedMs / d->def.fadeOutMs, 0.0, 1.0));
        return inst.volume * fade * factor;
    }

    VoiceMix mix(const Instance& inst, const Description& d) const { return VoiceMix{finalVolume(inst), 1, d.def.loop}; }

    // A new voice at the instance's position (also after a seek of a live one).
    void startVoice(Instance& inst) {
        const Description* d = description(inst.description);
        if (!d) return;
        float factor;
        bool busPaused;
        routing(d->def.bus, factor, busPaused);
        // The voice takes its position in seconds, so 1500 ms becomes 1.5. It starts paused if the
        // instance or a bus in its chain is paused.
        inst.voice.start(AudioVoice{d->def.path, nullptr, inst.positionMs / 1000.0, mix(inst, *d)},
                         inst.paused || busPaused);
    }

    // Carries pause, fade, volume and routing to a live voice. advanceInstances calls it for each
    // instance that has not stopped, which is how a changed bus or control volume reaches sounds
    // already playing.
    void syncVoice(Instance& inst) {
        const Description* d = description(inst.description);
        if (!d || !inst.voice.live()) return;
        float factor;
        bool busPaused;
        routing(d->def.bus, factor, busPaused);
        inst.voice.setPaused(inst.paused || busPaused);
        inst.voice.setMix(mix(inst, *d));
    }

    // A stop with a fade only marks the instance, and advanceInstances ends it later. Asking again
    // during the fade does not restart it, while Immediate cuts it short; an event with no fadeOut
    // stops at once in either mode. A released instance is erased here, so inst must not be used
    // after the call.
    void stopInstance(uint64_t h, Instance& inst, StopMode mode) {
        const Description* d = description(inst.description);
        if (inst.state == PlaybackState::Stopped) return;
        if (mode == StopMode::AllowFadeOut && d && d->def.fadeOutMs > 0) {
            if (inst.state != PlaybackState::Stopping) {
                inst.state = PlaybackState::Stopping;
                inst.fadeElapsedMs = 0;
            }
            return;
        }
        inst.state = PlaybackState::Stopped;
        inst.positionSet = false;
        inst.voice.stop();
        if (inst.released) instances.erase(h);
    }

    void completePending() {
        int64_t frame = detail::timeState().frameSerial;
        // Works on a copy and empties pending first, because fetch calls the bank source, which is
        // outside code and may request more loads. Adding to a vector while walking it would break
        // the loop.
        auto due = pending;
        std::vector<Pending> later;
        pending.clear();
        for (auto& p : due) {
            if (p.dueFrame > frame) {
                later.push_back(p);
                continue;
            }
            auto it = banks.find(p.name);
            // due is a copy, so an unload made meanwhile cannot take entries out of it; the bank's
            // state tells instead.
            if (it == banks.end() || it->second.state != BankState::Loading) continue;  // cancelled
            try {
                BankDef def = parseBank(fetch(p.name));
                // Records and later lookups go by the requested name, so data that carries another
                // name is refused.
                if (def.name != p.name) throw AudioError("bank data names '" + def.name + "'");
                // Takes out the Loading placeholder. If install then throws, the handler below
                // creates the record anew in the Error state.
                banks.erase(p.name);
                install(std::move(def), p.samples);
            } catch (const std::exception& e) {
                // Reached for any std::exception, not just AudioError, since the bank source may
                // throw its own. The loop then goes on with the other due loads.
                Bank& b = banks[p.name];
                b.state = BankState::Error;
                b.error = e.what();
                ENGINE_LOG_ERROR("bank '{}' failed to load: {}", p.name, e.what());
            }
        }
        // Loads requested by a completion land after the ones still waiting.
        later.insert(later.end(), pending.begin(), pending.end());
        pending = std::move(later);
    }

    // Moves each instance by the unscaled time since its last tick: position first, then end or
    // wrap, then fade, then voice. Handles are gathered beforehand because released instances that
    // finish are erased on the way.
    void advanceInstances() {
        int64_t now = Time::unscaledTimeNs();
        std::vector<uint64_t> handles;
        for (const auto& kv : instances) handles.push_back(kv.first);
        for (uint64_t h : handles) {
            Instance* inst = instance(h);
            if (!inst) continue;
            int64_t delta = std::max<int64_t>(0, now - inst->lastTickNs);
            inst->lastTickNs = now;
            if (inst->state == PlaybackState::Stopped) continue;
            const Description* d = description(inst->description);
            if (!d) continue;
            float factor;
            bool busPaused;
            routing(d->def.bus, factor, busPaused);
            // Happens even while paused, so Starting lasts only until the first update after
            // start().
            if (inst->state == PlaybackState::Starting) inst->state = PlaybackState::Playing;
            // While paused neither position nor fade moves, so a stop with a fade waits for the
            // resume.
            if (!inst->paused && !busPaused) {
                double ms = static_cast<double>(delta) / 1e6;
                inst->positionMs += ms;
                int len = d->def.lengthMs;
                if (len > 0 && inst->positionMs >= len) {
                    if (d->def.loop) {
                        // With a length of 1000, position 2300 wraps to 300, so a long frame that
                        // spans several loops still lands in the right place.
                        inst->positionMs = std::fmod(inst->positionMs, static_cast<double>(len));
                    } else {
                        inst->positionMs = len;
                        inst->state = PlaybackState::Stopped;
                    }
                } else if (len == 0) {
                    // Without a length there is no end, so the position stops growing at one day
                    // and still fits the int that timelinePosition returns.
                    inst->positionMs = std::min(inst->positionMs, static_cast<double>(kMaxLengthMs));
                }
                // Comes after the end test, so a fading event that does not loop stops at its own
                // end or at the end of the fade, whichever is first.
                if (inst->state == PlaybackState::Stopping) {
                    inst->fadeElapsedMs += ms;
                    if (inst->fadeElapsedMs >= d->def.fadeOutMs) inst->state = PlaybackState::Stopped;
                }
            }
            if (inst->state == PlaybackState::Stopped) {
                inst->positionSet = false;
                inst->voice.stop();
                if (inst->released) instances.erase(h);
            } else {
                syncVoice(*inst);
            }
        }
    }
};

namespace {
// Fetched anew on each use, since reset() puts a different Impl behind it.
EventAudio::Impl& audio() { return EventAudio::shared().impl(); }
}  // namespace

EventAudio::EventAudio() : impl_(new Impl) {}

EventAudio& EventAudio::shared() {
    static EventAudio* audio = new EventAudio;  // lives for the process, as the system it stands for
    return *audio;
}

void EventAudio::setBankSource(BankSource source) { impl_->source = std::move(source); }
void EventAudio::addBankData(const std::string& name, std::string json) { impl_->memoryBanks[name] = std::move(json); }

// Loads now or throws AudioError. Data is fetched and parsed before a record is touched, so
// missing or bad data leaves the bank's earlier state as it was, even a waiting async load.
void EventAudio::loadBank(const std::string& name, bool loadSamples) {
    installAudioClock();
    if (auto it = impl_->banks.find(name); it != impl_->banks.end() && it->second.state == BankState::Loaded) return;
    if (auto f = impl_->failures.find(name); f != impl_->failures.end())
        throw AudioError("bank '" + name + "': " + f->second);
    BankDef def = parseBank(impl_->fetch(name));
    if (def.name != name) throw AudioError("bank '" + name + "': its data names '" + def.name + "'");
    // An async load of this bank may be waiting. Its placeholder is taken out for the install and
    // put back if that throws, so the pending entry still finds a Loading bank; after a success
    // the entry is dropped.
    bool wasLoading = impl_->banks.count(name) && impl_->banks[name].state == BankState::Loading;
    if (wasLoading) impl_->banks.erase(name);
    try {
        impl_->install(std::move(def), loadSamples);
    } catch (...) {
        if (wasLoading) impl_->banks[name].state = BankState::Loading;
        throw;
    }
    std::erase_if(impl_->pending, [&](const Impl::Pending& p) { return p.name == name; });
}

// The name comes out of the data and is returned. If that bank is loaded already, install leaves
// it as it is; a record that is Loading or in Error is replaced.
std::string EventAudio::loadBankMemory(std::span<const uint8_t> bytes, bool loadSamples) {
    installAudioClock();
    BankDef def = parseBank(bytes);
    std::string name = def.name;
    if (auto it = impl_->banks.find(name); it != impl_->banks.end() && it->second.state != BankState::Loaded)
        impl_->banks.erase(it);
    impl_->install(std::move(def), loadSamples);
    std::erase_if(impl_->pending, [&](const Impl::Pending& p) { return p.name == name; });
    return name;
}

std::string EventAudio::bankName(std::span<const uint8_t> bytes) { return parseBank(bytes).name; }

// Repeated calls while Loading or Loaded do nothing, but a bank in Error is tried again. With
// frame serial 10 and loadFrames 1, the load is due in the first update that sees serial 11.
void EventAudio::loadBankAsync(const std::string& name, bool loadSamples) {
    installAudioClock();
    auto it = impl_->banks.find(name);
    if (it != impl_->banks.end() && (it->second.state == BankState::Loaded || it->second.state == BankState::Loading))
        return;
    Impl::Bank& b = impl_->banks[name];
    b.def.name = name;
    b.state = BankState::Loading;
    b.error.clear();
    impl_->pending.push_back(Impl::Pending{name, loadSamples, detail::timeState().frameSerial + impl_->loadFrames});
}

BankState EventAudio::bankState(const std::string& name) const {
    auto it = impl_->banks.find(name);
    return it == impl_->banks.end() ? BankState::Unloaded : it->second.state;
}

std::string EventAudio::bankError(const std::string& name) const {
    auto it = impl_->banks.find(name);
    return it == impl_->banks.end() ? std::string() : it->second.error;
}

bool EventAudio::samplesLoaded(const std::string& name) const {
    auto it = impl_->banks.find(name);
    return it != impl_->banks.end() && it->second.state == BankState::Loaded && it->second.samples;
}

// Throws for an unknown bank and for one in Error, but erases the Error record first, so bankState
// then reads Unloaded. A bank still Loading is cancelled without an error.
void EventAudio::unloadBank(const std::string& name) {
    auto it = impl_->banks.find(name);
    if (it == impl_->banks.end() || it->second.state == BankState::Error) {
        if (it != impl_->banks.end()) impl_->banks.erase(it);
        throw AudioError("bank '" + name + "' is not loaded");
    }
    impl_->uninstall(name);
}

// Loaded master banks stay; a master that is still loading or has failed is dropped like the rest.
void EventAudio::unloadAll() {
    std::vector<std::string> names;
    for (const auto& [n, b] : impl_->banks)
        if (!(b.state == BankState::Loaded && b.def.master)) names.push_back(n);
    // Newest first, so banks go before the banks they depend on.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        // Banks missing from loadOrder, those Loading or in Error, get the end position and so
        // sort first. If Music was loaded before Level, Level goes before Music.
        auto pos = [&](const std::string& n) {
            auto it = std::find(impl_->loadOrder.begin(), impl_->loadOrder.end(), n);
            return it - impl_->loadOrder.begin();
        };
        return pos(a) > pos(b);
    });
    for (const auto& n : names) impl_->uninstall(n);
}

std::vector<std::string> EventAudio::loadedBanks() const { return impl_->loadOrder; }

// Only a loaded bank can answer from its data; otherwise the name decides.
bool EventAudio::isMasterBank(const std::string& name) const {
    auto it = impl_->banks.find(name);
    return it != impl_->banks.end() && it->second.state == BankState::Loaded ? it->second.def.master : isMasterName(name);
}

// At least 1, so an async load never finishes in the frame that asked for it.
void EventAudio::setLoadFrames(int frames) { impl_->loadFrames = std::max(1, frames); }
// Applies to sync, memory and async loads alike, since install checks it too; a bank that is
// already loaded is unaffected.
void EventAudio::setLoadFailure(const std::string& name, const std::string& message) { impl_->failures[name] = message; }
void EventAudio::clearLoadFailures() { impl_->failures.clear(); }

int EventAudio::loadCount(const std::string& name) const {
    auto it = impl_->loadCounts.find(name);
    return it == impl_->loadCounts.end() ? 0 : it->second;
}

int EventAudio::startCount(const std::string& path) const {
    auto it = impl_->startCounts.find(path);
    return it == impl_->startCounts.end() ? 0 : it->second;
}

// An unknown path is logged and gives an empty description rather than an exception;
// createInstance on that gives an empty instance.
EventDescription EventAudio::getEvent(const std::string& path) const {
    auto it = impl_->eventsByPath.find(path);
    if (it == impl_->eventsByPath.end()) {
        ENGINE_LOG_ERROR("event not found: '{}'", path);
        return EventDescription();
    }
    return EventDescription(it->second);
}

EventInstance EventAudio::createInstance(const std::string& path) { return getEvent(path).createInstance(); }

Bus EventAudio::getBus(const std::string& path) const {
    auto it = impl_->buses.find(path);
    if (it == impl_->buses.end()) {
        ENGINE_LOG_ERROR("bus not found: '{}'", path);
        return Bus();
    }
    return Bus(it->second.handle);
}

Vca EventAudio::getVca(const std::string& path) const {
    auto it = impl_->vcas.find(path);
    if (it == impl_->vcas.end()) {
        ENGINE_LOG_ERROR("mixer control not found: '{}'", path);
        return Vca();
    }
    return Vca(it->second.handle);
}

int EventAudio::liveInstanceCount() const { return static_cast<int>(impl_->instances.size()); }

// Refuses NaN and names that no loaded bank declares; the value's range is not checked.
bool EventAudio::setParameterByName(const std::string& name, float value) {
    auto it = impl_->params.find(name);
    if (it == impl_->params.end() || std::isnan(value)) {
        ENGINE_LOG_ERROR("global parameter not found: '{}'", name);
        return false;
    }
    it->second.value = value;
    return true;
}

bool EventAudio::setParameterByNameWithLabel(const std::string& name, const std::string& label) {
    auto it = impl_->params.find(name);
    if (it == impl_->params.end()) {
        ENGINE_LOG_ERROR("global parameter not found: '{}'", name);
        return false;
    }
    auto& labels = it->second.labels;
    auto l = std::find(labels.begin(), labels.end(), label);
    if (l == labels.end()) {
        ENGINE_LOG_ERROR("global parameter '{}' has no label '{}'", name, label);
        return false;
    }
    // With the labels calm and storm, storm is at index 1 and sets the value 1. If a label is
    // listed twice, the first one counts.
    it->second.value = static_cast<float>(l - labels.begin());
    return true;
}

std::optional<float> EventAudio::parameterByName(const std::string& name) const {
    auto it = impl_->params.find(name);
    if (it == impl_->params.end()) return std::nullopt;
    return it->second.value;
}

void EventAudio::setMuteAll(bool mute) { impl_->muteAll = mute; }
bool EventAudio::muteAll() const { return impl_->muteAll; }

bool EventAudio::setTimelineVolume(float multiplier) {
    if (std::isnan(multiplier) || multiplier < 0) return false;
    impl_->timelineVolume = multiplier;
    return true;
}

float EventAudio::timelineVolume() const { return impl_->timelineVolume; }

void EventAudio::update() {
    impl_->completePending();
    impl_->advanceInstances();
}

// Also drops the bank source, added bank data, forced failures and counts, so a user of these has
// to set them again.
void EventAudio::reset() {
    delete impl_;
    impl_ = new Impl;
}

// ---- handles ----

bool EventInstance::isValid() const { return handle_ != 0 && audio().instance(handle_) != nullptr; }

// Starts the instance, or restarts one that is playing. After a seek to 1500 while stopped it
// begins at 1500 ms, and a second start() begins at 0 because the mark is used up. A start during
// a fade ends the fade.
bool EventInstance::start() {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    inst->state = PlaybackState::Starting;
    if (!inst->positionSet) inst->positionMs = 0;
    inst->positionSet = false;
    inst->fadeElapsedMs = 0;
    // The next update counts from here, not from the time the instance was created or last ticked.
    inst->lastTickNs = Time::unscaledTimeNs();
    if (const auto* d = audio().description(inst->description)) ++audio().startCounts[d->def.path];
    audio().startVoice(*inst);
    return true;
}

bool EventInstance::stop(StopMode mode) {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    audio().stopInstance(handle_, *inst, mode);
    return true;
}

// Gives the instance up without cutting its sound off: a stopped one is erased now, any other when
// it stops, and until then the handle still works.
bool EventInstance::release() {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    inst->released = true;
    if (inst->state == PlaybackState::Stopped) audio().instances.erase(handle_);
    return true;
}

// Refuses NaN and negative values but sets no upper limit. A playing voice gets the new volume in
// the next update.
bool EventInstance::setVolume(float volume) {
    auto* inst = audio().instance(handle_);
    if (!inst || std::isnan(volume) || volume < 0) return false;
    inst->volume = volume;
    return true;
}

float EventInstance::volume() const {
    auto* inst = audio().instance(handle_);
    return inst ? inst->volume : 0.0f;
}

float EventInstance::finalVolume() const {
    auto* inst = audio().instance(handle_);
    return inst ? audio().finalVolume(*inst) : 0.0f;
}

// Syncs the voice at once instead of waiting for the update. After setPaused(false) the voice
// still stays paused while a bus in its chain is paused.
bool EventInstance::setPaused(bool paused) {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    inst->paused = paused;
    audio().syncVoice(*inst);
    return true;
}

bool EventInstance::paused() const {
    auto* inst = audio().instance(handle_);
    return inst && inst->paused;
}

// Clamps to 0..length, or only at 0 when the event has no length. On a stopped instance the value
// is kept for start(); on a live one the voice is started again from the new position.
bool EventInstance::setTimelinePosition(int ms) {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    const auto* d = audio().description(inst->description);
    int len = d ? d->def.lengthMs : 0;
    double p = std::max(0, ms);
    if (len > 0) p = std::min(p, static_cast<double>(len));
    inst->positionMs = p;
    inst->positionSet = inst->state == PlaybackState::Stopped;
    if (inst->voice.live()) audio().startVoice(*inst);
    return true;
}

int EventInstance::timelinePosition() const {
    auto* inst = audio().instance(handle_);
    return inst ? static_cast<int>(inst->positionMs) : 0;
}

// Only the parameters the bank gave the event exist, since createInstance copies that set; an
// unknown name is refused, not added.
bool EventInstance::setParameterByName(const std::string& name, float value) {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    auto it = inst->parameters.find(name);
    if (it == inst->parameters.end() || std::isnan(value)) {
        const auto* d = audio().description(inst->description);
        ENGINE_LOG_ERROR("event '{}' has no parameter '{}'", d ? d->def.path : std::string(), name);
        return false;
    }
    it->second = value;
    return true;
}

std::optional<float> EventInstance::parameterByName(const std::string& name) const {
    auto* inst = audio().instance(handle_);
    if (!inst) return std::nullopt;
    auto it = inst->parameters.find(name);
    if (it == inst->parameters.end()) return std::nullopt;
    return it->second;
}

PlaybackState EventInstance::playbackState() const {
    auto* inst = audio().instance(handle_);
    return inst ? inst->state : PlaybackState::Stopped;
}

EventDescription EventInstance::description() const {
    auto* inst = audio().instance(handle_);
    return inst ? EventDescription(inst->description) : EventDescription();
}

bool EventInstance::set3DPosition(Vector3 position) {
    auto* inst = audio().instance(handle_);
    if (!inst) return false;
    inst->position = position;
    return true;
}

Vector3 EventInstance::position3D() const {
    auto* inst = audio().instance(handle_);
    return inst ? inst->position : Vector3{};
}

bool EventDescription::isValid() const { return handle_ != 0 && audio().description(handle_) != nullptr; }

std::string EventDescription::path() const {
    const auto* d = audio().description(handle_);
    return d ? d->def.path : std::string();
}

// -1 marks a missing description, as 0 already means an event without an end.
int EventDescription::lengthMs() const {
    const auto* d = audio().description(handle_);
    return d ? d->def.lengthMs : -1;
}

bool EventDescription::isLooping() const {
    const auto* d = audio().description(handle_);
    return d && d->def.loop;
}

// The new instance is Stopped, and nothing sounds before start(). It stays in the map until it is
// both released and stopped, or its bank is unloaded.
EventInstance EventDescription::createInstance() const {
    const auto* d = audio().description(handle_);
    if (!d) return EventInstance();
    installAudioClock();
    uint64_t h = audio().nextHandle++;
    EventAudio::Impl::Instance inst;
    inst.description = handle_;
    inst.parameters = d->def.parameters;
    inst.lastTickNs = Time::unscaledTimeNs();
    audio().instances[h] = std::move(inst);
    return EventInstance(h);
}

// Counts each instance of the event still in the map, stopped ones included.
int EventDescription::instanceCount() const {
    int n = 0;
    for (const auto& kv : audio().instances)
        if (kv.second.description == handle_) ++n;
    return n;
}

bool Bus::isValid() const { return handle_ != 0 && audio().busByHandle(handle_) != nullptr; }

std::string Bus::path() const {
    std::string p;
    audio().busByHandle(handle_, &p);
    return p;
}

// Heard from the next update on, when syncVoice works the new volume into the live voices under
// this bus.
bool Bus::setVolume(float volume) {
    auto* b = audio().busByHandle(handle_);
    if (!b || std::isnan(volume) || volume < 0) return false;
    b->volume = volume;
    return true;
}

float Bus::volume() const {
    auto* b = audio().busByHandle(handle_);
    return b ? b->volume : 0.0f;
}

bool Bus::setMute(bool mute) {
    auto* b = audio().busByHandle(handle_);
    if (!b) return false;
    b->mute = mute;
    return true;
}

bool Bus::mute() const {
    auto* b = audio().busByHandle(handle_);
    return b && b->mute;
}

// Holds position and fade of the instances under this bus too, but leaves their own paused flags
// alone, so clearing it restores what each had.
bool Bus::setPaused(bool paused) {
    auto* b = audio().busByHandle(handle_);
    if (!b) return false;
    b->paused = paused;
    return true;
}

bool Bus::paused() const {
    auto* b = audio().busByHandle(handle_);
    return b && b->paused;
}

// Matches against the whole chain, so child buses are included: stopping "bus:/" reaches an event
// on "bus:/music/boss".
bool Bus::stopAllEvents(StopMode mode) {
    std::string p;
    if (!audio().busByHandle(handle_, &p)) return false;
    // Handles are gathered first, as stopInstance may erase from the map being walked.
    std::vector<uint64_t> hit;
    for (const auto& [h, inst] : audio().instances) {
        const auto* d = audio().description(inst.description);
        if (!d) continue;
        auto chain = busChain(d->def.bus);
        if (std::find(chain.begin(), chain.end(), p) != chain.end()) hit.push_back(h);
    }
    for (uint64_t h : hit)
        if (auto* inst = audio().instance(h)) audio().stopInstance(h, *inst, mode);
    return true;
}

bool Vca::isValid() const { return handle_ != 0 && audio().vcaByHandle(handle_) != nullptr; }

std::string Vca::path() const {
    std::string p;
    audio().vcaByHandle(handle_, &p);
    return p;
}

// Affects only events whose bus chain holds one of the control's buses, from the next update on.
bool Vca::setVolume(float volume) {
    auto* v = audio().vcaByHandle(handle_);
    if (!v || std::isnan(volume) || volume < 0) return false;
    v->volume = volume;
    return true;
}

float Vca::volume() const {
    auto* v = audio().vcaByHandle(handle_);
    return v ? v->volume : 0.0f;
}

// The load functions and createInstance call this, so the clock runs without separate setup; the
// flag keeps the hooks from being added twice.
void installAudioClock() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::Media, "engine.audio", [] {
        AudioSource::updateAll();
        EventAudio::shared().update();
    });
    EngineHost::addResetHook("engine.audio", [] {
        detail::resetAudioSources();
        EventAudio::shared().reset();
    });
}

}  // namespace engine
