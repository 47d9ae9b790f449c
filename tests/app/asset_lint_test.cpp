#include "app/asset_lint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_registration.h"
#include "app/smoke_scene.h"
#include "engine.h"

namespace {

std::vector<std::string> lint(const std::filesystem::path& root) {
    engine::EngineOptions o;
    if (!root.empty()) o.assetsRoot = root;
    engine::Engine e(std::move(o));
    app::registerSmoke(e.registry());
    game::registerGame(e.registry());
    return app::lintAssets(e);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

TEST(AssetLint, TheGamesAssetsAreClean) {
    std::vector<std::string> problems = lint({});
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(AssetLint, ReportsEachKindOfFault) {
    std::vector<std::string> problems = lint(ROOTSTOCK_TEST_FIXTURES "/lint");
    std::string all = joined(problems);
    const char* expected[] = {
        "Prefabs/Bad: Bad: component Sprite has no field \"colour\"",
        "Prefabs/Bad: Bad: unknown component type \"Wobbler\"",
        "Prefabs/Bad: Arm: unknown tag \"Hand\"",
        "nothing at reference path \"Leg\"",
        "Prefabs/Bad: Bad: Sprite names a missing sprite \"Sprites/Nowhere\"",
        "Prefabs/Bad: Bad: clip \"Animations/Walk\" calls \"onTriggerStep\", which no component of the object has",
        "Prefabs/Broken: cannot be loaded",
        "Scenes/Level: Camera: unknown layer \"Water\"",
        "no template \"Prefabs/Missing\"",
        "Animations/Walk: no sprite \"Sprites/Blink\"",
    };
    for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << "missing: " << e << "\n" << all;
    // The good template is quiet except for the events of its clip that nothing receives.
    for (auto& p : problems) {
        if (!p.starts_with("Prefabs/Good")) continue;
        EXPECT_NE(p.find("clip \"Animations/Walk\" calls"), std::string::npos) << p;
    }
}

}  // namespace
