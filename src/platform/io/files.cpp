#include "io/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "io/log.h"

namespace engine::files {

// A write's temporary file is the target's name, this mark and six letters or digits: a name no
// player gives a file of their own, so stale ones can be told apart and removed.
constexpr const char* kTemporaryMark = ".tmp-";

namespace fs = std::filesystem;

fs::path dataFolder() {
    fs::path folder;
    if (const char* env = std::getenv("ROOTSTOCK_DATA_DIR"); env && *env) {
        folder = env;
    } else if (char* pref = SDL_GetPrefPath("Rootstock", "Rootstock")) {
        folder = pref;
        SDL_free(pref);
    } else {
        log::warn("files: no per-user data folder ({}); using the current folder", SDL_GetError());
        folder = fs::current_path();
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) log::error("files: cannot create data folder {}: {}", folder.string(), ec.message());
    return folder;
}

bool exists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::optional<std::string> readAll(const fs::path& p) {
    if (!files::exists(p)) return std::nullopt;  // a folder opens as a stream too, and reads as empty
    // read() itself, so that a failing read (a file of /proc that is no file to read) is an error and
    // not an early end of an empty text.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

Entry entryAt(const fs::path& p) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? Entry::Missing : Entry::Other;
    if (S_ISREG(st.st_mode)) return Entry::File;
    if (S_ISDIR(st.st_mode)) return Entry::Folder;
    if (S_ISLNK(st.st_mode)) return Entry::Symlink;
    if (S_ISFIFO(st.st_mode)) return Entry::Fifo;
    return Entry::Other;
}

std::string_view describe(Entry e) {
    switch (e) {
    case Entry::Missing: return "nothing (no such file)";
    case Entry::File: return "a file";
    case Entry::Folder: return "a folder";
    case Entry::Symlink: return "a symbolic link";
    case Entry::Fifo: return "a FIFO (named pipe)";
    case Entry::Other: break;
    }
    return "a device, a socket or something else that cannot be read";
}

std::optional<std::string> readRegular(const fs::path& p, size_t maxBytes, std::string& why) {
    const std::string name = p.string();
    if (Entry e = entryAt(p); e != Entry::File) {
        why = name + " is " + std::string(describe(e)) + ", not a file";
        return std::nullopt;
    }
    // Checked again on the open descriptor: what was a file a moment ago may have been swapped for a
    // link or a FIFO since. O_NONBLOCK keeps a FIFO from holding the open.
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        why = name + (errno == ELOOP ? " is a symbolic link, not a file" : ": " + std::string(std::strerror(errno)));
        return std::nullopt;
    }
    auto refuse = [&](std::string message) -> std::optional<std::string> {
        ::close(fd);
        why = name + message;
        return std::nullopt;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0) return refuse(": " + std::string(std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return refuse(" is no longer a file");
    const std::string tooLarge = " is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return refuse(tooLarge);
    std::string text;
    char buffer[1 << 16];
    while (text.size() <= maxBytes) {
        const size_t want = std::min(sizeof buffer, maxBytes + 1 - text.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refuse(": " + std::string(std::strerror(errno)));
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    if (text.size() > maxBytes) return refuse(tooLarge);  // it grew after the size was read
    ::close(fd);
    return text;
}

namespace {

// The target may be missing or a regular file; anything else (a symlink, a FIFO, a device, a folder)
// is refused before it is opened, so a FIFO cannot block the writer and a link is not replaced.
bool writableTarget(const fs::path& p) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

bool writeAll(int fd, const std::string& content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void (*stepHook)(WriteStep) = nullptr;

void reached(WriteStep step) {
    if (stepHook) stepHook(step);
}

// Makes a rename in the folder durable. Best effort: some file systems refuse fsync on a folder, and
// the new content is in place either way.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

void setWriteStepHook(void (*hook)(WriteStep)) { stepHook = hook; }

bool writeAtomic(const fs::path& p, const std::string& content) {
    std::string why;
    if (writeAtomic(p, content, why)) return true;
    log::error("files: cannot write {}: {}", p.string(), why);
    return false;
}

bool writeAtomic(const fs::path& p, const std::string& content, std::string& why) {
    if (!writableTarget(p)) {
        why = "not a regular file";
        return false;
    }
    // A unique temporary name per write, so writers racing to one path never share a temporary file.
    std::string tmp = p.string() + kTemporaryMark + "XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok) reached(WriteStep::TemporaryWritten);
    if (ok && !writableTarget(p)) {
        ok = false;
        err = EEXIST;  // something other than a file appeared at the target meanwhile
    }
    if (ok && std::rename(tmp.c_str(), p.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        why = std::strerror(err);
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(p.parent_path());
    reached(WriteStep::Renamed);
    return true;
}

int removeStaleTemporaries(const fs::path& p, std::chrono::seconds olderThan) {
    const std::string prefix = p.filename().string() + kTemporaryMark;
    std::error_code ec;
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
        if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        std::error_code e;
        if (!entry.is_regular_file(e) || entry.is_symlink(e)) continue;
        const auto changed = fs::last_write_time(entry.path(), e);
        if (e || fs::file_time_type::clock::now() - changed < olderThan) continue;
        if (fs::remove(entry.path(), e)) ++removed;
    }
    return removed;
}

}  // namespace engine::files
