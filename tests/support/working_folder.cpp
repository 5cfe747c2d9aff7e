/*
 * Creates a uniquely named temporary folder and works in it, then returns to the former folder and
 * deletes the temporary one with its contents.
 */
#include "support/working_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace vorlis {

namespace fs = std::filesystem;

WorkingFolder::WorkingFolder() : previous(fs::current_path()) {
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` holds the real name.
    std::string pattern = fs::temp_directory_path() / "vorlis-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
    fs::current_path(path);
}

WorkingFolder::~WorkingFolder() {
    // With an error code these calls report failure without throwing, as a destructor must not.
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(path, ignored);
}

}  // namespace vorlis
