/*
 * Steps an engine by counted frames and checks what particle emitters and trails hold afterwards:
 * how many particles live, how far they have flown and which past positions a trail keeps. Frame
 * counts stand for game time at 60 frames a second, so the expected sizes follow from the rates,
 * lifetimes and trail times. The seeded runs each build a fresh engine, so the seed is the one
 * input that differs between them.
 */
#include <gtest/gtest.h>

#include "engine.h"
#include "render/particle_system.h"
#include "render/trail_renderer.h"

namespace {

using namespace engine;

std::vector<Particle> runEmitter(uint64_t seed, int frames) {
    EngineOptions options;
    options.seed = seed;
    Engine e(std::move(options));
    GameObject& o = e.scene().createObject("Sparks");
    o.setLocalPosition({1, 2, 0});
    auto* ps = o.addComponent<ParticleSystem>();
    ps->rate = 30;
    ps->lifetime = 0.5f;
    ps->startSpeed = 2;
    e.runFrames(frames);
    // Returned by value, so the list outlives the local engine that owns the emitter.
    return ps->particles();
}

TEST(ParticleSystem, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    Engine e;
    GameObject& o = e.scene().createObject("Sparks");
    o.setLocalPosition({1, 2, 0});
    auto* ps = o.addComponent<ParticleSystem>();
    ps->rate = 30;
    ps->lifetime = 0.5f;
    ps->startSpeed = 2;
    e.step();  // first frame: started, ticks from here on
    e.runFrames(12);
    // 30 per second for 0.2 s.
    EXPECT_NEAR(static_cast<double>(ps->particles().size()), 6, 1);
    for (const Particle& p : ps->particles()) {
        Vec3 d = p.position - Vec3{1, 2, 0};
        EXPECT_NEAR(d.length(), 2 * p.age, 1e-4f);  // straight out at the start speed
    }
    // One second is twice the lifetime, so the first particles have died and the count has settled
    // at 30 * 0.5 = 15.
    e.runFrames(60);
    // After lifetime has passed, only the last half second's worth is alive.
    EXPECT_NEAR(static_cast<double>(ps->particles().size()), 15, 1);

    ps->stop();
    // The lifetime is 30 frames; one more lets even a particle born just before the stop run out.
    e.runFrames(31);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isAlive());

    e.time().setTimeScale(0);
    ps->play();
    e.runFrames(10);
    EXPECT_TRUE(ps->particles().empty()) << "no game time passes at time scale 0";
}

TEST(ParticleSystem, SameSeedSameParticles) {
    auto a = runEmitter(7, 20), b = runEmitter(7, 20), c = runEmitter(8, 20);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].velocity, b[i].velocity);
    // The seed must not change how many are emitted, and the loop below needs equal sizes to index
    // both lists.
    ASSERT_EQ(a.size(), c.size());
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) differs |= !(a[i].velocity == c[i].velocity);
    EXPECT_TRUE(differs);
}

TEST(ParticleSystem, NeverExceedsMaxParticles) {
    Engine e;
    auto* ps = e.scene().createObject("Burst").addComponent<ParticleSystem>();
    ps->maxParticles = 5;
    ps->emit(20);
    EXPECT_EQ(ps->particles().size(), 5u);
}

TEST(TrailRenderer, KeepsOnlyRecentPositionsAndNothingWhileDisabled) {
    Engine e;
    GameObject& o = e.scene().createObject("Pea");
    auto* trail = o.addComponent<TrailRenderer>();
    trail->time = 0.1f;  // six frames
    e.step();
    for (int i = 1; i <= 20; ++i) {
        o.setLocalPosition({i * 0.1f, 0, 0});
        e.step();
    }
    const auto& pts = trail->points();
    // Six frames span seven points when both ends count; rounding of the times may drop the
    // oldest.
    ASSERT_GE(pts.size(), 6u);
    ASSERT_LE(pts.size(), 7u);
    EXPECT_NEAR(pts.back().position.x, 2.0f, 1e-5f);
    for (size_t i = 1; i < pts.size(); ++i) EXPECT_GT(pts[i].position.x, pts[i - 1].position.x);
    EXPECT_LE(e.time().time() - pts.front().stamp, trail->time + 1e-6);

    trail->setEnabled(false);
    // Emptied by hand, so a point found below could only have been recorded while disabled.
    trail->clear();
    o.setLocalPosition({5, 0, 0});
    e.runFrames(3);
    EXPECT_TRUE(trail->points().empty());

    // A resting object keeps a single point.
    trail->setEnabled(true);
    e.runFrames(30);
    ASSERT_EQ(trail->points().size(), 1u);
    EXPECT_EQ(trail->points()[0].position, (Vec3{5, 0, 0}));
}

}  // namespace
