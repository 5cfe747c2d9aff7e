#pragma once

#include <cstdint>
#include <functional>

namespace vorlis {

/// While this lives nothing in the working folder can be made, changed or removed, not even by the superuser.
class ReadOnlyDisk {
public:
    ReadOnlyDisk();
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;
    ~ReadOnlyDisk();

private:
    std::uint32_t capabilities;
};

/// Finds every state in which a kill could leave the working folder: it runs `action` in a copy of this process, halted
/// at each system call. For every `stride`th state, `inspect` is called in a copy of the folder. Returns how often.
int ForEachKillDuring(const std::function<void()>& action, const std::function<void()>& inspect, int stride = 1);

}  // namespace vorlis
