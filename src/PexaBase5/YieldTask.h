#pragma once
// Lets a task wait for work running elsewhere (a std::async job, a kit's
// asynchronous call): `co_await yieldTask;` resumes once the job has completed.
// Polled once per frame on the main thread; only the job itself runs elsewhere.
#include <future>

#include "engine/core/Task.h"

class YieldTask : public engine::Waitable {
public:
    explicit YieldTask(std::shared_future<void> task) : task_(std::move(task)) {}

    // True until the job has completed (an invalid future counts as completed).
    bool keepWaiting() const {
        return task_.valid() && task_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }
    const std::shared_future<void>& Task() const { return task_; }

    bool isDone() const override { return !keepWaiting(); }

private:
    std::shared_future<void> task_;
};
