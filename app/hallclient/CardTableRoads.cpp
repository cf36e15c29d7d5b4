// The games that play rounds against the operator: roulette (31), blackjack
// (21), video poker (32), the jewel board (33), the animal party (34), the
// demo slot title (41), the older-framework slot title (42), the jackpot
// slot titles (43, 45: the second queues its presentation) and the wheel slot
// title (44), whose counters are checked against the pools pushed, and the
// special-board title (46) with its bonus round and its one pool's counter,
// the respin board title on the newer framework's special board (54),
// the wheel title on the older reels (47), the collector title (48), the
// horse race title (49), the task strip title (50), the bingo wheel
// title (52), the animal bonus title (53), whose sell offers the player
// presses, and the three-reel titles on the newer (55) and older (58) reels. Each is script-driven: its demo script
// keeps, in its module table, the rounds settled, the results shown, the
// rounds on which its own reading agreed with the operator's and those on
// which it did not, the text of a round it had to end ("failure"), "done"
// once it played its rounds, and a numbered log of what it showed, which the
// road copies to the trace. Each enters from its bundle's scene file (the
// wheel, the board, the animal stage, the reels); the slot titles' scripts play
// as many spins as --spins asks. The older slot title's line also gives the
// frames its play took and their wall time. A table passes only when every
// round it settled agreed with the operator and no result had to be
// rejected; blackjack's own card faces, tip label and sounds are checked
// against what the operator dealt.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Game_Logic/BJack/BJ_MsgBox.h"
#include "Game_Logic/BJack/BJ_SinglePoker.h"
#include "Game_Logic/Brak/Brak_NumJp.h"
#include "Game_Logic/Grelb/Grelb_NumJp.h"
#include "Game_Logic/Jewel/Jewel_Slot.h"
#include "Game_Logic/Olvo/Olvo_NumJp.h"
#include "Game_Logic/Quolvanth/Quolvanth_NumJp.h"
#include "Game_Logic/Prindlewix/YORP_NumJp.h"
#include "Game_Logic/Tramvel/Tramvel_NumJp.h"
#include "Game_Logic/BJack/BJ_SoundPlayer.h"
#include "Game_Logic/Pk5/pk5_GameUI.h"
#include "Game_Logic/Utils/Base_ImgCd.h"
#include "Game_Logic/Utils/Base_ObjCd.h"
#include "Game_Logic/Utils/Bezier.h"
#include "Game_Logic/Utils/EraseMask.h"
#include "Game_Logic/Utils/UIRichText.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "Game_Logic/Utils/UIExt/UIGradientComposite.h"
#include "Game_Logic/Utils/UIExt/UIGradientMask.h"
#include "Game_Logic/Utils/UIExt/UIList.h"
#include "Game_Logic/Utils/Y8_EffectFollow1.h"
#include "Game_Logic/Utils/Y8_TrackPointByScale.h"
#include "Game_Logic/Utils/ZRoller.h"
#include "Game_Logic/Zelu/Zelu_GuessMap.h"
#include "Game_Logic/SlotBaseOld/AnimalSellMenu.h"
#include "PexaBase5/StringUtils.h"
#include "Road.h"
#include "ScriptGameRoad.h"
#include "Trace.h"
#include "engine/anim/UiSkeletonGraphic.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/LuaHost.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "operator/AnimalOperator.h"
#include "operator/CardTableOperators.h"
#include "operator/GuessMapOperator.h"
#include "operator/JewelOperator.h"
#include "operator/SlotTitleOperator.h"

namespace road {

namespace {

struct TableKind {
    std::string kind;        // "roulette table"
    std::string module;      // the script's table
    std::string agreeOn;     // what the two readings are compared on
    double secondsNeeded;    // the rounds' own timings
    // The report line from the script's counts; none: rounds, results shown, agreed, mismatches.
    std::function<std::string(const std::function<int64_t(const std::string&)>& count)> line = {};
    bool takesSpins = false;  // the script's `spins` is set from --spins
    bool timed = false;       // the line ends with the play's frames and wall time
    bool dealtFaces = false;  // the table's card faces, tip and sounds are checked (blackjack)
    bool pooledCounters = false;  // the jackpot counters are checked against the pools pushed
    int maxSpins = 0;             // with takesSpins: at most this many (0: as many as --spins asks)
    int poolTiers = 5;            // with pooledCounters: the pools each push carries, one counter each
    // Counts that must each be above 0 once the rounds are over, with what they stand for.
    std::vector<std::pair<std::string, std::string>> mustHappen = {};
    bool facedHands = false;  // the five card views show each final hand face up (video poker)
    bool ballEffects = false;  // the ball's glow rides on it and the beam reaches it (roulette)
    bool sellPresses = false;  // the player presses the sell offers the script asks for (animal title)
    bool rulesPresses = false;  // the player presses the rules pages' buttons the script asks for
    bool guessMap = false;      // the map shows each level the operator moved the player to, and is dragged (guess map)
    bool historyStrip = false;  // the history strip lists each pocket and is dragged to its end (roulette)
    bool winShake = false;      // each paid round shakes the win banner (roulette)
    bool chipFlight = false;    // each paid round flies a chip to the purse (roulette)
    bool heldDraws = false;     // the player holds the hinted cards with the toggles and draws (video poker)
    bool levelCleans = false;   // a drilled-out wall clears its level with its show, and play goes on a level up (jewel)
    bool groupNews = false;     // the group channel's news runs on the table's ticker, kept from the session (roulette)
    int neighbourSeat = -1;     // 0 or more: the neighbours show on "roulette_ui/seats/seat_<n>", the own player on this one (roulette)
};

// The little-endian 32-bit value at `at` of a message the caller has checked is long enough.
int32_t le32At(const std::vector<uint8_t>& m, size_t at) {
    return int32_t(uint32_t(m[at]) | uint32_t(m[at + 1]) << 8 | uint32_t(m[at + 2]) << 16 | uint32_t(m[at + 3]) << 24);
}

// The player's finger goes down where `t` shows; it comes up on a later frame.
void pressDownOn(const engine::Transform& t) {
    engine::Input& input = engine::Platform::current().input;
    const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, t.position());
    input.moveMouse(at.x, at.y);
    input.pressMouse(0);
}

// Lifts the finger a press put down; true when there was one.
bool liftIfDown(bool& down) {
    if (!down) return false;
    engine::Platform::current().input.releaseMouse(0);
    down = false;
    return true;
}

// The jackpot and wheel titles' paid spins in a run: their features come on
// fixed spins, so a longer run only adds wall time to the main run.
constexpr int kFeatureTitleSpins = 8;
// The three-reel title's spins: enough for its strips to pay each kind of line.
constexpr int kThreeReelSpins = 8;

// The neighbours the operator seats, against the seat labels the table draws
// them on ("<labels><client seat>", five seats): the own player is always drawn
// on `ownClientSeat`, whatever server seat the seating answer gives (233: seat
// at 9), each neighbour of the player list (208: [head][count][3] then 280
// bytes each, nickname at 44, seat at 100) on his seat turned round the own
// one, and one who leaves (227: seat at 13) leaves his label empty. The
// session handles these before the script sees them; what is wrong goes to
// `note`.
class SeatLabels {
public:
    SeatLabels(std::string labels, int32_t ownClientSeat, std::function<void(std::string)> note)
        : labels_(std::move(labels)), ownClientSeat_(ownClientSeat), note_(std::move(note)) {}
    void onMessage(int32_t type, const std::vector<uint8_t>& m) {
        if (type == 233 && m.size() > 9) ownSeat_ = m[9];
        if (type == 208 && m.size() > 8) {
            for (size_t k = 0, at = 12; k < m[8] && at + 280 <= m.size(); ++k, at += 280)
                expectSeat(m[at + 100], textAt(m, at + 44, 32), seated_);
        }
        if (type == 227 && m.size() > 13) expectSeat(m[13], "", left_);
    }
    std::string line() const {
        return fmt::format("neighbours {} of {} seated where drawn, {} of {} left", seated_.first, seated_.second,
                           left_.first, left_.second);
    }
    bool noneCameAndWent() const { return seated_.second == 0 || left_.second == 0; }

private:
    static constexpr int32_t kSeats = 5;
    static std::string textAt(const std::vector<uint8_t>& m, size_t at, size_t n) {
        std::string text;
        for (size_t i = at; i < at + n && i < m.size() && m[i] != 0; ++i) text += char(m[i]);
        return text;
    }
    int32_t clientSeat(int32_t serverSeat) const { return (ownClientSeat_ + kSeats + serverSeat - ownSeat_) % kSeats; }
    void expectSeat(int32_t serverSeat, const std::string& name, std::pair<int, int>& tally) {
        const int32_t seat = clientSeat(serverSeat);
        engine::SceneObject* o = engine::SceneObject::find(labels_ + std::to_string(seat));
        const engine::Label* label = o ? o->get<engine::Label>() : nullptr;
        ++tally.second;
        if (label && label->text() == name) {
            ++tally.first;
        } else {
            note_(fmt::format("seat {} (server seat {}) reads \"{}\", not \"{}\"", seat, serverSeat,
                              label ? label->text() : std::string(), name));
        }
    }

    const std::string labels_;
    const int32_t ownClientSeat_;
    const std::function<void(std::string)> note_;
    int32_t ownSeat_ = 0;
    std::pair<int, int> seated_, left_;  // matched, checked
};

// What the blackjack operator dealt and settled, against what the table shows
// on its own pieces: every card face of both rows (the hole card face down
// until the settlement), the tip label's outcome and payout, and the sound of
// the outcome. Checked once the script has taken each message. The session's
// own messages are handled before the script sees them: by then each
// neighbour the operator seated shows on the seat label the table draws him
// on (the own player in the middle, seat 2 of 5), the one who left has an
// empty seat, and the balance label reads the round result's balance. The
// music fades in, and at the close fades out into the closing tune, which
// the player hears fade in before he presses OK.
class DealtFaces {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) != "recv") return;
        seats_.onMessage(type, m);
        session(type, m);
        check();
        if (type == 91 && m.size() >= 16) {
            round_ = int32_t(uint32_t(m[8]) | uint32_t(m[9]) << 8 | uint32_t(m[10]) << 16 | uint32_t(m[11]) << 24);
            player_ = {m[12], m[13]};
            dealer_ = {m[14], 0};
            settled_.reset();
            pending_ = true;
        } else if (type == 93 && m.size() >= 13) {
            player_.push_back(m[12]);
            pending_ = true;
        } else if (type == 95 && m.size() >= 28) {
            const size_t n = std::min<size_t>(m[12], 8);
            dealer_.assign(m.begin() + 13, m.begin() + 13 + long(n));
            const uint32_t paid = uint32_t(m[24]) | uint32_t(m[25]) << 8 | uint32_t(m[26]) << 16 | uint32_t(m[27]) << 24;
            settled_ = std::pair<int, int32_t>{m[21], int32_t(paid)};
            ++rounds_;
            ++(m[21] >= 2 ? won_ : m[21] == 1 ? pushed_ : lost_);
            paid_ += int64_t(int32_t(paid));
            pending_ = true;
        }
    }
    void frame() {
        check();
        music();
        closingBox();
    }
    // The closing box was shown and not accepted: the table waits on it for good.
    bool stuck() const { return pressed_ && boxes_.first == 0; }
    // Once every round the operator dealt is settled, the table closes with its box.
    bool closing() const { return rounds_ > 0 && !settled_ && round_ == rounds_; }

    std::string line() const {
        return fmt::format("faces {} of {} as dealt, tips {} of {}, outcome sounds {} of {} ({} held back by the "
                           "repeat guard), closing boxes {} of {}; {}, balances {} of {} shown as the server's; "
                           "music {}",
                           faces_.first, faces_.second, tips_.first, tips_.second, sounds_.first, sounds_.second,
                           heldBack_, boxes_.first, boxes_.second, seats_.line(), balances_.first, balances_.second,
                           kMusicSteps[musicStep_]);
    }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (faces_.second == 0 || tips_.second == 0) return std::string("the table showed no hand");
        if (boxes_.first == 0) return std::string("the table showed no closing box");
        if (seats_.noneCameAndWent()) return std::string("no neighbour sat down and left");
        if (balances_.second != rounds_) return fmt::format("{} round results for {} rounds", balances_.second, rounds_);
        if (musicStep_ != kMusicDone) return fmt::format("the music stopped at \"{}\"", kMusicSteps[musicStep_]);
        return std::nullopt;
    }

