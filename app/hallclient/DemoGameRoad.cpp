// The demo table of content/bundles/game_901: a script-driven game that trades
// pings (50) for pongs (51) with the play server. Its operator pushes a table
// news (52) behind the seating answer and a group notice (53) on the group
// channel, so the run sees the server speak on its own on both connections.
// Its script loads the game's bank folder through the hall's sound bridge and
// plays the table's music and a sound per ping and pong; the step fails when
// a bank is missing or the audio system did not hear what the script asked
// for, and the way back fails when the banks outlive the game.
// Behind the seat come the table's other players, one of whom drops and one
// of whom leaves, the player's props and how they change, and the server's
// version; then the play server drops the player, whose session comes back
// to the same seat and plays on. The table's clip, recorded with its movie
// box behind its media, must play as the banner from a local copy that
// leads with it.
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "PexaBase5/GameLogicBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/MediaPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "LobbyTourRoad.h"
#include "ScriptGameRoad.h"
#include "SoundRoad.h"
#include "operator/LocalCentre.h"

namespace road {

namespace {

// The local copy the table's banner plays from on the media player, as the
// phone keeps it: file type, movie and media boxes in that order (so it can
// start at once), and each chunk offset of the movie pointing at a chunk of
// its media, in order, the first at the media's start. The demo clip marks
// its chunks. (The engine's player plays its copy as it was cut.)
std::optional<std::string> localCopyFailure(const std::string& url) {
    const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.empty()) return "the table's banner has no local copy to read at " + path;
    const auto be32 = [&bytes](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | uint8_t(bytes[at + i]);
        return v;
    };
    struct Box {
        std::string type;
        size_t at, size;
    };
    // The boxes from `from` to `to`; empty when one does not fit.
    const auto boxes = [&](size_t from, size_t to) {
        std::vector<Box> out;
        for (size_t at = from; at + 8 <= to;) {
            const size_t size = be32(at);
            if (size < 8 || size > to - at) return std::vector<Box>{};
            out.push_back({bytes.substr(at + 4, 4), at, size});
            at += size;
        }
        return out;
    };
    const std::vector<Box> top = boxes(0, bytes.size());
    std::string order;
    for (const Box& b : top) order += (order.empty() ? "" : ",") + b.type;
    if (order != "ftyp,moov,mdat")
        return "the table's banner's local copy holds its boxes as " + order + ", not ftyp,moov,mdat";
    const Box& mdat = top[2];
    // Down the movie's containers to its chunk offset table.
    std::vector<uint32_t> offsets;
    std::vector<Box> level = {top[1]};
    for (const char* inner : {"trak", "mdia", "minf", "stbl", "stco"}) {
        std::vector<Box> next;
        for (const Box& b : level)
            for (const Box& c : boxes(b.at + 8, b.at + b.size))
                if (c.type == inner) next.push_back(c);
        level = next;
    }
    if (level.size() != 1 || level[0].size < 16) return std::string("the table's banner's local copy has no chunk table");
    const Box& stco = level[0];
    const size_t count = be32(stco.at + 12);
    if (count < 1 || 16 + count * 4 > stco.size) return std::string("the table's banner's chunk table is cut short");
    size_t want = mdat.at + 8;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = be32(stco.at + 16 + 4 * i);
        if (at < want || at + 6 > mdat.at + mdat.size || bytes.compare(at, 6, "chunk-") != 0)
            return fmt::format("the table's banner's local copy: chunk {} at {} is not the next chunk of its "
                               "media ({} to {})", i + 1, at, mdat.at + 8, mdat.at + mdat.size);
        if (i == 0 && at != want)
            return fmt::format("the table's banner's local copy: its first chunk at {}, its media at {}", at, want);
        want = at + 6;
    }
    return std::nullopt;
}


using localop::LocalCentre;

constexpr uint8_t kNews = 52;
constexpr uint8_t kGroupNotice = 53;
constexpr int32_t kServerVersion = 901;
// The neighbours: one stays (and drops a while), one leaves.
const LocalCentre::Player kStays{2001, "Mira", 52000, 1};
const LocalCentre::Player kLeaves{2002, "Oskar", 31000, 2};
constexpr uint8_t kDroppedHow = 1;
// The props as the table gives them, and the changes behind.
const LocalCentre::Prop kLamp{11, 3, 0, 0}, kLampMore{11, 2, 0, 1}, kKey{12, 1, 0, 0}, kCoin{13, 4, 0, 0};
constexpr int32_t kLampsKept = 5;
// The ping whose answer is the server dropping the player.
constexpr size_t kDropAt = 3;
// The game's three biggest winners as its loading screen names them: the
// operator's top-three board deals its demo players in turn (Lena, Tomas and
// Ines for this game) with 300,901, 200,901 and 100,901 coins.
constexpr std::array<std::pair<const char*, const char*>, 3> kWinners{
    {{"Lena", "300K"}, {"Tomas", "200K"}, {"Ines", "100K"}}};

