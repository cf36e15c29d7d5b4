/*
 * Exercises the disk cache that turns clips packed in bundles into playable local MP4 files:
 * naming, validity checks, extraction, and reuse. The fixture builds a private tree with bundles
 * under sd/assets and the cache under sd/vp_local, and points the static lookup hooks at it. A
 * lookup is answered from memory first, then from the index file or a matching file in the cache,
 * and otherwise by extracting from the bundle. Because that state is static, tests call restart()
 * to drop the memory and force the next lookup back to disk. Log lines tell a reused file from a
 * freshly extracted one.
 */
#include "PexaBase5/Video/VideoLocalFile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContainerWriter.h"
#include "Mp4Builder.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoMp4.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Container.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace videotest;
namespace fs = std::filesystem;

namespace {

class VideoLocalFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogManager::getInst()->SetLogEnable(true);
        // Forward slashes on every platform, since the tests compare whole paths as strings.
        base = dir.path().generic_string();
        fs::create_directories(base + "/sd/assets");
        VideoCandidates::s_env = {};
        // Captures this, so TearDown has to replace the environment before the fixture is gone.
        VideoCandidates::s_env.bundleRoot = [this] { return base + "/sd/assets"; };
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
        VideoLocalFile::ResetForTests();
        // The cache location is not passed in: the code under test derives it as a sibling of the
        // bundle root, and this string must agree with that.
        cache = base + "/sd/vp_local";
        // The asset loader's mapping puts "video/boss@intro" in "video/boss.ab".
        VideoCandidates::s_env.findLoadedBundlePathByAssetName = [](const std::string&) { return std::string(); };
    }
    void TearDown() override {
        VideoCandidates::s_env = {};
        VideoCandidates::s_dicClipToAbPath.clear();
        VideoLocalFile::ResetForTests();
    }
    // Creates missing folders and overwrites an existing file. The stream is a temporary, so it is
    // flushed and closed before the path is returned and callers may measure the file at once.
    std::string put(const std::string& path, const Mp4Bytes& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string putText(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // A new run: memory gone, files kept.
    void restart() {
        // The environment hooks stay in place, so a lookup after this still finds the same bundle
        // tree.
        VideoLocalFile::ResetForTests();
        VideoCandidates::s_dicClipToAbPath.clear();
    }
    // A missing index reads as an empty string.
    std::string readIndex() {
        std::ifstream in(cache + "/vp_local_index.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    testsupport::TempDir dir;
    std::string base, cache;
    testsupport::LogCapture log;
};

// moov after mdat, so a write must move it forward.
Mp4Bytes moovLast(uint64_t durationMs = 4000) {
    // The chunk table holds absolute file positions: 24 bytes of ftyp plus the 8-byte mdat header
    // put the first media byte at 32. Moving moov ahead of mdat shifts the media, so that entry
    // has to grow by the size of moov.
    return cat({ftyp(), mdat(200), box("moov", cat({mvhd(1000, durationMs), trakWith(chunkTable("stco", {24 + 8}))}))});
}

}  // namespace

TEST(VideoLocalFileNames, NormalizedPathsSafeNamesAndStamps) {
    // The path is cut to start at the Assets folder, found in either letter case and kept as
    // spelled, with backslashes turned into slashes. Without such a folder just the file scheme is
    // removed.
    EXPECT_EQ(VideoLocalFile::NormalizeMediaPath("file:///C:/game/Assets/Video/intro.mp4"), "Assets/Video/intro.mp4");
    EXPECT_EQ(VideoLocalFile::NormalizeMediaPath("file:///data/x.mp4"), "/data/x.mp4");
    EXPECT_EQ(VideoLocalFile::NormalizeMediaPath("FILE://C:\\g\\assets\\v.mp4"), "assets/v.mp4");
    EXPECT_EQ(VideoLocalFile::NormalizeMediaPath(""), "");
    EXPECT_EQ(VideoLocalFile::MakeSafeFileName("a/b\\c d:e@f.g-h"), "a_b_c_d_e@f.g-h");
    // Leading dots become underscores while later ones stay, so a name cannot begin with a
    // parent-folder step.
    EXPECT_EQ(VideoLocalFile::MakeSafeFileName("../../etc"), "___.._etc");
    EXPECT_EQ(VideoLocalFile::MakeSafeFileName(""), "clip");
    EXPECT_EQ(VideoLocalFile::MakeSafeFileName(std::string(300, 'x')).size(), VideoLocalFile::s_iMaxSafeNameLength);
    // The stamp is in rounded milliseconds: 12.3456 s is 12345.6 ms, hence 12346. Negative lengths
    // give 0 and huge ones stop at the largest 32-bit signed value.
    EXPECT_EQ(VideoLocalFile::GetDurationStamp(12.3456), "12346");
    EXPECT_EQ(VideoLocalFile::GetDurationStamp(0), "0");
    EXPECT_EQ(VideoLocalFile::GetDurationStamp(-1), "0");
    EXPECT_EQ(VideoLocalFile::GetDurationStamp(1e12), "2147483647");
    EXPECT_EQ(VideoLocalFile::GetMediaExt("a/b.MOV"), ".MOV");
    EXPECT_EQ(VideoLocalFile::GetMediaExt("a/b"), ".mp4");
    // A dot in a folder name does not count as an extension; the last part, x, has none, so the
    // default applies.
    EXPECT_EQ(VideoLocalFile::GetMediaExt("a/b.m/../x"), ".mp4");
}

TEST_F(VideoLocalFileTest, CacheNamesCarryTheBundleLength) {
    // Filler bytes are enough here, because the name depends on the bundle's length and not on its
    // content.
    put(base + "/sd/assets/video/boss.ab", Mp4Bytes(1000, 1));
    // The part before the @ leads to the bundle and the part after it names the file. The numbers
    // are the bundle length, 0 when no bundle is found, then the duration stamp, which is 0 for a
    // lookup by path because no length is known yet.
    EXPECT_EQ(VideoLocalFile::BuildLocalFilePathByMediaPath("Assets/Video/boss@intro.mp4"), cache + "/intro_1000_0_7.mp4");
    EXPECT_EQ(VideoLocalFile::BuildLocalFilePathByMediaPath("Assets/Video/none.mp4"), cache + "/none_0_0_7.mp4");
    const auto clip = std::make_shared<engine::VideoClip>("boss", "Assets/Video/boss.mp4", 12.3456, 30.0, engine::SharedBytes{});
    EXPECT_EQ(VideoLocalFile::BuildLocalFilePath(clip.get()), cache + "/boss_1000_12346_7.mp4");
}

TEST_F(VideoLocalFileTest, FileChecks) {
    // Sixteen bytes is the smallest size accepted; the next file is one byte short.
    EXPECT_TRUE(VideoLocalFile::IsValidLocalVideoFile(put(cache + "/a.mp4", ftyp(16))));
    EXPECT_FALSE(VideoLocalFile::IsValidLocalVideoFile(put(cache + "/b.mp4", Mp4Bytes(15, 0))));
    const std::string big = put(cache + "/big.mp4", ftyp(16));
    // Growing the file this way fills it with zeros without building 64 MiB in memory. The limit
    // is inclusive: one byte more is refused, exactly 64 MiB passes.
    fs::resize_file(big, 64 * 1024 * 1024 + 1);
    EXPECT_FALSE(VideoLocalFile::IsValidLocalVideoFile(big));
    fs::resize_file(big, 64 * 1024 * 1024);
    EXPECT_TRUE(VideoLocalFile::IsValidLocalVideoFile(big));
    // A prefix before ftyp needs a moov header within the first 512 KiB.
    const Mp4Bytes prefix(100, 0xEE);
    // The first file above passed with no moov at all, so this stricter demand applies to files
    // that do not start with ftyp. The second file below has no moov, and the third has one behind
    // 600 KiB of media, outside the searched range.
    EXPECT_TRUE(VideoLocalFile::IsValidLocalVideoFile(put(cache + "/p1.mp4", cat({prefix, simpleMp4()}))));
    EXPECT_FALSE(VideoLocalFile::IsValidLocalVideoFile(put(cache + "/p2.mp4", cat({prefix, ftyp(), mdat(64)}))));
    EXPECT_FALSE(VideoLocalFile::IsValidLocalVideoFile(
        put(cache + "/p3.mp4", cat({prefix, ftyp(), mdat(600 * 1024), box("moov", mvhd(1, 1))}))));
    EXPECT_FALSE(VideoLocalFile::IsValidLocalVideoFile(cache + "/missing.mp4"));
}

// A clip cut short keeps its good start; its boxes no longer add up to its length.
TEST_F(VideoLocalFileTest, FilesWhoseBoxesDoNotAddUpToTheirLengthAreRefused) {
    // Takes the bytes by value, so the uncut clip stays usable for other cases.
    auto cut = [](Mp4Bytes b, size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    const Mp4Bytes clip = simpleMp4();
    const Mp4Bytes moov = box("moov", mvhd(1000, 2000));
    // A fragmented file goes on after its first mdat with further moof and mdat pairs, so the
    // check has to follow the boxes to the end and not stop at the first media box.
    const Mp4Bytes fragmented = cat({ftyp(), box("moov", cat({mvhd(1000, 0), box("mvex", box("trex", Mp4Bytes(24, 0)))})),
                                     box("moof", box("mfhd", Mp4Bytes(8, 0))), mdat(40),
                                     box("moof", box("mfhd", Mp4Bytes(8, 1))), mdat(40)});
    const size_t beyondHead = 600 * 1024;  // boxes past the 512 KiB head
    // The free box and the second mdat start after the head, so a cut there shows up only if box
    // headers are followed through the whole file.
    const Mp4Bytes longClip = cat({ftyp(), moov, mdat(beyondHead), box("free", Mp4Bytes(8, 0)), mdat(100)});
    struct Case {
        const char* name;
        Mp4Bytes bytes;
        bool valid;
    };
    // The boxes must end exactly at the file's end. Three stray bytes are too few for an 8-byte
    // box header, while a complete free box is fine. In the cut inside the big mdat, 520 KiB
    // remain, so the 512 KiB head is intact and the fault shows only because mdat claims 600 KiB.
    const std::vector<Case> cases = {
        {"whole", clip, true},
        {"last byte missing", cut(clip, 1), false},
        {"cut inside moov", Mp4Bytes(clip.begin(), clip.begin() + 60), false},
        {"bytes after the last box", cat({clip, Mp4Bytes(3, 0x11)}), false},
        {"a box after the last box", cat({clip, box("free")}), true},
        {"64-bit mdat", cat({ftyp(), moov, asLarge(mdat(64))}), true},
        {"64-bit mdat cut", cut(cat({ftyp(), moov, asLarge(mdat(64))}), 1), false},
        {"mdat of size 0 to the end", cat({ftyp(), moov, toEnd(mdat(64))}), true},
        {"fragmented", fragmented, true},
        {"fragmented, last fragment cut", cut(fragmented, 10), false},
        {"long, whole", longClip, true},
        {"long, last box cut", cut(longClip, 1), false},
        {"long, cut inside the big mdat", Mp4Bytes(longClip.begin(), longClip.begin() + 520 * 1024), false},
        {"prefix, whole", cat({Mp4Bytes(100, 0xEE), clip}), true},
        {"prefix, cut", cat({Mp4Bytes(100, 0xEE), cut(clip, 8)}), false},
    };
    for (const Case& k : cases) {
        // The cases share one path, so the verdict must come from the current file content and not
        // from an earlier answer for that path.
        const std::string file = put(cache + "/case.mp4", k.bytes);
        EXPECT_EQ(VideoLocalFile::IsValidLocalVideoFile(file), k.valid) << k.name;
    }
}

TEST_F(VideoLocalFileTest, ACachedClipCutShortIsWrittenAgainNotReused) {
    put(base + "/sd/assets/video/boss.ab", engine::container::write({{"CAB-1", moovLast()}}));
    const std::string path = VideoLocalFile::GetLocalFilePath("Assets/Video/boss@intro.mp4");
    ASSERT_FALSE(path.empty());
    const auto whole = fs::file_size(path);
    // The written file has moov in front, so losing the tail leaves its headers readable and just
    // the lengths disagree.
    fs::resize_file(path, whole - 50);  // inside the media data
    // Without this the path would be answered from memory and the damaged file never looked at.
    restart();
    log.clear();
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath("Assets/Video/boss@intro.mp4"), path);
    EXPECT_EQ(fs::file_size(path), whole);
    // The path is the same either way, so the log is what shows that the file was extracted again
    // and not taken as it was.
    EXPECT_EQ(log.count("Video local file reuse"), 0);
    EXPECT_EQ(log.count("Video extract match: "), 1);
}

TEST_F(VideoLocalFileTest, StaleFilesMatchTheExactNameForm) {
    // Names count as stale when the clip name stands alone or is followed by numeric parts alone,
    // with the same extension. So intro_9_800.mp4 goes, while intro_old, intro_x_1_0_7,
    // intro2_1_0_7 and the .mov file stay.
    for (const char* name : {"intro.mp4", "intro_5_0_7.mp4", "intro_5_1200_7.mp4", "intro_9_800.mp4", "intro_old.mp4",
                             "intro_x_1_0_7.mp4", "intro2_1_0_7.mp4", "intro_6_0_7.mp4", "intro_5_0_7.mov"})
        put(cache + "/" + name, ftyp(16));
    // The second argument is the current file, which survives although its name has the stale
    // form.
    VideoLocalFile::DeleteStaleLocalFilesByMediaPath("Assets/intro.mp4", cache + "/intro_6_0_7.mp4");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(cache)) left.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the list is sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"intro2_1_0_7.mp4", "intro_5_0_7.mov", "intro_6_0_7.mp4", "intro_old.mp4",
                                              "intro_x_1_0_7.mp4"}));
}

