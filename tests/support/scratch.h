// Scratch space for tests.
// ScratchDir: a fresh folder of its own under the system's temporary folder (a unique name, so
// tests running at once never share one), removed with everything in it when the object goes.
// ScopedEnv: environment variables set or unset for the life of the object (the programs a test
// starts see them too), each restored to what it was afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "rootstock-test");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }
    // Writes a file (its folders made as needed; a file or link already there is replaced) and
    // returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& bytes) const;
    // Fills the folder with links to every file of `from`, so a test can replace or remove some.
    void linkAll(const std::filesystem::path& from) const;

private:
    std::filesystem::path path_;
};

class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const char* name, const char* value) { set(name, value); }
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Null unsets the variable.
    void set(const char* name, const char* value);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace testsupport
