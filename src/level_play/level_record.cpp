/*
 * Turns a level's JSON into a checked LevelRecord, and compares such records with the assets they
 * name. loadLevelRecord finds and reads the text, readLevelRecordText parses it, and
 * readLevelRecord runs a fresh RecordReader over it; a step that fails returns nullopt with the
 * reason in the error string. lintLevelRecord takes the same path, then looks up the background,
 * music and planting layout, flattens the layout's object tree into cells and compares these with
 * the record's row heights. Reading stops at the first problem, while the lint goes on to gather
 * several.
 */
#include "level_play/level_record.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

#include "core/asset_reader.h"
#include "io/files.h"
#include "resources/resources.h"

namespace game {

namespace {

using engine::AssetReader;
using engine::Json;

// Rows lie on the lawn, which spans world y -3 to 3.
constexpr float kLawnTop = 3, kLawnBottom = -3;
constexpr int kMostRows = 10;
constexpr int kHighestLevel = 9999;

// "/" + key, the JSON pointer of a top-level field.
std::string pointer(const char* key) {
    std::string at(1, '/');
    at.append(key);
    return at;
}

// Reads one record. The checks return false after noting the problem in r_, so they can be chained
// with && and the caller fetches the message through error() afterwards.
class RecordReader {
public:
    explicit RecordReader(const std::string& file) : r_(file) {}

    std::optional<LevelRecord> read(const Json& j) {
        LevelRecord out;
        LevelData& d = out.data;
        if (!r_.object(j, "", {"level", "levelName", "mapSuffix", "rowCount", "landRowCount", "isDay",
                               "plantingManagementSuffix", "backgroundSuffix", "zombieInitPosY", "plantCards",
                               "sunManage", "mower", "card", "startingSun", "action"}))
            return std::nullopt;
        // The chain stops at the first failing check, which is the one reported. Order matters:
        // rows() compares against rowCount and landRowCount, so both must have been read before it
        // runs.
        bool ok = whole(j, "level", 0, kHighestLevel, d.level) && name(j, "levelName", d.levelName) &&
                  suffix(j, "mapSuffix", d.mapSuffix) && whole(j, "rowCount", 1, kMostRows, d.rowCount) &&
                  whole(j, "landRowCount", 1, kMostRows, d.landRowCount) && flag(j, "isDay", d.isDay) &&
                  suffix(j, "plantingManagementSuffix", d.plantingManagementSuffix) &&
                  suffix(j, "backgroundSuffix", d.backgroundSuffix) && rows(j, d) && cards(j, d.plantCards) &&
                  flag(j, "sunManage", d.sunManage) && flag(j, "mower", d.mower) && flag(j, "card", d.card) &&
                  startingSun(j, out.startingSun) && action(j, out.action);
        if (!ok) return std::nullopt;
        return out;
    }

    const std::string& error() const { return r_.error(); }

private:
    const Json* required(const Json& j, const char* key) {
        const Json* v = AssetReader::member(j, key);
        if (!v) r_.fail(pointer(key), "missing; every level sets it");
        return v;
    }

    // The range lo to hi is inclusive. The value is checked as 64 bits before it is narrowed, so
    // 4294967297 is refused instead of turning into 1. A number written as 5.0 is not an integer
    // here and fails too.
    bool whole(const Json& j, const char* key, int lo, int hi, int& out) {
        const Json* v = required(j, key);
        if (!v) return false;
        std::string at = pointer(key);
        if (!v->is_number_integer()) return r_.fail(at, "expected a whole number");
        int64_t n = v->get<int64_t>();
        if (n < lo || n > hi) return r_.fail(at, "expected " + std::to_string(lo) + " to " + std::to_string(hi));
        out = static_cast<int>(n);
        return true;
    }

    bool flag(const Json& j, const char* key, bool& out) {
        const Json* v = required(j, key);
        return v && r_.boolean(*v, pointer(key), out);
    }

