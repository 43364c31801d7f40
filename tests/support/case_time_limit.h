// A time limit for each case of a test executable, whose cases share one
// process: a case still running at its limit is named and the executable
// stops, so that a hang fails with the case's name.
#pragma once

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

namespace velder {

class CaseTimeLimit : public ::testing::EmptyTestEventListener {
public:
    explicit CaseTimeLimit(std::chrono::seconds limit);
    ~CaseTimeLimit() override;

    // VELDER_CASE_TIME_LIMIT seconds, else five minutes.
    static std::chrono::seconds fromEnvironment();

    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestEnd(const ::testing::TestInfo &test) override;

private:
    void watch();

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string running_; // the case under way; empty between cases
    std::chrono::steady_clock::time_point deadline_;
    bool stopping_ = false;
    std::thread watcher_;
};

} // namespace velder
