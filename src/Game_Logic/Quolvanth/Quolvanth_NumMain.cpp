/*
 * Keeps the jackpot values and starts the counters that show them. A refresh goes from
 * RefreshJpData, which stores the value, to RollJp, which sets up and rolls the counter at the
 * same index. The counters in turn fetch spacing, speed and digit sprites back through
 * Quolvanth_NumKinds, whose functions read the manager's statics and its atlas.
 */
#include "Game_Logic/Quolvanth/Quolvanth_NumMain.h"

#include "Game_Logic/Utils/JackpotManagers.h"
#include "engine/core/Numeric.h"

engine::Ref<Quolvanth_NumMain> Quolvanth_NumMain::_instance;
float Quolvanth_NumMain::gridInterval = 50;
engine::Array<float> Quolvanth_NumMain::rollSpeed{200, 200, 200, 200, 200};
float Quolvanth_NumMain::initYPos = 0;
std::string Quolvanth_NumMain::atlasResourceName = "tramvel/atlas/atlas@tramvel_frame_atlas";

float Quolvanth_NumKinds::interval(const Jp*) { return Quolvanth_NumMain::gridInterval; }
// One speed per tier: the counter passed in decides which entry of rollSpeed applies.
float Quolvanth_NumKinds::speed(const Jp* jp) { return jackpot::tierSpeed(Quolvanth_NumMain::rollSpeed, jp); }
float Quolvanth_NumKinds::initYPos() { return Quolvanth_NumMain::initYPos; }
std::shared_ptr<engine::Sprite> Quolvanth_NumKinds::sprite(const Jp*, int32_t digit) {
    return Quolvanth_NumMain::getInstance()->getNumSprite(digit);
}

Quolvanth_NumMain* Quolvanth_NumMain::getInstance() {
    return jackpot::instanceOf(_instance, "Quolvanth_NumMain", false);
}

void Quolvanth_NumMain::onDestroy() {
    // Only the registered manager clears the reference, so destroying another one leaves the
    // current instance in place.
    if (_instance.get() == this) _instance = nullptr;
}

void Quolvanth_NumMain::InitLoadIcon() {
    // An atlas already handed in through LoadNumIcon is kept; the named one loads only when none
    // is set.
    if (!m_pNumIcons) m_pNumIcons = odometer::loadAtlas(atlasResourceName);
}

void Quolvanth_NumMain::AddJp(Quolvanth_NumJp* jp, int32_t ijpIdx) { jackpot::addSorted(m_lstNumJp, jp, ijpIdx); }

int32_t Quolvanth_NumMain::SortJp(const Quolvanth_NumJp* a, const Quolvanth_NumJp* b) { return jackpot::byTier(a, b); }

void Quolvanth_NumMain::RefreshJpData(int32_t index, double num) {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (index < 0 || static_cast<size_t>(index) >= m_iJpdata.size())
        jackpot::outOfRange("Quolvanth_NumMain.RefreshJpData", index, m_iJpdata.size());
    // Counters show whole numbers: 1234.9 is stored as 1234.
    m_iJpdata[static_cast<size_t>(index)] = engine::truncToInt32(num);
    RollJp(index);
}

void Quolvanth_NumMain::RollJp(int32_t index) {
    // With no counter at this index the value simply stays stored, and ResetJpData can show it
    // later.
    if (Quolvanth_NumJp* jp = jackpot::at(m_lstNumJp, index, "Quolvanth_NumMain.RollJp")) {
        jp->Init(m_iJpdata[static_cast<size_t>(index)]);
        jp->StartRoll();
    }
}

void Quolvanth_NumMain::ResetJpData(int32_t ijpIdx) {
    Quolvanth_NumJp* jp = jackpot::at(m_lstNumJp, ijpIdx, "Quolvanth_NumMain.ResetJpData");
    const int32_t value = jackpot::stored(m_iJpdata, static_cast<size_t>(ijpIdx), "Quolvanth_NumMain.ResetJpData");
    // Shows the stored value through Reset, without the StartRoll of a refresh.
    if (jp) jp->Reset(value);
}

std::shared_ptr<engine::Sprite> Quolvanth_NumMain::getNumSprite(int32_t num) {
    // Loads the atlas on first demand, so callers need no set-up call; digit 7 then asks for the
    // sprite named "7".
    InitLoadIcon();
    return odometer::spriteNamed(m_pNumIcons.get(), std::to_string(num));
}
