#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

/// Runs test code in a forked process, for what cannot be undone in this one.
namespace ChildProcess {

/// Runs `body`, after which the child stops dead, closing nothing. Returns whether its expectations held
/// and it took every error that it logged.
[[nodiscard]] bool Run(const std::function<void()>& body);

/// The same, with `folder` and all in it read-only for the child, even when the tests run as root.
[[nodiscard]] bool RunWithReadOnly(const std::filesystem::path& folder, const std::function<void()>& body);

/// Runs `work`, which never returns and calls `report` as it gets on, and kills it `delay` after its first
/// report. Returns the last number reported.
int KillWhileWorking(std::chrono::microseconds delay,
                     const std::function<void(const std::function<void(int)>& report)>& work);

/// For use in a child: while this lives, no file can be written beyond `size` bytes.
class FullDisk {
public:
    explicit FullDisk(size_t size = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace ChildProcess