TEST_F(VideoLocalFileTest, EndToEndWritesAMoovFirstFileAndReusesItNextRun) {
    const Mp4Bytes clip = moovLast();
    const std::string bundle = base + "/sd/assets/video/boss.ab";
    // Must exist before the lookup, as the expected name below contains the bundle's length.
    put(bundle, engine::container::write({{"CAB-1", clip}}));
    const std::string path = VideoLocalFile::GetLocalFilePath("file:///sd/game/Assets/Video/boss@intro.mp4");
    const std::string expected = cache + "/intro_" + std::to_string(fs::file_size(bundle)) + "_0_7.mp4";
    ASSERT_EQ(path, expected);
    std::ifstream in(path, std::ios::binary);
    const Mp4Bytes written((std::istreambuf_iterator<char>(in)), {});
    // ftyp takes 24 bytes and a box type follows its 4-byte size, so 28 is the type of the second
    // box: moov now comes before mdat.
    EXPECT_TRUE(VideoMp4::IsBoxType(written, 28, "moov"));
    EXPECT_TRUE(VideoMp4::IsPlayableMp4Bytes(written));
    // One record per line, tab-separated: normalized media path, local file, bundle, bundle length
    // and hash. The hash is empty because this tree has no version file.
    EXPECT_EQ(readIndex(), "Assets/Video/boss@intro.mp4\t" + path + "\t" + bundle + "\t" +
                               std::to_string(fs::file_size(bundle)) + "\t\n");

    // Memory answers at once, even for a file broken since.
    put(path, Mp4Bytes(8, 0));
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath("Assets/Video/boss@intro.mp4"), path);

    // Next run: the index record is reused (after a rewrite, since the file was broken above).
    restart();
    log.clear();
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath("Assets/Video/boss@intro.mp4"), path);
    // The previous lookup had to write the file again. Dropping the memory once more makes this
    // one go through the index record to a good file.
    restart();
    log.clear();
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath("Assets/Video/boss@intro.mp4"), path);
    EXPECT_EQ(log.count("Video local file reuse: path=" + path), 1);
    EXPECT_EQ(log.count("Video extract"), 0);
}