private:
    static BJ_SinglePoker* face(const std::string& row, size_t k) {
        engine::SceneObject* o = engine::SceneObject::find("table/" + row + "/card_" + std::to_string(k + 1));
        return o ? o->get<BJ_SinglePoker>() : nullptr;
    }
    static bool on(const engine::Ref<engine::Image>& image) {
        return image && image->sceneObject()->activeSelf();
    }
    static std::string spriteOf(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // Face down for 0, else the value's sprite and the suit's on both suit images.
    static bool shows(BJ_SinglePoker* f, uint8_t code) {
        if (!f) return false;
        if (code == 0) return on(f->m_imgBack) && !on(f->m_imgNum);
        return !on(f->m_imgBack) && on(f->m_imgNum) && spriteOf(f->m_imgNum) == std::to_string(code & 15) &&
               spriteOf(f->m_imgSuit1) == "s_" + std::to_string((code >> 4) + 1) &&
               spriteOf(f->m_imgSuit2) == spriteOf(f->m_imgSuit1);
    }
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", round_, what);
    }
    void checkRow(const std::string& row, const std::vector<uint8_t>& cards) {
        for (size_t k = 0; k < 8; ++k) {
            const uint8_t code = k < cards.size() ? cards[k] : 0;
            ++faces_.second;
            if (shows(face(row, k), code)) {
                ++faces_.first;
            } else {
                note(fmt::format("the {} card {} does not show {:02x}", row, k + 1, code));
            }
        }
    }
    void check() {
        if (!pending_) return;
        pending_ = false;
        checkRow("player", player_);
        checkRow("dealer", dealer_);
        if (!settled_) return;
        static const char* const kOutcomes[] = {"lost", "push", "won", "blackjack"};
        static const char* const kSounds[] = {"lose", "push", "win", "win"};
        const auto [outcome, paid] = *settled_;
        if (outcome < 0 || outcome > 3) return note(fmt::format("the operator settled outcome {}", outcome));
        engine::SceneObject* tipObject = engine::SceneObject::find("table/tip");
        engine::Label* tip = tipObject ? tipObject->get<engine::Label>() : nullptr;
        const std::string want = fmt::format("round {}: {}, paid {}", round_, kOutcomes[outcome], paid);
        ++tips_.second;
        if (tip && tip->text() == want) {
            ++tips_.first;
        } else {
            note("the tip reads \"" + (tip ? tip->text() : std::string()) + "\", not \"" + want + "\"");
        }
        const std::string sound = BJ_SoundPlayer::kSoundRoot + kSounds[outcome];
        ++sounds_.second;
        checkSound(sound);
        settled_.reset();
    }

    // The table asked for the sound since the last look, and it played or the
    // player's repeat guard held it back: the same sound played within the
    // guard's window before the ask (judged at the ask, not at this look).
    void checkSound(const std::string& sound) {
        const auto ask = BJ_SoundPlayer::asked.find(sound);
        const int64_t times = ask == BJ_SoundPlayer::asked.end() ? 0 : ask->second.times;
        if (times == std::exchange(asksSeen_[sound], times))
            return note("the table never asked for the " + sound + " sound");
        const auto played = BJ_SoundPlayer::soundTime.find(sound);
        if (played == BJ_SoundPlayer::soundTime.end())
            return note("the " + sound + " sound was asked for and never played");
        const int64_t sinceLastPlay = ask->second.lastMs - played->second;
        if (sinceLastPlay == 0) {
            ++sounds_.first;
        } else if (sinceLastPlay > 0 && sinceLastPlay < BJ_SoundPlayer::kRepeatGuardMs) {
            ++sounds_.first;
            ++heldBack_;
        } else {
            note(fmt::format("the {} sound was asked for and not played ({} ms after it last played)", sound,
                             sinceLastPlay));
        }
    }

    // The own player is drawn in the middle, seat 2 of 5.
    static constexpr int32_t kOwnClientSeat = 2;
    static engine::Label* labelAt(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::find(path);
        return o ? o->get<engine::Label>() : nullptr;
    }
    // The round result (237: round, then the balance LE64).
    void session(int32_t type, const std::vector<uint8_t>& m) {
        if (type == 237 && m.size() >= 20) {
            int64_t balance = 0;
            for (size_t i = 0; i < 8; ++i) balance |= int64_t(m[12 + i]) << (8 * i);
            engine::Label* label = labelAt("table/balance");
            ++balances_.second;
            if (label && label->text() == std::to_string(balance)) ++balances_.first;
            else note(fmt::format("the balance reads \"{}\", not the server's {}", label ? label->text() : "", balance));
        }
    }

    // The table's music: its tune fades in to full, and at the close fades
    // out and the closing tune fades in, both looping.
    static constexpr const char* kMusicSteps[] = {"silent", "the table's tune fading in", "the table's tune at full",
                                                  "fading out", "the closing tune fading in", "the closing tune at full"};
    static constexpr size_t kMusicDone = 5;
    void music() {
        BJ_SoundPlayer* player = BJ_SoundPlayer::_instance.get();
        engine::AudioSource* src = player ? player->bgmSrc.get() : nullptr;
        if (!src || !src->clip() || !src->isPlaying() || !src->loop) return;
        const std::string& clip = src->clip()->name();
        const bool closing = clip.ends_with("bgm_end"), full = src->volume() >= 1.0f;
        if (!closing && !clip.ends_with("bgm")) return note("the table plays music " + clip);
        const size_t next = closing ? (full ? 5 : 4) : (full ? 2 : (musicStep_ >= 2 ? 3 : 1));
        // Steps are seen in order; a frame may fall between two of them.
        if (next < musicStep_)
            return note(fmt::format("the music went from \"{}\" back to \"{}\"", kMusicSteps[musicStep_],
                                    kMusicSteps[next]));
        musicStep_ = next;
    }

    // The box that closes the table: blackjack's own in place of the hall's,
    // its buttons wide, the rounds summed up as the operator settled them.
    // The player presses OK; the box's state is narrow again after it.
    void closingBox() {
        Bs_MsgBox* shown = Bs_MsgBox::instance();
        if (pressed_ || !shown || !shown->IsVisible()) return;
        // The player hears the closing tune come in first (it takes 1.6 s at most).
        if (boxSeenAt_ < 0) boxSeenAt_ = engine::Time::timeAsDouble();
        if (musicStep_ != kMusicDone && engine::Time::timeAsDouble() - boxSeenAt_ < kMusicWaitSeconds) return;
        pressed_ = true;
        ++boxes_.second;
        auto* own = dynamic_cast<BJ_MsgBox*>(shown);
        if (!own) return note("the table's box is the hall's, not blackjack's own");
        const std::string want =
            fmt::format("{} rounds: {} won, {} pushed, {} lost, paid {}", rounds_, won_, pushed_, lost_, paid_);
        const std::string text = own->textMsg ? own->textMsg->text() : std::string();
        if (text != want) return note("the box reads \"" + text + "\", not \"" + want + "\"");
        for (const auto& [name, rt] : {std::pair{"OK", own->rtOk.get()}, std::pair{"cancel", own->rtCancel.get()}}) {
            const engine::Vector2 size = rt ? rt->sizeDelta() : engine::Vector2{};
            if (size.x != 220 || size.y != 79)
                return note(fmt::format("the box's {} button is {} x {}, not the wide 220 x 79", name, size.x, size.y));
        }
        if (!own->btnOk) return note("the box has no OK button");
        own->btnOk->press();
        if (BJ_MsgBox::uiState != 0) return note("the box stayed wide after OK");
        ++boxes_.first;
    }

    int32_t round_ = 0;
    std::vector<uint8_t> player_, dealer_;
    std::optional<std::pair<int, int32_t>> settled_;
    bool pending_ = false;
    std::pair<int, int> faces_, tips_, sounds_;  // matched, checked
    int rounds_ = 0, won_ = 0, pushed_ = 0, lost_ = 0;  // as the operator settled them
    int64_t paid_ = 0;
    bool pressed_ = false;
    std::pair<int, int> boxes_;
    std::map<std::string, int64_t> asksSeen_;  // asset path -> asks counted at the last look
    int heldBack_ = 0;
    SeatLabels seats_{"table/seats/seat_", kOwnClientSeat, [this](std::string what) { note(std::move(what)); }};
    std::pair<int, int> balances_;
    size_t musicStep_ = 0;
    static constexpr double kMusicWaitSeconds = 3;
    double boxSeenAt_ = -1;
    std::string wrong_;
};

// The jackpot counters "jackpot/jp_<tier>" (and "second_jackpot/jp_<tier>"
// where a scene has a second family showing the same pools) against each pool
// push (117, five i64 pools, grand first), read once the script has taken it:
// the value the counter's visible places spell, within the few steps its units
// place rolls on by itself, with every place above the pool's leading digit
// hidden.
class PooledCounters {
public:
    static constexpr int kMaxTiers = 5;
    explicit PooledCounters(int tiers) : tiers_(std::clamp(tiers, 1, kMaxTiers)) {}
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) != "recv") return;
        check();
        if (type != 117 || m.size() < 8 + 8 * size_t(tiers_)) return;
        for (size_t k = 0; k < size_t(tiers_); ++k) {
            uint64_t v = 0;
            for (size_t b = 0; b < 8; ++b) v |= uint64_t(m[8 + 8 * k + b]) << (8 * b);
            pools_[k] = int64_t(v);
        }
        ++pushes_;
        pending_ = true;
    }
    void frame() { check(); }
    std::string line() const {
        return fmt::format("counters showed {} of {} pool pushes", shown_, pushes_) +
               (secondShown_ > 0 ? fmt::format(", the second family {}", secondShown_) : std::string());
    }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (pushes_ == 0) return std::string("no jackpot pools were pushed");
        return std::nullopt;
    }

private:
    struct Shown {
        int64_t value, highest, places;  // what the visible places spell, the highest shown, all places
    };
    template <class Jp>
    static Shown shownOn(const Jp& jp) {
        Shown s{0, 0, int64_t(jp.m_lstRollers.size())};
        int64_t scale = 1;
        for (size_t d = 0; d < jp.m_lstRollers.size(); ++d, scale *= 10) {
            const auto* place = jp.m_lstRollers[d].get();
            if (!place || !place->sceneObject()->activeSelf()) continue;
            s.value += place->m_iCurNum * scale;
            s.highest = int64_t(d) + 1;
        }
        return s;
    }
    void check() {
        if (!pending_) return;
        pending_ = false;
        const bool second = engine::SceneObject::find("second_jackpot") != nullptr;
        for (const std::string root : {"jackpot", "second_jackpot"}) {
            if (root != "jackpot" && !second) break;
            for (int k = 0; k < tiers_; ++k) {
                engine::SceneObject* o = engine::SceneObject::find(root + "/jp_" + std::to_string(k));
                std::optional<Shown> shown;
                if (auto* brak = o ? o->get<Brak_NumJp>() : nullptr) shown = shownOn(*brak);
                if (auto* tramvel = o ? o->get<Tramvel_NumJp>() : nullptr) shown = shownOn(*tramvel);
                if (auto* quolvanth = o ? o->get<Quolvanth_NumJp>() : nullptr) shown = shownOn(*quolvanth);
                if (auto* yorp = o ? o->get<YORP_NumJp>() : nullptr) shown = shownOn(*yorp);
                if (auto* grelb = o ? o->get<Grelb_NumJp>() : nullptr) shown = shownOn(*grelb);
                if (auto* olvo = o ? o->get<Olvo_NumJp>() : nullptr) shown = shownOn(*olvo);
                if (!shown) return note(fmt::format("push {}: no counter {} for tier {}", pushes_, root, k));
                const auto [value, highest, count] = *shown;
                const int64_t want = pools_[size_t(k)];
                const int64_t places = want > 0 ? int64_t(std::to_string(want).size()) : 0;
                if (std::llabs(value - want) > 10 || highest != std::min(places, count))
                    return note(fmt::format("push {}: {} tier {} shows {} on {} places for a pool of {}", pushes_,
                                            root, k, value, highest, want));
            }
            ++(root == "jackpot" ? shown_ : secondShown_);
        }
    }
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = std::move(what);
    }
    int tiers_;
    std::array<int64_t, kMaxTiers> pools_{};
    int pushes_ = 0, shown_ = 0, secondShown_ = 0;
    bool pending_ = false;
    std::string wrong_;
};

// Video poker's final hands against the table's five card views: once the
// script says a round's cards have turned, each view holds the operator's
// card (suit << 5 | value) face up, no turn still running.
class FacedHands {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) != "recv" || type != 83 || m.size() < 24) return;
        const auto le32 = [&m](size_t at) { return le32At(m, at); };
        round_ = le32(8);
        cards_.assign(m.begin() + 12, m.begin() + 17);
        class_ = m[17];
        payout_ = le32(20);
    }
    // `faced`: the last round the script saw turned up.
    void frame(int64_t faced) {
        if (faced <= 0 || faced == checked_ || faced != round_) return;
        checked_ = faced;
        ++hands_.second;
        for (size_t k = 0; k < cards_.size(); ++k) {
            engine::SceneObject* o = engine::SceneObject::find("hand/card_" + std::to_string(k + 1));
            const Base_ImgCd* v = o ? o->get<Base_ImgCd>() : nullptr;
            const CardCode card = CardCode::decode(cards_[k]);
            const int32_t value = card.rank, type = card.type;
            if (!v || v->getCdValue() != value || v->getCdType() != type || !v->ifSurface() || v->m_bOverTurn) {
                if (wrong_.empty())
                    wrong_ = fmt::format("round {}: card view {} does not show {:02x} face up", faced, k + 1, cards_[k]);
                return;
            }
        }
        ++hands_.first;
        if (std::any_of(cards_.begin(), cards_.end(), [](uint8_t c) { return c == 16 || c == 17; })) ++jokerHands_;
        ++payLooks_;
        if (auto why = payTableWrong()) {
            if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", faced, *why);
            return;
        }
        ++payMarks_;
        if (auto why = pastHandWrong()) {
            if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", faced, *why);
            return;
        }
        ++pastHands_;
    }
    std::string line() const {
        return fmt::format("card views {} of {} final hands face up ({} with a joker), {} laid aside from the deck; "
                           "pay table {} of {} hands marked on their row at the server's payout",
                           hands_.first, hands_.second, jokerHands_, pastHands_, payMarks_, payLooks_);
    }
    std::optional<std::string> failure(int64_t rounds) const {
        if (!wrong_.empty()) return wrong_;
        if (hands_.second < rounds) return fmt::format("the card views showed {} of {} final hands", hands_.second, rounds);
        return std::nullopt;
    }

