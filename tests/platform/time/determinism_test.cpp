// Two engines with the same seed and the same steps end in the same state, to the bit.
#include <gtest/gtest.h>

#include <cstring>

#include "core/registry.h"
#include "support/engine_test.h"
#include "time/routine.h"
#include "time/time.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Wanders with random steps, spawns copies of itself now and then, and hops on a routine.
class Wanderer : public engine::Component {
public:
    static void describe(engine::TypeBuilder<Wanderer>& t) { t.method("spawn", &Wanderer::spawn); }

    void start() override {
        invokeRepeating("spawn", engine().random().range(0.1f, 0.5f), 0.3f);
        startRoutine(hop());
    }
    void update() override {
        auto& rnd = engine().random();
        gameObject().translate({rnd.range(-1.0f, 1.0f) * engine().time().deltaTime(), rnd.range(-1.0f, 1.0f) * 0.01f, 0});
    }
    void spawn() {
        if (gameObject().scene().objectCount() >= 40) return;
        GameObject& o = gameObject().scene().createObject("Wanderer");
        o.setLocalPosition(gameObject().position());
        o.addComponent<Wanderer>();
        if (engine().random().range(0, 4) == 0) gameObject().scene().destroy(&gameObject(), 0.2f);
    }
    engine::Routine hop() {
        for (;;) {
            co_await engine::wait(engine().random().range(0.05f, 0.4f));
            gameObject().translate({0, static_cast<float>(engine().random().range(-2, 3)), 0});
        }
    }
};

uint64_t fnv(uint64_t h, const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Runs the scripted steps and hashes every object's position and the next random draw.
uint64_t runScript(uint64_t seed) {
    auto e = testsupport::makeFixtureEngine(seed);
    e->registry().add<Wanderer>("Wanderer");
    for (int i = 0; i < 3; ++i) e->scene().createObject("Wanderer").addComponent<Wanderer>();
    e->runFrames(120);
    e->time().setTimeScale(0.5f);
    e->runFrames(60);
    e->time().setTimeScale(0);
    e->runFrames(10);
    e->time().setTimeScale(1);
    e->runFrames(60);

    uint64_t h = 14695981039346656037ull;
    size_t count = 0;
    e->scene().forEachObject([&](GameObject& o) {
        engine::Vec3 p = o.position();
        h = fnv(h, &p, sizeof p);
        ++count;
    });
    h = fnv(h, &count, sizeof count);
    uint32_t next = e->random().nextU32();
    return fnv(h, &next, sizeof next);
}

TEST(EngineDeterminism, SameSeedAndStepsGiveTheSameState) {
    uint64_t first = runScript(5);
    EXPECT_EQ(runScript(5), first);
    EXPECT_NE(runScript(6), first);
}

}  // namespace
