#pragma once
// Reading a wire message that is a head record followed by counted entries,
// for the table readers: a refusal is logged with what was dropped and why.
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/XConvert.h"

namespace xreading {

template <class T>
XResult<T> refuse(const char* what, const std::string& why) {
    LogManager::getInst()->LogError(std::string(what) + " dropped: " + why);
    return XResult<T>::fail(why);
}

// `count` entries of E from `pos`; none read when the count is 0, so a head
// cut short (its numbers read as 0) still makes a message without entries.
template <class E>
XResult<std::vector<E>> entries(std::span<const uint8_t> msg, int32_t& pos, int64_t count) {
    if (count == 0) return std::vector<E>{};
    return XConvert::ToObjectList<E>(msg, pos, count);
}

// A head, then its counted entries.
template <class Out, class Head, class E, class Count>
XResult<Out> headAndEntries(std::span<const uint8_t> msg, const char* what, Count countOf) {
    int32_t pos = 0;
    auto head = XConvert::ToObject<Head>(msg, pos);
    if (!head) return refuse<Out>(what, head.error());
    auto list = entries<E>(msg, pos, countOf(*head));
    if (!list) return refuse<Out>(what, list.error());
    return Out{std::move(*head), std::move(*list)};
}

}  // namespace xreading