private:
    // The pay table beside the views: its mark on the row of the final hand's
    // class, that row paying what the server paid, the progress at the round;
    // a hand no row pays leaves the mark hidden.
    std::optional<std::string> payTableWrong() const {
        engine::SceneObject* o = engine::SceneObject::find("paytable");
        const pk5_GameUI* ui = o ? o->get<pk5_GameUI>() : nullptr;
        engine::SceneObject* mark = ui ? ui->effItem.get() : nullptr;
        if (!mark) return "the table has no pay table with a mark";
        if (ui->m_iProgressN != float(round_))
            return fmt::format("the pay table's progress stands at {}, not round {}", ui->m_iProgressN, round_);
        const auto row = std::find(ui->m_iType.begin(), ui->m_iType.end(), class_);
        if (row == ui->m_iType.end()) {
            if (mark->activeSelf()) return fmt::format("the pay table marks a row for class {}, which no row pays", class_);
            return std::nullopt;
        }
        const size_t r = size_t(row - ui->m_iType.begin());
        const engine::Transform* at = mark->transform()->parent();
        if (!mark->activeSelf() || !at || at->sceneObject()->name() != fmt::format("bg_item{}", r))
            return fmt::format("the pay table's mark is not on row {} of class {}", r, class_);
        const engine::Label* paid = ui->m_texMy[r].get();
        if (ui->m_iMy[r] != payout_ || !paid || paid->text() != StringUtils::formatI(payout_, "#,#"))
            return fmt::format("the pay table's row {} pays \"{}\", the server paid {}", r, paid ? paid->text() : "",
                               payout_);
        return std::nullopt;
    }

    // The past hand below the views: a copy of the deck's template of each
    // final card (its tag is type_rank), holding that card, turned face up.
    std::optional<std::string> pastHandWrong() const {
        engine::SceneObject* strip = engine::SceneObject::find("past_hand");
        for (size_t k = 0; k < cards_.size(); ++k) {
            engine::Transform* t = strip ? strip->transform()->find("card_" + std::to_string(k + 1)) : nullptr;
            const Base_ObjCd* card = t ? t->sceneObject()->get<Base_ObjCd>() : nullptr;
            const bool joker = cards_[k] == 16 || cards_[k] == 17;
            const int32_t value = joker ? cards_[k] : cards_[k] & 15, type = joker ? 4 : (cards_[k] >> 5) & 15;
            const std::string name = fmt::format("{}_{}", type, value);
            const engine::Vector3 scale = t ? t->localScale() : engine::Vector3{};
            if (!card || t->sceneObject()->tag() != name || card->getCdValue() != value || card->getCdType() != type ||
                !card->ifSurface() || card->m_bOverTurn || !card->m_objSurface || !card->m_objSurface->activeSelf() ||
                !card->m_objBack || card->m_objBack->activeSelf() || scale.x != 1 || scale.y != 1 || scale.z != 1)
                return fmt::format("the past hand's card {} is not the deck's {} face up", k + 1, name);
        }
        return std::nullopt;
    }

    int64_t round_ = 0, checked_ = 0;
    std::vector<uint8_t> cards_;
    std::pair<int, int> hands_{0, 0};
    int pastHands_ = 0, jokerHands_ = 0;
    int32_t class_ = 0, payout_ = 0;
    int payLooks_ = 0, payMarks_ = 0;
    std::string wrong_;
};

// The guess map's climb, looked at each time the script shows a level: the
// map stands on the level the operator's last answer (or its first word)
// put the player on; that level's point is the current one, numbered, with
// its arrow, its stage's icon and the star that flew to it; the level passed
// just before is greyed with its arrow gone and its get effect shown, and its
// coins have all flown the stream's track and landed on the purse, whose
// label and rolled counter show what the passes paid; the climb log lists it. Once the script
// climbed, the player clicks the rules line's link, which opens the rules,
// drags the map up by hand and lets it go, then scratches the scratch card's
// cover off in two strokes; once enough is off the cover hides and the prize
// shows what the passes paid.
class GuessClimb {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) != "recv") return;
        const auto le32 = [&m](size_t at) { return le32At(m, at); };
        if (type == 65 && m.size() >= 16) {
            level_ = le32(12);
            passedLevel_ = 0;
            missed_ = 0;
        } else if (type == 67 && m.size() >= 28) {
            const int32_t next = le32(24);
            if (m[20] == 1 && next == le32(12) + 1) passedLevel_ = le32(12);
            missed_ = next == level_ ? missed_ + 1 : 0;
            level_ = next;
        }
    }
    // The player's pick when the script asks for one (`picking` beyond
    // `picked`): the first card not yet missed on the level, pressed and let
    // go a frame later, pressed again once the button's repeat guard is over.
    void pick(int64_t picking, int64_t picked) {
        engine::Input& input = engine::Platform::current().input;
        if (pickDown_) {
            input.releaseMouse(0);
            pickDown_ = false;
            return;
        }
        if (picking <= picked || engine::Time::time() < nextPress_) return;
        engine::SceneObject* card = engine::SceneObject::find("guess_ui/cards/card_" + std::to_string(missed_));
        if (!card) {
            if (wrong_.empty()) wrong_ = fmt::format("there is no card {} to pick", missed_);
            return;
        }
        const engine::Vector2 at = engine::RectUtil::worldToScreenPoint(nullptr, card->transform()->position());
        input.moveMouse(at.x, at.y);
        input.pressMouse(0);
        pickDown_ = true;
        ++presses_;
        nextPress_ = engine::Time::time() + kRepeatGuard;
    }
    // `faced`: the last level the script showed; `coins`: what the purse should
    // show; `climbed`: the climb is over; `scratched`: the script heard the card come off.
    void frame(int64_t faced, int64_t coins, bool climbed, int64_t scratched) {
        scratched_ = scratched;
        if (faced > 0 && faced != checked_ && faced == level_) {
            checked_ = faced;
            ++looks_;
            if (auto why = mapWrong(); why || (why = coinsWrong(coins)) || (why = logWrong())) {
                if (wrong_.empty()) wrong_ = fmt::format("level {}: {}", faced, *why);
            } else {
                ++shown_;
                if (passedLevel_ > 0) ++passesShown_;
                purse_ = coins;
            }
        }
        if (climbed && wrong_.empty()) act();
    }
    // A level shown wrong ends the play: the script would wait for a drag that never comes.
    bool stuck() const { return !wrong_.empty(); }
    std::string line() const {
        return fmt::format("{} cards pressed; map {} of {} levels shown where the operator put the player, {} passes "
                           "greyed and flown to, listed in the climb log, their coins landed on the purse, rolled to "
                           "{}; rules {} by their link; {} drags by hand, {:.0f} up while held; scratch card {}",
                           presses_, shown_, looks_, passesShown_, purse_, rulesOpened_ ? "opened" : "not opened",
                           drags_, moved_, scratchText());
    }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (looks_ == 0) return std::string("the map never showed a level");
        if (!rulesOpened_) return std::string("the rules link opened no rules");
        if (drags_ == 0) return std::string("the map was never dragged");
        if (auto why = scratchWrong()) return why;
        return std::nullopt;
    }

private:
    static constexpr int kLinkFrames = 2;  // press on the link, let go
    static constexpr float kRepeatGuard = 0.35f;  // game seconds: past the cards' guard against repeats
    static constexpr int kDragFrames = 7;  // press, five moves, release
    static constexpr float kDragStep = 30;  // screen pixels a move
    static constexpr int kScratchMoves = 8;  // moves a stroke
    static constexpr float kScratchWait = 1;  // game seconds for the cover to come off after the strokes

    static Zelu_GuessMap* map() {
        engine::SceneObject* o = engine::SceneObject::find("guess_ui/guess");
        return o ? o->get<Zelu_GuessMap>() : nullptr;
    }

    std::optional<std::string> mapWrong() const {
        Zelu_GuessMap* gm = map();
        if (!gm || !gm->otherConf) return "no guess map with its configuration";
        if (gm->iNowLevelNum != level_) return fmt::format("the map stands on level {}", gm->iNowLevelNum);
        const auto now = gm->GetPointObjByNum(level_);
        if (!now || !now->go || !now->go->activeInHierarchy()) return std::string("the level has no point shown");
        if (gm->pNowPoint != now) return std::string("the level's point is not the current one");
        if (!now->textIndex || now->textIndex->text() != std::to_string(level_))
            return fmt::format("the point is numbered {}", now->textIndex ? now->textIndex->text() : "nothing");
        if (!now->goArrow || !now->goArrow->activeSelf()) return std::string("the point shows no arrow");
        const bool boss = gm->otherConf->stageOf(level_) >= gm->otherConf->m_iBossStage;
        if (!now->objBossIcon || !now->objIcon || now->objBossIcon->activeSelf() != boss ||
            now->objIcon->activeSelf() == boss)
            return fmt::format("the point does not show the {} icon of stage {}", boss ? "boss" : "normal",
                               gm->otherConf->stageOf(level_));
        if (passedLevel_ == 0) return std::nullopt;
        engine::SceneObject* star = engine::SceneObject::find("guess_ui/star");
        if (!star || !star->activeSelf() ||
            (star->transform()->position() - now->go->transform()->position()).magnitude() > 1e-3f)
            return std::string("the star did not fly to the point");
        const auto before = gm->GetPointObjByNum(passedLevel_);
        const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
        if (!before || !before->textIndex || before->textIndex->color() != grey || !before->goArrow ||
            before->goArrow->activeSelf())
            return fmt::format("level {} passed is not greyed", passedLevel_);
        const auto& effect = gm->otherConf->stageOf(passedLevel_) >= gm->otherConf->m_iBossStage
                                 ? before->objBossIconOpenEff
                                 : before->objIconOpenEff;
        if (!effect || !effect->activeSelf()) return fmt::format("level {} passed shows no get effect", passedLevel_);
        return std::nullopt;
    }

    std::optional<std::string> coinsWrong(int64_t coins) const {
        if (passedLevel_ == 0) return std::nullopt;
        engine::SceneObject* o = engine::SceneObject::find("guess_ui/coins");
        const auto* stream = o ? o->get<Utilities::MyBezier>() : nullptr;
        engine::SceneObject* purse = engine::SceneObject::find("guess_ui/purse/coins_won");
        const engine::Label* won = purse ? purse->get<engine::Label>() : nullptr;
        if (!stream || !won) return std::string("no coin stream or no purse");
        const auto& flown = stream->bezierObjects();
        if (flown.empty() || size_t(stream->totalCreate) != flown.size() ||
            std::any_of(flown.begin(), flown.end(), [](const Utilities::BezierObject& c) {
                return !c.isFinish || (c.particle && c.particle->activeSelf());
            }))
            return std::string("the pass's coins did not all land");
        const engine::Vector3 end = o->transform()->transformPoint(stream->trackPoints().back());
        if ((end - purse->transform()->position()).magnitude() > 1e-2f)
            return std::string("the coins' track does not end on the purse");
        if (won->text() != std::to_string(coins)) return fmt::format("the purse shows {}, not {}", won->text(), coins);
        engine::SceneObject* r = engine::SceneObject::find("guess_ui/purse/roller");
        const ZRoller* roller = r ? r->get<ZRoller>() : nullptr;
        if (!roller || roller->IsUtRolling() || roller->GetCurNum() != coins)
            return fmt::format("the purse's counter stands at {}, not {}", roller ? roller->GetCurNum() : -1, coins);
        return std::nullopt;
    }

    void act() {
        if (linkStep_ < kLinkFrames) return clickLink();
        if (dragStep_ < kDragFrames) return drag();
        scratch();
    }

    static EraseMask* scratchMask() {
        engine::SceneObject* ui = engine::SceneObject::find("guess_ui");
        engine::Transform* t = ui ? ui->transform()->find("scratch/mask") : nullptr;
        return t ? t->sceneObject()->get<EraseMask>() : nullptr;
    }

    // Two strokes of the pointer over the card's cover, one along its upper
    // half and one back along its lower half: pressed, moved a point a frame,
    // let go.
    void scratch() {
        EraseMask* mask = scratchMask();
        if (scratchStep_ == 0) {
            engine::SceneObject* card = mask ? mask->sceneObject()->transform()->parent()->sceneObject() : nullptr;
            const engine::TextureImage* cover = mask ? mask->sceneObject()->get<engine::TextureImage>() : nullptr;
            if (!cover || !card->activeInHierarchy()) {
                if (wrong_.empty()) wrong_ = "the climb shows no scratch card";
                scratchStep_ = -1;
                return;
            }
            const engine::Rect r = cover->rectTransform()->rect();
            const float w = r.width, h = r.height;
            for (float y : {h / 4, -h / 4}) {
                std::vector<engine::Vector2> stroke;
                for (int k = 0; k <= kScratchMoves; ++k) {
                    const float x = -w / 2 + w * float(k) / float(kScratchMoves);
                    stroke.push_back({y > 0 ? x : -x, y});
                }
                strokes_.push_back(std::move(stroke));
            }
            startShare_ = mask->g_dErasedRate;
        }
        if (scratchStep_ < 0 || !mask) return;
        if (strokes_.empty()) {
            // The cover checks its share a few times a second; one that stays on the card is stuck.
            if (!mask->ended() && engine::Time::time() > scratchedAt_ + kScratchWait && wrong_.empty())
                wrong_ = fmt::format("the scratch card's cover did not come off ({})", scratchText());
            return;
        }
        ++scratchStep_;
        engine::Input& input = engine::Platform::current().input;
        std::vector<engine::Vector2>& stroke = strokes_.front();
        if (stroke.empty()) {
            input.releaseMouse(0);
            strokes_.erase(strokes_.begin());
            ++strokesMade_;
            scratchedAt_ = engine::Time::time();
            return;
        }
        const engine::Vector2 local = stroke.front();
        const engine::Vector2 at =
            engine::RectUtil::worldToScreenPoint(nullptr, mask->transform()->transformPoint({local.x, local.y, 0}));
        input.moveMouse(at.x, at.y);
        if (stroke.size() == size_t(kScratchMoves) + 1) input.pressMouse(0);
        stroke.erase(stroke.begin());
    }

    std::string scratchText() const {
        const EraseMask* mask = scratchMask();
        if (!mask || strokesMade_ == 0) return "not scratched";
        return fmt::format("scratched in {} strokes, {:.2f} off ({:.0f} of {:.0f} pixels), {}", strokesMade_,
                           mask->g_dErasedRate, mask->erasedPixels(), mask->pixelCount(),
                           mask->ended() ? "cover gone" : "cover on");
    }

    // The cover came off as the player scratched it: the share it reports is
    // the one its pixels give, past its threshold; the cover hid, the script
    // heard it once and the prize shows what the passes paid.
    std::optional<std::string> scratchWrong() const {
        const EraseMask* mask = scratchMask();
        if (!mask) return std::string("no scratch card");
        if (strokesMade_ < 2) return fmt::format("the scratch card took {} of 2 strokes", strokesMade_);
        if (!mask->ended() || mask->pixelCount() <= 0) return std::string("the scratch card's cover did not come off");
        const double share = double(mask->erasedPixels() / mask->pixelCount());
        if (startShare_ != 0 || mask->g_dErasedRate < double(mask->g_fRate) || std::abs(share - mask->g_dErasedRate) > 0.1)
            return fmt::format("the scratch card reports {:.2f} off, its pixels {:.2f}", mask->g_dErasedRate, share);
        if (mask->sceneObject()->activeSelf()) return std::string("the scratch card's cover still shows");
        if (scratched_ != 1) return fmt::format("the script heard the card come off {} times", scratched_);
        engine::Transform* prize = mask->transform()->parent()->find("prize");
        const engine::Label* label = prize ? prize->sceneObject()->get<engine::Label>() : nullptr;
        if (!label || label->text() != std::to_string(purse_))
            return fmt::format("the scratch card's prize shows {}, not {}", label ? label->text() : "nothing", purse_);
        return std::nullopt;
    }

    // The rules line's first link, clicked in the middle of its first box.
    void clickLink() {
        engine::SceneObject* o = engine::SceneObject::find("guess_ui/rules_text");
        auto* text = o ? o->get<UIExt::UIRichText>() : nullptr;
        if (!text || text->m_HrefInfos.empty() || text->m_HrefInfos.front().boxes.empty()) {
            if (wrong_.empty()) wrong_ = "the rules line shows no link";
            linkStep_ = kLinkFrames;
            return;
        }
        engine::Input& input = engine::Platform::current().input;
        if (linkStep_ == 0) {
            const engine::Vector2 c = text->m_HrefInfos.front().boxes.front().center();
            const engine::Vector2 at =
                engine::RectUtil::worldToScreenPoint(nullptr, o->transform()->transformPoint({c.x, c.y, 0}));
            input.moveMouse(at.x, at.y);
            input.pressMouse(0);
        } else {
            input.releaseMouse(0);
        }
        ++linkStep_;
    }

    // The climb log: one entry a pass, the last one the level just passed from
    // the template of its stage (boss or level), each entry a row below the one before.
    std::optional<std::string> logWrong() const {
        if (passedLevel_ == 0) return std::nullopt;
        engine::SceneObject* o = engine::SceneObject::find("guess_ui/log");
        const auto* log = o ? o->get<UIExt::UIList>() : nullptr;
        Zelu_GuessMap* gm = map();
        if (!log || !gm || !gm->otherConf) return std::string("no climb log");
        const auto& items = log->listItem;
        if (items.size() != size_t(passesShown_ + 1))
            return fmt::format("the climb log lists {} levels after {} passes", items.size(), passesShown_ + 1);
        const bool boss = gm->otherConf->stageOf(int(passedLevel_)) >= gm->otherConf->m_iBossStage;
        engine::SceneObject* last = items.back() ? items.back()->sceneObject() : nullptr;
        engine::Transform* text = last ? last->transform()->find("text") : nullptr;
        const engine::Label* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
        const std::string kind = boss ? "boss" : "level";
        if (!last || !last->activeSelf() || UIExt::UIList::GetRecycledItemTemplateName(last->name()) != kind ||
            !label || label->text() != fmt::format("level {}", passedLevel_))
            return fmt::format("the climb log's last entry is not the {} entry of level {}", kind, passedLevel_);
        for (size_t k = 1; k < items.size(); ++k)
            if (!items[k - 1] || !items[k] ||
                std::abs(items[k - 1]->localPosition().y - items[k]->localPosition().y - log->cellHeight) > 1e-3f)
                return fmt::format("the climb log's entry {} is not a row below entry {} (at {} and {})", k + 1, k,
                                   items[k]->localPosition().y, items[k - 1]->localPosition().y);
        return std::nullopt;
    }

    // One input step a frame: press on the drag area, move up, let go.
    void drag() {
        if (dragStep_ >= kDragFrames) return;
        if (dragStep_ == 0) {
            // The click went through on the last frame.
            engine::SceneObject* ui = engine::SceneObject::find("guess_ui");
            engine::Transform* rules = ui ? ui->transform()->find("rules") : nullptr;
            rulesOpened_ = rules && rules->sceneObject()->activeSelf();
        }
        Zelu_GuessMap* gm = map();
        engine::SceneObject* touch = engine::SceneObject::find("guess_ui/touch");
        if (!gm || !touch || !gm->goMapBgs[1]) {
            if (wrong_.empty()) wrong_ = "the map has no drag area";
            dragStep_ = kDragFrames;
            return;
        }
        engine::Input& input = engine::Platform::current().input;
        if (dragStep_ == 0) {
            at_ = engine::RectUtil::worldToScreenPoint(nullptr, touch->transform()->position());
            before_ = gm->goMapBgs[1]->transform()->localPosition().y;
            page_ = gm->pageArr[1];
            input.moveMouse(at_.x, at_.y);
            input.pressMouse(0);
        } else if (dragStep_ < kDragFrames - 1) {
            input.moveMouse(at_.x, at_.y + kDragStep * float(dragStep_));
        } else {
            input.releaseMouse(0);
            // Moved while held: its height, or its page when the map turned one.
            const float after = gm->goMapBgs[1]->transform()->localPosition().y;
            if (gm->pageArr[1] != page_ || after != before_) {
                ++drags_;
                moved_ = after - before_;
            } else if (wrong_.empty()) {
                wrong_ = fmt::format("the map did not move under the drag (page {} at {})", page_, before_);
            }
        }
        ++dragStep_;
    }

    int64_t level_ = 0, passedLevel_ = 0, checked_ = 0;
    int looks_ = 0, shown_ = 0, passesShown_ = 0, drags_ = 0, dragStep_ = 0, page_ = 0;
    int64_t purse_ = 0, missed_ = 0;
    int presses_ = 0;
    bool pickDown_ = false;
    float nextPress_ = 0;
    int linkStep_ = 0;
    bool rulesOpened_ = false;
    float before_ = 0, moved_ = 0;
    engine::Vector2 at_{};
    int scratchStep_ = 0, strokesMade_ = 0;
    int64_t scratched_ = 0;
    double startShare_ = 0;
    float scratchedAt_ = 0;
    std::vector<std::vector<engine::Vector2>> strokes_;
    std::string wrong_;
};

