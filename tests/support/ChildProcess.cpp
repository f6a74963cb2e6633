/*
 * Forks the test process, runs a callback in the child and judges it by its wait status. Start and
 * WaitFor are the two halves: Run joins them, RunWithReadOnly wraps Run in a change of
 * permissions, and KillWhileWorking puts a pipe and a kill between them. A failed expectation
 * exists only in the child's memory, so it reaches the parent as an exit status other than 0.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/LogWatch.h"

namespace ChildProcess {
namespace {

namespace fs = std::filesystem;

pid_t Start(const std::function<void()>& body) {
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("Cannot start a process");
    }
    if (child == 0) {
        Engine::Guarded(body);
        EXPECT_EQ(LogWatch::TakeErrors(), std::vector<std::string>());
        std::fflush(nullptr);
        // _exit skips exit handlers and static destructors, which belong to the parent's run.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    return child;
}

int WaitFor(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

void ChangePermissions(const fs::path& folder, fs::perms permissions, fs::perm_options change) {
    fs::permissions(folder, permissions, change);
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        fs::permissions(path, permissions, change);
    }
}

/// Permissions do not bind root, so a child of root becomes an ordinary user who owns the folder.
void LeaveRoot(const fs::path& folder) {
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
    }
    // Comes last, since an ordinary user could not give the files away.
    ASSERT_EQ(setuid(nobody), 0);
}

void LimitFileSize(rlim_t size) {
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(size, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

bool Run(const std::function<void()>& body) {
    return WaitFor(Start(body)) == 0;
}

bool RunWithReadOnly(const fs::path& folder, const std::function<void()>& body) {
    ChangePermissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    const bool passed = Run([&] {
        if (geteuid() == 0) {
            LeaveRoot(folder);
        }
        body();
    });
    ChangePermissions(folder, fs::perms::owner_write, fs::perm_options::add);
    return passed;
}

int KillWhileWorking(std::chrono::microseconds delay,
                     const std::function<void(const std::function<void(int)>& report)>& work) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("Cannot make a pipe");
    }
    const auto report = [&ends](int progress) { ASSERT_GT(write(ends[1], &progress, sizeof progress), 0); };
    const pid_t child = Start([&] { work(report); });
    // The loop below ends only when no process holds the write end, so the parent drops its copy
    // here, and the child's goes when it dies.
    close(ends[1]);

    int progress = -1;
    EXPECT_GT(read(ends[0], &progress, sizeof progress), 0) << "The child reported nothing";
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    const int status = WaitFor(child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The child ended by itself";

    // Drains what was sent before the kill. With 0, 1 and 2 reported, the read above took 0 and
    // this leaves 2, as a read at the end of the pipe changes nothing.
    while (read(ends[0], &progress, sizeof progress) > 0) {
    }
    close(ends[0]);
    return progress;
}

FullDisk::FullDisk(size_t size) {
    // By default this signal ends the process at the first write past the limit. Ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(size);
}

FullDisk::~FullDisk() {
    LimitFileSize(RLIM_INFINITY);
}

}  // namespace ChildProcess