localop::Bytes bodyOf(const localop::Bytes& message) {
    return localop::Bytes(message.begin() + localop::kInnerHeadSize, message.end());
}

class DemoTable : public ScriptGameRoad {
public:
    explicit DemoTable(const RoadContext& context)
        : ScriptGameRoad(context, "demo_game"),
          sounds_({"game_901/sounds/fmod",
                   {"DemoMusic", "DemoTable"},
                   "event:/demo/table_bgm",
                   {"event:/demo/ping", "event:/demo/pong"}}),
          videoSeen_(std::make_shared<VideoSeen>()) {
        // The controller's own word on the clip: why it has no local copy or failed.
        videoSink_ = engine::log::addSink([seen = videoSeen_](const engine::log::Line& l) {
            for (const char* what : {"VideoPlayer local file failed: ", "VideoPlayer error: "})
                if (const size_t at = l.text.find(what); at != std::string::npos) {
                    std::lock_guard lock(seen->mutex);
                    if (seen->line.empty()) seen->line = l.text.substr(at);
                }
        });
    }
    ~DemoTable() override { engine::log::removeSink(videoSink_); }

    std::string kind() const override { return "demo table"; }

    // While the table loads, its loading screen is watched frame by frame.
    std::vector<RoadStep> enterSteps() override {
        std::vector<RoadStep> steps = ScriptGameRoad::enterSteps();
        for (RoadStep& step : steps) step.done = [this, done = step.done] { noteLoading(); return done(); };
        return steps;
    }