TEST_F(VideoLocalFileTest, ReuseRules) {
    const std::string bundle = put(base + "/sd/assets/v/intro.ab", Mp4Bytes(500, 1));
    // The 500 in the name equals the bundle's length, so this file is also what a search by
    // versioned name finds when a record cannot be used.
    const std::string file = put(cache + "/intro_500_0_7.mp4", simpleMp4());
    const std::string key = "Assets/v/intro.mp4";
    std::string out;
    bool changed = false;
    struct Case {
        const char* name;
        std::string index;
        bool reused, changed;
    };
    // A record is refused when the bundle's present length differs from the recorded one, 400
    // against 500. A missing bundle or a hash that cannot be looked up is no proof of change, so
    // the file is still used. The three-field record names a file that does not exist and the last
    // one a file outside the cache; both fall back to the versioned file.
    const std::vector<Case> cases = {
        {"same length", key + "\t" + file + "\t" + bundle + "\t500\n", true, false},
        {"new length", key + "\t" + file + "\t" + bundle + "\t400\n", false, true},
        {"hash not found now", key + "\t" + file + "\t" + bundle + "\t500\tABC\n", true, false},
        {"bundle gone", key + "\t" + file + "\t" + base + "/gone.ab\t123\n", true, false},
        {"three fields", key + "\t" + cache + "/other_1_0_7.mp4\t" + bundle + "\n", true, false},
        {"seven fields", key + "\t" + file + "\t" + bundle + "\t500\tabc\tx\ty\n", true, false},
        {"outside the cache", key + "\t" + put(base + "/elsewhere/x.mp4", simpleMp4()) + "\t\t0\n", true, false},
    };
    for (const Case& k : cases) {
        // Drops the index held in memory, so the text written next is what gets read.
        restart();
        putText(cache + "/vp_local_index.txt", k.index);
        // The cases expect the same path, so a value left over from the case before would hide a
        // call that sets nothing. The changed flag is not cleared here, so the call itself must
        // set it back to false.
        out.clear();
        EXPECT_EQ(VideoLocalFile::TryReuseLocalFile(key, "intro", ".mp4", out, changed), k.reused) << k.name;
        EXPECT_EQ(changed, k.changed) << k.name;
        if (k.reused) {
            EXPECT_EQ(out, file) << k.name;  // the record, or the versioned file found instead
        }
    }
    // The changed source is reported even when the file with the new name exists.
    restart();
    putText(cache + "/vp_local_index.txt", key + "\t" + file + "\t" + bundle + "\t400\n");
    EXPECT_FALSE(VideoLocalFile::TryReuseLocalFile(key, "intro", ".mp4", out, changed));
    EXPECT_TRUE(changed);
}

