// Stress: 45 still trigger boxes (a lawn of cells), 1,000 boxes walking left and 2,000 small circles
// flying right along 40 lanes, each mover driven by its own ticking component on a fixed path, run
// through whole engine frames. The floor does the engine's physics work in bare Box2D and nothing
// more: it moves the same bodies with SetTransform, runs Box2D's contact update (FindNewContacts and
// Collide: all the engine runs of a world step, its colliders being sensors) and sorts the reported
// begins and ends by body pair and delivers them to a handler per body. Two more floors are printed
// for reference: the contact update without the delivery, and b2World::Step, which also runs the
// solver the engine never runs. Engine and floors are timed in alternating rounds, so that a drift in
// the machine's speed falls on every side alike.
#include <box2d/box2d.h>

#include <algorithm>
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
    double ms = 0;  // summed over timed frames
    long begins = 0, ends = 0;
    long contacts = 0;  // summed over timed frames
    double followMs = 0, worldMs = 0, deliverMs = 0;  // summed over timed frames
};

template <class F>
double timeFrames(int frames, F&& frame) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The scene through whole engine frames.
class EngineRun {
public:
    EngineRun() {
        e_.registry().add<Mover>("Mover");
        for (const BodyPlan& plan : makeScene(e_.resources().project())) {
            engine::GameObject& o = e_.scene().createObject(plan.circle ? "Flier" : plan.moves ? "Walker" : "Cell");
            o.setLayer(plan.layer);
            Vec2 p = plan.path.at(0);
            o.setLocalPosition({p.x, p.y, 0});
            if (plan.circle) o.addComponent<engine::CircleCollider>()->setRadius(plan.radius);
            else o.addComponent<engine::BoxCollider>()->setSize(plan.size);
            if (plan.moves) o.addComponent<Mover>()->path = plan.path;
        }
    }
    const engine::ProjectSettings& project() { return e_.resources().project(); }

    void run(int frames, bool timed) {
        double ms = timeFrames(frames, [&] {
            e_.step();
            const auto& s = e_.physics().lastStepStats();
            result.begins += s.begins;
            result.ends += s.ends;
            if (!timed) return;
            result.followMs += s.followMs;
            result.worldMs += s.worldMs;
            result.deliverMs += s.deliverMs;
            result.contacts += s.contacts;
        });
        if (timed) result.ms += ms;
    }

    Result result;

private:
    engine::Engine e_;
};

// How a floor advances its world after moving the bodies.
enum class FloorStep {
    Delivered,  // the contact update, then the reports sorted by pair and delivered: the engine's work
    Contacts,   // only the contact update
    World,      // b2World::Step, as a Box2D program would (it also runs the solver)
};

// What a body's owner hears of its contacts.
struct Handler {
    int enters = 0, exits = 0;
};

// Records Box2D's reports during the contact update, with the bodies' creation order as their ids.
class Reports : public b2ContactListener {
public:
    struct Report {
        uint32_t first, second;  // first < second
        bool begin;
    };
    bool keep = false;
    long begins = 0, ends = 0;
    std::vector<Report> reports;

    void BeginContact(b2Contact* c) override { note(c, true); }
    void EndContact(b2Contact* c) override { note(c, false); }

private:
    static uint32_t idOf(b2Fixture* f) { return static_cast<uint32_t>(f->GetBody()->GetUserData().pointer); }
    void note(b2Contact* c, bool begin) {
        ++(begin ? begins : ends);
        if (!keep) return;
        uint32_t a = idOf(c->GetFixtureA()), b = idOf(c->GetFixtureB());
        reports.push_back({std::min(a, b), std::max(a, b), begin});
    }
};

class FloorRun {
public:
    FloorRun(const engine::ProjectSettings& project, FloorStep how) : how_(how), plans_(makeScene(project)) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(false);
        reports_.keep = how == FloorStep::Delivered;
        world_.SetContactListener(&reports_);
        handlers_.resize(plans_.size());
        for (size_t i = 0; i < plans_.size(); ++i) {
            const BodyPlan& plan = plans_[i];
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            Vec2 p = plan.path.at(0);
            bd.position.Set(p.x, p.y);
            bd.gravityScale = 0;
            bd.allowSleep = false;
            bd.fixedRotation = true;
            bd.userData.pointer = i;
            b2Body* body = world_.CreateBody(&bd);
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
            if (plan.moves) moving_.emplace_back(body, &plan.path);
        }
    }

    void run(int frames, bool timed) {
        double ms = timeFrames(frames, [&] { frame(++frame_); });
        if (timed) result.ms += ms;
        result.begins = reports_.begins;
        result.ends = reports_.ends;
    }

    Result result;

