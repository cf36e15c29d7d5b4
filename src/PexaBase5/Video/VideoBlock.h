#pragma once
// One MP4 cut out for the clip cache: either its own bytes or a view into the
// unpacked bundle it was cut from, which it keeps alive. A view spares a copy
// of tens of MiB (and as many fresh pages) per clip. Read-only, cheap to copy.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class VideoBlock {
public:
    using Bytes = std::vector<uint8_t>;
    using value_type = uint8_t;
    using const_iterator = const uint8_t*;
    using iterator = const_iterator;

    VideoBlock() = default;
    // Implicit: a block is made from bytes wherever bytes are at hand.
    VideoBlock(Bytes bytes) {  // NOLINT(google-explicit-constructor)
        auto owned = std::make_shared<const Bytes>(std::move(bytes));
        view_ = *owned;
        keep_ = std::move(owned);
    }
    // A view of `view`, which must lie in what `keep` holds.
    VideoBlock(std::shared_ptr<const void> keep, std::span<const uint8_t> view) : keep_(std::move(keep)), view_(view) {}

    const uint8_t* data() const { return view_.data(); }
    size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    const_iterator begin() const { return view_.data(); }
    const_iterator end() const { return view_.data() + view_.size(); }
    std::span<const uint8_t> span() const { return view_; }

    friend bool operator==(const VideoBlock& a, const VideoBlock& b) { return std::ranges::equal(a.view_, b.view_); }

private:
    std::shared_ptr<const void> keep_;
    std::span<const uint8_t> view_;
};