// The roulette ball's effects, looked at each time a round shows: the glow
// that follows the ball stands on it, the beam from the wheel's centre is
// stretched to the ball's distance (its length 10 at scale 1) and aims at it.
class BallEffects {
public:
    void frame(int64_t shown) {
        if (shown <= seen_) return;
        seen_ = shown;
        ++looks_;
        // The ball wherever the wheel holds it: the glow's own target.
        engine::SceneObject* table = engine::SceneObject::find("roulette_pan/root/roulette");
        const auto part = [table](const char* name) {
            engine::Transform* t = table ? table->transform()->find(name) : nullptr;
            return t ? t->sceneObject() : nullptr;
        };
        engine::SceneObject *glow = part("ball_glow"), *beam = part("ball_beam");
        const auto* follow = glow ? glow->get<Y8_EffectFollow1>() : nullptr;
        const auto* track = beam ? beam->get<Y8_TrackPointByScale>() : nullptr;
        engine::Transform* ballAt = follow ? follow->FollowTarget.get() : nullptr;
        engine::SceneObject* ball = ballAt && ballAt->sceneObject()->name() == "ball" ? ballAt->sceneObject() : nullptr;
        if (!ball || !track || track->Target.get() != ballAt) return note("the ball's glow or beam has lost the ball");
        const engine::Vector3 at = ball->transform()->position(), from = beam->transform()->position();
        const engine::Vector3 off = glow->transform()->position() - at;
        if (off.magnitude() > 1e-3f) return note(fmt::format("the glow stands {:.3f} off the ball", off.magnitude()));
        const engine::Vector3 to = at - from;
        const float d = to.magnitude();
        const float stretch = beam->transform()->localScale().z;
        const engine::Vector3 aim = beam->transform()->forward();
        if (std::abs(stretch - d / 10) > 1e-3f || (d > 1e-3f && engine::Vector3::dot(aim, to) / d < 0.999f))
            return note(fmt::format("the beam is stretched to {:.3f} for a ball {:.3f} away", stretch * 10, d));
        ++followed_;
    }
    std::string line() const { return fmt::format("ball effects {} of {} on the ball", followed_, looks_); }
    std::optional<std::string> failure(int64_t rounds) const {
        if (!wrong_.empty()) return wrong_;
        if (looks_ < rounds) return fmt::format("the ball's effects were looked at in {} of {} rounds", looks_, rounds);
        return std::nullopt;
    }

private:
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = fmt::format("round {}: {}", seen_, what);
    }
    int64_t seen_ = 0, looks_ = 0, followed_ = 0;
    std::string wrong_;
};

// The roulette's history strip as the player meets it: each round's pocket in
// a cell of its own, in the order dealt; a cell the strip does not reach (its
// reach ends one spacing past its right edge) has its pocket hidden and keeps
// its frame. Once the rounds are over the player drags the strip past its far
// end and lets go; it comes to rest at that end, the first cell out of reach
// and the last one in it; the strip's scroll bar follows it. The player then
// drags the bar's handle back to its start, and the strip follows the bar
// back to its first cell.
class HistoryStrip {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) == "recv" && type == 71 && m.size() >= 20) pockets_.push_back(le32At(m, 12));
    }
    void frame(int64_t listed, bool over) {
        if (!wrong_.empty() || barRested_) return;
        if (rested_) return dragBar();
        if (listed > looked_) {
            looked_ = listed;
            if (auto why = look(size_t(listed))) return note(*why);
        }
        if (over && looked_ > 0) drag();
    }
    bool finished() const { return barRested_ || !wrong_.empty(); }
    std::string line() const {
        return fmt::format("history {} cells, {} hidden before the drag, {} after it, {} after the bar's", looked_,
                           hiddenBefore_, hiddenAfter_, hiddenBack_);
    }
    std::optional<std::string> failure(int64_t rounds) const {
        if (!wrong_.empty()) return wrong_;
        if (looked_ != rounds) return fmt::format("the history lists {} of {} rounds", looked_, rounds);
        if (!rested_) return std::string("the history strip was never dragged to rest");
        if (!barRested_) return std::string("the history's scroll bar was never dragged back");
        return std::nullopt;
    }

private:
    static constexpr int kDragMoves = 5;
    static constexpr float kDragStep = 80;  // screen pixels a move, leftwards
    static constexpr int kSettleFrames = 600;

    static engine::ScrollView* view() {
        engine::SceneObject* o = engine::SceneObject::find("roulette_ui/history");
        return o ? o->get<engine::ScrollView>() : nullptr;
    }

    // The bar shows where the strip is and how much of it the view holds.
    static std::optional<std::string> barFollows(engine::ScrollView& v, float at) {
        engine::Scrollbar* bar = v.horizontalScrollbar();
        engine::RectTransform* handle = bar ? bar->handleRect() : nullptr;
        auto* viewRect = dynamic_cast<engine::RectTransform*>(v.transform());
        if (!handle || !viewRect || !v.content()) return std::string("the history strip has no scroll bar");
        const float share = viewRect->rect().width / v.content()->rect().width;
        const float from = at * (1 - share);
        if (std::abs(v.horizontalNormalizedPosition() - at) > 1e-3f || std::abs(bar->value() - at) > 1e-3f ||
            std::abs(bar->size() - share) > 1e-3f || std::abs(handle->anchorMin().x - from) > 1e-3f ||
            std::abs(handle->anchorMax().x - from - share) > 1e-3f)
            return fmt::format("the history strip rests at {:.3f} with its bar at {:.3f}, {:.3f} wide, its handle at "
                               "{:.3f}-{:.3f} (the view holds {:.3f} of it)",
                               v.horizontalNormalizedPosition(), bar->value(), bar->size(), handle->anchorMin().x,
                               handle->anchorMax().x, share);
        return std::nullopt;
    }

    // One input step a frame: press on the bar's handle, move it to the bar's
    // start, let go; the strip must be back at its start with the bar.
    void dragBar() {
        engine::ScrollView* v = view();
        engine::Scrollbar* bar = v ? v->horizontalScrollbar() : nullptr;
        if (!bar || !bar->handleRect()) return note("the history strip has no scroll bar");
        if (barStep_ <= kDragMoves + 1) {
            dragLeft(barStep_, *bar->handleRect());
        } else {
            bool first = true, last = false;
            if (auto why = look(size_t(looked_), &hiddenBack_, &first, &last)) return note(*why + " after the bar's drag");
            if (auto why = barFollows(*v, 0)) return note(*why + " after the bar's drag");
            if (first || !last) return note("the history strip back at its start does not reach its first cell alone");
            barRested_ = true;
        }
        ++barStep_;
    }

    // The cells as the strip shows them, against the pockets dealt; how many
    // it hides, or why it is wrong.
    std::optional<std::string> look(size_t listed, int* hidden = nullptr, bool* firstHidden = nullptr,
                                    bool* lastHidden = nullptr) const {
        engine::ScrollView* v = view();
        engine::RectTransform* content = v ? v->content() : nullptr;
        auto* viewRect = v ? dynamic_cast<engine::RectTransform*>(v->transform()) : nullptr;
        const auto* grid = content ? content->sceneObject()->get<engine::GridLayoutGroup>() : nullptr;
        if (!viewRect || !content || !grid) return std::string("no history strip with its cells");
        const auto& kids = content->children();
        const size_t cells = kids.size();
        if (cells != listed || listed > pockets_.size())
            return fmt::format("the history holds {} cells after {} rounds ({} dealt)", cells, listed,
                               pockets_.size());
        const auto corners = viewRect->worldCorners();
        const float left = corners[0].x, reach = corners[2].x + grid->spacing().x;
        int off = 0;
        for (size_t k = 0; k < cells; ++k) {
            auto* cell = dynamic_cast<engine::RectTransform*>(kids[k]);
            engine::Transform* pocket = cell ? cell->find("pocket") : nullptr;
            engine::Transform* frame = cell ? cell->find("merge_frame") : nullptr;
            const auto* label = pocket ? pocket->sceneObject()->get<engine::Label>() : nullptr;
            if (!label || !frame) return fmt::format("history cell {} has no pocket or frame", k + 1);
            if (label->text() != std::to_string(pockets_[k]))
                return fmt::format("history cell {} shows '{}' for pocket {}", k + 1, label->text(), pockets_[k]);
            const auto at = cell->worldCorners();
            const bool reached = at[2].x >= left && at[0].x <= reach;
            if (pocket->sceneObject()->activeInHierarchy() != reached)
                return fmt::format("history cell {} at {:.0f}-{:.0f} has its pocket {} with the strip reaching {:.0f}-{:.0f}",
                                   k + 1, at[0].x, at[2].x, reached ? "hidden" : "shown", left, reach);
            if (!frame->sceneObject()->activeInHierarchy())
                return fmt::format("history cell {} lost its frame", k + 1);
            if (!reached) ++off;
            if (k == 0 && firstHidden) *firstHidden = !reached;
            if (k + 1 == cells && lastHidden) *lastHidden = !reached;
        }
        if (hidden) *hidden = off;
        return std::nullopt;
    }

    // One step of a leftward drag from where `from` shows: the press at step
    // 0, a move a step up to kDragMoves, then the release.
    void dragLeft(int step, const engine::Transform& from) {
        engine::Input& input = engine::Platform::current().input;
        if (step == 0) {
            at_ = engine::RectUtil::worldToScreenPoint(nullptr, from.position());
            input.moveMouse(at_.x, at_.y);
            input.pressMouse(0);
        } else if (step <= kDragMoves) {
            input.moveMouse(at_.x - kDragStep * float(step), at_.y);
        } else {
            input.releaseMouse(0);
        }
    }

    // One input step a frame: press on the strip, move left, let go; then wait
    // for it to come to rest.
    void drag() {
        engine::ScrollView* v = view();
        if (!v || !v->content()) return note("the history strip is gone");
        if (step_ == 0) {
            bool last = false;
            if (auto why = look(size_t(looked_), &hiddenBefore_, nullptr, &last)) return note(*why);
            if (!last) return note("the history strip reaches its last cell before the drag");
            if (auto why = barFollows(*v, 0)) return note(*why + " before the drag");
            before_ = v->content()->anchoredPosition().x;
        }
        if (step_ <= kDragMoves + 1) {
            dragLeft(step_, *v->transform());
            if (step_ == kDragMoves + 1 && !v->dragging() && v->content()->anchoredPosition().x == before_)
                return note("the history strip did not follow the drag");
        } else if (!v->dragging() && v->velocity().sqrMagnitude() == 0 &&
                   v->content()->anchoredPosition().x == last_) {
            bool first = false;
            if (auto why = look(size_t(looked_), &hiddenAfter_, &first)) return note(*why);
            if (std::abs(v->horizontalNormalizedPosition() - 1) > 1e-3f)
                return note(fmt::format("the history strip came to rest at {:.3f}, not at its end",
                                        v->horizontalNormalizedPosition()));
            if (!first) return note("the history strip at its end still reaches its first cell");
            if (auto why = barFollows(*v, 1)) return note(*why);
            rested_ = true;
        } else if (step_ > kDragMoves + kSettleFrames) {
            return note("the history strip did not come to rest");
        }
        last_ = v->content()->anchoredPosition().x;
        ++step_;
    }

    void note(std::string what) {
        if (wrong_.empty()) wrong_ = std::move(what);
    }
    std::vector<int32_t> pockets_;
    int64_t looked_ = 0;
    int step_ = 0, barStep_ = 0, hiddenBefore_ = 0, hiddenAfter_ = 0, hiddenBack_ = 0;
    float before_ = 0, last_ = 0;
    engine::Vector2 at_{};
    bool rested_ = false, barRested_ = false;
    std::string wrong_;
};

