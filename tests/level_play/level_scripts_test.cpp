// Level records and the level script: the reader (good and bad records), the lint of the shipped
// records and of broken ones, and the script in the real game scene publishing what its record says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/game_registration.h"
#include "engine.h"
#include "io/log.h"
#include "level_play/lawn_mower.h"
#include "level_play/level_controller.h"
#include "level_play/level_record.h"
#include "resources/resources.h"
#include "cards/sun_number.h"
#include "support/game_harness.h"
#include "support/scratch.h"
#include "ui/text.h"

namespace {

namespace fs = std::filesystem;
using game::GameManagement;
using game::LevelData;
using game::LevelRecord;

// Exercises level records at three depths: one record as text or JSON, a whole asset tree through
// the lint, and levels started in a running engine. The reader tests alter this record one piece
// at a time and compare the exact error. The lint and refusal tests first break records on disk in
// an AssetsCopy, and only then build Resources or a CopiedGame on that tree. The last tests run
// the shipped assets through GameHarness and compare the session and scene with what the loader
// returns.
const char* kGoodRecord = R"({
  "level": 7, "levelName": "关卡1-8", "mapSuffix": "_Day", "rowCount": 3, "landRowCount": 2, "isDay": true,
  "plantingManagementSuffix": "_One", "backgroundSuffix": "_Belt", "zombieInitPosY": [-1.3, -0.3, 0.7],
  "plantCards": ["PeaRoot", "PeaRoot"], "sunManage": false, "mower": true, "card": false,
  "startingSun": "250", "action": "belt"
})";

TEST(LevelRecordReader, AGoodRecordIsReadWhole) {
    std::string error;
    std::optional<LevelRecord> r = game::readLevelRecordText(kGoodRecord, "Level7.json", error);
    ASSERT_TRUE(r) << error;
    LevelData d;
    d.level = 7;
    d.levelName = "关卡1-8";
    d.mapSuffix = "_Day";
    d.rowCount = 3;
    d.landRowCount = 2;
    d.isDay = true;
    d.plantingManagementSuffix = "_One";
    d.backgroundSuffix = "_Belt";
    d.zombieInitPosY = {-1.3f, -0.3f, 0.7f};
    d.plantCards = {"PeaRoot", "PeaRoot"};
    d.sunManage = false;
    d.mower = true;
    d.card = false;
    // Compares the whole struct, so a field read wrongly fails here even though no line names it.
    EXPECT_EQ(*r, (LevelRecord{d, "250", "belt"}));

    // Parsed again as JSON because only these two keys may be absent; the cases below show that a
    // missing "level" or "card" is an error.
    engine::Json j = engine::Json::parse(kGoodRecord);
    j.erase("startingSun");
    j.erase("action");
    r = game::readLevelRecord(j, "Level7.json", error);
    ASSERT_TRUE(r) << error;
    // An empty string means the record presets no sun. The level script test below relies on this
    // when it falls back to "250".
    EXPECT_EQ(r->startingSun, "") << "the scene's own starting sun";
    EXPECT_EQ(r->action, "");
}

