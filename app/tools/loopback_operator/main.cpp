// Runs the loopback operator until the given number of seconds has passed or
// standard input closes: loopback_operator [content-root] [seconds]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <poll.h>
#include <unistd.h>

#include "operator/LoopbackOperator.h"

int main(int argc, char** argv) {
    std::string root = argc > 1 ? argv[1] : "content";
    long seconds = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 600;
    if (seconds <= 0 || seconds > 24 * 3600) seconds = 600;
    localop::LoopbackOperator op(root);
    std::cout << op.describe() << std::endl;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (::poll(&p, 1, 200) > 0) {
            char buf[256];
            if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) break;
        }
    }
    return 0;
}
