#pragma once
// The supports of the table. Nothing in this game makes one, and its step is
// not run; the object is the parent of the frozen-sea overlay.
#include <vector>

#include "Game_Logic/By/Game/FishLogic/Collision/By_IBump.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_TableHooks.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class By_FishMainLogic;
class By_FishUdpLogic;
class By_GameContain;
class By_SupportBase;

class By_SupportContain : public IBy_SupportContain, public IBy_BumpList {
public:
    By_SupportContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic, By_GameContain* contain);

    std::vector<By_SupportBase*> m_lisSupports;
    engine::Ref<engine::SceneObject> m_supportContain;
    By_FishMainLogic* fishMainLogic = nullptr;
    By_FishUdpLogic* fishUdpLogic = nullptr;
    By_GameContain* gameContainer = nullptr;

    void Update() override {}
    engine::SceneObject* SupportObject() override { return m_supportContain.get(); }
    size_t BumpCount() const override { return m_lisSupports.size(); }
    By_IBump* BumpAt(size_t i) override;
};