// Each case breaks one thing in an otherwise good record, so the one error line must come from
// that change. The pointer goes as deep as the fault: [-1.3, 0.7, -0.3] fails at /zombieInitPosY/2
// because -0.3 is below 0.7, while a list of two for rowCount 3 fails at the list itself.
// 99999999999 does not fit in 32 bits and must still be reported as out of range, not wrapped into
// a valid level.
TEST(LevelRecordReader, ABadRecordIsRefusedWithItsFileAndPointer) {
    struct Case {
        const char* key;         // the field to change ("" for the whole record)
        const char* value;       // its new JSON, or null to remove it
        const char* expected;    // the error line
    } cases[] = {
        {"level", nullptr, "L.json at /level: missing; every level sets it"},
        {"level", "\"7\"", "L.json at /level: expected a whole number"},
        {"level", "7.5", "L.json at /level: expected a whole number"},
        {"level", "-1", "L.json at /level: expected 0 to 9999"},
        {"level", "99999999999", "L.json at /level: expected 0 to 9999"},
        {"levelName", "\"\"", "L.json at /levelName: must not be empty"},
        {"mapSuffix", "\"/../Secret\"", "L.json at /mapSuffix: a suffix, not a path"},
        {"isDay", "1", "L.json at /isDay: expected true or false"},
        {"card", nullptr, "L.json at /card: missing; every level sets it"},
        {"zombieInitPosY", "{}", "L.json at /zombieInitPosY: expected a list"},
        {"zombieInitPosY", "[-1.3, \"x\", 0.7]", "L.json at /zombieInitPosY/1: expected a number"},
        {"zombieInitPosY", "[-1.3, 0.7, -0.3]", "L.json at /zombieInitPosY/2: rows go from the bottom up: each y above the one before"},
        {"zombieInitPosY", "[-1.3, -0.3, 40]", "L.json at /zombieInitPosY/2: a row's y lies on the lawn, -3 to 3"},
        {"zombieInitPosY", "[-1.3, -0.3]", "L.json at /zombieInitPosY: one y per row: rowCount is 3"},
        {"landRowCount", "4", "L.json at /landRowCount: zombies walk only rows that exist: more than rowCount"},
        {"rowCount", "0", "L.json at /rowCount: expected 1 to 10"},
        {"plantCards", "[\"PeaRoot\", 3]", "L.json at /plantCards/1: expected a string"},
        {"plantCards", "[\"\"]", "L.json at /plantCards/0: a plant name must not be empty"},
        {"startingSun", "300", "L.json at /startingSun: expected a string"},
        {"startingSun", "\"lots\"", "L.json at /startingSun: the sun counter's text: a whole number of sun, as \"300\""},
        {"action", "\"dance\"", "L.json at /action: unknown action \"dance\"; one of caution, belt, tower"},
        {"mower ", "true", "L.json at /mower : unknown key \"mower \""},
        {"", "[]", "L.json at /: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.value ? c.value : "(removed)"));
        // A fresh parse for every case keeps one case's damage out of the next.
        engine::Json j = engine::Json::parse(kGoodRecord);
        // An empty key swaps the entire document, so such a case must have a value; a null one
        // would reach the parser.
        if (!*c.key) j = engine::Json::parse(c.value);
        else if (c.value) j[c.key] = engine::Json::parse(c.value);
        else j.erase(c.key);
        // Declared inside the loop so that a message left by an earlier case cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_FALSE(game::readLevelRecord(j, "L.json", error));
        EXPECT_EQ(error, c.expected);
    }

    std::string error;
    // Text that is not JSON fails before any field is looked at, so the message carries a line
    // number instead of a field pointer. Only the "L.json:1:" prefix is checked, leaving the
    // parser's own wording free to change.
    EXPECT_FALSE(game::readLevelRecordText("{\"level\": 3,", "L.json", error));
    EXPECT_EQ(error.rfind("L.json:1:", 0), 0u) << error;
}

// Every cut and every single-byte change of a good record is read or refused, never thrown out of.
TEST(LevelRecordReader, DamagedTextIsReadOrRefusedWithoutThrowing) {
    // A std::string, so the zero byte among the replacements lies inside the text instead of
    // ending it.
    const std::string good = kGoodRecord;
    const char replacements[] = {'"', '{', ']', '0', '-', ',', 'x', '\0', '\xff'};
    // An ASSERT returns from this lambda only, so a failure on one text does not stop the
    // remaining ones.
    auto check = [](const std::string& text) {
        std::string error;
        std::optional<LevelRecord> r;
        ASSERT_NO_THROW(r = game::readLevelRecordText(text, "F.json", error));
        if (!r) {
            // Even for badly damaged text the message must start with the file's name.
            EXPECT_EQ(error.rfind("F.json", 0), 0u) << error;
        }
    };
    // Starts with the empty text and stops one byte short of the whole record. Some cuts fall
    // inside the multi-byte characters of levelName, which leaves invalid UTF-8 at the end.
    for (size_t cut = 0; cut < good.size(); ++cut) check(good.substr(0, cut));
    for (size_t i = 0; i < good.size(); ++i)
        for (char c : replacements) {
            // Copied anew for each replacement, so damage never adds up: at most one byte differs
            // from the good record.
            std::string text = good;
            text[i] = c;
            check(text);
        }
}

// The shipped assets as links, with some records replaced or removed.
class AssetsCopy {
public:
    AssetsCopy() { dir_.linkAll(engine::defaultAssetsRoot()); }
    const fs::path& root() const { return dir_.path(); }
    // levelRecordPath gives the asset path without its extension, so it is added here to reach the
    // file on disk.
    fs::path record(int level) const { return dir_ / (game::levelRecordPath(level) + ".json"); }
    void remove(int level) const { fs::remove(record(level)); }
    // Rewrites a level's record with some fields changed.
    void change(int level, const engine::Json& fields) const {
        std::ifstream in(record(level));
        // The last two arguments make the parser throw on bad JSON and skip comments in the
        // record.
        engine::Json j = engine::Json::parse(in, nullptr, true, true);
        for (auto& [k, v] : fields.items()) j[k] = v;
        // The entry is a link to the shipped record. Opening it for writing would follow the link
        // and overwrite the real asset, so it is removed first and the stream then creates a
        // separate file in the scratch tree.
        fs::remove(record(level));
        std::ofstream(record(level)) << j.dump(2);
    }

private:
    testsupport::ScratchDir dir_{"rootstock-levels"};
};

TEST(LevelRecordLint, TheShippedRecordsAreSound) {
    engine::Resources resources(engine::defaultAssetsRoot());
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // offending lines.
    EXPECT_EQ(game::lintLevelRecords(resources), std::vector<std::string>{});
}

TEST(LevelRecordLint, EachBrokenRecordIsOneLineNamingItsFileAndField) {
    AssetsCopy assets;
    const std::vector<float> three{-1.3f, -0.3f, 0.7f};
    assets.remove(7);
    assets.change(8, {{"mower", "yes"}});
    assets.change(10, {{"mapSuffix", "_Night"}});
    assets.change(11, {{"plantingManagementSuffix", "_Pool"}});
    assets.change(12, {{"backgroundSuffix", "_Rain"}});
    // A five-row lawn for a three-row level: cells on rows the level does not have.
    assets.change(13, {{"rowCount", 3}, {"landRowCount", 3}, {"zombieInitPosY", three}});
    // Zombies down five rows of a lawn with cells on three.
    assets.change(200, {{"plantingManagementSuffix", "_One"}});
    // The tower level plants nothing itself; with cards to pick, its one stand does not defend every row.
    assets.change(4, {{"card", true}});
    // Built only after every record has been changed, so nothing it reads can predate the damage.
    engine::Resources resources(assets.root());
    std::vector<std::string> lines = game::lintLevelRecords(resources);

    // Opens a quote that it does not close; each message below adds the layout's suffix and then
    // the closing quote.
    const std::string layouts = "\"Prefabs/PlantingManagement/PlantingManagement";
    auto file = [](int level) { return "Json/LevelData/Levels/Level" + std::to_string(level) + ".json"; };
    // The y values are passed as text because they must match the lint's printed form, such as
    // "-2.3", to the character.
    auto offRow = [&](int level, const std::string& layout, int row, const char* at, const char* want) {
        return file(level) + " at /zombieInitPosY/" + std::to_string(row) + ": the layout " + layouts + layout +
               "\" puts row " + std::to_string(row) + "'s cells at y " + at + ", off the row's y " + want;
    };
    auto noSuchRow = [&](int level, const std::string& layout, int row) {
        return file(level) + " at /zombieInitPosY: the layout " + layouts + layout + "\" has cells on row " +
               std::to_string(row) + ", which the level does not have";
    };
    auto undefended = [&](int level, const std::string& layout, int row) {
        return file(level) + " at /landRowCount: zombies walk row " + std::to_string(row) + " but the layout " +
               layouts + layout + "\" has no cell there to defend it";
    };
    // Levels come in ascending order, not in the order they were broken above, and rows ascend
    // within each kind of message. Level 13 shows both faults of a layout that is too large: its
    // rows 0 to 2 start at -2.3 where the record starts at -1.3, and its rows 3 and 4 have no
    // counterpart. Level 200 is the reverse, with five rows on a three-row layout, so rows 3 and 4
    // are undefended.
    const std::vector<std::string> expected{
        undefended(4, "_1", 0),
        undefended(4, "_1", 1),
        undefended(4, "_1", 3),
        undefended(4, "_1", 4),
        file(7) + ": missing; level 7 has no record",
        file(8) + " at /mower: expected true or false",
        file(10) + " at /mapSuffix: no sprite \"Sprites/Background/Background_Night\"",
        file(11) + " at /plantingManagementSuffix: no template " + layouts + "_Pool\"",
        file(12) + " at /backgroundSuffix: no sound \"Sounds/Background/Music_Rain\"",
        offRow(13, "_OriginalLawn", 0, "-2.3", "-1.3"),
        offRow(13, "_OriginalLawn", 1, "-1.3", "-0.3"),
        offRow(13, "_OriginalLawn", 2, "-0.3", "0.7"),
        noSuchRow(13, "_OriginalLawn", 3),
        noSuchRow(13, "_OriginalLawn", 4),
        offRow(200, "_One", 0, "-1.3", "-2.3"),
        offRow(200, "_One", 1, "-0.3", "-1.3"),
        offRow(200, "_One", 2, "0.7", "-0.3"),
        undefended(200, "_One", 3),
        undefended(200, "_One", 4),
    };
    // Equality of the full lists also catches extra, repeated or reordered lines.
    EXPECT_EQ(lines, expected);
}

// The real game on a copy of the assets.
struct CopiedGame {
    explicit CopiedGame(const AssetsCopy& assets) {
        engine::EngineOptions o;
        o.assetsRoot = assets.root();
        engine = std::make_unique<engine::Engine>(std::move(o));
        game::registerGame(*engine);
    }
    // The level number must be in the session before the scene loads. After one frame, the
    // presence of "Planting Management" is taken as the sign that the level really started.
    bool start(int level) {
        game::gameSession(*engine).level = level;
        engine->loadScene("GameScene");
        engine->runFrames(1);
        return engine->scene().find("Planting Management") != nullptr;
    }
    std::unique_ptr<engine::Engine> engine;
};

TEST(LevelScript, ALevelWithoutASoundRecordRefusesToStartWithOneLine) {
    AssetsCopy assets;
    assets.remove(5);
    // A string where a list belongs: level 5 tests a record that is absent, level 6 one that is
    // present but unreadable.
    assets.change(6, {{"zombieInitPosY", "low"}});
    CopiedGame g(assets);
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        // A new capture for each level, so the counts below cover that level's start alone.
        engine::log::Capture logs;
        EXPECT_FALSE(g.start(level));
        std::string file = "Json/LevelData/Levels/Level" + std::to_string(level) + ".json";
        long lines = std::count_if(logs.lines().begin(), logs.lines().end(),
                                   [&](const std::string& l) { return l.find(file) != std::string::npos; });
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(logs.lines().size(), 1u) << "nothing else complains";
    }
    // Uses the same engine that has just refused two levels, so a refusal must not leave it unable
    // to start another.
    EXPECT_TRUE(g.start(7)) << "the other levels still start";
}

