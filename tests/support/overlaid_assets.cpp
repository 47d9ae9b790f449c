/*
 * Builds one folder of links per fixture tree and hands the same folder out on later requests. The
 * static holder deletes the folders when the program ends.
 */
#include "support/overlaid_assets.h"

#include <map>
#include <string>
#include <system_error>

#include <unistd.h>

#include "resources/resources.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// The trees built by this program, removed at its end (only by the process that built them).
class OverlayTrees {
public:
    ~OverlayTrees() {
        // A forked child inherits this object; without the check its exit would delete links the
        // parent still uses.
        if (::getpid() != owner_) return;
        for (auto& [fixtures, dir] : trees_) {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    }

    fs::path get(const fs::path& fixtures) {
        auto it = trees_.find(fixtures);
        if (it != trees_.end()) return it->second;
        // rootstock-<fixture folder>-<pid>, numbered from the second tree on
        std::string name = "rootstock-" + fixtures.filename().string() + "-" + std::to_string(owner_);
        // The number keeps apart two fixture trees whose last folder has the same name.
        if (!trees_.empty()) name.append(1, '-').append(std::to_string(trees_.size()));
        fs::path dir = fs::temp_directory_path() / name;
        fs::remove_all(dir);
        trees_[fixtures] = dir;
        // The order matters: fixtures come second, so their links replace those of the game's
        // assets.
        for (const fs::path& layer : {engine::defaultAssetsRoot(), fixtures}) {
            for (auto& entry : fs::recursive_directory_iterator(layer)) {
                if (!entry.is_regular_file()) continue;
                fs::path to = dir / fs::relative(entry.path(), layer);
                fs::create_directories(to.parent_path());
                std::error_code ec;
                fs::remove(to, ec);
                // The target is absolute because a relative one would be resolved from the link's
                // own folder.
                fs::create_symlink(fs::absolute(entry.path()), to);
            }
        }
        return dir;
    }

private:
    pid_t owner_ = ::getpid();
    std::map<fs::path, fs::path> trees_;
};

}  // namespace

fs::path overlaidAssets(const fs::path& fixtures) {
    static OverlayTrees trees;
    return trees.get(fixtures);
}

}  // namespace testsupport
