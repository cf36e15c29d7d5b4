#pragma once
// The games' message trace of a run (`--trace FILE`): one line per message a
// game's session handed its script or the script sent,
//   "<frame> <game> <way> <type> <bytes in hex>"
// and, for what a game showed, "<frame> <game> show <text>",
// with the frame counted from the game's first message, so that two runs on
// the stepped clock with the same seed can be compared line by line.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace road {

class Trace {
public:
    // Writes to `path`, replacing it; ok() is false when it cannot.
    explicit Trace(const std::string& path);
    bool ok() const { return ok_; }

    void record(int32_t gameId, std::string_view way, int32_t type, const std::vector<uint8_t>& bytes);
    // What a game showed: "<frame> <game> <way> <text>".
    void note(int32_t gameId, std::string_view way, std::string_view text);

private:
    int64_t frameOf(int32_t gameId);

    std::ofstream out_;
    bool ok_ = false;
    int32_t game_ = -1;
    int64_t firstFrame_ = 0;
};

}  // namespace road