TEST(LevelScript, EachLevelPublishesItsRecordPresetsItsSunPlacesItsMowersAndSchedulesItsAction) {
    testsupport::GameHarness g;
    for (int level : game::playableLevels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::string error;
        // Loaded separately from the running script, to give the values that the session and scene
        // are compared with.
        std::optional<LevelRecord> record = game::loadLevelRecord(g.engine().resources(), level, error);
        ASSERT_TRUE(record) << error;
        ASSERT_TRUE(g.startLevel(level));
        const LevelData& d = g.session().levelData;
        EXPECT_EQ(d, record->data);
        ASSERT_TRUE(g.gm().levelController);
        EXPECT_EQ(g.gm().levelController->typeName(), game::LevelController::scriptName(level));
        std::string sun = record->startingSun.empty() ? "250" : record->startingSun;  // "250": the scene's own
        EXPECT_EQ(g.component<engine::Text>("TopCanvas/MotionPanel-top/Seed Bank/Sun Text").text, sun);
        EXPECT_EQ(g.session().nowSun, std::stoi(sun)) << "the counter reads the preset text on its first frame";

        g.gm().awakeAll();
        std::vector<engine::GameObject*> mowers = g.at("Mowers").children();
        // Without mowers in the record the list must be empty; otherwise there is one per entry of
        // zombieInitPosY, in the same order, which lets the loop use the index as the row.
        ASSERT_EQ(mowers.size(), d.mower ? d.zombieInitPosY.size() : 0u);
        for (size_t row = 0; row < mowers.size(); ++row) {
            EXPECT_EQ(mowers[row]->getComponent<game::LawnMower>()->row, static_cast<int>(row));
            EXPECT_FLOAT_EQ(mowers[row]->position().x, -3.2f);
            EXPECT_FLOAT_EQ(mowers[row]->position().y, d.zombieInitPosY[row]);
        }
        game::LevelController& script = *g.gm().levelController;
        // Goes through every known action, so a script that schedules a wrong or additional one
        // fails too. With an empty action none may be pending.
        for (const std::string& action : game::kLevelActions)
            EXPECT_EQ(script.isInvoking(action), action == record->action) << action;
        if (!record->action.empty()) {
            // The two steps bracket the 2.75 s delay: still pending after 2.7 s, no longer pending
            // after 2.8 s.
            g.seconds(2.7);
            EXPECT_TRUE(script.isInvoking(record->action)) << "not before 2.75 s";
            g.seconds(0.1);
            EXPECT_FALSE(script.isInvoking(record->action)) << "ran at 2.75 s";
        }
    }
}

TEST(LevelScript, Level205PlaysTheWavesOfLevel204) {
    testsupport::GameHarness g;
    ASSERT_TRUE(g.startLevel(205));
    // The two numbers differ on purpose: levelData.level holds the level whose waves are played,
    // while session().level below stays at the level that was chosen.
    EXPECT_EQ(g.session().levelData.level, 204);
    EXPECT_EQ(g.session().levelData.levelName, "全随机礼盒");
    EXPECT_EQ(g.session().level, 205);
}

}  // namespace