    // The table plays until its time is up, an answer came and the session
    // came back from the drop and was answered again.
    bool playDone(bool timeUp) override {
        noteKeepAlive();
        // Closed, the banner's object goes inactive, where no look-up finds it.
        if (engine::SceneObject* obj = engine::SceneObject::find("table_banner"))
            banner_ = engine::Ref<engine::MediaPlayer>(obj->get<engine::MediaPlayer>());
        noteTable();
        const std::string video = videoState(), banner = state("banner");
        return timeUp && count("received") > 0 && count("sounds") > 0 && video != "preparing" && video != "prepared" &&
               (video != "ended" || (banner != "none" && banner != "opening" && banner != "playing")) &&
               count("seatings") >= 2 && count("received") > receivedAtRestore_;
    }
    std::optional<std::string> playFailure() override {
        if (count("received") < 1) return "no answer from the play server (" + std::to_string(count("sent")) + " sent)";
        if (auto why = tableWrong()) return why;
        if (count("drops") < 1) return std::string("the play server never dropped the player");
        if (count("seatings") < 2)
            return fmt::format("the session did not come back to its seat after the drop ({} login(s) back)",
                               count("reconnects"));
        if (count("received") <= receivedAtRestore_) return std::string("no answer after the session came back");
        if (auto why = sounds_.playFailure(int(count("sounds")))) return why;
        if (auto why = loadingFailure()) return why;
        if (auto why = warmupFailure()) return why;
        return videoFailure();
    }
    std::string playDetail() override {
        return std::to_string(count("sent")) + " sent, " + std::to_string(count("received")) + " received, " +
               sounds_.detail() + ", opening clip " + videoState() + " at frame " +
               std::to_string(count("videoFrame")) + " of " + std::to_string(count("videoFrames")) + ", banner " +
               state("banner") + ", warm-up " + state("warmup");
    }
    bool leave(std::string* why) override {
        pongs_ = count("received");
        heard_ = sounds_.effectsHeard();
        return ScriptGameRoad::leave(why);
    }
    std::optional<std::string> leftFailure() override { return sounds_.leftFailure(); }
    std::string summary() const override {
        return fmt::format("{} sounds, {} pongs, {} table news, {} group notices, {} keep-alives; {} neighbours "
                           "seated, {} left, {} dropped and back, {} props kept, server version {}; {} drop(s), {} "
                           "seat(s) restored",
                           heard_, pongs_, news_, notices_, keepAlives_, seated_, left_, backOnline_, propsKept_,
                           version_, drops_, restored_);
    }

protected:
    void onMessage(const char* way, int32_t type, const std::vector<uint8_t>&) override {
        const std::string_view w(way);
        if (w == "recv" && type == kNews) ++news_;
        // Group channel messages reach the script only as "other" messages.
        if (w == "other" && type == kGroupNotice) ++notices_;
    }

private:
    std::string state(const std::string& field) const {
        engine::lua::LuaHost* game = gameState();
        const engine::Value v = game ? game->global("demo_game." + field) : engine::Value();
        return v.isString() ? v.toString() : std::string("none");
    }
    std::string videoState() const { return state("video"); }
    // The hall's loading screen of the table, as it is up.
    static engine::SceneObject* shownLoading() {
        engine::SceneObject* loading = engine::SceneObject::find("game_loading");
        for (const char* visual : {"root_gamev", "root_gameh", "root_gamev_new", "root_gameh_new"})
            if (engine::SceneObject* screen = below(loading, visual); screen && screen->activeSelf()) return screen;
        return nullptr;
    }
    static std::string spriteBelow(engine::SceneObject* screen, const char* path) {
        engine::SceneObject* obj = below(screen, path);
        const engine::Image* image = obj && obj->activeInHierarchy() ? obj->get<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name() : std::string();
    }
    // The game's own artwork on the loading screen, each part once seen: its
    // background, its name, the tip's background and spots, and its own
    // progress bar in place of the hall's.
    void noteLoading() {
        engine::SceneObject* screen = shownLoading();
        if (!screen) return;
        loadingScreen_ = engine::Ref<engine::SceneObject>(screen);
        const std::pair<const char*, const char*> parts[] = {{"root/bg", "loading_bg"},
                                                             {"root/gamename", "loading_gamename"},
                                                             {"root/newtips/bg", "loading_tipsbg"},
                                                             {"root/newtips/bg/spot", "loading_tipsspot"}};
        for (const auto& [path, sprite] : parts)
            if (spriteBelow(screen, path) == sprite) artSeen_.insert(sprite);
        engine::SceneObject* bar = below(screen, "loading_progress");
        engine::SceneObject* filled = below(screen, "root/filled");
        if (bar && bar->activeSelf() && below(bar, "mask") && filled && !filled->activeSelf())
            artSeen_.insert("loading_progress");
    }
    // While the table loaded, its loading screen showed the game's own
    // artwork and named the game's three biggest winners, slot by slot; once
    // the table was up the screen went, the game's own bar with it.
    std::optional<std::string> loadingFailure() const {
        engine::SceneObject* screen = loadingScreen_.get();
        if (!screen) return std::string("no hall loading screen was up while the table loaded");
        if (screen->activeSelf()) return std::string("the loading screen stayed up over the table");
        std::string missed;
        for (const char* part : {"loading_bg", "loading_gamename", "loading_tipsbg", "loading_tipsspot", "loading_progress"})
            if (!artSeen_.count(part)) missed += std::string(missed.empty() ? "" : ", ") + part;
        if (!missed.empty()) return "the loading screen never showed the game's " + missed;
        engine::SceneObject* filled = below(screen, "root/filled");
        if (below(screen, "loading_progress") || !filled || !filled->activeSelf())
            return std::string("the loading screen kept the game's own progress bar after it went");
        const auto textBelow = [](engine::SceneObject* slot, const char* path) {
            engine::SceneObject* obj = below(slot, path);
            const engine::Label* label = obj ? obj->get<engine::Label>() : nullptr;
            return label ? label->text() : std::string();
        };
        engine::SceneObject* rank = below(screen, "rank");
        engine::SceneObject* first = below(rank, "head_1");
        if (!rank || !rank->activeSelf() || !first || !first->activeSelf())
            return std::string("the loading screen named no winners");
        for (size_t i = 0; i < kWinners.size(); ++i) {
            engine::SceneObject* slot = below(rank, fmt::format("head_{}", i + 1).c_str());
            const std::string shown = textBelow(slot, "name"), amount = textBelow(slot, "coin_num/num");
            if (!slot || !slot->activeSelf() || shown != kWinners[i].first || amount != kWinners[i].second)
                return fmt::format("the loading screen's winner {} shows \"{} {}\", not \"{} {}\"", i + 1, shown,
                                   amount, kWinners[i].first, kWinners[i].second);
        }
        return std::nullopt;
    }
    // The warm-up queue warmed the one player and left it paused at the start.
    std::optional<std::string> warmupFailure() const {
        const std::string warmup = state("warmup");
        if (warmup != "all 1/0") return "the clip's warm-up did not succeed (" + warmup + ")";
        engine::SceneObject* obj = engine::SceneObject::find("table_warmup");
        engine::VideoPlayer* player = obj ? obj->get<engine::VideoPlayer>() : nullptr;
        if (!player || !player->isPrepared() || player->isPlaying() || player->frame() != 0)
            return std::string("the warmed-up player is not waiting prepared at its first frame");
        // The plain controller on that player passed its prepare and its start on to the script.
        if (count("warmPrepared") < 1 || count("warmStarted") < 1)
            return fmt::format("the warmed-up player's controller passed on {} prepares and {} starts",
                               count("warmPrepared"), count("warmStarted"));
        return std::nullopt;
    }
    // The clip ended on its last frame, was stopped back at its start, and
    // played from the local copy rather than from the bundle.
    std::optional<std::string> videoFailure() const {
        const std::string state = videoState();
        if (state != "ended") return "the table's opening clip did not play to its end (" + state + ")";
        const int64_t frames = count("videoFrames"), last = count("videoFrame");
        if (frames < 2 || last < frames - 1)
            return fmt::format("the table's opening clip ended at frame {} of {}", last, frames);
        engine::SceneObject* obj = engine::SceneObject::find("table_video");
        engine::VideoPlayer* player = obj ? obj->get<engine::VideoPlayer>() : nullptr;
        if (!player) return std::string("the table's opening clip has no player");
        if (player->isPlaying() || player->frame() != 0)
            return fmt::format("the table's opening clip was not stopped (frame {})", player->frame());
        if (player->source() != engine::VideoSource::Url || player->url().find("/vp_local/") == std::string::npos) {
            std::lock_guard lock(videoSeen_->mutex);
            return "the table's opening clip did not play from its local copy (" +
                   (videoSeen_->line.empty() ? "source " + player->url() : videoSeen_->line) + ")";
        }
        return bannerFailure();
    }
    // The banner played on the media player from the local copy of its media
    // path to its end, and was closed.
    std::optional<std::string> bannerFailure() const {
        const std::string banner = state("banner");
        if (banner != "ended") {
            std::lock_guard lock(videoSeen_->mutex);
            return "the table's banner did not play to its end (" + banner +
                   (videoSeen_->line.empty() ? "" : ": " + videoSeen_->line) + ")";
        }
        if (count("bannerShown") != 1) return std::string("the table's banner ended without showing a frame");
        engine::MediaPlayer* player = banner_.get();
        if (!player) return std::string("the table's banner has no player");
        if (player->mediaPath.path.find("vp_local/") == std::string::npos)
            return "the table's banner did not play from its local copy (" + player->mediaPath.path + ")";
        if (auto why = localCopyFailure(player->resolvedFullPath())) return why;
        return std::nullopt;
    }
    // A keep-alive moves the session's stamp of the last one.
    void noteKeepAlive() {
        GameLogicBase* s = session();
        if (!s) return;
        if (s->m_iLastKeepAliveTM != lastKeepAlive_ && s->m_iLastKeepAliveTM != 0) ++keepAlives_;
        lastKeepAlive_ = s->m_iLastKeepAliveTM;
    }
    // What the table shows each frame: the neighbour who dropped is shown
    // offline until the server says he is back.
    void noteTable() {
        GameLogicBase* s = session();
        const auto table = s ? s->GetTableItem() : nullptr;
        if (!table) return;
        const size_t seat = kStays.seat;
        if (table->m_bOffLine[seat] && table->m_cOffLineType[seat] == kDroppedHow) sawOffline_ = true;
        if (sawOffline_ && !table->m_bOffLine[seat] && table->GetPlayerNode(int32_t(seat))) cameBack_ = true;
        const int64_t seatings = count("seatings");
        if (seatings >= 2 && seatingsSeen_ < 2) receivedAtRestore_ = count("received");
        seatingsSeen_ = seatings;
    }
    std::optional<std::string> tableWrong() {
        GameLogicBase* s = session();
        const auto table = s ? s->GetTableItem() : nullptr;
        if (!table) return std::string("the session has no table");
        const auto stays = table->GetPlayerNode(kStays.seat);
        if (!stays || stays->iUserID != kStays.userId || stays->szUserName != kStays.name || stays->iMy != kStays.coins)
            return fmt::format("seat {} does not hold {} ({})", kStays.seat, kStays.name,
                               stays ? stays->szUserName : std::string("empty"));
        if (table->GetPlayerNode(kLeaves.seat)) return fmt::format("{} left but keeps seat {}", kLeaves.name, kLeaves.seat);
        const std::string changes = scriptText("seats");
        if (changes != "1+,2+,2-") return fmt::format("the script saw the seats change as \"{}\", not 1+,2+,2-", changes);
        if (!sawOffline_) return fmt::format("{} dropped but was never shown offline", kStays.name);
        if (!cameBack_) return fmt::format("{} was never shown back online", kStays.name);
        const auto* lamp = s->GetPropInfo(kLamp.id);
        const auto* coin = s->GetPropInfo(kCoin.id);
        if (!lamp || lamp->iPropNum != kLampsKept || lamp->iPropUsed != kLampMore.used || s->GetPropInfo(kKey.id) ||
            !coin || coin->iPropNum != kCoin.count)
            return fmt::format("the props are not {} x{}, {} x{} and no {} ({} kinds)", kLamp.id, kLampsKept, kCoin.id,
                               kCoin.count, kKey.id, s->m_mapProps.size());
        if (s->GetServerVer() != kServerVersion)
            return fmt::format("the server's version reads {}, not {}", s->GetServerVer(), kServerVersion);
        const auto self = s->GetSelfNode();
        if (count("seatings") >= 2 && (!self || self->cTableNumExtra != 0 || self->iTableNum != 1))
            return std::string("the session came back to another seat than its own");
        seated_ = 2;
        left_ = 1;
        backOnline_ = 1;
        propsKept_ = s->m_mapProps.size();
        version_ = s->GetServerVer();
        drops_ = count("drops");
        restored_ = count("seatings") - 1;
        return std::nullopt;
    }
    std::string scriptText(const std::string& field) const;

