/*
 * Pairs each MP4 block cut from a bundle with a clip name, then answers which block a wanted clip
 * should use. Names and blocks are parallel lists joined by index. Relabelling edits the names in
 * place, so it has to run before the two index lookups if they are to benefit from it. Both
 * lookups return a position in the blocks, or -1 when the choice is ambiguous. The clips whose
 * lengths drive the matching come through two replaceable function objects, which by default walk
 * the engine's open bundles.
 */
#include "PexaBase5/Video/VideoMatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoKeys.h"
#include "PexaBase5/Video/VideoMp4.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Bundle.h"

// Either function object may be left empty: the bundle search is then skipped, and the in-memory
// search returns nothing.
std::function<std::vector<VideoMatch::LoadedBundle>()> VideoMatch::s_fnLoadedBundles = VideoMatch::AppLoadedBundles;
std::function<VideoMatch::Clips()> VideoMatch::s_fnVideoClipsInMemory = VideoMatch::AppVideoClipsInMemory;

namespace {

constexpr const char* kClipType = "VideoClip";

// Taking a clip from a bundle makes no copy and decodes nothing.
std::optional<VideoMatch::Clips> clipsOf(engine::Bundle& bundle, const std::vector<std::string>& clipNames) {
    VideoMatch::Clips clips;
    for (const std::string& name : clipNames) {
        auto clip = std::dynamic_pointer_cast<const engine::VideoClip>(bundle.load(name, kClipType));
        // All or nothing: one asset that fails to load as a clip voids the list. A returned list
        // therefore lines up with clipNames index for index, which AppLoadedBundles relies on.
        if (!clip) return std::nullopt;
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace

std::vector<VideoMatch::LoadedBundle> VideoMatch::AppLoadedBundles() {
    std::vector<LoadedBundle> out;
    for (const std::shared_ptr<engine::Bundle>& bundle : engine::Bundle::loadedBundles()) {
        const std::vector<std::string> clipNames = bundle->assetNames(kClipType);
        const std::optional<Clips> clips = clipsOf(*bundle, clipNames);
        LoadedBundle b;
        for (const std::string& name : bundle->assetNames()) {
            const auto clip = std::find(clipNames.begin(), clipNames.end(), name);
            const Clip& c = clips && clip != clipNames.end() ? (*clips)[size_t(clip - clipNames.begin())] : nullptr;
            // Without a source path the packed name is used, and it then counts as a video only if
            // it carries an extension that IsVideoAssetName accepts.
            b.assetNames.push_back(c && !c->originalPath().empty() ? c->originalPath() : name);
        }
        // The weak pointer keeps this callback from holding the bundle open; once the bundle is
        // gone or unloaded, the call returns nothing.
        b.loadAllVideoClips = [weak = std::weak_ptr<engine::Bundle>(bundle), clipNames]() -> std::optional<Clips> {
            const auto held = weak.lock();
            if (!held || !held->isLoaded()) return std::nullopt;
            return clipsOf(*held, clipNames);
        };
        out.push_back(std::move(b));
    }
    return out;
}

VideoMatch::Clips VideoMatch::AppVideoClipsInMemory() {
    Clips all;
    // A bundle whose clips cannot all be loaded adds nothing here, while the other bundles still
    // count.
    for (const std::shared_ptr<engine::Bundle>& bundle : engine::Bundle::loadedBundles())
        if (auto clips = clipsOf(*bundle, bundle->assetNames(kClipType)))
            all.insert(all.end(), clips->begin(), clips->end());
    return all;
}

namespace {

// Callers skip a result of zero or less as no usable duration.
double durationOf(const VideoBlock& block) {
    return VideoMp4::GetMp4Duration(block, 0, static_cast<int64_t>(block.size()));
}

bool containsIgnoreCase(const std::string& text, const std::string& part) {
    return VideoKeys::ToLower(text).find(VideoKeys::ToLower(part)) != std::string::npos;
}

// "Assets\Video\a.mp4" gives "Assets/Video"; a path with no separator gives an empty string, which
// callers must not treat as a shared folder.
std::string folderOf(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// First index over the shorter list whose name is the same video as `wanted`.
int exactIndex(const std::string& wanted, const VideoMatch::Names& names, const VideoMatch::Blocks& blocks) {
    if (names.empty() || wanted.empty()) return -1;
    const size_t n = std::min(names.size(), blocks.size());
    for (size_t i = 0; i < n; ++i)
        if (VideoKeys::IsSameVideoName(names[i], wanted)) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Tries an exact name first, then a name that contains the wanted one or is contained in it,
// accepted only if a single block qualifies. For the wanted key "intro", keys "intro_hd" and
// "menu" give 0, while "intro_hd" and "intro_sd" give two hits and so -1.
int VideoMatch::FindExtractedVideoIndexByName(const std::string& mediaPath, const Names& names, const Blocks& blocks) {
    if (blocks.empty()) return -1;
    const std::string wanted = VideoKeys::NormalizeVideoKey(VideoKeys::GetMediaFileKey(mediaPath));
    if (int i = exactIndex(wanted, names, blocks); i >= 0) return i;
    const size_t n = std::min(names.size(), blocks.size());
    int found = -1, count = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::string key = VideoKeys::NormalizeVideoKey(names[i]);
        // An empty key is found inside every string, so a nameless block would count as a hit and
        // spoil the uniqueness test.
        if (key.empty()) continue;
        if (containsIgnoreCase(key, wanted) || containsIgnoreCase(wanted, key)) ++count, found = static_cast<int>(i);
    }
    if (count == 1) return found;
    // A lone block is taken whatever its name.
    return blocks.size() == 1 ? 0 : -1;
}

int VideoMatch::FindExtractedVideoIndex(const engine::VideoClip* clip, const Names& names, const Blocks& blocks) {
    if (blocks.empty()) return -1;
    const std::string wanted = VideoKeys::GetClipFileKey(clip);
    if (int i = exactIndex(wanted, names, blocks); i >= 0) return i;
    if (blocks.size() == 1) return 0;
    if (!clip) return -1;
    int best = -1, within = 0;
    double bestDiff = 0;
    // Runs over the blocks rather than the shorter list, so a block without a name can still be
    // found by its length.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const double d = durationOf(blocks[i]);
        if (d <= 0) continue;
        const double diff = std::fabs(d - clip->length());
        if (diff <= s_dMaxDurationDiff) ++within;
        if (best < 0 || diff < bestDiff) best = static_cast<int>(i), bestDiff = diff;
    }
    // The nearest block wins only if no other is within the tolerance. For a clip of 12.5 s,
    // blocks of 12.4 and 30 s give 0; blocks of 12.4 and 12.6 s give -1.
    return best >= 0 && bestDiff <= s_dMaxDurationDiff && within == 1 ? best : -1;
}

void VideoMatch::RelabelExtractedVideos(const std::string& wantedName, const Names& cabNames, Names& names,
                                        const Blocks& blocks) {
    if (blocks.empty()) return;
    // Gives every block a name slot; the blank ones are what the serialized names may fill later.
    if (names.size() < blocks.size()) names.resize(blocks.size());
    // Durations go first because the second pass fills only names still blank and drops candidates
    // already in use.
    TryRelabelByLoadedClips(wantedName, names, blocks);
    TryRelabelByUniqueCabNames(cabNames, names, blocks);
}

void VideoMatch::TryRelabelByLoadedClips(const std::string& wantedName, Names& names, const Blocks& blocks) {
    const auto clips = LoadVideoClipsByWantedName(wantedName);
    if (!clips || clips->empty()) return;
    std::string line;
    for (const Clip& c : *clips)
        if (c) line += (line.empty() ? "" : ",") + VideoKeys::GetClipFileKey(c.get()) + "=" + FormatSeconds(c->length());
    LogManager::getInst()->LogError("Video extract clips: " + line);

    std::vector<bool> clipTaken(clips->size(), false), renamed(blocks.size(), false);
    for (size_t b = 0; b < blocks.size() && b < names.size(); ++b) {
        const double d = durationOf(blocks[b]);
        if (d <= 0) continue;
        size_t match = 0;
        int count = 0;
        for (size_t c = 0; c < clips->size(); ++c) {
            if (clipTaken[c] || !(*clips)[c]) continue;
            if (std::fabs((*clips)[c]->length() - d) <= s_dMaxDurationDiff) ++count, match = c;
        }
        // A taken clip leaves the later counts, so block order matters. With clips of 10.0 and
        // 10.2 s, a block of 9.9 s takes the first, and a block of 10.1 s then has only the second
        // left. In the reverse order the 10.1 s block sees two candidates and waits for the
        // elimination step below.
        if (count != 1) continue;
        // Replaces a name the block already had, not just a blank one.
        names[b] = VideoKeys::GetClipFileKey((*clips)[match].get());
        clipTaken[match] = true;
        renamed[b] = true;
    }
    std::vector<size_t> leftClips, leftBlocks;
    for (size_t c = 0; c < clips->size(); ++c)
        if (!clipTaken[c] && (*clips)[c]) leftClips.push_back(c);
    for (size_t b = 0; b < blocks.size() && b < names.size(); ++b)
        if (!renamed[b]) leftBlocks.push_back(b);
    // Pairing by elimination compares no durations, so a block whose length could not be read can
    // also get its name here.
    if (leftClips.size() == 1 && leftBlocks.size() == 1)
        names[leftBlocks[0]] = VideoKeys::GetClipFileKey((*clips)[leftClips[0]].get());
}

void VideoMatch::TryRelabelByUniqueCabNames(const Names& cabNames, Names& names, const Blocks& blocks) {
    if (cabNames.empty()) return;
    const size_t n = std::min(names.size(), blocks.size());
    Names keys;
    for (const std::string& s : cabNames) {
        if (s.empty() || ContainsIgnoreCase(keys, s)) continue;
        const auto same = std::count_if(cabNames.begin(), cabNames.end(),
                                        [&](const std::string& o) { return VideoKeys::IsSameVideoName(o, s); });
        // The count includes the entry itself, so 1 means no other serialized name denotes the
        // same video.
        if (same != 1) continue;
        const bool taken = std::any_of(names.begin(), names.begin() + static_cast<long>(n),
                                       [&](const std::string& o) { return VideoKeys::IsSameVideoName(o, s); });
        if (!taken) keys.push_back(s);
    }
    std::vector<size_t> empty;
    for (size_t i = 0; i < n; ++i)
        if (names[i].empty()) empty.push_back(i);
    // Names are handed out in list order, and only when they exactly fill the gaps. Serialized
    // names a, b, c with block names b, blank, blank leave a and c, giving b, a, c; with one more
    // spare name nothing changes.
    if (empty.empty() || empty.size() != keys.size()) return;
    for (size_t k = 0; k < keys.size(); ++k) names[empty[k]] = keys[k];
}

std::optional<VideoMatch::Clips> VideoMatch::LoadVideoClipsByWantedName(const std::string& wantedName) {
    if (wantedName.empty()) return std::nullopt;
    if (s_fnLoadedBundles) {
        for (const LoadedBundle& b : s_fnLoadedBundles()) {
            const bool holds = std::any_of(b.assetNames.begin(), b.assetNames.end(), [&](const std::string& a) {
                return IsVideoAssetName(a) && VideoKeys::IsSameVideoName(VideoKeys::FileNameWithoutExtension(a), wantedName);
            });
            if (!holds) continue;
            if (!b.loadAllVideoClips) return std::nullopt;
            // Returns all the bundle's clips, not just the wanted one, since matching needs its
            // siblings' lengths. The first bundle holding the name decides: if its load fails,
            // neither later bundles nor the in-memory search is tried.
            return b.loadAllVideoClips();
        }
    }
    return CollectLoadedVideoClipsByWantedName(wantedName);
}

std::optional<VideoMatch::Clips> VideoMatch::CollectLoadedVideoClipsByWantedName(const std::string& wantedName) {
    if (!s_fnVideoClipsInMemory) return std::nullopt;
    const Clips all = s_fnVideoClipsInMemory();
    const auto anchor = std::find_if(all.begin(), all.end(), [&](const Clip& c) {
        return c && VideoKeys::IsSameVideoName(VideoKeys::GetClipFileKey(c.get()), wantedName);
    });
    if (anchor == all.end()) return std::nullopt;
    // The first clip with the wanted name sets the folder, and clips sharing that folder stand in
    // for its bundle: "Assets/Video/intro.mp4" also brings in "Assets/Video/menu.mp4".
    const std::string folder = folderOf((*anchor)->originalPath());
    Clips out;
    for (const Clip& c : all) {
        if (!c) continue;
        const bool sameName = VideoKeys::IsSameVideoName(VideoKeys::GetClipFileKey(c.get()), wantedName);
        // Without the empty checks, clips with no known folder would all pass as siblings.
        const bool sameFolder = !folder.empty() && !c->originalPath().empty() &&
                                VideoKeys::EqualsIgnoreCase(folderOf(c->originalPath()), folder);
        if (sameName || sameFolder) out.push_back(c);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<VideoMatch::Clips> VideoMatch::LoadVideoClipsFromLoadedBundle(const engine::VideoClip* clip) {
    if (!clip) return std::nullopt;
    return LoadVideoClipsByWantedName(VideoKeys::GetClipFileKey(clip));
}

bool VideoMatch::IsVideoAssetName(const std::string& name) {
    return VideoKeys::EndsWithIgnoreCase(name, ".mp4") || VideoKeys::EndsWithIgnoreCase(name, ".m4v") ||
           VideoKeys::EndsWithIgnoreCase(name, ".mov");
}

// Compares whole entries, unlike the similarly named helper above, which looks for a substring.
bool VideoMatch::ContainsIgnoreCase(const Names& list, const std::string& text) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) { return VideoKeys::EqualsIgnoreCase(s, text); });
}

std::string VideoMatch::FormatSeconds(double seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", seconds);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point stops the zero trimming, so 10 goes from "10.000" to "10." to "10" and keeps its
    // own zero.
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0001 prints as "-0.000" and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}