// The payouts of the roulette rounds the operator paid, in order, for the
// checks of what a win shows; and the first thing such a check found wrong.
class PaidRounds {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) == "recv" && type == 71 && m.size() >= 20 && le32At(m, 16) > 0)
            payouts_.push_back(le32At(m, 16));
    }

protected:
    // A part of the roulette's screen, hidden ones too (a look-up by path does not reach those).
    static engine::Transform* screenPart(const char* name) {
        engine::SceneObject* ui = engine::SceneObject::find("roulette_ui");
        return ui ? ui->transform()->find(name) : nullptr;
    }
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = std::move(what);
    }
    std::vector<int32_t> payouts_;
    std::string wrong_;
};

// The roulette's win banner, looked at every frame: each round the operator
// paid shows the banner with the payout and shakes it off its rest pose, to
// come back to it when the shake ends; no other round shakes it. The banner
// fades towards its ends over a skeletal coin rain the fade cannot cut: by the
// shake's end it shows the rain as one faded picture (a composite), the rain's
// own graphic hidden, and the payout as it is.
class WinShake : public PaidRounds {
public:
    void frame() {
        engine::Transform* bannerAt = screenPart("win");
        engine::Transform* holderAt = screenPart("win_shake");
        engine::SceneObject* banner = bannerAt ? bannerAt->sceneObject() : nullptr;
        engine::SceneObject* holder = holderAt ? holderAt->sceneObject() : nullptr;
        const auto* shake = holder ? holder->get<Y8_ArtToolKit::Y8_CameraShakeUIX>() : nullptr;
        if (!banner || !shake) return note("no win banner with its shake");
        const engine::Vector3 at = banner->transform()->localPosition();
        if (!shaking_ && !shake->mIsShaking) {
            rest_ = at;
            return;
        }
        if (!shaking_) {
            shaking_ = true;
            moved_ = 0;
            const size_t k = size_t(shakes_);
            engine::Transform* text = banner->transform()->find("text");
            const auto* label = text ? text->sceneObject()->get<engine::Label>() : nullptr;
            if (k >= payouts_.size()) return note(fmt::format("the banner shook with {} rounds paid", payouts_.size()));
            if (!banner->activeInHierarchy() || !label || label->text() != fmt::format("win {}", payouts_[k]))
                return note(fmt::format("win {} shook a banner that does not show it", k + 1));
        }
        moved_ = std::max(moved_, (at - rest_).magnitude());
        if (shake->mIsShaking) return;
        shaking_ = false;
        ++shakes_;
        if (moved_ <= 0) return note(fmt::format("win {} did not move the banner", shakes_));
        if (auto why = faded(*banner)) return note(fmt::format("win {}: {}", shakes_, *why));
        if ((at - rest_).magnitude() > 1e-4f)
            return note(fmt::format("win {} left the banner {:.3f} off its rest", shakes_, (at - rest_).magnitude()));
        farthest_ = std::max(farthest_, moved_);
    }
    bool shaking() const { return shaking_ && wrong_.empty(); }
    std::string line() const {
        return fmt::format("{} of {} wins shook the banner (at most {:.1f} off), {} faded its coin rain as a picture",
                           shakes_, payouts_.size(), farthest_, pictures_);
    }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (shaking_) return std::string("the win banner was still shaking");
        if (payouts_.empty()) return std::string("no round was paid");
        if (size_t(shakes_) != payouts_.size())
            return fmt::format("the banner shook {} times for {} wins", shakes_, payouts_.size());
        return std::nullopt;
    }

private:
    std::optional<std::string> faded(engine::SceneObject& banner) {
        const auto* mask = banner.get<UIExt::UIGradientMask>();
        engine::Transform* rain = banner.transform()->find("coins");
        auto* skeleton = rain ? rain->sceneObject()->get<engine::UiSkeletonGraphic>() : nullptr;
        if (!mask || !skeleton) return std::string("the banner has no fade or no coin rain");
        if (mask->composites().size() != 1 || !mask->composites()[0] ||
            mask->composites()[0]->GetUnit() != rain)
            return fmt::format("the banner shows {} pictures, not one of its coin rain", mask->composites().size());
        const UIExt::UIGradientComposite& picture = *mask->composites()[0];
        if (!picture.shown() || !picture.armed() || !picture.view() || !picture.texture() ||
            picture.view()->renderTarget() != picture.texture())
            return std::string("the coin rain's picture shows nothing");
        if (skeleton->renderState()->color.a != 0) return std::string("the coin rain shows beside its picture");
        ++pictures_;
        return std::nullopt;
    }
    engine::Vector3 rest_{};
    bool shaking_ = false;
    float moved_ = 0, farthest_ = 0;
    int shakes_ = 0, pictures_ = 0;
};

// The roulette's chip, looked at every frame: each round the operator paid
// sends a chip from the first point of its path through the next ones to the
// last, by the purse; the purse counts the payout in only once the chip is
// there, and the chip is then put away.
class ChipFlight : public PaidRounds {
public:
    void frame() {
        if (!wrong_.empty()) return;
        engine::Transform* chip = screenPart("chip");
        engine::Transform* path = screenPart("chip_path");
        engine::Transform* purseAt = screenPart("purse");
        const auto* purse = purseAt ? purseAt->sceneObject()->get<engine::Label>() : nullptr;
        if (!chip || !path || path->childCount() < 2 || !purse) return note("no chip with its path, or no purse");
        const engine::Vector3 at = chip->position();
        const std::string inPurse = fmt::format("purse {}", paidIn_);
        if (!flying_ && !chip->sceneObject()->activeSelf()) {
            if (purse->text() != inPurse) note(fmt::format("the purse shows '{}' with no chip flying ({})", purse->text(), inPurse));
            return;
        }
        const auto& points = path->children();
        if (!flying_) {
            flying_ = true;
            near_.assign(points.size(), std::numeric_limits<float>::max());
            step_ = 0;
            last_ = at;
            if (size_t(landed_) >= payouts_.size())
                return note(fmt::format("a chip flew with {} rounds paid", payouts_.size()));
        }
        step_ = std::max(step_, (at - last_).magnitude());
        last_ = at;
        for (size_t k = 0; k < points.size(); ++k) near_[k] = std::min(near_[k], (at - points[k]->position()).magnitude());
        if (chip->sceneObject()->activeSelf()) {
            if (purse->text() != inPurse)
                note(fmt::format("the purse shows '{}' before chip {} landed", purse->text(), landed_ + 1));
            return;
        }
        // Put away: it must have come to the last point and passed by every other.
        flying_ = false;
        const float landedOff = (at - points.back()->position()).magnitude();
        if (landedOff > 1e-3f) return note(fmt::format("chip {} was put away {:.1f} off the purse", landed_ + 1, landedOff));
        for (size_t k = 0; k + 1 < points.size(); ++k)
            if (near_[k] > step_ + 1e-3f)
                return note(fmt::format("chip {} passed {:.1f} off point {} of its path, moving {:.1f} a frame",
                                        landed_ + 1, near_[k], k + 1, step_));
        paidIn_ += payouts_[size_t(landed_)];
        ++landed_;
        if (purse->text() != fmt::format("purse {}", paidIn_))
            return note(fmt::format("chip {} landed and the purse shows '{}', not {}", landed_, purse->text(), paidIn_));
    }
    bool flying() const { return flying_ && wrong_.empty(); }
    std::string line() const { return fmt::format("{} of {} chips flown to the purse", landed_, payouts_.size()); }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (size_t(landed_) != payouts_.size())
            return fmt::format("{} chips landed for {} wins", landed_, payouts_.size());
        return std::nullopt;
    }

private:
    std::vector<float> near_;
    engine::Vector3 last_{};
    float step_ = 0;
    int64_t paidIn_ = 0;
    int landed_ = 0;
    bool flying_ = false;
};

// The jewel board's wall of bricks: each drill of a round (61: drills u16 at
// 16) breaks the wall's current brick; the last one clears the level, which
// goes up by one (after the third, back to the first) with a full wall of 15.
// A cleared level plays its clean show (the effect "eff_bg_guochang") before the
// next play asks (60: level at 8 of the body) for the next level's board.
class JewelLevels {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        const std::string_view w(way);
        if (w == "send" && type == 60 && m.size() >= 12) return played(le32At(m, 8));
        if (w != "recv" || type != 61 || m.size() < 18) return;
        for (int k = uint16_t(m[16] | m[17] << 8); k > 0; --k) {
            if (--bricks_ > 0) continue;
            level_ = level_ >= 3 ? 1 : level_ + 1;
            bricks_ = kWall;
            clean_ = {true, false};
            ++cleans_.second;
        }
    }
    void frame() {
        if (clean_.first && !clean_.second) {
            engine::SceneObject* show = engine::SceneObject::find("eff_bg_guochang");
            clean_.second = show && show->activeInHierarchy();
        }
    }
    std::string line() const {
        return fmt::format("levels cleared {} of {} with their show, then played on the next level's board", cleans_.first,
                           cleans_.second);
    }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (cleans_.second == 0) return std::string("no level was cleared");
        // The last round's clean has no play after it: its show is all there is to see.
        if (clean_.first && !clean_.second) return std::string("the last cleared level played no clean show");
        return std::nullopt;
    }

private:
    static constexpr int kWall = 15;
    void played(int32_t level) {
        if (level_ == 0) {
            // The wall as the table set it up before its first play.
            Jewel_Slot* slot = Jewel_Slot::Instance.get();
            bricks_ = slot ? slot->GetBrick() : 0;
            level_ = level;
            return;
        }
        if (!clean_.first) {
            if (level != level_ && wrong_.empty())
                wrong_ = fmt::format("a play asked for level {} on a wall of level {}", level, level_);
            return;
        }
        if (!clean_.second && wrong_.empty()) wrong_ = "a cleared level played no clean show before the next round";
        if (level != level_ && wrong_.empty())
            wrong_ = fmt::format("the round after a cleared level asked for level {}, not {}", level, level_);
        if (wrong_.empty()) ++cleans_.first;
        clean_ = {false, false};
    }
    int32_t level_ = 0, bricks_ = 0;
    std::pair<bool, bool> clean_;  // a clean is due, its show was seen
    std::pair<int, int> cleans_;   // shown and played on, due
    std::string wrong_;
};

// The roulette table's neighbours on the labels round the wheel, the own
// player on his fixed seat.
class TableNeighbours {
public:
    explicit TableNeighbours(int32_t ownClientSeat)
        : seats_("roulette_ui/seats/seat_", ownClientSeat, [this](std::string what) {
              if (wrong_.empty()) wrong_ = std::move(what);
          }) {}
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        if (std::string_view(way) == "recv") seats_.onMessage(type, m);
    }
    std::string line() const { return seats_.line(); }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (seats_.noneCameAndWent()) return std::string("no neighbour sat down and left");
        return std::nullopt;
    }

