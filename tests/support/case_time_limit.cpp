#include "support/case_time_limit.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace velder {

CaseTimeLimit::CaseTimeLimit(std::chrono::seconds limit)
    : limit_(limit), watcher_([this] { watch(); })
{}

CaseTimeLimit::~CaseTimeLimit()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    watcher_.join();
}

std::chrono::seconds CaseTimeLimit::fromEnvironment()
{
    bool given = false;
    const int seconds = qEnvironmentVariableIntValue("VELDER_CASE_TIME_LIMIT", &given);
    return std::chrono::seconds(given && seconds > 0 ? seconds : 300);
}

void CaseTimeLimit::OnTestStart(const ::testing::TestInfo &test)
{
    {
        std::lock_guard lock(mutex_);
        running_ = std::string(test.test_suite_name()) + '.' + test.name();
        deadline_ = std::chrono::steady_clock::now() + limit_;
    }
    changed_.notify_one();
}

void CaseTimeLimit::OnTestEnd(const ::testing::TestInfo &)
{
    {
        std::lock_guard lock(mutex_);
        running_.clear();
    }
    changed_.notify_one();
}

void CaseTimeLimit::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (running_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const std::string watched = running_;
        changed_.wait_until(lock, deadline_);
        if (!stopping_ && running_ == watched && std::chrono::steady_clock::now() >= deadline_) {
            std::fprintf(stderr, "\n%s did not finish within %lld s\n", watched.c_str(),
                         static_cast<long long>(limit_.count()));
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }
}

} // namespace velder
