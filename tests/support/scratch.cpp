/*
 * Gives tests temporary folders and environment changes that are undone by destructors, so
 * clean-up also happens when a test leaves early.
 */
#include "support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in the string itself, so path_ is taken from it only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder from " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ScratchDir::write(const std::string& relative, const std::string& bytes) const {
    fs::path p = path_ / relative;
    fs::create_directories(p.parent_path());
    fs::remove(p);  // a link laid by linkAll is replaced, never written through
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

void ScratchDir::linkAll(const fs::path& from) const {
    for (auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        fs::path to = path_ / fs::relative(entry.path(), from);
        fs::create_directories(to.parent_path());
        fs::create_symlink(fs::absolute(entry.path()), to);
    }
}

void ScopedEnv::set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) setenv(name, value, 1);
    else unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    // Undone newest first: if a variable was 1 and was set to 2 and then 3, this restores 2 and
    // finally 1.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
        else unsetenv(it->first.c_str());
    }
}

}  // namespace testsupport
