/*
 * Shares out a job's numbers between the calling thread and a standing set of helpers. The caller
 * offers the job, takes numbers from its atomic counter just as the helpers do, then waits on its
 * latch for those that others took.
 */
#include "platform/render/software/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace velmo::software {

namespace {

constexpr unsigned MostThreads = 16;

/// Nobody waits for a thread that has taken no number, so a busy machine costs no more than the help it withholds.
struct Job {
    // The caller's own, and perhaps gone when a late helper arrives; that helper draws a number
    // past `count` and never touches it.
    const std::function<void(int)>& work;
    const int count;
    std::latch unfinished{count};
    std::atomic<int> next = 0;

    void Help()
    {
        for (int number = next++; number < count; number = next++) {
            work(number);
            unfinished.count_down();
        }
    }
};

class Helpers {
public:
    Helpers()
    {
        // Starts at 1 because the calling thread works too; an unknown processor count, given as
        // 0, means no helpers.
        for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), MostThreads); ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    void Offer(std::shared_ptr<Job> job)
    {
        std::unique_lock lock(mutex_);
        job_ = std::move(job);
        lock.unlock();
        offered_.notify_all();
    }

private:
    void Serve(const std::stop_token& stop)
    {
        // Keeps the finished job alive, so that a new one cannot get the same address and be taken
        // for it.
        std::shared_ptr<Job> last;
        std::unique_lock lock(mutex_);
        while (offered_.wait(lock, stop, [&] { return job_ != last; })) {
            last = job_;
            lock.unlock();
            last->Help();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any offered_;
    std::shared_ptr<Job> job_;
    // Declared last to be destroyed first: the threads stop and join while the mutex and the
    // condition still exist.
    std::vector<std::jthread> threads_;
};

} // namespace

void ForEachInParallel(int count, const std::function<void(int)>& work)
{
    static Helpers helpers;
    const std::shared_ptr<Job> job(new Job{work, count});
    helpers.Offer(job);
    job->Help();
    job->unfinished.wait();
}

} // namespace velmo::software
