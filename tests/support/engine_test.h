// EngineTest: a test fixture owning a headless engine on the fixture assets (tests/fixtures/resources)
// with HookRecorder registered and the hook log emptied before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/scene.h"
#include "engine.h"
#include "support/hook_recorder.h"

namespace testsupport {

// A fresh engine on the fixture assets with the shared test components registered.
std::unique_ptr<engine::Engine> makeFixtureEngine(uint64_t seed = 1);

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : owned_(makeFixtureEngine()), e(*owned_) { hookLog().clear(); }
    ~EngineTest() override { hookLog().clear(); }

    engine::Scene& scene() { return e.scene(); }
    // A new active object carrying a HookRecorder (its creation hooks have run when this returns).
    HookRecorder& recorded(std::string name, engine::GameObject* parent = nullptr);

private:
    std::unique_ptr<engine::Engine> owned_;

protected:
    engine::Engine& e;
};

}  // namespace testsupport
