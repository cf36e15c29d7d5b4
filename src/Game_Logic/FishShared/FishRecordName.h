#pragma once
// A shared table record names itself with its game's prefix
// ("By_UdpLoginReqDef"), so logs and script errors name the game a record
// belongs to, and each game's records stay their own types.
#include <array>
#include <cstddef>

template <size_t N>
struct FishRecordPrefix {
    char text[N] = {};
    constexpr FishRecordPrefix(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};

template <FishRecordPrefix Prefix, FishRecordPrefix Stem>
struct FishRecordNameOf {
    static constexpr auto text = [] {
        constexpr size_t prefixLen = sizeof(Prefix.text) - 1;
        std::array<char, prefixLen + sizeof(Stem.text)> out{};
        for (size_t i = 0; i < prefixLen; ++i) out[i] = Prefix.text[i];
        for (size_t i = 0; i < sizeof(Stem.text); ++i) out[prefixLen + i] = Stem.text[i];
        return out;
    }();
};

template <FishRecordPrefix Prefix, FishRecordPrefix Stem>
inline constexpr const char* fishRecordName = FishRecordNameOf<Prefix, Stem>::text.data();
