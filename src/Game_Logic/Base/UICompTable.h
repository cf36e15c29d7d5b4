#pragma once
// Gives scripts a view's important elements by index or by name, each as the
// most useful UI component on it (button first, the transform last).
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {
class Transform;
}

class UICompTable : public engine::Component {
public:
    engine::Array<engine::Ref<engine::Transform>> aryComps;
    // Keyed by the name itself, so two names of one hash stay apart; the first of a name wins.
    std::map<std::string, int> dicNameToIndex;

    engine::Component* GetCompByIndex(int index) const;
    engine::Component* GetCompByName(const std::string& name);
    void InitDic();

    static void registerType();

private:
    bool m_bDicBuilt = false;
};
