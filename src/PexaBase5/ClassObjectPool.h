#pragma once
// A first-in-first-out pool of plain objects: New takes the oldest released
// instance or makes a fresh one. Released objects are not reset and not checked
// for duplicates. Main thread only.
#include <deque>
#include <memory>

template <class T>
class ClassObjectPool {
public:
    std::shared_ptr<T> New() {
        if (mInstanceList.empty()) return std::make_shared<T>();
        std::shared_ptr<T> v = std::move(mInstanceList.front());
        mInstanceList.pop_front();
        return v;
    }

    void Release(std::shared_ptr<T> v) { mInstanceList.push_back(std::move(v)); }

    int count() const { return static_cast<int>(mInstanceList.size()); }

private:
    std::deque<std::shared_ptr<T>> mInstanceList;
};