    bool text(const Json& j, const char* key, std::string& out) {
        const Json* v = required(j, key);
        return v && r_.string(*v, pointer(key), out);
    }

    bool name(const Json& j, const char* key, std::string& out) {
        return text(j, key, out) && (!out.empty() || r_.fail(pointer(key), "must not be empty"));
    }

    // Suffixes are appended to resource paths: "_Day", never a path of their own.
    bool suffix(const Json& j, const char* key, std::string& out) {
        // An empty suffix is refused by name(). Refusing "/" and ".." keeps the finished path in
        // the folder its prefix names.
        if (!name(j, key, out)) return false;
        if (out.find('/') != std::string::npos || out.find("..") != std::string::npos)
            return r_.fail(pointer(key), "a suffix, not a path");
        return true;
    }

    // Besides each height, this checks the two row counts against the list. With rowCount 5, four
    // heights fail, and so does landRowCount 6.
    bool rows(const Json& j, LevelData& d) {
        const Json* v = required(j, "zombieInitPosY");
        if (!v || !r_.array(*v, "/zombieInitPosY")) return false;
        for (size_t i = 0; i < v->size(); ++i) {
            std::string at = AssetReader::at("/zombieInitPosY", i);
            float y = 0;
            if (!r_.number((*v)[i], at, y)) return false;
            if (y < kLawnBottom || y > kLawnTop) return r_.fail(at, "a row's y lies on the lawn, -3 to 3");
            // Equal heights are refused as well: -1 followed by -1 fails, -1 followed by 0.5
            // passes. The first row has nothing to compare with.
            if (!d.zombieInitPosY.empty() && y <= d.zombieInitPosY.back())
                return r_.fail(at, "rows go from the bottom up: each y above the one before");
            d.zombieInitPosY.push_back(y);
        }
        if (static_cast<int>(d.zombieInitPosY.size()) != d.rowCount)
            return r_.fail("/zombieInitPosY", "one y per row: rowCount is " + std::to_string(d.rowCount));
        if (d.landRowCount > d.rowCount)
            return r_.fail("/landRowCount", "zombies walk only rows that exist: more than rowCount");
        return true;
    }

    // The key must be present, but an empty array is valid and leaves the choice to the player.
    // Names are not looked up here, and duplicates are kept.
    bool cards(const Json& j, std::vector<std::string>& out) {
        const Json* v = required(j, "plantCards");
        if (!v || !r_.array(*v, "/plantCards")) return false;
        for (size_t i = 0; i < v->size(); ++i) {
            std::string at = AssetReader::at("/plantCards", i), card;
            if (!r_.string((*v)[i], at, card)) return false;
            if (card.empty()) return r_.fail(at, "a plant name must not be empty");
            out.push_back(std::move(card));
        }
        return true;
    }

