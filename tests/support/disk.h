#pragma once

#include <csignal>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "engine/platform/files.h"

namespace vorlis {

/// Writes a file as a player would by hand, making its folders.
inline void PutFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    WriteFileAtomically(path, content);
}

/// Everything below a folder: the files with their contents, and the folders.
inline std::map<std::string, std::string> ContentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents[entry.path().string()] = entry.is_directory() ? "" : ReadFile(entry.path());
    }
    return contents;
}

/// While this lives no file can grow beyond `bytes`: the write calls `whenFull` and fails, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes, void (*whenFull)(int) = SIG_IGN) : handler(std::signal(SIGXFSZ, whenFull)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit before{};
};

}  // namespace vorlis
