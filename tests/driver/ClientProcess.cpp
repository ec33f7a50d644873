/*
 * Forks a child that holds the one Client and serves it line by line over a socket pair, while the
 * parent's ClientProcess sends a line and waits for its answer. A failed step comes back as an
 * answer beginning "error" and the child goes on serving; only "!quit" or a closed channel ends
 * its loop.
 */
#include "tests/driver/ClientProcess.h"

#include "engine/scene/Director.h"
#include "tests/driver/Verb.h"

#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace drive {
namespace {

void printCrashes()
{
#ifndef __SANITIZE_ADDRESS__
    for (const int number : {SIGSEGV, SIGABRT, SIGFPE, SIGILL})
        std::signal(number, [](int caught) {
            void* frames[24];
            std::fprintf(stderr, "%s\n", strsignal(caught));
            backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
            // Leaves at once, running no destructors or exit handlers in a process whose memory
            // may be damaged.
            _exit(EXIT_FAILURE);
        });
#endif
}

/// Lines that begin with "!" come from ClientProcess itself.
std::string obey(Client& client, Step step)
{
    std::string answer = "ok ";
    if (step.take("!model"))
        for (const auto& [name, value] : readModel())
            answer += fmt::format("{} {} ", name, value);
    else if (step.take("!ended"))
        answer += engine::director().isEnding() ? "1" : "0";
    else if (step.take("!controls"))
        client.reconnectControls(step.integer());
    else
        Verbs::run(client, step);
    // The reply is emptied as it is taken, so the next step can't answer with it again.
    return answer + std::exchange(client.reply, {});
}

void leaveEvidence(Client& client, const std::string& failureShot)
try {
    fmt::print(stderr, "  screenshot: {}\n", client.screenshot(failureShot));
    client.printSituation();
} catch (const Failure&) {
    // The step's own failure says more than this one.
}

// The Client is built by the first line and not before, so a start that fails is answered like a
// failed step, and the next line tries again.
int serve(Channel& channel, const ClientSetup& setup, const std::string& failureShot)
{
    std::optional<Client> client;
    for (auto line = channel.receive(); line && line != "!quit"; line = channel.receive()) {
        std::string answer;
        try {
            answer = obey(client ? *client : client.emplace(setup), Step(*line));
        } catch (const std::exception& failure) {
            answer = fmt::format("error {}", failure.what());
            if (client)
                leaveEvidence(*client, failureShot);
        }
        std::fflush(stdout);
        channel.send(answer);
    }
    return EXIT_SUCCESS;
}

} // namespace

ClientProcess::ClientProcess(const ClientSetup& setup, const std::string& failureShot)
{
    int ends[2];
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process_ = fork()) < 0)
        fail("cannot start the game");
    // The parent keeps ends[0] and the child ends[1]. A child holding both would never see the
    // channel close.
    close(ends[process_ == 0 ? 0 : 1]);
    channel_.emplace(ends[process_ == 0 ? 1 : 0]);
    if (process_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        printCrashes();
        std::exit(serve(*channel_, setup, failureShot));
    }
}

ClientProcess::~ClientProcess()
{
    if (process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
}

Model ClientProcess::model()
{
    Model model;
    std::istringstream numbers(ask("!model"));
    for (std::string name; numbers >> name;)
        numbers >> model[name];
    return model;
}

void ClientProcess::quit()
{
    int status = 0;
    channel_->send("!quit");
    // Zeroing the process number first keeps the destructor from killing a number already waited
    // for, even when the check below throws.
    waitpid(std::exchange(process_, 0), &status, 0);
    if (status != 0)
        fail("the game did not end cleanly");
}

} // namespace drive
