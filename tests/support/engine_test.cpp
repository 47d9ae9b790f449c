/*
 * Builds the engine that fixture tests run on, with the seed passed in, and registers HookRecorder
 * before handing it over; recorded then creates scene objects and returns the recorder attached to
 * each.
 */
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace testsupport {

std::unique_ptr<engine::Engine> makeFixtureEngine(uint64_t seed) {
    engine::EngineOptions o;
    o.assetsRoot = ROOTSTOCK_TEST_FIXTURES "/resources";
    o.seed = seed;
    auto e = std::make_unique<engine::Engine>(std::move(o));
    e->registry().add<HookRecorder>("HookRecorder");
    return e;
}

HookRecorder& EngineTest::recorded(std::string name, engine::GameObject* parent) {
    engine::GameObject& o = scene().createObject(std::move(name), parent);
    return *o.addComponent<HookRecorder>();
}

}  // namespace testsupport