private:
    std::string wrong_;
    SeatLabels seats_;
};

// The roulette table's news: the operator's group channel tells it once the
// player is seated; the table's own group handler puts it on the ticker and
// keeps it from the session, whose other-message handler never sees it.
class GroupNews {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>&) {
        if (std::string_view(way) == "other" && type == localop::kRouletteNewsType) passedOn_ = true;
    }
    void frame() {
        engine::SceneObject* o = engine::SceneObject::find("roulette_ui/ticker");
        const engine::Label* ticker = o ? o->get<engine::Label>() : nullptr;
        if (ticker && ticker->text() == localop::kRouletteNews) shown_ = true;
    }
    std::string line() const { return fmt::format("news {} of 1 on the ticker", shown_ ? 1 : 0); }
    std::optional<std::string> failure() const {
        if (passedOn_) return std::string("the table's news reached the session's own handler");
        if (!shown_) return fmt::format("the ticker never read \"{}\"", localop::kRouletteNews);
        return std::nullopt;
    }

private:
    bool shown_ = false, passedOn_ = false;
};

// Video poker's holds as the player makes them: each hand the script asks
// to hold ("holdAsk" counts the asks, "holdHint" names the cards the judge
// hints at, 1 a held card) has the hinted cards' hold toggles pressed, one a
// press, each toggle's mark showing once it holds, then the draw button
// pressed; the draw must send the holds made. A paying hand dealt (by the
// operator's own reading) must come back from the draw at least as good: the
// holds the game hinted at kept it.
class HeldDraws {
public:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& m) {
        // A hand or a final hand: the head, the round, then the five cards.
        constexpr size_t kCards = 8 + 4;
        if (std::string_view(way) == "recv" && (type == 81 || type == 83) && m.size() >= kCards + 5) {
            const int32_t cls = localop::pokerClass({m.begin() + kCards, m.begin() + kCards + 5});
            if (type == 81) {
                dealt_ = cls;
                return;
            }
            if (dealt_ < kPaying) return;
            ++made_;
            if (cls >= dealt_) ++kept_;
            else if (lost_.empty()) lost_ = fmt::format("a hand of class {} came back from the draw as class {}", dealt_, cls);
            dealt_ = 0;
            return;
        }
        // What goes out is the body alone: the round, then the five hold flags.
        if (std::string_view(way) != "send" || type != 82 || m.size() < 9) return;
        std::string sent;
        for (size_t i = 4; i < 9; ++i) sent += m[i] ? '1' : '0';
        if (!drawn_) return note(fmt::format("a draw with holds {} went out before the draw was pressed", sent));
        drawn_ = false;
        if (sent != hint_) return note(fmt::format("hand {}: the draw held {}, the player held {}", asked_, sent, hint_));
        ++sent_;
    }
    void frame(engine::lua::LuaHost* game, const std::string& module) {
        if (liftIfDown(down_)) return;
        if (!wrong_.empty()) return;
        const engine::Value ask = game ? game->global(module + ".holdAsk") : engine::Value();
        if (ask.isNumber() && ask.asInt() > asked_) {
            asked_ = ask.asInt();
            const engine::Value hint = game->global(module + ".holdHint");
            hint_ = hint.isString() ? hint.asString() : std::string();
            if (hint_.size() != 5) return note(fmt::format("hand {} asks for holds '{}'", asked_, hint_));
            next_ = 0;
            pressing_ = true;
        }
        if (!pressing_) return;
        engine::SceneObject* ui = engine::SceneObject::find("hold_ui");
        while (next_ < 5 && hint_[size_t(next_)] != '1') ++next_;
        engine::Control* press = nullptr;
        if (next_ < 5) {
            engine::Transform* t = ui ? ui->transform()->find(fmt::format("hold_{}", next_ + 1)) : nullptr;
            press = t ? t->sceneObject()->get<engine::Toggle>() : nullptr;
            if (!press) return note(fmt::format("hand {} has no hold toggle {}", asked_, next_ + 1));
        } else {
            if (auto why = holdsShown(ui)) return note(*why);
            engine::Transform* t = ui ? ui->transform()->find("draw") : nullptr;
            press = t ? t->sceneObject()->get<engine::Button>() : nullptr;
            if (!press || !press->isInteractable()) return note(fmt::format("hand {} has no draw to press", asked_));
            pressing_ = false;
            drawn_ = true;
        }
        pressDownOn(*press->transform());
        down_ = true;
        ++next_;
    }
    std::string line() const {
        return fmt::format("{} of {} draws sent the holds the player made; {} of {} paying hands kept at their class or better",
                           sent_, asked_, kept_, made_);
    }
    // A hand the player could not hold or draw: the script waits for a draw that never comes.
    bool stuck() const { return !wrong_.empty(); }
    std::optional<std::string> failure(int64_t rounds) const {
        if (!wrong_.empty()) return wrong_;
        if (sent_ != rounds) return fmt::format("{} of {} draws sent the holds the player made", sent_, rounds);
        if (!lost_.empty()) return lost_;
        if (made_ == 0) return std::string("no paying hand was dealt");
        return std::nullopt;
    }

private:
    // Every toggle holds as hinted, its mark shown while it holds.
    std::optional<std::string> holdsShown(engine::SceneObject* ui) const {
        for (int i = 0; i < 5; ++i) {
            engine::Transform* t = ui ? ui->transform()->find(fmt::format("hold_{}", i + 1)) : nullptr;
            const auto* toggle = t ? t->sceneObject()->get<engine::Toggle>() : nullptr;
            if (!toggle || !toggle->graphic()) return fmt::format("hand {} has no hold toggle {} with its mark", asked_, i + 1);
            const bool held = hint_[size_t(i)] == '1';
            if (toggle->isOn() != held || toggle->graphic()->enabled() != held)
                return fmt::format("hand {}: hold toggle {} is {} with its mark {} after the player held {}", asked_,
                                   i + 1, toggle->isOn() ? "on" : "off",
                                   toggle->graphic()->enabled() ? "shown" : "hidden", hint_);
        }
        return std::nullopt;
    }
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = std::move(what);
    }
    static constexpr int32_t kPaying = 2;  // jacks or better
    std::string hint_, lost_;
    int64_t asked_ = 0, sent_ = 0, made_ = 0, kept_ = 0;
    int32_t dealt_ = 0;
    int next_ = 0;
    bool pressing_ = false, down_ = false, drawn_ = false;
    std::string wrong_;
};

// Buttons a title's script asks the player to press: each ask (the script's
// count `askField` grows) is pressed with the mouse where its button shows,
// down one frame and up the next; `find` names the button asked for, or says
// why there is none to press.
class AskedPresses {
public:
    AskedPresses(std::string askField, std::string what) : askField_(std::move(askField)), what_(std::move(what)) {}
    virtual ~AskedPresses() = default;

    void frame(engine::lua::LuaHost* game, const std::string& module) {
        if (liftIfDown(down_)) return;
        const engine::Value ask = game ? game->global(module + "." + askField_) : engine::Value();
        if (!ask.isNumber() || ask.asInt() <= asked_) return;
        asked_ = ask.asInt();
        std::string why;
        engine::Button* button = find(*game, module, &why);
        if (!button) return note(why);
        pressDownOn(*button->transform());
        down_ = true;
        ++presses_;
    }
    std::string line() const { return fmt::format("{} {} pressed", presses_, what_); }
    // A button asked for that the player could not press.
    bool stuck() const { return !wrong_.empty(); }
    std::optional<std::string> failure() const {
        if (!wrong_.empty()) return wrong_;
        if (presses_ == 0) return "the player pressed no " + what_;
        return std::nullopt;
    }

protected:
    virtual engine::Button* find(engine::lua::LuaHost& game, const std::string& module, std::string* why) = 0;

private:
    void note(std::string what) {
        if (wrong_.empty()) wrong_ = fmt::format("ask {}: {}", asked_, what);
    }
    std::string askField_, what_;
    int64_t asked_ = 0, presses_ = 0;
    bool down_ = false;
    std::string wrong_;
};

// The animal title's sell menus as the player uses them: each offer the
// script asks for ("sellAsk" counts the asks, "sellWait" names the offer,
// "sellMenu" the menu's object, "sell_menu" when it names none); the offer's
// button must be enabled and shown.
class SellPresses : public AskedPresses {
public:
    SellPresses() : AskedPresses("sellAsk", "sell offers") {}

protected:
    engine::Button* find(engine::lua::LuaHost& game, const std::string& module, std::string* why) override {
        const engine::Value wait = game.global(module + ".sellWait");
        const engine::Value named = game.global(module + ".sellMenu");
        const std::string menuName = named.isString() ? named.asString() : "sell_menu";
        engine::SceneObject* menuObj = engine::SceneObject::find(menuName);
        const auto* menu = menuObj ? menuObj->get<slotold::AnimalSellMenu>() : nullptr;
        if (!menu) {
            *why = "the title has no sell menu " + menuName;
            return nullptr;
        }
        const int64_t offer = wait.isNumber() ? wait.asInt() : -1;
        if (offer < 0 || offer >= int64_t(menu->sellgroupList.size())) {
            *why = fmt::format("the title asked for offer {}", wait.toString());
            return nullptr;
        }
        engine::Button* button = menu->sellgroupList[size_t(offer)].button.get();
        if (!button || !button->isInteractable() || !button->sceneObject()->activeInHierarchy()) {
            *why = fmt::format("offer {} is asked for with no enabled button", offer);
            return nullptr;
        }
        return button;
    }
};

// A title's rules pages as the player turns them: each button the script asks
// for ("pressAsk" counts the asks, "pressPath" names the button's object,
// found only when shown); the button must be enabled.
class RulesPresses : public AskedPresses {
public:
    RulesPresses() : AskedPresses("pressAsk", "rules buttons") {}

protected:
    engine::Button* find(engine::lua::LuaHost& game, const std::string& module, std::string* why) override {
        const engine::Value named = game.global(module + ".pressPath");
        const std::string path = named.isString() ? named.asString() : std::string();
        engine::SceneObject* obj = path.empty() ? nullptr : engine::SceneObject::find(path);
        engine::Button* button = obj ? obj->get<engine::Button>() : nullptr;
        if (!button || !button->isInteractable()) {
            *why = fmt::format("the title asked for the button {}, which is not shown or not enabled",
                               path.empty() ? std::string("(none)") : path);
            return nullptr;
        }
        return button;
    }
};

class CardTable : public ScriptGameRoad {
public:
    CardTable(const RoadContext& context, TableKind table)
        : ScriptGameRoad(context, table.module), table_(std::move(table)), trace_(context.trace),
          spins_(table_.maxSpins > 0 ? std::min(context.spins, table_.maxSpins) : context.spins) {}

    std::string kind() const override { return table_.kind; }
    std::string playStep() const override { return "table rounds"; }
    double playSecondsNeeded() const override { return table_.secondsNeeded * (table_.takesSpins ? spins_ : 1); }
    void startPlay() override {
        firstFrame_ = engine::Time::frameCount();
        wallStart_ = std::chrono::steady_clock::now();
        playing_ = true;
        if (engine::lua::LuaHost* game = gameState(); game && table_.takesSpins)
            game->setGlobal(module_ + ".spins", engine::Value(int64_t(spins_)));
    }

    bool playDone(bool) override {
        if (faces_) faces_->frame();
        if (hands_) hands_->frame(count("faced"));
        if (ball_) ball_->frame(count("shown"));
        if (history_) history_->frame(count("listed"), scriptFlag(gameState(), module_ + ".done"));
        if (shake_) shake_->frame();
        if (chip_) chip_->frame();
        if (holds_) holds_->frame(gameState(), module_);
        if (levels_) levels_->frame();
        if (news_) news_->frame();
        if (counters_) counters_->frame();
        if (sells_) sells_->frame(gameState(), module_);
        if (rules_) rules_->frame(gameState(), module_);
        if (climb_) {
            climb_->pick(count("picking"), count("picked"));
            climb_->frame(count("faced"), count("coins"), scriptFlag(gameState(), module_ + ".climbed"),
                          count("scratched"));
        }
        copyLog();
        const bool over = scriptFlag(gameState(), module_ + ".done") && (!history_ || history_->finished()) &&
                          (!shake_ || !shake_->shaking()) && (!chip_ || !chip_->flying());
        return over || !failure().empty() || (faces_ && faces_->stuck()) ||
               (rules_ && rules_->stuck()) || (climb_ && climb_->stuck()) || (holds_ && holds_->stuck());
    }
    bool expectsBox(const std::vector<std::string>& shown) const override {
        return faces_ && faces_->closing() && shown.size() == 1;
    }
    std::optional<std::string> playFailure() override {
        copyLog();
        clockPlay();
        playing_ = false;
        if (auto why = failure(); !why.empty()) return why;
        if (rules_ && rules_->stuck()) return fmt::format("{} ({})", *rules_->failure(), line());
        if (climb_ && climb_->stuck()) return fmt::format("{} ({})", *climb_->failure(), line());
        if (holds_ && holds_->stuck()) return fmt::format("{} ({})", *holds_->failure(count("rounds")), line());
        if (!scriptFlag(gameState(), module_ + ".done") && !(faces_ && faces_->stuck()))
            return fmt::format("the rounds did not end ({})", line());
        if (count("mismatches") > 0) return fmt::format("the client and the operator disagree ({})", line());
        if (count("rejected") > 0) return fmt::format("the client had to reject a result ({})", line());
        if (climb_ && count("offPath") > 0)
            return fmt::format("the star left its curve {} times ({})", count("offPath"), line());
        for (const auto& [field, what] : table_.mustHappen)
            if (count(field) <= 0) return fmt::format("no {} was played ({})", what, line());
        // The table's own checks, in this order.
        const int64_t rounds = count("rounds");
        const std::optional<std::string> checks[] = {
            faces_ ? faces_->failure() : std::nullopt,           hands_ ? hands_->failure(rounds) : std::nullopt,
            ball_ ? ball_->failure(rounds) : std::nullopt,       history_ ? history_->failure(rounds) : std::nullopt,
            shake_ ? shake_->failure() : std::nullopt,           chip_ ? chip_->failure() : std::nullopt,
            holds_ ? holds_->failure(rounds) : std::nullopt,     counters_ ? counters_->failure() : std::nullopt,
            sells_ ? sells_->failure() : std::nullopt,           rules_ ? rules_->failure() : std::nullopt,
            climb_ ? climb_->failure() : std::nullopt,           levels_ ? levels_->failure() : std::nullopt,
            news_ ? news_->failure() : std::nullopt,             seats_ ? seats_->failure() : std::nullopt};
        for (const auto& why : checks)
            if (why) return fmt::format("{} ({})", *why, line());
        // Every round settled is one the client checked against the operator.
        if (count("rounds") == 0 || count("agreed") != count("rounds"))
            return fmt::format("rounds went unchecked ({})", line());
        return std::nullopt;
    }
    std::string playDetail() override { return line(); }
    bool leave(std::string* why) override {
        summary_ = line();
        return ScriptGameRoad::leave(why);
    }
    std::string summary() const override { return summary_; }

protected:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>& bytes) override {
        if (faces_) faces_->onMessage(way, type, bytes);
        if (hands_) hands_->onMessage(way, type, bytes);
        if (counters_) counters_->onMessage(way, type, bytes);
        if (climb_) climb_->onMessage(way, type, bytes);
        if (history_) history_->onMessage(way, type, bytes);
        if (shake_) shake_->onMessage(way, type, bytes);
        if (chip_) chip_->onMessage(way, type, bytes);
        if (holds_) holds_->onMessage(way, type, bytes);
        if (levels_) levels_->onMessage(way, type, bytes);
        if (news_) news_->onMessage(way, type, bytes);
        if (seats_) seats_->onMessage(way, type, bytes);
    }