TEST_F(VideoLocalFileTest, WithoutAnIndexTheLargestExactVersionedFileIsTaken) {
    put(cache + "/intro_1_0_7.mp4", simpleMp4(1000, 1, 64));
    const std::string larger = put(cache + "/intro_2_0_7.mp4", simpleMp4(1000, 1, 128));
    // The biggest of the three files, yet not eligible: the x between the name and the numbers
    // makes it belong to intro_x.
    put(cache + "/intro_x_9_0_7.mp4", simpleMp4(1000, 1, 512));  // another clip's file
    std::string out;
    bool changed = false;
    ASSERT_TRUE(VideoLocalFile::TryReuseLocalFile("Assets/intro.mp4", "intro", ".mp4", out, changed));
    EXPECT_EQ(out, larger);
    // The file found by searching is recorded in the index as well.
    EXPECT_NE(readIndex().find("Assets/intro.mp4\t" + larger), std::string::npos);
}

TEST_F(VideoLocalFileTest, VersionFileHashesAreFoundUpward) {
    const std::string bundle = put(base + "/sd/assets/game/video/intro.ab", Mp4Bytes(10, 1));
    // The version file sits one folder above the bundle's own, and its entries are relative to its
    // location, hence video/intro.ab.
    putText(base + "/sd/assets/game/version.txt", "ver:1\nvideo/intro.ab\tDEADBEEF\t10\n");
    EXPECT_EQ(VideoLocalFile::GetBundleHashCode(bundle), "DEADBEEF");
    EXPECT_EQ(VideoLocalFile::GetBundleHashCode("x/y/video/intro.ab"), "DEADBEEF");  // by its relative suffix
    // Hashes compare without regard to case, and a different hash refuses reuse even when the
    // length of 10 matches. A length of 0 and an empty hash mean unknown and are not compared.
    EXPECT_TRUE(VideoLocalFile::CanReuseBySource(bundle, 10, "deadbeef"));
    EXPECT_FALSE(VideoLocalFile::CanReuseBySource(bundle, 10, "01"));
    EXPECT_FALSE(VideoLocalFile::CanReuseBySource(bundle, 11, ""));
    EXPECT_TRUE(VideoLocalFile::CanReuseBySource(bundle, 0, ""));
}

