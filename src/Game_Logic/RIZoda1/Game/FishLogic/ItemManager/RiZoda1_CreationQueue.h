#pragma once
// One kind's queue of records to create and its idle records.
#include <deque>
#include <memory>

template <class Record>
class RiZoda1_CreationQueue {
public:
    using Ptr = std::shared_ptr<Record>;

    // The oldest idle record, or a new one; reset either way.
    Ptr GetIdle() {
        Ptr r;
        if (!m_idle.empty()) {
            r = std::move(m_idle.front());
            m_idle.pop_front();
        } else {
            r = std::make_shared<Record>();
        }
        if constexpr (requires(Record& x) { x.Rest(); }) r->Rest();
        return r;
    }
    void Add(Ptr record) {
        if (record) m_pending.push_back(std::move(record));
    }
    Ptr Get() {
        if (m_pending.empty()) return nullptr;
        Ptr r = std::move(m_pending.front());
        m_pending.pop_front();
        return r;
    }
    void Return(Ptr record) {
        if (record) m_idle.push_back(std::move(record));
    }
    // Dropped, not returned to the idle records.
    void Clear() { m_pending.clear(); }

    size_t PendingCount() const { return m_pending.size(); }
    size_t IdleCount() const { return m_idle.size(); }

private:
    std::deque<Ptr> m_pending;
    std::deque<Ptr> m_idle;
};
