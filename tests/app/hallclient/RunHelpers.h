#pragma once
// What the whole-run tests share: the client program started beside the test
// program, its merged output read to the end, copies of the demo content.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace runhelpers {

namespace fs = std::filesystem;

struct Run {
    int exitCode = -1;
    std::string out;
};

// Each game's lines of a trace ("<frame> <game> <way> <type> ..."), by game,
// whole: the keep-alives and the group channel's messages on their frames too.
inline std::map<std::string, std::string> traceByGame(const std::string& trace) {
    std::map<std::string, std::string> games;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string frame, game;
        f >> frame >> game;
        games[game] += line + "\n";
    }
    return games;
}

// Where two traces part: the first line that differs, from each.
inline std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int n = 1;; ++n) {
        const bool more = bool(std::getline(x, p)), moreToo = bool(std::getline(y, q));
        if (!more && !moreToo) return "none";
        if (!more || !moreToo || p != q)
            return "line " + std::to_string(n) + ": '" + (more ? p : "(end)") + "' against '" + (moreToo ? q : "(end)") + "'";
    }
}

inline Run finish(std::FILE* p);
inline std::FILE* startClient(const std::string& args);

// Three stepped runs on `args` (which end in "--trace "), seeds 7, 7 and 8,
// each expected to pass: their traces by game, in that order.
inline std::vector<std::map<std::string, std::string>> seededTraces(const std::string& args, const fs::path& dir) {
    std::vector<std::FILE*> runs;
    for (const char* run : {"7 a", "7 b", "8 c"})
        runs.push_back(startClient(std::string("--seed ") + run[0] + " " + args + (dir / (run + 2)).string()));
    std::vector<std::map<std::string, std::string>> traces;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run r = finish(runs[i]);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::ifstream in(dir / std::string(1, char('a' + i)));
        traces.push_back(traceByGame(std::string(std::istreambuf_iterator<char>(in), {})));
    }
    return traces;
}

// Starts the client program next to this test program, merging its streams.
// Under the address sanitizer a client held about 1.5 GB, a third of it
// freed memory kept back to catch late uses: a client started here keeps
// back less (unless ASAN_OPTIONS says otherwise), so that the clients of
// eight tests at once fit a 24 GB machine.
inline std::FILE* startClient(const std::string& args) {
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "hallclient";
    return ::popen(("ASAN_OPTIONS=\"${ASAN_OPTIONS:-quarantine_size_mb=16}\" " + exe.string() + " " + args + " 2>&1").c_str(),
                   "r");
}

// Reads a started client to its end.
inline Run finish(std::FILE* p) {
    Run r;
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline Run runClient(const std::string& args) { return finish(startClient(args)); }

// Clients on each of `args`, at most `atOnce` alive at a time (a case table of
// whole clients all at once starves an 8-core machine past the steps' wall
// limits); their runs in the order of `args`.
inline std::vector<Run> runSideBySide(const std::vector<std::string>& args, size_t atOnce = 6) {
    std::vector<std::FILE*> started;
    std::vector<Run> runs;
    for (size_t i = 0; i < args.size() && i < atOnce; ++i) started.push_back(startClient(args[i]));
    for (size_t i = 0; i < args.size(); ++i) {
        runs.push_back(finish(started[i]));
        if (i + atOnce < args.size()) started.push_back(startClient(args[i + atOnce]));
    }
    return runs;
}

// The demo content without the test fixtures, in a folder of its own.
inline void copyContent(const fs::path& to) {
    const fs::path from = fs::path(HALL_SOURCE_DIR) / "content";
    for (const char* part : {"app", "bundles", "by", "fishspawn", "operator", "resources", "rizoda1"})
        fs::copy(from / part, to / part, fs::copy_options::recursive);
}

// The file with its first `from` replaced by `into`.
inline void replaceFirstInFile(const fs::path& file, const std::string& from, const std::string& into) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), into);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the demo content the tables need, one of its files changed.
inline void copyContentWith(const fs::path& to, const std::string& file, const std::string& from, const std::string& into) {
    const fs::path source = fs::path(HALL_SOURCE_DIR) / "content";
    for (const char* part : {"app", "bundles", "operator", "resources"})
        fs::copy(source / part, to / part, fs::copy_options::recursive);
    std::ifstream in(to / file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    text.replace(at, from.size(), into);
    std::ofstream(to / file, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the demo content kept in `contents` until the run has been read.
inline const fs::path& newContent(std::vector<std::unique_ptr<testsupport::TempDir>>& contents) {
    auto& content = *contents.emplace_back(std::make_unique<testsupport::TempDir>("fishrun_content"));
    copyContent(content.path());
    return content.path();
}

// Starts a client on `args`; when `missing` names a path, on a copy of the
// demo content without it, kept in `contents` until the run has been read.
inline std::FILE* startWithout(std::string args, const std::string& missing,
                               std::vector<std::unique_ptr<testsupport::TempDir>>& contents) {
    if (!missing.empty()) {
        const fs::path& content = newContent(contents);
        EXPECT_GT(fs::remove_all(content / missing), 0u) << missing;
        args += " --content " + content.string();
    }
    return startClient(args);
}

// Replaces the first `from` of a file of a copy of the content by `to`; false when it holds none.
inline bool replaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
    return true;
}

// Whether every part is found in `out`, each after the one before; the first missing one otherwise.
inline std::string missingInOrder(const std::string& out, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const auto& part : parts) {
        const size_t found = out.find(part, at);
        if (found == std::string::npos) return part;
        at = found + part.size();
    }
    return {};
}

// The number before `what` in `out`; -1 when none.
inline long countBefore(const std::string& out, const std::string& what) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex("([0-9]+) " + what))) return -1;
    return std::stol(m[1]);
}

// A whole run of the largest fishing table on a copy of the content that
// `plant` changed: its `step` fails, showing `parts` in this order.
inline void expectFailedStep(const std::function<void(const fs::path&)>& plant, const std::string& step,
                             const std::vector<std::string>& parts) {
    std::vector<std::unique_ptr<testsupport::TempDir>> contents;
    const fs::path& content = newContent(contents);
    plant(content);
    const Run r = finish(startClient("--game 57 --clock stepped --seed 3 --duration 0.2 --step-timeout 30 "
                                     "--log-level error --content " + content.string()));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    std::vector<std::string> inOrder{"] " + step + ": FAILED: game 57: "};
    inOrder.insert(inOrder.end(), parts.begin(), parts.end());
    EXPECT_EQ(missingInOrder(r.out, inOrder), "") << r.out;
}

// The same for the table's tour itself.
inline void expectFailedTour(const std::function<void(const fs::path&)>& plant, const std::vector<std::string>& parts) {
    expectFailedStep(plant, "fishing table", parts);
}

}  // namespace runhelpers
