/*
 * Keeps one jackpot value and drives one counter with it. AddJp has to supply the counter before
 * RefreshJpData or ResetJpData can show anything. The Grelb_NumKinds functions answer the shared
 * odometer's questions about spacing, speed and digit images from this manager.
 */
#include "Game_Logic/Grelb/Grelb_NumMain.h"

#include <stdexcept>

#include "Game_Logic/Utils/JackpotManagers.h"
#include "engine/core/Numeric.h"

engine::Ref<Grelb_NumMain> Grelb_NumMain::_instance;
float Grelb_NumMain::gridInterval = 50;
float Grelb_NumMain::rollSpeed = 500;
float Grelb_NumMain::initYPos = 6;
std::string Grelb_NumMain::atlasResourceName = "tramvel/atlas/atlas@tramvel_frame_atlas";

float Grelb_NumKinds::interval(const Jp*) { return Grelb_NumMain::gridInterval; }
float Grelb_NumKinds::speed(const Jp*) { return Grelb_NumMain::rollSpeed; }
float Grelb_NumKinds::initYPos() { return Grelb_NumMain::initYPos; }
std::shared_ptr<engine::Sprite> Grelb_NumKinds::sprite(const Jp*, int32_t digit) {
    return Grelb_NumMain::getInstance()->getNumSprite(digit);
}

Grelb_NumMain* Grelb_NumMain::getInstance() { return jackpot::instanceOf(_instance, "Grelb_NumMain", true); }

void Grelb_NumMain::onDestroy() {
    // Destroying a second manager must not clear the pointer to the registered one.
    if (_instance.get() == this) _instance = nullptr;
}

void Grelb_NumMain::InitLoadIcon() {
    // An atlas already held, such as one given through LoadNumIcon, is kept.
    if (!m_pNumIcons) m_pNumIcons = odometer::loadAtlas(atlasResourceName);
}

void Grelb_NumMain::AddJp(Grelb_NumJp* jp, int32_t ijpIdx) {
    if (!jp) throw std::invalid_argument("Grelb_NumMain.AddJp: no counter given");
    jp->JpIndex = ijpIdx;
    m_NumJp = jp;
}

void Grelb_NumMain::RefreshJpData(double grand) {
    // The fraction is cut off, so 1234.9 is kept as 1234. The value is stored even when no counter
    // is set.
    m_iJpdata = engine::truncToInt32(grand);
    RollJp();
}

void Grelb_NumMain::RollJp() {
    if (Grelb_NumJp* jp = m_NumJp.get()) {
        jp->Init(m_iJpdata);
        jp->StartRoll();
    }
}

void Grelb_NumMain::ResetJpData() {
    if (Grelb_NumJp* jp = m_NumJp.get()) jp->Reset(m_iJpdata);
}

std::shared_ptr<engine::Sprite> Grelb_NumMain::getNumSprite(int32_t num) {
    // Loads the atlas on first use; digit 7 then asks for the sprite named "7".
    InitLoadIcon();
    return odometer::spriteNamed(m_pNumIcons.get(), std::to_string(num));
}
