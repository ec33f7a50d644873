// Kills a child process at seeded random moments, round after round, and checks after each kill what it left behind.
// VORNHALE_KILL_ROUNDS and VORNHALE_KILL_SEED choose how many rounds and which moments (docs/testing.md).
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class KillRounds {
public:
    static constexpr int kDefaultRounds = 25;

    /// The work in the child never returns, or ends in `_exit`; it writes each number worth knowing to `tell`.
    using Work = std::function<void(int tell)>;
    /// Runs here after each kill, with the numbers told in that round.
    using Check = std::function<void(const std::vector<int>& told)>;

    static int rounds() { return number("VORNHALE_KILL_ROUNDS", kDefaultRounds); }

    /// Each kill comes at a moment between none and `longest` after the child starts.
    static void run(std::chrono::microseconds longest, const Work& work, const Check& check)
    {
        std::mt19937 moments(static_cast<unsigned>(number("VORNHALE_KILL_SEED", 1)));
        std::uniform_int_distribution<std::int64_t> pick(0, longest.count());
        for (int round = 0, count = rounds(); round < count && !testing::Test::HasFatalFailure(); ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            check(killedOnce(work, std::chrono::microseconds(pick(moments))));
        }
    }

private:
    static int number(const char* variable, int fallback)
    {
        const char* text = std::getenv(variable);
        return text ? std::atoi(text) : fallback;
    }

    static std::vector<int> killedOnce(const Work& work, std::chrono::microseconds moment)
    {
        int ends[2];
        if (pipe(ends) != 0)
            ADD_FAILURE() << "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            work(ends[1]);
            _exit(EXIT_SUCCESS);
        }
        close(ends[1]);
        std::this_thread::sleep_for(moment);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS))
            << "the child failed by itself";
        std::vector<int> told;
        for (int number = 0; read(ends[0], &number, sizeof number) == sizeof number;)
            told.push_back(number);
        close(ends[0]);
        return told;
    }
};