    SoundFolderWatch sounds_;
    engine::Ref<engine::MediaPlayer> banner_;
    engine::Ref<engine::SceneObject> loadingScreen_;
    std::set<std::string> artSeen_;
    struct VideoSeen {
        std::mutex mutex;
        std::string line;
    };
    std::shared_ptr<VideoSeen> videoSeen_;
    int videoSink_ = 0;
    int heard_ = 0;
    int64_t pongs_ = 0;
    int news_ = 0, notices_ = 0, keepAlives_ = 0;
    int32_t lastKeepAlive_ = 0;
    bool sawOffline_ = false, cameBack_ = false;
    int64_t seatingsSeen_ = 0, receivedAtRestore_ = 0;
    int seated_ = 0, left_ = 0, backOnline_ = 0;
    size_t propsKept_ = 0;
    int32_t version_ = 0;
    int64_t drops_ = 0, restored_ = 0;
};

std::string DemoTable::scriptText(const std::string& field) const {
    engine::lua::LuaHost* game = gameState();
    const engine::Value v = game ? game->global(module_ + "." + field) : engine::Value();
    return v.isString() ? v.toString() : std::string();
}

void demoStandIn(LocalCentre& room) {
    room.afterSitDown(kNews, localop::bytesOf("table news"));
    room.afterSitDown(127, bodyOf(LocalCentre::serverVersion(kServerVersion)));
    room.afterSitDown(208, bodyOf(LocalCentre::playerList({kStays, kLeaves})));
    room.afterSitDown(158, bodyOf(LocalCentre::propList(LocalCentre::kUserId, {kLamp, kKey})));
    room.afterSitDown(177, bodyOf(LocalCentre::propChange(1, kLampMore)));
    room.afterSitDown(177, bodyOf(LocalCentre::propChange(2, kKey)));
    room.afterSitDown(177, bodyOf(LocalCentre::propChange(1, kCoin)));
    room.afterSitDown(211, bodyOf(LocalCentre::waitLogin(kStays.seat, kDroppedHow)));
    room.afterSitDown(227, bodyOf(LocalCentre::leaveNotice(kLeaves.userId, 0, kLeaves.seat)));
    room.groupAfterSitDown(kGroupNotice, localop::bytesOf("group notice"));
    room.dropAtPing(kDropAt);
    room.restoreSeats();
    // Back at the table, the neighbour who dropped is back too.
    room.afterRelogin(210, bodyOf(LocalCentre::backOnline(kStays.seat)));
}

[[maybe_unused]] const bool registered = GameRoads::add(
    {901, "game_901", [](const RoadContext& c) { return std::make_unique<DemoTable>(c); }, demoStandIn});

}  // namespace

}  // namespace road
