#pragma once
// One kind's pending queue and idle-record queue of a fishing table: records
// are asked for by any part of the table and taken by the kind's container in
// the next logic frame; taken records come back as idle ones for reuse.
#include <deque>
#include <memory>

template <class Record>
class CreationQueue {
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
    bool Add(Ptr record) {
        if (!record) return false;
        m_pending.push_back(std::move(record));
        return true;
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
    // Dropped records do not go back to the idle queue.
    void Clear() { m_pending.clear(); }

    size_t PendingCount() const { return m_pending.size(); }
    size_t IdleCount() const { return m_idle.size(); }

private:
    std::deque<Ptr> m_pending;
    std::deque<Ptr> m_idle;
};