private:
    std::string line() {
        if (playing_) clockPlay();
        if (table_.line) {
            std::string text = table_.line([this](const std::string& field) { return count(field); });
            if (counters_) text += "; " + counters_->line();
            if (sells_) text += "; " + sells_->line();
            if (rules_) text += "; " + rules_->line();
            if (table_.timed) text += fmt::format(", {} frames, {:.1f} s", frames_, wallSeconds_);
            return text;
        }
        const int64_t rounds = count("rounds");
        std::string text = fmt::format("{} rounds: {} of {} shown, {} of {} agree on {}", rounds, count("shown"),
                                       rounds, count("agreed"), rounds, table_.agreeOn);
        if (faces_) text += "; " + faces_->line();
        if (hands_) text += "; " + hands_->line();
        if (ball_) text += "; " + ball_->line();
        if (history_) text += "; " + history_->line();
        if (shake_) text += "; " + shake_->line();
        if (chip_) text += "; " + chip_->line();
        if (holds_) text += "; " + holds_->line();
        if (levels_) text += "; " + levels_->line();
        if (news_) text += "; " + news_->line();
        if (seats_) text += "; " + seats_->line();
        if (climb_) text += "; " + climb_->line();
        return text;
    }
    std::string failure() const {
        engine::lua::LuaHost* game = gameState();
        const engine::Value v = game ? game->global(module_ + ".failure") : engine::Value();
        return v.isNil() ? std::string() : v.toString();
    }
    // What the script showed since the last frame: "show" lines of the trace.
    void copyLog() {
        engine::lua::LuaHost* game = gameState();
        if (!game) return;
        for (; logged_ < count("logged"); ++logged_) {
            std::optional<engine::ValueList> got;
            try {
                got = game->tryCall(module_ + ".shownAt", engine::Value(int64_t(logged_ + 1)));
            } catch (const std::exception&) {
                got.reset();
            }
            const std::string text = got && !got->empty() ? got->front().toString() : std::string();
            if (trace_) trace_->note(gameId_, "show", text);
        }
    }

    void clockPlay() {
        frames_ = engine::Time::frameCount() - firstFrame_;
        wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    }

    TableKind table_;
    Trace* trace_;
    bool playing_ = false;
    int64_t firstFrame_ = 0, frames_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
    double wallSeconds_ = 0;
    int spins_;
    int64_t logged_ = 0;
    std::string summary_;
    std::unique_ptr<DealtFaces> faces_ = table_.dealtFaces ? std::make_unique<DealtFaces>() : nullptr;
    std::unique_ptr<FacedHands> hands_ = table_.facedHands ? std::make_unique<FacedHands>() : nullptr;
    std::unique_ptr<BallEffects> ball_ = table_.ballEffects ? std::make_unique<BallEffects>() : nullptr;
    std::unique_ptr<PooledCounters> counters_ = table_.pooledCounters ? std::make_unique<PooledCounters>(table_.poolTiers) : nullptr;
    std::unique_ptr<SellPresses> sells_ = table_.sellPresses ? std::make_unique<SellPresses>() : nullptr;
    std::unique_ptr<RulesPresses> rules_ = table_.rulesPresses ? std::make_unique<RulesPresses>() : nullptr;
    std::unique_ptr<GuessClimb> climb_ = table_.guessMap ? std::make_unique<GuessClimb>() : nullptr;
    std::unique_ptr<HistoryStrip> history_ = table_.historyStrip ? std::make_unique<HistoryStrip>() : nullptr;
    std::unique_ptr<WinShake> shake_ = table_.winShake ? std::make_unique<WinShake>() : nullptr;
    std::unique_ptr<ChipFlight> chip_ = table_.chipFlight ? std::make_unique<ChipFlight>() : nullptr;
    std::unique_ptr<HeldDraws> holds_ = table_.heldDraws ? std::make_unique<HeldDraws>() : nullptr;
    std::unique_ptr<JewelLevels> levels_ = table_.levelCleans ? std::make_unique<JewelLevels>() : nullptr;
    std::unique_ptr<GroupNews> news_ = table_.groupNews ? std::make_unique<GroupNews>() : nullptr;
    std::unique_ptr<TableNeighbours> seats_ =
        table_.neighbourSeat >= 0 ? std::make_unique<TableNeighbours>(table_.neighbourSeat) : nullptr;
};

const TableKind kRoulette = [] {
    TableKind t{"roulette table", "roulette_demo", "the pocket", 30};
    t.ballEffects = true;
    t.historyStrip = true;
    t.winShake = true;
    t.chipFlight = true;
    t.groupNews = true;
    t.neighbourSeat = 4;
    return t;
}();
const TableKind kBlackjack{"blackjack table", "blackjack_demo", "hand and payout", 0, {}, false, false, true};
const TableKind kVideoPoker = [] {
    TableKind t{"video poker", "videopoker_demo", "hand class and payout", 0};
    t.facedHands = true;
    t.heldDraws = true;
    t.mustHappen = {{"jokers", "hand with a joker"}};
    return t;
}();
const TableKind kGuessMap = [] {
    TableKind t{"guess map", "guessmap_demo", "the card, the pass and the next level", 0};
    t.guessMap = true;
    t.mustHappen = {{"passes", "level passed"}, {"flown", "star flight"}, {"coinFlights", "coin stream"},
                    {"rolls", "purse roll"}};
    return t;
}();
const TableKind kJewel = [] {
    TableKind t{"jewel board", "jewel_demo", "eliminations and wins", 120};
    t.levelCleans = true;
    return t;
}();
const TableKind kAnimalParty{
    "animal party", "animal_demo", "the result and payout", 160,
    [](const std::function<int64_t(const std::string&)>& count) {
        const int64_t rounds = count("rounds"), specials = count("specials");
        return fmt::format("{} rounds: {} of {} shown, {} of {} agree on the result and payout; specials {} of {} "
                           "agree ({} all of one animal, {} all of one colour, {} extra turns)",
                           rounds, count("shown"), rounds, count("agreed"), rounds, count("specialsAgreed"), specials,
                           count("animalAll"), count("colourAll"), count("extraTurns"));
    },
    false, false, false, false, 0, 5,
    {{"animalAll", "all-of-one-animal round"}, {"colourAll", "all-of-one-colour round"},
     {"extraTurns", "extra-turns round"}}};
const TableKind kSlotTitle = [] {
    TableKind t{"slot title", "slot_demo", "the win", 6,
                [](const std::function<int64_t(const std::string&)>& count) {
                    const int64_t spins = count("rounds");
                    return fmt::format("{} spins: {} of {} agree on the win and balance, {} winning, paid {}, balance "
                                       "{}; {} wins flown to the balance; {} boxes landed on their cells, paying {}; "
                                       "{} wins shown line by line, {} single "
                                       "lines lit, {} wilds lit, {} winning pictures; {} reel slides; lamp wheel turned {} "
                                       "times, {} stopped on the operator's lamp, paying {}; {} wins shown from the shared effect pool, {} "
                                       "given back whole; reels drew {} symbols from their strips; rules pages opened {}, {} "
                                       "pages turned",
                                       spins, count("agreed"), spins, count("wins"), count("paid"), count("balance"),
                                       count("flights"), count("boxes"), count("boxPaid"), count("allLineShows"),
                                       count("singleWins"), count("wildsLit"),
                                       count("pictures"), count("slides"), count("lampTurns"), count("lampStops"), count("lampPaid"),
                                       count("sharedShows"), count("sharedBack"), count("stripDraws"), count("rulesRead"),
                                       count("rulesTurned"));
                },
                true};
    t.rulesPresses = true;
    t.mustHappen = {{"slides", "reel slide"}, {"lampStops", "lamp wheel stop"}, {"boxes", "box landing"},
                    {"stripDraws", "symbol drawn from a strip"}};
    return t;
}();
const TableKind kOldSlotTitle = [] {
    TableKind t{"older slot title", "slot_old_demo", "the line and scatter prizes", 6,
                [](const std::function<int64_t(const std::string&)>& count) {
                    const int64_t spins = count("rounds");
                    return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and scatter prizes, {} "
                                       "of {} rejected, {} winning, paid {}; lamp ring turned {} times, {} stopped "
                                       "on the operator's lamp, paying {}; {} boxes landed on their cells, {} flown "
                                       "to the balance, paying {}; reels drew {} symbols from their strips; rules "
                                       "pages opened {}, {} pages turned",
                                       spins, count("fast"), count("agreed"), spins, count("rejected"), spins,
                                       count("wins"), count("paid"), count("lampTurns"), count("lampStops"),
                                       count("lampPaid"), count("boxes"), count("boxFlights"), count("boxPaid"),
                                       count("stripDraws"),
                                       count("rulesRead"), count("rulesTurned"));
                },
                true, true};
    t.rulesPresses = true;
    t.mustHappen = {{"lampStops", "lamp ring stop"}, {"boxes", "box landing"}, {"boxFlights", "box flight"},
                    {"stripDraws", "symbol drawn from a strip"}};
    return t;
}();

const TableKind kJackpotSlotTitle{"jackpot slot title", "jackpot_demo", "the win, jackpot and balance", 8,
                                  [](const std::function<int64_t(const std::string&)>& count) {
                                      const int64_t spins = count("rounds");
                                      return fmt::format("{} spins: {} of {} agree on the win, jackpot and balance, "
                                                         "{} winning ({} by more than one way), paid {}; jackpots {} "
                                                         "entered, {} finished, paid {}; tier reel stopped {} times "
                                                         "on the tier won; balance {}",
                                                         spins, count("agreed"), spins, count("wins"),
                                                         count("waysWins"), count("paid"),
                                                         count("jackpots"), count("finished"), count("jackpotPaid"),
                                                         count("tierStops"), count("balance"));
                                  },
                                  true, false, false, true, kFeatureTitleSpins};

const TableKind kQueuedJackpotSlotTitle{
    "queued jackpot slot title", "queue_demo", "the win, jackpot and balance", 8,
    [](const std::function<int64_t(const std::string&)>& count) {
        return kJackpotSlotTitle.line(count) + fmt::format("; {} presentation steps queued and run", count("queued"));
    },
    true, false, false, true, kFeatureTitleSpins};

const TableKind kWheelSlotTitle{"wheel slot title", "wheel_demo", "the win, wheel and balance", 8,
                                [](const std::function<int64_t(const std::string&)>& count) {
                                    const int64_t spins = count("rounds");
                                    return fmt::format("{} spins ({} free): {} of {} agree on the win, wheel and "
                                                       "balance, {} winning, paid {}; wheels {} turned, {} stopped, "
                                                       "paid {}; free games {} entered, {} finished; grand {}; "
                                                       "free games counter stopped {} times on the games left; "
                                                       "balance {}",
                                                       spins, count("freeSpins"), count("agreed"), spins,
                                                       count("wins"), count("paid"), count("wheels"),
                                                       count("wheelsDone"), count("wheelPaid"), count("freeEntered"),
                                                       count("freeDone"), count("grand"), count("counted"),
                                                       count("balance"));
                                },
                                true, false, false, true, kFeatureTitleSpins};

const TableKind kSpecialBoardSlotTitle{
    "special board slot title", "board_demo", "the win, bonus round and balance", 8,
    [](const std::function<int64_t(const std::string&)>& count) {
        const int64_t spins = count("rounds");
        return fmt::format("{} spins ({} respins): {} of {} agree on the win, bonus round and balance, {} of {} "
                           "rejected, {} winning, paid {}; bonus rounds {} entered, {} finished, paid {}, {} cells "
                           "held; pool won {}; {} line shows; mascot shows {} of {} finished with {} events, banner "
                           "looped {} times; hero shows {} of {} finished, {} back to idle; balance {}",
                           spins, count("respins"), count("agreed"), spins, count("rejected"), spins, count("wins"),
                           count("paid"), count("bonusEntered"), count("bonusDone"), count("bonusPaid"),
                           count("held"), count("jackpots"), count("linesShown"), count("showsDone"), count("shows"),
                           count("showEvents"), count("bannerLoops"), count("heroDone"), count("heroShows"),
                           count("heroIdle"), count("balance"));
    },
    true, false, false, true, kFeatureTitleSpins, 1};

