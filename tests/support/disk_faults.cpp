/*
 * Lets tests see what a failing disk does to the files in the working folder: one tool takes away
 * the right to write, the other shows the states that a kill in mid-action would leave. For the
 * second, a forked child runs the action under ptrace from stop to stop, and when the files have
 * changed the parent inspects a copy of the folder. The child has its own memory, so what the
 * action does to variables stays unseen by the caller.
 */
#include "support/disk_faults.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include <linux/capability.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/log.h"
#include "support/working_folder.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

/// Of the first 32 capabilities, keeps those of `mask` in force. Returns those that were.
std::uint32_t UseCapabilities(std::uint32_t mask) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
    syscall(SYS_capget, &header, sets.data());
    // The permitted set stays as it is, so a later call can bring back what this one puts out of
    // force.
    const std::uint32_t before = std::exchange(sets[0].effective, sets[0].permitted & mask);
    syscall(SYS_capset, &header, sets.data());
    return before;
}

void ChangeRightToWrite(fs::perm_options change) {
    fs::permissions(".", fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
}

std::map<std::string, std::uintmax_t> FileSizes() {
    std::map<std::string, std::uintmax_t> sizes;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        sizes[entry.path().native()] = entry.is_directory() ? 0 : entry.file_size();
    }
    return sizes;
}

/// A copy of this process that runs an action from one system call to the next.
class TracedAction {
public:
    explicit TracedAction(const std::function<void()>& action) : child(fork()) {
        if (child == 0) {
            // Stops itself before the action, so the parent can follow from the first system call.
            // The _exit below skips the destructors and exit handlers copied from the parent.
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) Guarded(action);
            _exit(0);
        }
        if (child < 0 || !AwaitHalt()) throw std::runtime_error("This system lets no process be traced");
    }

    TracedAction(const TracedAction&) = delete;
    TracedAction& operator=(const TracedAction&) = delete;

    ~TracedAction() {
        // A child that has ended is already reaped, and its number may belong to another process,
        // so only a halted one is killed.
        if (halted && kill(child, SIGKILL) == 0) AwaitHalt();
    }

    /// False once the action is over.
    bool Step() { return ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) == 0 && AwaitHalt(); }

private:
    bool AwaitHalt() {
        int status = 0;
        halted = waitpid(child, &status, 0) == child && WIFSTOPPED(status);
        return halted && (WSTOPSIG(status) == SIGTRAP || WSTOPSIG(status) == SIGSTOP);
    }

    pid_t child;
    bool halted = false;
};

}  // namespace

// Root with CAP_DAC_OVERRIDE may write whatever the permission bits say, so that capability has to
// go as well.
ReadOnlyDisk::ReadOnlyDisk() : capabilities(UseCapabilities(~CAP_TO_MASK(CAP_DAC_OVERRIDE))) {
    ChangeRightToWrite(fs::perm_options::remove);
}

ReadOnlyDisk::~ReadOnlyDisk() {
    ChangeRightToWrite(fs::perm_options::add);
    UseCapabilities(capabilities);
}

int ForEachKillDuring(const std::function<void()>& action, const std::function<void()>& inspect, int stride) {
    const fs::path folder = fs::current_path();
    auto state = FileSizes();
    int states = 0;
    for (TracedAction traced(action); traced.Step();) {
        // Only a change in names or sizes counts as a new state. With a stride of 3 the states 3,
        // 6 and 9 are inspected; of 7 states that makes 2, the number returned below.
        if (const auto earlier = std::exchange(state, FileSizes()); earlier == state || ++states % stride != 0)
            continue;
        const WorkingFolder copy;
        fs::copy(folder, copy.Path(), fs::copy_options::recursive);
        inspect();
    }
    return states / stride;
}

}  // namespace vorlis
