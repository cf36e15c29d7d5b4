#pragma once
// A growable array list whose storage is in the open: `buffer` holds the
// elements and spare capacity, `size` says how many are in use. Capacities run
// 32, 64, 128 ...; the buffer shrinks only through Trim, ToArray and Release.
// Not synchronised: main thread only.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class T>
class BetterList {
public:
    using Buffer = std::shared_ptr<std::vector<T>>;
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    // Absent until the first element is added; ToArray shares it with the caller.
    Buffer buffer;
    int size = 0;

    // The elements in use, in order; empty without a buffer.
    std::span<T> GetEnumerator() const {
        if (!buffer) return {};
        return std::span<T>(buffer->data(), static_cast<size_t>(size));
    }
    T* begin() const { return GetEnumerator().data(); }
    T* end() const { return GetEnumerator().data() + GetEnumerator().size(); }

    // Direct access to the buffer, not checked against `size`; an index outside
    // the buffer itself is out of range.
    T& operator[](int i) const {
        if (!buffer || i < 0 || static_cast<size_t>(i) >= buffer->size())
            throw std::out_of_range("BetterList index " + std::to_string(i));
        return (*buffer)[static_cast<size_t>(i)];
    }

    void AllocateMore() {
        size_t length = buffer ? std::max<size_t>(buffer->size() * 2, 32) : 32;
        auto grown = std::make_shared<std::vector<T>>(length);
        if (buffer && size > 0) std::move(buffer->begin(), buffer->begin() + size, grown->begin());
        buffer = std::move(grown);
    }

    void Trim() {
        if (size < 1) {
            buffer.reset();
            return;
        }
        if (static_cast<size_t>(size) < buffer->size()) {
            auto exact = std::make_shared<std::vector<T>>(std::make_move_iterator(buffer->begin()),
                                                          std::make_move_iterator(buffer->begin() + size));
            buffer = std::move(exact);
        }
    }

    // Keeps the buffer and what it holds.
    void Clear() { size = 0; }

    void Release() {
        size = 0;
        buffer.reset();
    }

    void Add(T item) {
        if (full()) AllocateMore();
        (*buffer)[static_cast<size_t>(size++)] = std::move(item);
    }

    void Insert(int index, T item) {
        if (index < 0) throw std::out_of_range("BetterList insert at " + std::to_string(index));
        if (full()) AllocateMore();
        if (index >= size) {
            (*buffer)[static_cast<size_t>(size++)] = std::move(item);
            return;
        }
        auto at = buffer->begin() + index;
        std::move_backward(at, buffer->begin() + size, buffer->begin() + size + 1);
        *at = std::move(item);
        ++size;
    }

    bool Contains(const T& item) const { return indexOf(item) >= 0; }

    bool Remove(const T& item) {
        int i = indexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0) throw std::out_of_range("BetterList remove at " + std::to_string(index));
        if (!buffer || index >= size) return;
        --size;
        std::move(buffer->begin() + index + 1, buffer->begin() + size + 1, buffer->begin() + index);
        (*buffer)[static_cast<size_t>(size)] = T{};
    }

    // The last element, its slot cleared; the default value when empty.
    T Pop() {
        if (!buffer || size == 0) return T{};
        T last = std::move((*buffer)[static_cast<size_t>(--size)]);
        (*buffer)[static_cast<size_t>(size)] = T{};
        return last;
    }

    // Trims and hands out the buffer itself (absent for an empty list).
    Buffer ToArray() {
        Trim();
        return buffer;
    }

    // Stable bubble sort over the elements in use. A pass that has not swapped yet
    // moves the next pass's start up behind it, so a sorted prefix is not walked
    // again; elements the comparer calls equal never swap.
    void Sort(const CompareFunc& comparer) {
        if (!buffer) return;
        int start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < size - 1; ++i) {
                if (comparer((*buffer)[i], (*buffer)[i + 1]) > 0) {
                    std::swap((*buffer)[i], (*buffer)[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

private:
    bool full() const { return !buffer || static_cast<size_t>(size) == buffer->size(); }

    int indexOf(const T& item) const {
        if (!buffer) return -1;
        for (int i = 0; i < size; ++i)
            if ((*buffer)[static_cast<size_t>(i)] == item) return i;
        return -1;
    }
};
