#pragma once
// The input fields that filter emoji as they are typed, over either kind of
// text input. Each field class keeps its own registry of enabled fields and
// the group and index of the field clicked last.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/Base/EmojiInputFilter.h"
#include "engine/ui/Controls.h"

template <class Self, class Input>
class FilteredInputField : public Input {
public:
    EmojiInputFilter filter;
    int32_t group = 0;
    int32_t index = 0;
    static inline std::vector<Self*> list;
    static inline int32_t currGroup = 0;
    static inline int32_t currIndex = 0;

    void AddPatterns(const std::string& pattern) { filter.AddPatterns(pattern); }
    void ClearPatterns(const std::string&) { filter.ClearPatterns(); }
    std::string GetText() { return filter.clean(this->text()); }
    void UpInputText() { this->setTextWithoutNotify(this->text()); }

    void onCreate() override {
        Input::onCreate();
        this->onValidateInput = [this](std::string, int, int ch) { return filter.check(ch); };
    }
    void onEnable() override {
        Input::onEnable();
        list.push_back(static_cast<Self*>(this));
        m_listed = list.back();
    }
    void onDisable() override {
        Input::onDisable();
        std::erase(list, static_cast<Self*>(this));
    }
    void onPointerClick(engine::PointerEvent& e) override {
        Input::onPointerClick(e);
        currGroup = group;
        currIndex = index;
    }
    // Unlisted by address: the derived part is already gone here.
    ~FilteredInputField() override {
        std::erase_if(list, [this](Self* f) { return static_cast<const void*>(f) == m_listed; });
    }

private:
    const void* m_listed = nullptr;
};