    // Leaving the key out succeeds with an empty string, which keeps the scene's own text. Once
    // present, it must hold one to six digits: "300" passes, while "", "-50" and "1000000" fail.
    bool startingSun(const Json& j, std::string& out) {
        const Json* v = AssetReader::member(j, "startingSun");
        if (!v) return true;
        if (!r_.string(*v, "/startingSun", out)) return false;
        bool digits = !out.empty() && out.size() <= 6 && std::all_of(out.begin(), out.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        return digits || r_.fail("/startingSun", "the sun counter's text: a whole number of sun, as \"300\"");
    }

    // No action is expressed by leaving the key out; an explicit "" is not in kLevelActions and is
    // refused.
    bool action(const Json& j, std::string& out) {
        const Json* v = AssetReader::member(j, "action");
        if (!v) return true;
        if (!r_.string(*v, "/action", out)) return false;
        if (std::find(kLevelActions.begin(), kLevelActions.end(), out) == kLevelActions.end())
            return r_.fail("/action", "unknown action \"" + out + "\"; one of caution, belt, tower");
        return true;
    }

    AssetReader r_;
};

// Names the record in messages only; the resource lookup uses levelRecordPath without the
// extension.
std::string recordFile(int level) { return levelRecordPath(level) + ".json"; }

// Each lawn cell of a planting layout: its row and its world y (the layout stands at the origin).
struct LayoutCell {
    int row = 0;
    float y = 0;
};

// A missing or malformed position counts as 0, so such an object sits at its parent's height.
float localY(const Json& o) {
    const Json* p = AssetReader::member(o, "position");
    if (!p || !p->is_array() || p->size() < 2 || !(*p)[1].is_number()) return 0;
    return (*p)[1].get<float>();
}

// Walks the object tree depth first, adding each object's own y to its parent's. A parent at 1
// with a child at -2.5 puts the child's cell at -1.5. Objects without a PlantGrid add no cell, but
// their offset still carries down to their children.
void collectCells(const Json& o, float parentY, std::vector<LayoutCell>& out) {
    if (!o.is_object()) return;
    float y = parentY + localY(o);
    if (const Json* comps = AssetReader::member(o, "components"); comps && comps->is_array())
        for (const Json& c : *comps)
            if (c.is_object() && c.value("type", "") == "PlantGrid") {
                // A cell without an integer row is counted on row 0.
                const Json* row = AssetReader::member(c, "row");
                out.push_back({row && row->is_number_integer() ? row->get<int>() : 0, y});
            }
    if (const Json* children = AssetReader::member(o, "children"); children && children->is_array())
        for (const Json& child : *children) collectCells(child, y, out);
}

// Shortens heights for messages: %g gives 1.5 rather than 1.500000.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Where the player plants (cards to pick, a fixed set, or belts), every row a zombie walks needs
// cells; the tower level deals no cards and defends every row from its one stand.
bool playerPlants(const LevelRecord& r) {
    // Any one of the three is enough; a record with none of them skips the check for rows without
    // cells.
    return r.data.card || !r.data.plantCards.empty() || r.action == "belt";
}

// One line per row that disagrees: cells off the row's y, cells on a row the level lacks, or a row
// zombies walk without a cell.
void lintLayoutRows(const LevelRecord& r, const engine::Template& layout, const std::string& file,
                    std::vector<std::string>& out) {
    const std::vector<float>& rowY = r.data.zombieInitPosY;
    std::vector<LayoutCell> cells;
    collectCells(layout.root, 0, cells);
    std::map<int, std::vector<float>> byRow;  // the y of each row's cells
    // The map is ordered, so the row messages below come out from the lowest row number up.
    for (const LayoutCell& c : cells) byRow[c.row].push_back(c.y);
    const std::string theLayout = "the layout \"" + layout.path + "\"";
    for (const auto& [row, ys] : byRow) {
        // This test must precede the indexing of rowY below, because a layout may carry any row
        // number, negative ones included.
        if (row < 0 || row >= static_cast<int>(rowY.size())) {
            out.push_back(file + " at /zombieInitPosY: " + theLayout + " has cells on row " + std::to_string(row) +
                          ", which the level does not have");
            continue;
        }
        // Heights are compared with a tolerance of 0.001, since a cell's y is a sum of floats and
        // may miss the row's value by a rounding error.
        float want = rowY[static_cast<size_t>(row)];
        for (float y : ys)
            if (std::fabs(y - want) > 1e-3f) {
                out.push_back(file + " at " + AssetReader::at("/zombieInitPosY", static_cast<size_t>(row)) + ": " +
                              theLayout + " puts row " + std::to_string(row) + "'s cells at y " + number(y) +
                              ", off the row's y " + number(want));
                // One misplaced cell is enough to report the row; the rest would repeat the
                // message.
                break;
            }
    }
    if (!playerPlants(r)) return;
    for (int row = 0; row < r.data.landRowCount; ++row)
        if (!byRow.count(row))
            out.push_back(file + " at /landRowCount: zombies walk row " + std::to_string(row) + " but " + theLayout +
                          " has no cell there to defend it");
}

}  // namespace

const std::vector<int>& playableLevels() {
    // Built once, on the first call, and shared afterwards: 15 + 3 + 6 = 24 levels in ascending
    // order. The returned reference stays valid for later calls.
    static const std::vector<int> levels = [] {
        std::vector<int> v;
        for (int n = 0; n <= 14; ++n) v.push_back(n);
        for (int n = 100; n <= 102; ++n) v.push_back(n);
        for (int n = 200; n <= 205; ++n) v.push_back(n);
        return v;
    }();
    return levels;
}

std::string levelRecordPath(int level) { return "Json/LevelData/Levels/Level" + std::to_string(level); }

// The error string is written only on failure, so a caller must test the result and not the
// string.
std::optional<LevelRecord> readLevelRecord(const Json& json, const std::string& file, std::string& error) {
    RecordReader reader(file);
    std::optional<LevelRecord> out = reader.read(json);
    if (!out) error = reader.error();
    return out;
}

std::optional<LevelRecord> readLevelRecordText(const std::string& text, const std::string& file, std::string& error) {
    std::optional<Json> j = engine::Resources::parseJson(text, file, error);
    if (!j) return std::nullopt;
    return readLevelRecord(*j, file, error);
}

// A record that is absent and one that exists but cannot be read give different messages; problems
// in the content are reported by the reader.
std::optional<LevelRecord> loadLevelRecord(engine::Resources& resources, int level, std::string& error) {
    std::string path = levelRecordPath(level);
    std::optional<std::filesystem::path> file = resources.locate(engine::AssetKind::Text, path);
    if (!file) {
        error = recordFile(level) + ": missing; level " + std::to_string(level) + " has no record";
        return std::nullopt;
    }
    std::optional<std::string> text = engine::files::readAll(*file);
    if (!text) {
        error = recordFile(level) + ": cannot be read";
        return std::nullopt;
    }
    return readLevelRecordText(*text, recordFile(level), error);
}

void lintLevelRecord(engine::Resources& resources, int level, std::vector<std::string>& out) {
    std::string error, file = recordFile(level);
    std::optional<LevelRecord> r = loadLevelRecord(resources, level, error);
    if (!r) {
        out.push_back(error);
        // Without a record there are no names to look up, so the load error is this level's only
        // line.
        return;
    }
    const LevelData& d = r->data;
    // Reports a missing asset and also returns whether it exists. The background and music calls
    // ignore the answer, so both can be reported in one run.
    auto need = [&](engine::AssetKind kind, const char* key, const std::string& path) {
        if (resources.exists(kind, path)) return true;
        out.push_back(file + " at /" + key + ": no " + engine::Resources::kindName(kind) + " \"" + path + "\"");
        return false;
    };
    need(engine::AssetKind::Sprite, "mapSuffix", "Sprites/Background/Background" + d.mapSuffix);
    need(engine::AssetKind::Sound, "backgroundSuffix", "Sounds/Background/Music" + d.backgroundSuffix);
    std::string layoutPath = "Prefabs/PlantingManagement/PlantingManagement" + d.plantingManagementSuffix;
    // The row checks need the layout itself, so a missing one ends the lint here and is not
    // reported a second time as unreadable.
    if (!need(engine::AssetKind::Template, "plantingManagementSuffix", layoutPath)) return;
    if (auto layout = resources.loadTemplate(layoutPath)) lintLayoutRows(*r, *layout, file, out);
    else out.push_back(file + " at /plantingManagementSuffix: the layout \"" + layoutPath + "\" cannot be read");
}

// Covers only the levels listed by playableLevels(), so a record file with another number is not
// looked at.
std::vector<std::string> lintLevelRecords(engine::Resources& resources) {
    std::vector<std::string> out;
    for (int level : playableLevels()) lintLevelRecord(resources, level, out);
    return out;
}

}  // namespace game
