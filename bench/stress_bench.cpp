// Stress: 45 still trigger boxes (a lawn of cells), 1,000 boxes walking left and 2,000 small circles
// flying right along 20 lanes, each mover driven by its own ticking component on a fixed path, run
// through whole engine frames. The floor is the same bodies in bare Box2D, moved with SetTransform
// and advanced with b2World::Step: what the physics alone costs, with nothing of the engine around
// it. A second floor advances only Box2D's contact update, which is all the engine runs of a step.
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_cases.h"
#include "core/scene.h"
#include "engine.h"
#include "physics/collider.h"
#include "physics/physics.h"
#include "resources/resources.h"

namespace bench {
namespace {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr float kDt = engine::Engine::kFixedStep;
constexpr float kMinX = -12, kSpan = 24;
constexpr int kLanes = 40;
constexpr int kCells = 45, kWalkers = 1000, kFliers = 2000;

// A straight run along x that wraps around the field.
struct Path {
    Vec2 start;
    float speed = 0;  // units per second
    Vec2 at(int frame) const {
        float u = std::fmod(start.x + speed * static_cast<float>(frame) * kDt - kMinX, kSpan);
        if (u < 0) u += kSpan;
        return {kMinX + u, start.y};
    }
};

struct BodyPlan {
    bool circle = false;
    Vec2 size;
    float radius = 0;
    int layer = 0;
    bool moves = false;
    Path path;
};

std::vector<BodyPlan> makeScene(const engine::ProjectSettings& project) {
    std::vector<BodyPlan> out;
    Lcg rng(12345);
    for (int i = 0; i < kCells; ++i) {
        BodyPlan b;
        b.size = {0.9f, 0.9f};
        b.layer = project.layerIndex("Cell");
        b.path.start = {-4.0f + static_cast<float>(i % 9), -2.0f + static_cast<float>(i / 9)};
        out.push_back(b);
    }
    auto laneY = [](int i) { return static_cast<float>(i % kLanes) - kLanes / 2 + 0.5f; };
    for (int i = 0; i < kWalkers; ++i) {
        BodyPlan b;
        b.size = {0.5f, 0.7f};
        b.layer = project.layerIndex("Zombie");
        b.moves = true;
        b.path = {{rng.between(kMinX, kMinX + kSpan), laneY(i)}, -rng.between(0.3f, 0.9f)};
        out.push_back(b);
    }
    for (int i = 0; i < kFliers; ++i) {
        BodyPlan b;
        b.circle = true;
        b.radius = 0.08f;
        b.layer = project.layerIndex("Bullet");
        b.moves = true;
        b.path = {{rng.between(kMinX, kMinX + kSpan), laneY(i) + rng.between(-0.15f, 0.15f)}, rng.between(3, 6)};
        out.push_back(b);
    }
    return out;
}

class Mover : public engine::Component {
public:
    Path path;
    int frame = 0;
    int enters = 0;
    void update() override {
        Vec2 p = path.at(++frame);
        gameObject().setLocalPosition({p.x, p.y, 0});
    }
    void onTriggerEnter(engine::Collider&) override { ++enters; }
};

struct Result {
    double frameMs = 0;
    long begins = 0, ends = 0;
    long contacts = 0;  // summed over timed frames
    double followMs = 0, worldMs = 0, deliverMs = 0;  // per frame
};

Result runEngine(const BenchOptions& options) {
    engine::Engine e;
    e.registry().add<Mover>("Mover");
    for (const BodyPlan& plan : makeScene(e.resources().project())) {
        engine::GameObject& o = e.scene().createObject(plan.circle ? "Flier" : plan.moves ? "Walker" : "Cell");
        o.setLayer(plan.layer);
        Vec2 p = plan.path.at(0);
        o.setLocalPosition({p.x, p.y, 0});
        if (plan.circle) o.addComponent<engine::CircleCollider>()->setRadius(plan.radius);
        else o.addComponent<engine::BoxCollider>()->setSize(plan.size);
        if (plan.moves) o.addComponent<Mover>()->path = plan.path;
    }
    Result r;
    auto account = [&](bool timed) {
        const auto& s = e.physics().lastStepStats();
        r.begins += s.begins;
        r.ends += s.ends;
        if (!timed) return;
        r.followMs += s.followMs;
        r.worldMs += s.worldMs;
        r.deliverMs += s.deliverMs;
        r.contacts += s.contacts;
    };
    for (int i = 0; i < options.warmupFrames; ++i) {
        e.step();
        account(false);
    }
    auto t0 = Clock::now();
    for (int i = 0; i < options.frames; ++i) {
        e.step();
        account(true);
    }
    auto t1 = Clock::now();
    double n = options.frames;
    r.frameMs = std::chrono::duration<double, std::milli>(t1 - t0).count() / n;
    r.followMs /= n;
    r.worldMs /= n;
    r.deliverMs /= n;
    return r;
}

class CountingListener : public b2ContactListener {
public:
    long begins = 0, ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

// How the floor advances its world after moving the bodies.
enum class FloorStep {
    World,     // b2World::Step, as a Box2D program would
    Contacts,  // only the contact update, as the engine does for its sensor-only world
};

Result runFloor(const BenchOptions& options, const engine::ProjectSettings& project, FloorStep how) {
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    CountingListener listener;
    world.SetContactListener(&listener);
    std::vector<BodyPlan> plans = makeScene(project);
    std::vector<std::pair<b2Body*, const Path*>> moving;
    for (const BodyPlan& plan : plans) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        Vec2 p = plan.path.at(0);
        bd.position.Set(p.x, p.y);
        bd.gravityScale = 0;
        bd.allowSleep = false;
        bd.fixedRotation = true;
        b2Body* body = world.CreateBody(&bd);
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef fd;
        if (plan.circle) {
            circle.m_radius = plan.radius;
            fd.shape = &circle;
        } else {
            box.SetAsBox(plan.size.x / 2, plan.size.y / 2);
            box.m_radius = 0;
            fd.shape = &box;
        }
        fd.isSensor = true;
        fd.density = 0;
        fd.filter.categoryBits = static_cast<uint16_t>(1u << plan.layer);
        uint16_t mask = 0;
        for (int j = 0; j < 16; ++j)
            if (project.layersMeet(plan.layer, j)) mask = static_cast<uint16_t>(mask | (1u << j));
        fd.filter.maskBits = mask;
        body->CreateFixture(&fd);
        if (plan.moves) moving.emplace_back(body, &plan.path);
    }
    auto frame = [&](int f) {
        for (auto& [body, path] : moving) {
            Vec2 p = path->at(f);
            body->SetTransform(b2Vec2(p.x, p.y), 0);
        }
        if (how == FloorStep::World) {
            world.Step(kDt, 1, 1);
            return;
        }
        auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
        contacts.FindNewContacts();
        contacts.Collide();
    };
    int f = 0;
    for (int i = 0; i < options.warmupFrames; ++i) frame(++f);
    auto t0 = Clock::now();
    for (int i = 0; i < options.frames; ++i) frame(++f);
    auto t1 = Clock::now();
    Result r;
    r.frameMs = std::chrono::duration<double, std::milli>(t1 - t0).count() / options.frames;
    r.begins = listener.begins;
    r.ends = listener.ends;
    return r;
}

}  // namespace

void runStressBench(const BenchOptions& options) {
    Result frame = runEngine(options);
    engine::Engine settingsOnly;  // the floor uses the same layers as the engine's scene
    Result floor = runFloor(options, settingsOnly.resources().project(), FloorStep::World);
    Result contactFloor = runFloor(options, settingsOnly.resources().project(), FloorStep::Contacts);
    std::printf("stress: %d still boxes, %d moving boxes, %d moving circles; %d warm-up frames, %d timed\n", kCells,
                kWalkers, kFliers, options.warmupFrames, options.frames);
    std::printf("stress: contacts begun / ended: engine %ld / %ld, floor %ld / %ld, contact-update floor %ld / %ld; "
                "%.0f pairs kept\n",
                frame.begins, frame.ends, floor.begins, floor.ends, contactFloor.begins, contactFloor.ends,
                static_cast<double>(frame.contacts) / options.frames);
    std::printf("stress: contact-update floor %.3f ms (SetTransform + FindNewContacts + Collide), ratio %.2f\n",
                contactFloor.frameMs, contactFloor.frameMs > 0 ? frame.frameMs / contactFloor.frameMs : 0.0);
    double physicsMs = frame.followMs + frame.worldMs + frame.deliverMs;
    std::printf("stress: physics step %.3f ms (follow %.3f, Box2D %.3f, deliver %.3f), rest of the frame %.3f ms\n",
                physicsMs, frame.followMs, frame.worldMs, frame.deliverMs, frame.frameMs - physicsMs);
    std::printf("stress: frame %.3f ms, floor %.3f ms, ratio %.2f\n", frame.frameMs, floor.frameMs,
                floor.frameMs > 0 ? frame.frameMs / floor.frameMs : 0.0);
}

}  // namespace bench
