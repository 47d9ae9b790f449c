// The plant data loader keeps every well-formed record and reports each malformed one once.
#include "cards/plant_info.h"

#include <gtest/gtest.h>

namespace {

TEST(PlantData, MalformedRecordsAreLeftOutAndTheRestKept) {
    // Records 0 and 2 are good. The others fail in one way each: a cost with a fraction, no name,
    // a name already taken, and an unknown key.
    engine::Json j = engine::Json::parse(R"({"info": [
        {"name": "PeaRoot", "cooling": 7.5, "needSun": 50},
        {"name": "Sprout", "needSun": 2.5},
        {"name": "PeaHead", "root": "PeaRoot", "needSun": 75, "isPurple": true},
        {"cooling": 1},
        {"name": "PeaRoot", "needSun": 10},
        {"name": "Odd", "colour": "red"}
    ]})");
    std::vector<std::string> problems;
    // The reader writes into the vector given to it, so the problems can be compared after the
    // read.
    engine::AssetReader r("PlantData", &problems);
    std::vector<game::PlantInfo> plants = game::readPlantData(r, j);
    ASSERT_EQ(plants.size(), 2u);
    EXPECT_EQ(plants[0].name, "PeaRoot");
    EXPECT_EQ(plants[0].needSun, 50);
    EXPECT_FLOAT_EQ(plants[0].cooling, 7.5f);
    // The pea head is record 2 in the file but index 1 here, because left-out records leave no
    // gap.
    EXPECT_EQ(plants[1].root, "PeaRoot");
    EXPECT_TRUE(plants[1].isPurple);
    // Comparing the whole list also fixes the order and rules out a second message for the same
    // record.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "PlantData at /info/1/needSun: expected a whole number",
                            "PlantData at /info/3: a plant record needs a \"name\"",
                            "PlantData at /info/4/name: a second plant named \"PeaRoot\"",
                            "PlantData at /info/5/colour: unknown key \"colour\"",
                        }));
}

TEST(PlantData, AFileThatIsNotPlantDataIsOneProblem) {
    // An array at the top, an info that is no array, and no info at all: each gives an empty
    // result and a single problem.
    for (const char* text : {R"([1, 2])", R"({"info": {"name": "PeaRoot"}})", R"({})"}) {
        std::vector<std::string> problems;
        engine::AssetReader r("PlantData", &problems);
        EXPECT_TRUE(game::readPlantData(r, engine::Json::parse(text)).empty()) << text;
        EXPECT_EQ(problems.size(), 1u) << text;
    }
}

}  // namespace
