#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/build_settings.h"

namespace vorlis {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t maxFileSize = 256 << 20;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// Makes other processes that write into a folder wait their turn. If it cannot be had, the write says what is wrong.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor >= 0) flock(descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), std::string(action) + " '" + path.string() + "'");
}

/// Whether all of `content` reached the disk; `errno` says why not.
bool WriteThrough(const fs::path& path, std::string_view content) {
    File file(std::fopen(path.c_str(), "wb"));
    return file && (content.empty() || std::fwrite(content.data(), 1, content.size(), file.get()) == content.size()) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
}

fs::path FindResources() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const fs::path executableFolder = base ? fs::path(base.get()) : fs::current_path();
    const fs::path beside = executableFolder / "resources";
    return fs::exists(beside) ? beside : (executableFolder / BuildSettings::installedResources).lexically_normal();
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    // This also refuses folders and pipes, which would otherwise open.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) Fail("Cannot read", path, error.value());
    if (size > maxFileSize) Fail("Cannot read", path, EFBIG);

    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) Fail("Cannot read", path, errno);
    std::string content(size, '\0');
    content.resize(std::fread(content.data(), 1, content.size(), file.get()));
    if (std::ferror(file.get())) Fail("Cannot read", path, errno);
    return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    // One name for the whole folder, so what a killed run left behind is reused by the next write.
    const fs::path draft = path.parent_path() / ".unfinished";
    const FolderLock lock(path.parent_path());
    if (WriteThrough(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    const int error = errno;
    std::remove(draft.c_str());
    Fail("Cannot write", path, error);
}

fs::path ResourcePath(const fs::path& relative) {
    static const fs::path resources = FindResources();
    return resources / relative;
}

}  // namespace vorlis