TEST_F(VideoLocalFileTest, ClipWritesEveryClipOfItsBundle) {
    // The durations, 4000 and 6000 ms, agree with the 4.0 and 6.0 seconds of the clip objects
    // below, so names and lengths point to the same pairs.
    const Mp4Bytes intro = moovLast(4000), outro = simpleMp4(1000, 6000, 96);
    Bytes cab;
    pexaString(cab, "Assets/Video/intro.mp4");
    // The ranges point into the .resource entry, where the clips lie back to back: intro starts at
    // 0 and outro at intro.size().
    streamedRange(cab, 0, intro.size());
    pexaString(cab, "Assets/Video/outro.mp4");
    streamedRange(cab, intro.size(), outro.size());
    put(base + "/sd/assets/video/intro.ab",
        engine::container::write({{"CAB-1", cab}, {"CAB-1.resource", cat({intro, outro})}}));
    const auto introClip = std::make_shared<engine::VideoClip>("intro", "Assets/Video/intro.mp4", 4.0, 30.0, engine::SharedBytes{});
    const auto outroClip = std::make_shared<engine::VideoClip>("outro", "Assets/Video/outro.mp4", 6.0, 30.0, engine::SharedBytes{});
    VideoMatch::s_fnLoadedBundles = [&] {
        VideoMatch::LoadedBundle b;
        // Asset names are in lower case while the clips' own paths keep their capitals.
        b.assetNames = {"assets/video/intro.mp4", "assets/video/outro.mp4"};
        b.loadAllVideoClips = [&] { return std::optional<VideoMatch::Clips>(VideoMatch::Clips{introClip, outroClip}); };
        return std::vector<VideoMatch::LoadedBundle>{b};
    };
    const std::string path = VideoLocalFile::GetLocalFilePath(introClip.get());
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).filename().string().rfind("intro_", 0), 0u);
    EXPECT_NE(path.find("_4000_7.mp4"), std::string::npos);
    // The other clip of the bundle was written too and is answered from memory.
    const auto other = VideoLocalFile::s_dicClipToLocalPath.find("Assets/Video/outro.mp4");
    ASSERT_NE(other, VideoLocalFile::s_dicClipToLocalPath.end());
    EXPECT_NE(other->second.find("/outro_"), std::string::npos);
    EXPECT_TRUE(VideoLocalFile::IsValidLocalVideoFile(other->second));
    log.clear();
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath(outroClip.get()), other->second);
    EXPECT_EQ(log.count("Video extract"), 0);
    // The cast selects the clip overload, as a bare nullptr could also convert to a string. A null
    // clip gives an empty path.
    EXPECT_EQ(VideoLocalFile::GetLocalFilePath(static_cast<const engine::VideoClip*>(nullptr)), "");
}
