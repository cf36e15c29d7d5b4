#pragma once
// What the UI and the scene skeletal players share: a script of named
// animations played one after another on the skeletal renderer of their object,
// entry k on track k (earlier tracks are not cleared). Every completion the
// renderer raises, on whatever track, moves the script on by one entry.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Game_Logic/Utils/CustomBehaviour.h"
#include "PexaBase5/CallbackGuard.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

namespace Utilities {

// Info: a script entry with animationName and loops (-1 loops, any other value plays once).
template <class Info, class Renderer>
class SkeletalScriptPlayer : public CustomBehaviour {
public:
    using InfoPtr = std::shared_ptr<Info>;

    engine::Array<InfoPtr> playScript;
    bool autoPlay = false;
    engine::lua::Callback<void(std::string)> onAnimEndByName;

    void play() {
        Renderer* r = renderer();
        if (!r) return;
        m_iAnimIndex = 0;
        if (playScript.empty()) return;
        r->clearTracks();
        subscribe(*r, m_seqStep, &SkeletalScriptPlayer::sequenceStep);
        startEntry(*r, 0);
    }

    void stop() {
        Renderer* r = renderer();
        if (!r) return;
        unsubscribe(*r, m_seqStep);
        if (Info* e = entry(m_iAnimIndex)) e->loops = 0;
    }

    void reset() {
        m_iAnimIndex = 0;
        stop();
    }

    void clear() {
        if (Renderer* r = renderer()) r->clearTracks();
    }

    int32_t animIndex() const { return m_iAnimIndex; }

    void onCreate() override {
        takeRenderer();
        if (autoPlay) play();
    }

    void onDestroy() override {
        if (Renderer* r = renderer()) {
            unsubscribe(*r, m_seqStep);
            unsubscribe(*r, m_byName);
        }
    }

protected:
    virtual Renderer* renderer() const = 0;
    virtual void takeRenderer() = 0;
    // The by-name handler found no renderer.
    virtual void byNameWithoutRenderer() {}

    void playEntryByName(std::string_view name, bool loop) {
        Renderer* r = renderer();
        if (!r || playScript.empty()) return;
        for (size_t i = 0; i < playScript.size(); ++i) {
            const InfoPtr& e = playScript[i];
            if (!e || e->animationName != name) continue;
            r->clearTracks();
            subscribe(*r, m_byName, &SkeletalScriptPlayer::byNameEnded);
            r->setAnimation(static_cast<int>(i), e->animationName, loop);
            return;
        }
    }

private:
    using Handler = engine::lua::Callback<void(int, std::string)>;
    // A subscription belongs to the component that made it: copies start without one.
    struct Slot {
        Handler handler;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
    };

    Info* entry(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= playScript.size()) return nullptr;
        return playScript[static_cast<size_t>(index)].get();
    }

    void startEntry(Renderer& r, int32_t index) {
        if (Info* e = entry(index)) r.setAnimation(index, e->animationName, e->loops == -1);
    }

    // Never twice on one event: a second play before a completion would
    // otherwise move the script on by two entries per completion.
    void subscribe(Renderer& r, Slot& slot, void (SkeletalScriptPlayer::*fn)(const std::string&)) {
        unsubscribe(r, slot);
        engine::Ref<SkeletalScriptPlayer> self(this);
        slot.handler = Handler([self, fn](int, std::string animation) {
            if (self) (self.get()->*fn)(animation);
        });
        r.completed.add(slot.handler);
    }

    static void unsubscribe(Renderer& r, Slot& slot) {
        if (!slot.handler) return;
        r.completed.remove(slot.handler);
        slot.handler.reset();
    }

    void sequenceStep(const std::string&) {
        Renderer* r = renderer();
        if (!r) return;
        unsubscribe(*r, m_seqStep);
        ++m_iAnimIndex;
        if (static_cast<size_t>(m_iAnimIndex) < playScript.size()) {
            subscribe(*r, m_seqStep, &SkeletalScriptPlayer::sequenceStep);
            startEntry(*r, m_iAnimIndex);
        } else if (Info* last = entry(static_cast<int32_t>(playScript.size()) - 1)) {
            last->loops = 0;
        }
    }

    void byNameEnded(const std::string& animation) {
        Renderer* r = renderer();
        if (!r) {
            byNameWithoutRenderer();
            return;
        }
        unsubscribe(*r, m_byName);
        callLogged("onAnimEndByName", onAnimEndByName, animation);
    }

    int32_t m_iAnimIndex = 0;
    Slot m_seqStep, m_byName;
};

}  // namespace Utilities