private:
    void frame(int f) {
        for (auto& [body, path] : moving_) {
            Vec2 p = path->at(f);
            body->SetTransform(b2Vec2(p.x, p.y), 0);
        }
        if (how_ == FloorStep::World) {
            world_.Step(kDt, 1, 1);
            return;
        }
        auto& contacts = const_cast<b2ContactManager&>(world_.GetContactManager());
        contacts.FindNewContacts();
        contacts.Collide();
        if (how_ != FloorStep::Delivered) return;
        auto& rs = reports_.reports;
        std::sort(rs.begin(), rs.end(), [](const Reports::Report& x, const Reports::Report& y) {
            if (x.first != y.first) return x.first < y.first;
            if (x.second != y.second) return x.second < y.second;
            return !x.begin && y.begin;
        });
        for (const Reports::Report& r : rs) {
            ++(r.begin ? handlers_[r.first].enters : handlers_[r.first].exits);
            ++(r.begin ? handlers_[r.second].enters : handlers_[r.second].exits);
        }
        rs.clear();
    }

    FloorStep how_;
    std::vector<BodyPlan> plans_;
    b2World world_{b2Vec2(0, 0)};
    Reports reports_;
    std::vector<Handler> handlers_;
    std::vector<std::pair<b2Body*, const Path*>> moving_;
    int frame_ = 0;
};

}  // namespace

void runStressBench(const BenchOptions& options) {
    EngineRun engineRun;
    FloorRun floor(engineRun.project(), FloorStep::Delivered);
    FloorRun contactFloor(engineRun.project(), FloorStep::Contacts);
    FloorRun worldFloor(engineRun.project(), FloorStep::World);

    engineRun.run(options.warmupFrames, false);
    floor.run(options.warmupFrames, false);
    contactFloor.run(options.warmupFrames, false);
    worldFloor.run(options.warmupFrames, false);
    constexpr int kRounds = 5;
    for (int r = 0; r < kRounds; ++r) {
        int n = options.frames / kRounds + (r < options.frames % kRounds ? 1 : 0);
        engineRun.run(n, true);
        floor.run(n, true);
        contactFloor.run(n, true);
        worldFloor.run(n, true);
    }

    const double frames = options.frames;
    const Result& e = engineRun.result;
    auto perFrame = [&](const Result& x) { return x.ms / frames; };
    auto ratio = [&](const Result& x) { return x.ms > 0 ? e.ms / x.ms : 0.0; };
    std::printf("stress: %d still boxes, %d moving boxes, %d moving circles; %d warm-up frames, %d timed in %d "
                "alternating rounds\n",
                kCells, kWalkers, kFliers, options.warmupFrames, options.frames, kRounds);
    std::printf("stress: contacts begun / ended: engine %ld / %ld, floor %ld / %ld; %.0f pairs kept\n", e.begins,
                e.ends, floor.result.begins, floor.result.ends, static_cast<double>(e.contacts) / frames);
    std::printf("stress: physics step %.3f ms (follow %.3f, Box2D %.3f, deliver %.3f), rest of the frame %.3f ms\n",
                (e.followMs + e.worldMs + e.deliverMs) / frames, e.followMs / frames, e.worldMs / frames,
                e.deliverMs / frames, (e.ms - e.followMs - e.worldMs - e.deliverMs) / frames);
    std::printf("stress: for reference: contact update alone %.3f ms (ratio %.2f); b2World::Step with its solver "
                "%.3f ms (ratio %.2f)\n",
                perFrame(contactFloor.result), ratio(contactFloor.result), perFrame(worldFloor.result),
                ratio(worldFloor.result));
    std::printf("stress: frame %.3f ms, floor %.3f ms (move, contact update, sorted delivery), ratio %.2f\n",
                perFrame(e), perFrame(floor.result), ratio(floor.result));
}

}  // namespace bench
