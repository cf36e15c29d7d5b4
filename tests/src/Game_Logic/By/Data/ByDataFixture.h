#pragma once
// The first fishing game's data under test: the shell fixture (manual clock,
// the game's content as built-in resources) with every data table, flag and
// hook of the game back to its start before and after each test.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "../Shell/ByShellFixture.h"
#include "Game_Logic/By/Data/By_DataHooks.h"
#include "Game_Logic/By/Data/By_SourceText.h"
#include "Game_Logic/By/Tools/By_AesOperation.h"

namespace bytest {

class ByDataTest : public ByShellTest {
protected:
    ByDataTest() {
        By_DataHooks::ResetAll();
        By_AesOperation::reset();
    }
    ~ByDataTest() override {
        By_DataHooks::ResetAll();
        by_sourcetext::SetFolder(std::nullopt);
    }

    // The bytes of a source file as the tools find it: scrambled.
    static std::vector<uint8_t> scrambled(std::string_view plain) {
        std::vector<uint8_t> b(plain.begin(), plain.end());
        by_sourcetext::Scramble(b);
        return b;
    }
    static std::vector<uint8_t> hex(std::string_view text) {
        std::vector<uint8_t> out;
        int nibble = -1;
        for (char c : text) {
            int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (v < 0) continue;
            if (nibble < 0) {
                nibble = v;
            } else {
                out.push_back(static_cast<uint8_t>(nibble * 16 + v));
                nibble = -1;
            }
        }
        return out;
    }
};

}  // namespace bytest
