/*
 * Checks the memory figures in two ways: the live ones for plausibility, since their exact size is
 * unknown, and the text parser against fixed input with known results.
 */
#include <gtest/gtest.h>

#include "engine/platform/ProcessInfo.h"

using engine::ProcessInfo;

TEST(ProcessInfo, MemoryFiguresComeFromTheProcess) {
    const int64_t resident = ProcessInfo::residentBytes(), virt = ProcessInfo::virtualBytes();
    EXPECT_GT(resident, 0);
    EXPECT_LE(resident, virt);
    EXPECT_FALSE(ProcessInfo::deviceModel().empty());

    struct Case {
        const char* text;
        bool ok;
        int64_t virt, resident;
    };
    // The text counts pages and the results are bytes: with the 4096 passed below, "10 2" gives 10
    // * 4096 = 40960 and 2 * 4096 = 8192.
    const Case cases[] = {
        {"765 427 398 5 0 123 0", true, 765 * 4096, 427 * 4096},
        {"10 2", true, 40960, 8192},
        {"", false, 0, 0},
        {"12", false, 0, 0},
        {"-1 4", false, 0, 0},
        {"99999999999999999 1", false, 0, 0},  // would overflow in bytes
        {"x y", false, 0, 0},
    };
    for (const Case& c : cases) {
        int64_t v = 0, r = 0;
        EXPECT_EQ(ProcessInfo::parseStatm(c.text, 4096, v, r), c.ok) << c.text;
        // What the outputs hold after a refusal is left open here.
        if (c.ok) {
            EXPECT_EQ(v, c.virt) << c.text;
            EXPECT_EQ(r, c.resident) << c.text;
        }
    }
}
