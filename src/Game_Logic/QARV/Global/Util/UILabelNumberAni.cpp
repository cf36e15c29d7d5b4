/*
 * Counts a label from the number it shows to a target over a set time. The static functions find
 * or add one counter component on the label's object and set it up through ChangeToNumber;
 * onUpdate then writes an interpolated number each frame until the time is up and runs the finish
 * callback. Starting a count clears the old callback, so a new one has to be stored after the
 * start, as ChangeNumberTo and ContinueAdd do.
 */
#include "Game_Logic/QARV/Global/Util/UILabelNumberAni.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace Common::UITool {

namespace {
void eraseAll(std::string& text, const std::string& part) {
    // An empty part is found at every position and erasing it removes nothing, so the loop would
    // never end.
    if (part.empty()) return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

int64_t parseStart(const std::string& text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a minus sign but not a plus, so a leading plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be a number that fits: "12a", an empty label and an overflowing value
    // all start the count from 0.
    return ec == std::errc() && ptr == end ? value : 0;
}
}  // namespace

std::string UILabelNumberAni::numberText(int64_t value, bool showComma) {
    std::string digits = std::to_string(value);
    if (!showComma) return digits;
    const size_t sign = digits[0] == '-' ? 1 : 0;
    // Works from the right so that earlier inserts do not move the later positions. 1234567 gets
    // commas at 4 and then 1, giving 1,234,567. For -123456 the second position is 1, which is not
    // past the sign, so the result is -123,456.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > static_cast<std::ptrdiff_t>(sign); at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

UILabelNumberAni* UILabelNumberAni::of(engine::Label* label) {
    if (!label) return nullptr;
    auto* obj = label->sceneObject();
    auto* ani = obj->get<UILabelNumberAni>();
    // Reusing the existing counter keeps two of them from writing to the same label.
    return ani ? ani : obj->add<UILabelNumberAni>();
}

UILabelNumberAni* UILabelNumberAni::Add(engine::Label* label, int64_t target, float time, bool showComma,
                                        const std::string& startSplice, const std::string& endSplice) {
    auto* ani = of(label);
    if (ani) ani->ChangeToNumber(label, target, time, showComma, startSplice, endSplice);
    return ani;
}

UILabelNumberAni* UILabelNumberAni::ChangeNumberTo(int64_t target, engine::Label* label, float duration,
                                                   FinishCallback finish, bool showComma,
                                                   const std::string& startSplice, const std::string& endSplice) {
    auto* ani = Add(label, target, duration, showComma, startSplice, endSplice);
    if (ani) ani->onFinish = std::move(finish);
    return ani;
}

UILabelNumberAni* UILabelNumberAni::ContinueAdd(engine::Label* label, int64_t target, float time, bool showComma,
                                                const std::string& startSplice, const std::string& endSplice,
                                                FinishCallback finish) {
    if (!label) return nullptr;
    auto* ani = label->sceneObject()->get<UILabelNumberAni>();
    // A finished count is started again too, so the new target is shown and
    // the callback runs (a finished count would never run again).
    if (!ani || !ani->m_bReset || ani->m_bDone) ani = Add(label, target, time, showComma, startSplice, endSplice);
    // While a count is still running, its start number, elapsed time and splices are kept and just
    // the values below change, so the number moves onto the new line at the current point in time.
    ani->m_tarNum = target;
    ani->m_totalTime = time;
    ani->m_bShowComma = showComma;
    ani->onFinish = std::move(finish);
    return ani;
}

void UILabelNumberAni::Stop(engine::Label* label) {
    if (!label) return;
    auto* ani = label->sceneObject()->get<UILabelNumberAni>();
    if (!ani) return;
    ani->m_bReset = false;
    // The next active update sees the time as used up, writes the target and runs the finish
    // callback. Clearing m_bReset makes a following ContinueAdd start afresh.
    ani->m_runTime = ani->m_totalTime;
}

void UILabelNumberAni::ChangeToNumber(engine::Label* label, int64_t target, float time, bool showComma,
                                      const std::string& startSplice, const std::string& endSplice) {
    m_staNum = 0;
    m_bShowComma = showComma;
    m_sStartSplice = startSplice;
    m_sEndSplice = endSplice;
    m_lab = label;
    std::string text = label ? label->text() : std::string();
    // The label may still show the output of an earlier count, so commas and both splices are
    // taken out before the number is parsed.
    if (m_bShowComma) text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    eraseAll(text, m_sStartSplice);
    eraseAll(text, m_sEndSplice);
    m_staNum = parseStart(text);
    m_tarNum = target;
    m_totalTime = time;
    m_runTime = 0;
    m_bDone = false;
    m_bReset = true;
    onFinish.reset();
}

void UILabelNumberAni::onUpdate() {
    if (FishGameStop() || m_bDone || !m_lab) return;
    m_runTime += engine::Time::deltaTime();
    // Starting at 100 with a target of 200 over 2 seconds, 0.5 seconds gives part 0.25 and shows
    // 125. A total time of 0 or less goes straight to the target.
    const float part = m_totalTime > 0 ? std::clamp(m_runTime / m_totalTime, 0.0f, 1.0f) : 1.0f;
    const float start = engine::f32(static_cast<double>(m_staNum));
    const float target = engine::f32(static_cast<double>(m_tarNum));
    const float now = start + (target - start) * part;
    // A float at or beyond the 64-bit range would not convert.
    const double wide = now;
    const int64_t shown = wide >= 9.223372036854775807e18    ? INT64_MAX
                          : wide <= -9.223372036854775807e18 ? INT64_MIN
                                                             : static_cast<int64_t>(wide);
    std::string text = numberText(shown, m_bShowComma);
    if (m_runTime >= m_totalTime) {
        m_bDone = true;
        // Uses the integer target, because a float cannot hold every large number: 16777217 would
        // come out as 16777216.
        text = numberText(m_tarNum, m_bShowComma);
    }
    if (!m_sStartSplice.empty()) text = m_sStartSplice + text;
    if (!m_sEndSplice.empty()) text += m_sEndSplice;
    m_lab->setText(std::move(text));
    if (m_bDone && onFinish) {
        // Moved out and cleared before the call, so a callback that starts another count on this
        // label can store a new callback without losing it on return.
        FinishCallback finish = std::move(onFinish);
        onFinish.reset();
        finish();
    }
}

void UILabelNumberAni::ShowFontLevelEff() {
    if (m_levelEff2) m_levelEff2->setActive(true);
    if (m_levelEff3) m_levelEff3->setActive(true);
}

void UILabelNumberAni::HideFontLevelEff() {
    if (m_levelEff2) m_levelEff2->setActive(false);
    if (m_levelEff3) m_levelEff3->setActive(false);
}

void UILabelNumberAni::SetLevel(int32_t) {}

}  // namespace Common::UITool
