#pragma once
// The free/busy pool list that the first and second fishing games each keep
// under their own name (By_PoolList, RiZoda1_PoolList). Items are handed out
// from the free list and remembered as busy until freed; the pool never makes
// items itself: an empty free list answers the default value and the caller
// creates one. Main thread only.
#include <algorithm>
#include <vector>

template <class T>
class FreeBusyPool {
public:
    std::vector<T> m_listFree;  // ready for reuse, oldest first
    std::vector<T> m_listBusy;  // handed out

    T GetFree() {
        if (m_listFree.empty()) return T{};
        T item = std::move(m_listFree.front());
        m_listFree.erase(m_listFree.begin());
        m_listBusy.push_back(item);
        return item;
    }

    // Appends to the free list in every case, also for an item freed twice.
    void Free(const T& item) {
        auto it = std::find(m_listBusy.begin(), m_listBusy.end(), item);
        if (it != m_listBusy.end()) m_listBusy.erase(it);
        m_listFree.push_back(item);
    }

    // Forgets both lists; the items themselves are left alone.
    void Clear() {
        m_listFree.clear();
        m_listBusy.clear();
    }
};
