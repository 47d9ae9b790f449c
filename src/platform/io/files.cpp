#include "io/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "io/log.h"

namespace engine::files {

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
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool writeAtomic(const fs::path& p, const std::string& content) {
    fs::path tmp = p;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        log::error("files: cannot write {}: {}", tmp.string(), std::strerror(errno));
        return false;
    }
    const char* data = content.data();
    size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok || std::rename(tmp.c_str(), p.c_str()) != 0) {
        log::error("files: cannot write {}: {}", p.string(), std::strerror(errno));
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::files
