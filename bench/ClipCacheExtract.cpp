// The clip cache's first request for a 64 MiB clip held in a 128 MiB LZ4
// bundle (read the bundle, unpack it, find and cut out the MP4, move its movie
// box first, write it and the index) against the least work that gives the
// same file: reading the bundle and unpacking it with the engine's container
// reader, then writing the clip's bytes as they lie, plainly or the way the
// cache writes (temporary file flushed to disk, then renamed). The request's
// own steps are timed alone too. Ends with the ratios (target <= 1.5 against
// the copy written as the cache writes) and the peak memory of one request:
// heap bytes live at once (counted by this program's allocator; the unpacked
// data is mapped directly and shows only in the resident peak) and the
// process's resident peak (reset before the request).
// The replacement's free() reads as a mismatch with new to GCC.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoCandidates.h"
#include "PexaBase5/Video/VideoExtract.h"
#include "PexaBase5/Video/VideoLocalFile.h"
#include "PexaBase5/Video/VideoMatch.h"
#include "Report.h"
#include "engine/assets/BundlePacker.h"
#include "engine/assets/Container.h"
#include "engine/assets/ObjectTable.h"
#include "engine/core/Log.h"
#include "engine/platform/Fs.h"

// Heap bytes live now and at most since the last reset.
namespace heap {
std::atomic<int64_t> g_live{0}, g_peak{0};
void note(int64_t delta) {
    const int64_t now = g_live.fetch_add(delta, std::memory_order_relaxed) + delta;
    int64_t peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}
void resetPeak() { g_peak.store(g_live.load()); }
int64_t peak() { return g_peak.load(); }
}  // namespace heap

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    heap::note(static_cast<int64_t>(malloc_usable_size(p)));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    heap::note(-static_cast<int64_t>(malloc_usable_size(p)));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The process's resident peak in KiB (VmHWM), and its reset.
int64_t residentPeakKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}
void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void be(Bytes& out, uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
Bytes box(const char* type, const Bytes& payload) {
    Bytes r;
    be(r, 8 + payload.size(), 4);
    r.insert(r.end(), type, type + 4);
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}
void append(Bytes& a, const Bytes& b) { a.insert(a.end(), b.begin(), b.end()); }

// ftyp, mdat, then moov (so the cache must move it forward and patch the chunk
// table): exactly `total` bytes. The media data is pieces of noise with
// repeats of earlier pieces, so its LZ4 blocks really are compressed.
Bytes makeClip(size_t total, uint32_t seconds) {
    Bytes ftyp = box("ftyp", {'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm', 'm', 'p', '4', '1'});
    Bytes mvhd;
    be(mvhd, 0, 4), be(mvhd, 0, 4), be(mvhd, 0, 4), be(mvhd, 1000, 4), be(mvhd, seconds * 1000ull, 4);
    mvhd.resize(100, 0);
    constexpr int kChunks = 64;
    Bytes stco;
    be(stco, 0, 4), be(stco, kChunks, 4);
    const size_t moovSize = 8 + (8 + 100) + 8 * 4 + (8 + 8 + 4 * kChunks);
    const size_t mdatPayload = total - ftyp.size() - 8 - moovSize;
    for (int i = 0; i < kChunks; ++i) be(stco, ftyp.size() + 8 + mdatPayload / kChunks * size_t(i), 4);
    const Bytes moov = box("moov", [&] {
        Bytes m = box("mvhd", mvhd);
        append(m, box("trak", box("mdia", box("minf", box("stbl", box("stco", stco))))));
        return m;
    }());

    Bytes out = ftyp;
    be(out, 8 + mdatPayload, 4);
    out.insert(out.end(), {'m', 'd', 'a', 't'});
    const size_t start = out.size();
    out.resize(start + mdatPayload);
    std::mt19937_64 rng(7);
    for (size_t at = start; at < out.size();) {
        const size_t n = std::min<size_t>(4096, out.size() - at);
        if (at - start >= 65536 && rng() % 2 == 0) {
            const size_t from = start + rng() % (at - start - n);
            std::copy_n(out.begin() + static_cast<std::ptrdiff_t>(from), n, out.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            for (size_t i = 0; i < n; i += 8) {
                const uint64_t r = rng();
                for (size_t k = 0; k < 8 && i + k < n; ++k) out[at + i + k] = static_cast<uint8_t>(r >> (8 * k));
            }
        }
        at += n;
    }
    append(out, moov);
    return out;
}

// Log-like lines: compresses about 3:1 with LZ4.
Bytes makeText(size_t total) {
    std::mt19937 rng(42);
    const char* phrases[] = {"fish spawned on track ", "coin drop at seat ", "boss wave begins in frame ",
                             "net burst hit fish ",    "gun level changed to ", "gold settled for seat "};
    std::string data;
    while (data.size() < total) {
        data += phrases[rng() % 6];
        data += std::to_string(rng() % 1000000);
        data += rng() % 4 == 0 ? '\n' : ' ';
    }
    data.resize(total);
    return Bytes(data.begin(), data.end());
}

struct Fixture {
    static constexpr size_t kClipBytes = size_t(64) << 20;
    static constexpr size_t kOtherBytes = (size_t(63) << 20) + (size_t(512) << 10);
    static constexpr const char* kMediaPath = "Assets/Video/boss@intro.mp4";
    fs::path dir;
    std::string root, bundle, cache, out;
    size_t bundleBytes = 0;
    Fixture() {
        engine::log::setStderrEnabled(false);
        LogManager::getInst()->SetLogEnable(false);
        dir = fs::temp_directory_path() / ("hall_bench_clip_" + std::to_string(std::random_device{}()));
        root = (dir / "sd" / "assets").string();
        bundle = root + "/video/boss.ab";
        cache = (dir / "sd" / "vp_local").string();
        out = (dir / "copy.mp4").string();
        fs::create_directories(root + "/video");
        engine::objects::Entry text{"table", "TextAsset", makeText(kOtherBytes), {}, 0, 0};
        engine::objects::Entry clip{"intro", "VideoClip", makeClip(kClipBytes, 40), "Assets/Video/intro.mp4", 40, 30};
        std::string error;
        const auto packed = engine::pack::packEntries({text, clip}, {}, error);
        if (!packed) {
            std::fprintf(stderr, "packing failed: %s\n", error.c_str());
            std::exit(1);
        }
        // On disk before anything is timed, so that no timed flush to disk
        // also writes out the fixture's own 85 MB.
        const std::string_view bytes(reinterpret_cast<const char*>(packed->data()), packed->size());
        if (!engine::Files(root).writeAtomic("video/boss.ab", bytes)) {
            std::fprintf(stderr, "cannot write %s\n", bundle.c_str());
            std::exit(1);
        }
        bundleBytes = packed->size();
        // The unpacked data's allocator keeps the last block freed for the
        // next; every copy below starts with one kept, so the request must
        // too. Without it, the first benchmark alone paid for fresh huge pages
        // (0.4 s of kernel time once, on a host with fragmented memory).
        const auto file = engine::Files(root).readAll("video/boss.ab", uint64_t(engine::container::kMaxBytes));
        if (!file || !engine::container::read(*file, 0)) {
            std::fprintf(stderr, "the bundle did not unpack\n");
            std::exit(1);
        }

        VideoCandidates::s_env = {};
        VideoCandidates::s_env.bundleRoot = [r = root] { return r; };
        // An asset loader that has nothing loaded: its path mapping still applies.
        VideoCandidates::s_env.findLoadedBundlePathByAssetName = [](const std::string&) { return std::string(); };
        VideoMatch::s_fnLoadedBundles = nullptr;
        VideoMatch::s_fnVideoClipsInMemory = nullptr;
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // A first request: nothing remembered, no cache files.
    void forget() const {
        VideoLocalFile::ResetForTests();
        VideoCandidates::s_dicClipToAbPath.clear();
        std::error_code ec;
        fs::remove_all(cache, ec);
        fs::remove(out, ec);
    }
};

const Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Peaks {
    int64_t heapBytes = 0, residentKb = 0;
} g_peaks;

void BM_FirstLocalFilePath(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.forget();
        heap::resetPeak();
        const int64_t heapBefore = heap::peak();
        resetResidentPeak();
        state.ResumeTiming();
        const std::string path = VideoLocalFile::GetLocalFilePath(Fixture::kMediaPath);
        state.PauseTiming();
        if (path.empty() || fs::file_size(path) != Fixture::kClipBytes) state.SkipWithError("no clip file was written");
        g_peaks.heapBytes = std::max(g_peaks.heapBytes, heap::peak() - heapBefore);
        g_peaks.residentKb = std::max(g_peaks.residentKb, residentPeakKb());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Fixture::kClipBytes));
}
BENCHMARK(BM_FirstLocalFilePath)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// The request's steps alone: the cache's reading and unpacking of the bundle,
// the cut of its clips, and the moov-first write of one clip.
void BM_StepReadAndUnpack(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        VideoExtract::AbData ab;
        if (!VideoExtract::TryReadAbData(f.bundle, ab)) state.SkipWithError("the bundle did not unpack");
        benchmark::DoNotOptimize(ab.data().data());
    }
}
BENCHMARK(BM_StepReadAndUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BM_StepCut(benchmark::State& state) {
    const auto& f = fixture();
    for (auto _ : state) {
        VideoExtract::Names names;
        VideoExtract::Blocks blocks;
        if (!VideoExtract::TryExtractAllVideosFromAbFile("intro", f.bundle, names, blocks, false))
            state.SkipWithError("no clip was cut");
        benchmark::DoNotOptimize(blocks.data());
    }
}
BENCHMARK(BM_StepCut)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

void BM_StepWrite(benchmark::State& state) {
    const auto& f = fixture();
    VideoExtract::Names names;
    VideoExtract::Blocks blocks;
    if (!VideoExtract::TryExtractAllVideosFromAbFile("intro", f.bundle, names, blocks, false) || blocks.empty()) {
        state.SkipWithError("no clip was cut");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        f.forget();
        state.ResumeTiming();
        if (!VideoLocalFile::WriteVideoBytes(f.out, blocks[0].span())) state.SkipWithError("the clip was not written");
    }
}
BENCHMARK(BM_StepWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// The least any extraction does: read the bundle file and unpack it with the
// engine's container reader; then, for a copy, write the clip's bytes out as
// they lie, plainly or the way the cache writes (temporary file flushed to
// disk, then renamed).
enum class Copy { None, Plain, Safe };
void readAndUnpack(benchmark::State& state, const Fixture& f, Copy copy) {
    const engine::Files files(fs::path(f.bundle).parent_path());
    auto file = files.readAll("boss.ab", uint64_t(engine::container::kMaxBytes));
    if (!file) {
        state.SkipWithError("the bundle did not read");
        return;
    }
    auto unpacked = engine::container::read(*file, 0);
    if (!unpacked) {
        state.SkipWithError("the bundle did not unpack");
        return;
    }
    if (copy != Copy::None) {
        const engine::container::Node* objects = unpacked->find(engine::objects::kObjectsNode);
        const engine::container::Node* resource = unpacked->find(engine::objects::kResourceNode);
        const auto span = [&](const engine::container::Node* n) {
            return n ? std::span<const uint8_t>(unpacked->data.data() + n->offset, n->size) : std::span<const uint8_t>();
        };
        const auto entries = engine::objects::parse(span(objects), span(resource), nullptr, false);
        const engine::objects::Entry* clip = nullptr;
        for (const auto& e : entries ? *entries : std::vector<engine::objects::Entry>{})
            if (e.type == "VideoClip") clip = &e;
        if (!clip) {
            state.SkipWithError("no clip in the bundle");
            return;
        }
        const std::string_view bytes(reinterpret_cast<const char*>(clip->bytes().data()), clip->bytes().size());
        if (copy == Copy::Plain) {
            std::ofstream(f.out, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        } else if (!engine::Files(fs::path(f.out).parent_path()).writeAtomic(fs::path(f.out).filename().string(), bytes)) {
            state.SkipWithError("the copy was not written");
        }
    }
    benchmark::DoNotOptimize(unpacked->data.data());
}

void runCopy(benchmark::State& state, Copy copy) {
    const auto& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        f.forget();
        state.ResumeTiming();
        readAndUnpack(state, f, copy);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Fixture::kClipBytes));
}
void BM_ReadAndUnpack(benchmark::State& state) { runCopy(state, Copy::None); }
void BM_PlainCopy(benchmark::State& state) { runCopy(state, Copy::Plain); }
void BM_SafeCopy(benchmark::State& state) { runCopy(state, Copy::Safe); }
BENCHMARK(BM_ReadAndUnpack)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);
BENCHMARK(BM_SafeCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        const auto& f = fixture();
        std::printf("bundle file %zu bytes, clip %zu bytes, unpacked data %zu bytes\n", f.bundleBytes,
                    Fixture::kClipBytes, Fixture::kClipBytes + Fixture::kOtherBytes);
        std::printf("peak heap in one first request: %.1f MiB; resident peak: %.1f MiB\n",
                    double(g_peaks.heapBytes) / (1 << 20), double(g_peaks.residentKb) / 1024);
        std::printf("first request / reading and unpacking: %.2f\n", r.ratio("BM_FirstLocalFilePath", "BM_ReadAndUnpack"));
        std::printf("first request / plain copy: %.2f\n", r.ratio("BM_FirstLocalFilePath", "BM_PlainCopy"));
        bench::result("clip_cache_first_request_vs_cache_style_copy", r.ratio("BM_FirstLocalFilePath", "BM_SafeCopy"),
                      "x", "<=", 1.5);
    });
}