// The newer framework's special board: its cells spin one by one and its win show lights them cell by cell.
const TableKind kRespinBoardSlotTitle = [] {
    TableKind t{"respin board slot title", "respin_demo", "the win, respins and balance", 8,
                [](const std::function<int64_t(const std::string&)>& count) {
                    const int64_t spins = count("rounds");
                    return fmt::format("{} spins ({} respins): {} of {} agree on the win, respins and balance, {} "
                                       "of {} rejected, {} winning, paid {}; respin rounds {} entered, {} finished, "
                                       "{} cells held; wins shown cell by cell {} times over {} entries, {} cells "
                                       "lit; scatter effects {} played, {} stopped; turntables {} turned, {} stopped, paid {}; "
                                       "host shows {} of {} finished, {} back to idle; cells drew {} symbols from "
                                       "their strips; balance {}",
                                       spins, count("respins"), count("agreed"), spins, count("rejected"), spins,
                                       count("wins"), count("paid"), count("roundsEntered"), count("roundsDone"),
                                       count("held"), count("winShows"), count("entries"), count("cellsLit"),
                                       count("scatterFx"), count("scatterFxDone"), count("turns"), count("turnsDone"),
                                       count("turnPaid"), count("hostDone"), count("hostShows"),
                                       count("hostIdle"), count("stripDraws"), count("balance"));
                },
                true};
    t.maxSpins = kFeatureTitleSpins;
    return t;
}();

const TableKind kZuppWheelSlotTitle{"wheel title on the older reels", "zupp_demo", "the line and scatter prizes and the wheel", 8,
                                    [](const std::function<int64_t(const std::string&)>& count) {
                                        const int64_t spins = count("rounds");
                                        return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and "
                                                           "scatter prizes, the wheel and the balance, {} of {} "
                                                           "rejected, {} winning, paid {}; wheels {} turned, {} "
                                                           "stopped, paid {}; glow lit {} times, maid cheered {} "
                                                           "times, prize icon shown {} times; scatters lit {} times "
                                                           "on {} cells, wilds shown {} times on {} cells, {} win "
                                                           "shows skipped; balance {}",
                                                           spins, count("fast"), count("agreed"), spins,
                                                           count("rejected"), spins, count("wins"), count("paid"),
                                                           count("wheels"), count("wheelsDone"), count("wheelPaid"),
                                                           count("glows"), count("maidShows"), count("icons"),
                                                           count("scatterLights"), count("scatterCellsLit"),
                                                           count("wildShows"), count("wildCellsShown"),
                                                           count("skipped"), count("balance"));
                                    },
                                    true, false, false, false, kFeatureTitleSpins};

const TableKind kCollectorSlotTitle{"collector slot title", "collector_demo", "the line and scatter prizes and the collector", 8,
                                    [](const std::function<int64_t(const std::string&)>& count) {
                                        const int64_t spins = count("rounds");
                                        return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and "
                                                           "scatter prizes, the collector and the balance, {} of {} "
                                                           "rejected, {} winning, paid {}; pieces {} flown, {} "
                                                           "arrived, {} eggs laid; collector {} filled, paid {}; "
                                                           "jackpot bar showed {} of {} pool pushes; golden eggs {} flown, {} "
                                                           "landed, the bar's win shone {} times; {} collections "
                                                           "told the bar's notifier; balance {}",
                                                           spins, count("fast"), count("agreed"), spins,
                                                           count("rejected"), spins, count("wins"), count("paid"),
                                                           count("flown"), count("arrived"), count("eggs"),
                                                           count("filled"), count("poolPaid"), count("barShown"),
                                                           count("pushes"), count("eggsFlown"), count("eggsLanded"),
                                                           count("shines"), count("told"), count("balance"));
                                    },
                                    true, false, false, false, kFeatureTitleSpins};

const TableKind kHorseRaceSlotTitle{"horse race slot title", "race_demo", "the line and scatter prizes and the race", 8,
                                    [](const std::function<int64_t(const std::string&)>& count) {
                                        const int64_t spins = count("rounds");
                                        return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and "
                                                           "scatter prizes, the race and the balance, {} of {} "
                                                           "rejected, {} winning, paid {}; races {} run, {} finished, "
                                                           "paid {}; {} race steps, {} horse cycles; wins shown "
                                                           "line by line {} times, {} single wins lit; balance {}",
                                                           spins, count("fast"), count("agreed"), spins,
                                                           count("rejected"), spins, count("wins"), count("paid"),
                                                           count("races"), count("racesDone"), count("racePaid"),
                                                           count("raceSteps"), count("cycles"), count("allLineShows"),
                                                           count("singleWins"), count("balance"));
                                    },
                                    true, false, false, false, kFeatureTitleSpins};

const TableKind kTaskStripSlotTitle{"task strip slot title", "task_demo", "the line and scatter prizes, the tasks and the balance", 8,
                                    [](const std::function<int64_t(const std::string&)>& count) {
                                        const int64_t spins = count("rounds");
                                        return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and "
                                                           "scatter prizes, the tasks and the balance, {} of {} "
                                                           "rejected, {} winning, paid {}; tasks {} finished, {} pages turned; chests "
                                                           "{} opened, {} landed, paid {}, {} shown in the icons' "
                                                           "layout, {} prizes risen over the balance; balance {}",
                                                           spins, count("fast"), count("agreed"), spins,
                                                           count("rejected"), spins, count("wins"), count("paid"),
                                                           count("tasks"), count("pages"), count("chests"), count("chestsDone"),
                                                           count("chestPaid"), count("chestLayouts"),
                                                           count("prizesRisen"), count("balance"));
                                    },
                                    true, false, false, false, kFeatureTitleSpins};

// The task strip title's play on the Ruvo2 strip, whose chests come from its atlas.
const TableKind kChestStripSlotTitle{"chest strip slot title", "chest_demo",
                                     "the line and scatter prizes, the tasks and the balance", 8,
                                     [](const std::function<int64_t(const std::string&)>& count) {
                                         return kTaskStripSlotTitle.line(count) +
                                                fmt::format("; {} completion stages", count("stages"));
                                     },
                                     true, false, false, false, kFeatureTitleSpins, 5,
                                     {{"stages", "task completion stage"}}};

const TableKind kBingoWheelSlotTitle{"bingo wheel slot title", "bingo_demo", "the line and scatter prizes, the bingo rounds and the balance", 8,
                                     [](const std::function<int64_t(const std::string&)>& count) {
                                         const int64_t spins = count("rounds");
                                         return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and "
                                                            "scatter prizes, the bingo rounds and the balance, {} of "
                                                            "{} rejected, {} winning, paid {}; bingo rounds {} "
                                                            "started, {} finished, paid {}; balls {} shot, {} holed, "
                                                            "{} across the special area; drum dropped in {}, its bands showed {} of {} "
                                                            "stops; balance {}",
                                                            spins, count("fast"), count("agreed"), spins,
                                                            count("rejected"), spins, count("wins"), count("paid"),
                                                            count("bingos"), count("bingosDone"), count("bingoPaid"),
                                                            count("shot"), count("holed"), count("specials"),
                                                            count("opened"), count("drumShown"),
                                                            count("drumStops"), count("balance"));
                                     },
                                     true, false, false, false, kFeatureTitleSpins};

// Three reels of three rows, whose lines pay through, as any bars or as cherries;
// the even spins on a second board, which reads a broken line's wilds the other way
// and whose sevens stand three cells tall.
std::string threeReelLine(const std::function<int64_t(const std::string&)>& count) {
    const int64_t spins = count("rounds");
    return fmt::format("{} spins ({} fast stops): {} of {} agree on the win and balance, {} winning, paid {}; lines "
                       "paid {} three of a kind, {} with wilds, {} three wilds, {} any bars, {} cherries, {} wilds "
                       "alone; balance {}; second board {} spins, {} winning, paid {}, {} lines paid with a wild "
                       "past the break, tall sevens on {} cells",
                       spins, count("fast"), count("agreed"), spins, count("wins"), count("paid"), count("through"),
                       count("withWilds"), count("threeWilds"), count("bars"), count("cherries"), count("wildOnly"),
                       count("balance"), count("secondSpins"), count("secondWins"), count("secondPaid"),
                       count("pastBreak"), count("tallCells"));
}
const std::vector<std::pair<std::string, std::string>> kThreeReelMustHappen{
    {"bars", "line paid as any bars"},
    {"cherries", "line paid by its cherries"},
    {"secondSpins", "spin on the second board"},
    {"pastBreak", "line with a wild past its break on the second board"},
    {"tallCells", "tall seven"}};
const TableKind kThreeReelSlotTitle = [] {
    TableKind t{"three-reel slot title", "three_reel_demo", "the win and balance", 6,
                [](const std::function<int64_t(const std::string&)>& count) {
                    return threeReelLine(count) +
                           fmt::format("; reels drew {} symbols from their strips; rules pages opened {}, {} pages "
                                       "turned; wilds shown {} times on {} cells, {} win shows skipped",
                                       count("stripDraws"), count("rulesRead"), count("rulesTurned"),
                                       count("wildShows"), count("wildCellsShown"), count("skipped"));
                },
                true};
    t.maxSpins = kThreeReelSpins;
    t.mustHappen = kThreeReelMustHappen;
    t.rulesPresses = true;
    return t;
}();
// The older one also turns its bonus turntable.
const TableKind kOlderThreeReelSlotTitle = [] {
    TableKind t{"three-reel title on the older reels", "older_three_reel_demo",
                "the line prize, the turntable, the win and balance", 6,
                [](const std::function<int64_t(const std::string&)>& count) {
                    return threeReelLine(count) +
                           fmt::format("; plate reel stopped {} times on the plate drawn; turntables {} turned, {} "
                                       "stopped, paying {}",
                                       count("plateStops"), count("turns"), count("turnsDone"), count("turnPaid"));
                },
                true};
    t.maxSpins = kThreeReelSpins;
    t.mustHappen = kThreeReelMustHappen;
    t.mustHappen.push_back({"turnsDone", "turntable stop"});
    return t;
}();

const TableKind kAnimalBonusSlotTitle = [] {
    TableKind t{"animal bonus slot title", "animal_bonus_demo", "the line and scatter prizes, the animals, the bonus, the trades and the balance", 8,
                [](const std::function<int64_t(const std::string&)>& count) {
                    const int64_t spins = count("rounds");
                    return fmt::format("{} spins ({} fast stops): {} of {} agree on the line and scatter prizes, the "
                                       "animals, the bonus, the trades and the balance, {} of {} rejected, {} winning, "
                                       "paid {}; animal bonuses {} started, {} finished behind the door, paid {}, "
                                       "{} replayed on the second board; {} cells fed, {} wilds turned, {} door "
                                       "rainbows; offers renewed {} times, {} "
                                       "sales paid {} ({} on the second menu), {} coins flown to the balance; "
                                       "balance {}",
                                       spins, count("fast"), count("agreed"), spins, count("rejected"), spins,
                                       count("wins"), count("paid"), count("bonuses"), count("bonusesDone"),
                                       count("bonusPaid"), count("secondBoards"), count("fed"), count("wildTurns"),
                                       count("rainbows"),
                                       count("renewals"), count("sales"), count("salePaid"), count("secondSales"),
                                       count("coins"), count("balance"));
                },
                true};
    t.maxSpins = kFeatureTitleSpins;
    t.mustHappen = {{"bonusesDone", "finished animal bonus"}, {"sales", "sale"}};
    t.sellPresses = true;
    return t;
}();

[[maybe_unused]] const bool registered =
    GameRoads::add({31, "roulette", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kRoulette); },
                    localop::rouletteOperator}) &&
    GameRoads::add({21, "blackjack", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kBlackjack); },
                    localop::blackjackOperator}) &&
    GameRoads::add({32, "videopoker",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kVideoPoker); },
                    localop::videoPokerOperator}) &&
    GameRoads::add({33, "jewel", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kJewel); },
                    localop::jewelOperator}) &&
    GameRoads::add({34, "dmoq", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kAnimalParty); },
                    localop::animalPartyOperator}) &&
    GameRoads::add({35, "guessmap", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kGuessMap); },
                    localop::guessMapOperator}) &&
    GameRoads::add({41, "game_41", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kSlotTitle); },
                    localop::slotTitleOperator}) &&
    GameRoads::add({42, "game_42",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kOldSlotTitle); },
                    localop::oldSlotTitleOperator}) &&
    GameRoads::add({43, "game_43",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kJackpotSlotTitle); },
                    localop::jackpotSlotTitleOperator}) &&
    GameRoads::add({44, "game_44", [](const RoadContext& c) { return std::make_unique<CardTable>(c, kWheelSlotTitle); },
                    localop::wheelSlotTitleOperator}) &&
    GameRoads::add({45, "game_45",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kQueuedJackpotSlotTitle); },
                    localop::queuedJackpotSlotTitleOperator}) &&
    GameRoads::add({46, "game_46",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kSpecialBoardSlotTitle); },
                    localop::specialBoardSlotTitleOperator}) &&
    GameRoads::add({54, "game_54",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kRespinBoardSlotTitle); },
                    localop::respinBoardSlotTitleOperator}) &&
    GameRoads::add({47, "game_47",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kZuppWheelSlotTitle); },
                    localop::zuppWheelSlotTitleOperator}) &&
    GameRoads::add({48, "game_48",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kCollectorSlotTitle); },
                    localop::collectorSlotTitleOperator}) &&
    GameRoads::add({49, "game_49",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kHorseRaceSlotTitle); },
                    localop::horseRaceSlotTitleOperator}) &&
    GameRoads::add({50, "game_50",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kTaskStripSlotTitle); },
                    localop::taskStripSlotTitleOperator}) &&
    GameRoads::add({51, "ruvo2",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kChestStripSlotTitle); },
                    localop::chestStripSlotTitleOperator}) &&
    GameRoads::add({52, "game_52",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kBingoWheelSlotTitle); },
                    localop::bingoWheelSlotTitleOperator}) &&
    GameRoads::add({53, "game_53",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kAnimalBonusSlotTitle); },
                    localop::animalBonusSlotTitleOperator}) &&
    GameRoads::add({55, "game_55",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kThreeReelSlotTitle); },
                    localop::threeReelSlotTitleOperator}) &&
    GameRoads::add({58, "game_58",
                    [](const RoadContext& c) { return std::make_unique<CardTable>(c, kOlderThreeReelSlotTitle); },
                    localop::olderThreeReelSlotTitleOperator});

}  // namespace

}  // namespace road
