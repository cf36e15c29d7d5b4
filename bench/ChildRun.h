#pragma once
// Runs a program of this build as a child: its standard output, how it
// ended, its resource use and its wall time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool ok = false;  // ran and exited with 0
    std::string out;
    rusage usage{};
    double wallSeconds = 0;
};

// A program beside this benchmark's own, e.g. "hallclient".
inline std::filesystem::path sibling(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

inline ChildRun runChild(const std::filesystem::path& exe, const std::vector<std::string>& args) {
    ChildRun run;
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::array<char, 4096> buf{};
    ssize_t n = 0;
    while ((n = ::read(out[0], buf.data(), buf.size())) > 0) run.out.append(buf.data(), size_t(n));
    ::close(out[0]);
    int status = 0;
    if (pid < 0 || ::wait4(pid, &status, 0, &run.usage) != pid) return run;
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace bench
