#pragma once
// Decides which cut-out MP4 block belongs to a wanted clip, and first improves
// the blocks' names by the durations of the clips loaded from the same bundle
// and by serialized names left over. A block that cannot be told apart is not
// taken, so no clip is cached with another clip's picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/Video/VideoBlock.h"

namespace engine {
class VideoClip;
}

struct VideoMatch {
    using Names = std::vector<std::string>;
    using Blocks = std::vector<VideoBlock>;
    using Clip = std::shared_ptr<const engine::VideoClip>;
    using Clips = std::vector<Clip>;

    static constexpr double s_dMaxDurationDiff = 0.25;

    // What the engine holds in memory; the app sets these (tests set fakes).
    struct LoadedBundle {
        std::vector<std::string> assetNames;
        std::function<std::optional<Clips>()> loadAllVideoClips;  // none on error
    };
    // Start as the app's own answers below.
    static std::function<std::vector<LoadedBundle>()> s_fnLoadedBundles;
    static std::function<Clips()> s_fnVideoClipsInMemory;
    // The engine's open bundles, in opening order; a clip's asset name is its
    // source path (with its extension), other assets keep their packed names.
    static std::vector<LoadedBundle> AppLoadedBundles();
    // Every clip of the open bundles: a clip only views its bundle's bytes, so
    // a bundle held open holds its clips in memory.
    static Clips AppVideoClipsInMemory();

    static int FindExtractedVideoIndexByName(const std::string& mediaPath, const Names& names, const Blocks& blocks);
    static int FindExtractedVideoIndex(const engine::VideoClip* clip, const Names& names, const Blocks& blocks);

    static void RelabelExtractedVideos(const std::string& wantedName, const Names& cabNames, Names& names,
                                       const Blocks& blocks);
    static void TryRelabelByLoadedClips(const std::string& wantedName, Names& names, const Blocks& blocks);
    static void TryRelabelByUniqueCabNames(const Names& cabNames, Names& names, const Blocks& blocks);

    static std::optional<Clips> LoadVideoClipsByWantedName(const std::string& wantedName);
    static std::optional<Clips> CollectLoadedVideoClipsByWantedName(const std::string& wantedName);
    static std::optional<Clips> LoadVideoClipsFromLoadedBundle(const engine::VideoClip* clip);

    static bool IsVideoAssetName(const std::string& name);
    static bool ContainsIgnoreCase(const Names& list, const std::string& text);
    // Seconds with at most 3 decimals, trailing zeros dropped ("12.5", "3.142").
    static std::string FormatSeconds(double seconds);
};
