// Every collider is a dynamic Box2D body (Box2D reports no sensor contacts between kinematic or
// static bodies) with gravity off and one sensor fixture, placed with SetTransform; a step runs only
// the contact update of Box2D's world step (see step()). A body is awake in a step exactly when it
// was placed, moved, reshaped or moved to another layer since the previous step, and asleep
// otherwise: a pair of colliders that both stood still cannot have begun or ended touching, so the
// contact update visits only the pairs of awake bodies (walking their contact lists, not Box2D's
// whole list of pairs). New pairs only arise from proxies that moved, whose bodies are awake, so no
// begin or end is lost. The update itself is Box2D's b2ContactManager::Collide for sensors, step for
// step, except that the overlap of two unturned shapes is worked out directly rather than by GJK,
// and so is a turned circle's when it is clear of touching by far more than rounding.
// Box2D runs only inside our own calls, never from a handler's callback: its callbacks just record.
// Which pairs touch is kept here, not read back from Box2D, because handlers run between Box2D's
// report and our delivery and may disable either side in that gap.
#include "physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "core/component_walk.h"
#include "core/object.h"
#include "io/log.h"
#include "physics/collider.h"
#include "resources/project_settings.h"

namespace engine {

namespace {

constexpr int kMaxLayers = 16;

using Clock = std::chrono::steady_clock;
double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

struct ContactEvent {
    Ref<Collider> first, second;  // first has the lower serial
    uint64_t firstSerial, secondSerial;
    bool begin;
};

bool deliveredBefore(const ContactEvent& x, const ContactEvent& y) {
    if (x.firstSerial != y.firstSerial) return x.firstSerial < y.firstSerial;
    if (x.secondSerial != y.secondSerial) return x.secondSerial < y.secondSerial;
    return !x.begin && y.begin;
}

// Records Box2D's reports during a step's contact update. Outside it (bodies destroyed on disable) it
// ignores them: ending contacts at once goes through our own record of touching pairs.
class ContactCollector : public b2ContactListener {
public:
    bool collecting = false;
    std::vector<ContactEvent> events;

    void BeginContact(b2Contact* c) override { record(c, true); }
    void EndContact(b2Contact* c) override { record(c, false); }

private:
    void record(b2Contact* c, bool begin) {
        if (!collecting) return;
        Collider* a = colliderOf(c->GetFixtureA());
        Collider* b = colliderOf(c->GetFixtureB());
        if (!a || !b) return;
        if (b->serial() < a->serial()) std::swap(a, b);
        events.push_back({Ref<Collider>(a), Ref<Collider>(b), a->serial(), b->serial(), begin});
    }
};

// Box2D keeps the state its contact update reads behind `protected`. A pointer to a member, named
// through a class derived from its owner (never instantiated), reads it by the language's rules.
struct ContactFields : b2Contact {
    static uint32 b2Contact::*flags() { return &ContactFields::m_flags; }
    static constexpr uint32 kTouching = e_touchingFlag, kEnabled = e_enabledFlag, kFilter = e_filterFlag;
};
struct FixtureFields : b2Fixture {
    static b2FixtureProxy* b2Fixture::*proxies() { return &FixtureFields::m_proxies; }
};

int32 proxyIdOf(const b2Fixture* f, int32 child) { return (f->*FixtureFields::proxies())[child].proxyId; }

// Box2D's sensor test counts shapes closer than this as touching.
constexpr float kTouchDistance = 10.0f * b2_epsilon;

bool unturned(const b2Transform& xf) { return xf.q.s == 0 && xf.q.c == 1; }

// A shape as Box2D places it, in world units: a circle (centre, radius) or an axis-aligned box
// (corners).
struct FlatShape {
    bool circle = false;
    b2Vec2 lo, hi;  // the box, or the circle's centre in both
    float radius = 0;
};

// False when the shape is not a circle, or an unturned axis-aligned four-cornered box with no
// rounding. A turned circle lies where b2Mul puts its centre, as GJK reads it.
bool flatten(const b2Shape* shape, const b2Transform& xf, FlatShape& out) {
    if (shape->GetType() == b2Shape::e_circle) {
        const auto* c = static_cast<const b2CircleShape*>(shape);
        out.circle = true;
        out.lo = out.hi = b2Mul(xf, c->m_p);
        out.radius = c->m_radius;
        return true;
    }
    if (shape->GetType() != b2Shape::e_polygon || !unturned(xf)) return false;
    const auto* p = static_cast<const b2PolygonShape*>(shape);
    const b2Vec2* v = p->m_vertices;
    if (p->m_count != 4 || p->m_radius != 0) return false;
    if (v[0].y != v[1].y || v[1].x != v[2].x || v[2].y != v[3].y || v[3].x != v[0].x) return false;
    out.lo = b2Min(v[0], v[2]) + xf.p;
    out.hi = b2Max(v[0], v[2]) + xf.p;
    return true;
}

// Squared distance from a point to a box (0 inside it).
float squaredGap(b2Vec2 p, b2Vec2 lo, b2Vec2 hi) {
    float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
    float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
    return dx * dx + dy * dy;
}

// What b2TestOverlap answers for two unturned shapes, worked out directly.
bool flatOverlap(const FlatShape& a, const FlatShape& b) {
    if (a.circle && b.circle) {
        float reach = a.radius + b.radius + kTouchDistance;
        return b2DistanceSquared(a.lo, b.lo) < reach * reach;
    }
    if (a.circle || b.circle) {
        const FlatShape& round = a.circle ? a : b;
        const FlatShape& box = a.circle ? b : a;
        float reach = round.radius + kTouchDistance;
        return squaredGap(round.lo, box.lo, box.hi) < reach * reach;
    }
    float dx = std::max({a.lo.x - b.hi.x, 0.0f, b.lo.x - a.hi.x});
    float dy = std::max({a.lo.y - b.hi.y, 0.0f, b.lo.y - a.hi.y});
    return dx * dx + dy * dy < kTouchDistance * kTouchDistance;
}

// For a turned circle against a circle or an unturned box, GJK's distance differs from the direct
// one in the last bits, which decides a pair that barely touches. Away from that edge they agree:
// true with `touching` set when the pair is clear by far more than any rounding of these
// coordinates; false when it is too close to call, and GJK decides.
bool clearOverlap(const FlatShape& a, const FlatShape& b, bool& touching) {
    const FlatShape& round = a.circle ? a : b;
    const FlatShape& other = a.circle ? b : a;
    float reach = round.radius + kTouchDistance + (other.circle ? other.radius : 0);
    float gap2 = other.circle ? b2DistanceSquared(round.lo, other.lo) : squaredGap(round.lo, other.lo, other.hi);
    float extent = std::max({std::fabs(round.lo.x), std::fabs(round.lo.y), std::fabs(other.lo.x),
                             std::fabs(other.lo.y), std::fabs(other.hi.x), std::fabs(other.hi.y), reach});
    float margin = 1e-4f * (1 + extent);
    if (gap2 > (reach + margin) * (reach + margin)) return touching = false, true;
    if (reach > margin && gap2 < (reach - margin) * (reach - margin)) return touching = true, true;
    return false;
}

bool sameLinear(const Affine2& x, const Affine2& y) { return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d; }

void applyShape(b2Shape* target, const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Circle) {
        auto* circle = static_cast<b2CircleShape*>(target);
        circle->m_p.Set(s.center.x, s.center.y);
        circle->m_radius = s.radius;
        return;
    }
    auto* box = static_cast<b2PolygonShape*>(target);
    box->SetAsBox(s.halfExtents.x, s.halfExtents.y, b2Vec2(s.center.x, s.center.y), 0);
    // Box2D rounds polygons by a skin of 0.01 for solid contacts; triggers must meet at their edges.
    box->m_radius = 0;
}

// Calls onTriggerEnter / onTriggerExit on every component of `target`'s object, enabled or not, by
// the components' walking rule; the walk stops once the other collider is gone.
void sendToObject(bool enter, const Ref<GameObject>& target, const Ref<Collider>& other) {
    GameObject* o = target.get();
    if (!o) return;
    ComponentWalk::of(*o).run([&](const Component&) { return other.get() != nullptr; },
                              [&](Component& c) {
                                  if (enter) c.onTriggerEnter(*other);
                                  else c.onTriggerExit(*other);
                              });
}

// First the lower-serial collider's object hears of the other, then the other way round.
void deliverPair(bool enter, Collider& a, Collider& b) {
    Collider* first = a.serial() < b.serial() ? &a : &b;
    Collider* second = first == &a ? &b : &a;
    Ref<Collider> rFirst(first), rSecond(second);
    Ref<GameObject> oFirst(&first->gameObject()), oSecond(&second->gameObject());
    sendToObject(enter, oFirst, rSecond);
    sendToObject(enter, oSecond, rFirst);
}

}  // namespace

struct Physics::Impl {
    struct Slot {
        Collider* collider = nullptr;
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        Affine2 affine;            // the object's placement as last applied
        float angle = 0;
        ColliderShape shape;       // as last applied
        ColliderPose pose;         // the object's pose as last read
        Quat rotation;             // the object's world rotation and scale at that read
        Vec3 scale;
        ColliderFields fields;     // the collider's fields at that read
        uint32_t version = 0;      // the object's transformVersion() at that read
        bool read = false;         // pose and version hold a usable read
        int layer = 0;             // the object's layer as last applied
        bool reportedBadInput = false;
        bool parked = false;       // out of the world until the object first has a usable placement
        bool changed = true;       // placed, moved, reshaped or relayered since the last contact update
        bool placed = false;       // a circle, or an unturned box: flatShape holds it
        bool flat = false;         // placed and unturned, so overlaps are worked out directly
        FlatShape flatShape;       // the body's shape where Box2D has it, as of its last placing
        std::vector<Collider*> touching;  // delivered enters not yet ended; all have bodies
    };

    explicit Impl(const ProjectSettings& project) : world(b2Vec2(0, 0)) {
        world.SetContactListener(&collector);
        for (int i = 0; i < kMaxLayers; ++i)
            for (int j = 0; j < kMaxLayers; ++j)
                if (project.layersMeet(i, j)) masks[i] = static_cast<uint16_t>(masks[i] | (1u << j));
    }

    Slot* slotOf(const Collider& c) { return c.slot_ >= 0 ? &slots[static_cast<size_t>(c.slot_)] : nullptr; }
    const Slot* slotOf(const Collider& c) const {
        return c.slot_ >= 0 ? &slots[static_cast<size_t>(c.slot_)] : nullptr;
    }

    int usableLayer(const Collider& c) const {
        int layer = c.gameObject().layer();
        if (layer >= 0 && layer < kMaxLayers) return layer;
        log::error("physics: \"{}\" is on layer {}; layers 0 to {} collide, using 0", c.gameObject().path(), layer,
                   kMaxLayers - 1);
        return 0;
    }

    b2Filter filterFor(int layer) const {
        b2Filter f;
        f.categoryBits = static_cast<uint16_t>(1u << layer);
        f.maskBits = masks[layer];
        return f;
    }

    bool isTouching(const Collider& a, const Collider& b) const {
        const Slot* s = slotOf(a);
        return s && std::find(s->touching.begin(), s->touching.end(), &b) != s->touching.end();
    }

    void setTouching(Collider& a, Collider& b, bool on) {
        for (auto [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
            Slot* s = slotOf(*x);
            if (!s) continue;
            auto& list = s->touching;
            if (on) list.push_back(y);
            else list.erase(std::remove(list.begin(), list.end(), y), list.end());
        }
    }

    // Reads where the object puts the collider; false (logged once until it is fixed) when the
    // placement or the shape is not a number.
    bool readObject(Slot& s, Affine2& affine, ColliderPose& pose, ColliderShape& shape) {
        const GameObject& o = s.collider->gameObject();
        affine = o.worldAffine();
        Vec3 scale = o.lossyScale();
        pose = {};
        pose.position = {affine.tx, affine.ty};
        pose.scale = {std::fabs(scale.x), std::fabs(scale.y)};
        pose.mirrored = affine.determinant() < 0;
        bool ok = finite(affine) && std::isfinite(pose.scale.x) && std::isfinite(pose.scale.y);
        if (ok) {
            shape = s.collider->shapeFor(pose);
            ok = shape.finite();
        }
        if (!ok && !s.reportedBadInput)
            log::error("physics: \"{}\" has a placement or collider size that is not a number", o.path());
        s.reportedBadInput = !ok;
        return ok;
    }

    // Puts the body where s.affine and s.angle say, for the next contact update.
    void place(Slot& s) {
        s.body->SetTransform(b2Vec2(s.affine.tx, s.affine.ty), s.angle);
        s.changed = true;
        // Box2D's transform and shape change only here, so the contact update can read this.
        const b2Transform& xf = s.body->GetTransform();
        s.placed = flatten(s.fixture->GetShape(), xf, s.flatShape);
        s.flat = s.placed && unturned(xf);
    }

    // Makes the body follow its object: the shape is rebuilt when size, offset, scale or mirroring
    // changed, otherwise the body is only moved, and only when the object moved. While the object
    // says nothing usable the body stays where it was (or out of the world, if it never had a place).
    void follow(Slot& s) {
        Collider& c = *s.collider;
        const GameObject& o = c.gameObject();
        const ColliderFields fields = c.fields();
        if (s.read && !s.parked && !c.shapeDirty_ && o.layer() == s.layer && sameBits(fields, s.fields)) {
            // Nothing written to the collider since the last read: unless the object moved there is
            // nothing to do, and a move without a turn or a new scale only moves the body.
            if (o.transformVersion() == s.version || followMove(s, o)) return;
        }
        Affine2 affine;
        ColliderPose pose;
        ColliderShape shape;
        s.read = false;
        s.fields = fields;
        if (!readObject(s, affine, pose, shape)) return;
        s.read = true;
        s.pose = pose;
        s.rotation = o.rotation();
        s.scale = o.lossyScale();
        s.version = o.transformVersion();
        bool reshaped = false;
        if (c.shapeDirty_ || !(shape == s.shape)) {
            c.shapeDirty_ = false;
            applyShape(s.fixture->GetShape(), shape);
            s.shape = shape;
            reshaped = true;
        }
        bool moved = affine.tx != s.affine.tx || affine.ty != s.affine.ty;
        if (!sameLinear(affine, s.affine)) {
            s.angle = poseFrom(affine, {pose.scale.x, pose.scale.y, 1}).angle;
            moved = true;
        }
        s.affine = affine;
        // SetTransform also refreshes the broad phase, which a reshaped fixture needs.
        if (moved || reshaped) place(s);
        if (c.gameObject().layer() != s.layer) {
            s.layer = c.gameObject().layer();
            s.fixture->SetFilterData(filterFor(usableLayer(c)));
            s.changed = true;
        }
        if (s.parked) {
            s.parked = false;
            s.body->SetEnabled(true);
            s.changed = true;
        }
    }

    // The object moved with its world rotation and scale unchanged to the bit (a walk, a bob on an
    // animated part): the placement's linear part, the pose's scale and mirroring, and so the shape
    // and the angle, are what they were; only the position is read. False when the object turned or
    // scaled, or its position is not a number: it is then read whole.
    bool followMove(Slot& s, const GameObject& o) {
        const Vec3 p = o.position();
        if (!sameBits(o.rotation(), s.rotation) || !sameBits(o.lossyScale(), s.scale)) return false;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        s.version = o.transformVersion();
        s.pose.position = {p.x, p.y};
        const bool moved = p.x != s.affine.tx || p.y != s.affine.ty;
        s.affine.tx = p.x;
        s.affine.ty = p.y;
        if (moved) place(s);
        return true;
    }

    // Box2D's contact update for one pair with an awake side: filter, broad-phase overlap, then the
    // sensor test and the touching flag, reporting begin and end to the collector.
    void collide(b2ContactManager& contacts, b2Contact* c) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        uint32& flags = c->*ContactFields::flags();
        if (flags & ContactFields::kFilter) {
            // Every body is dynamic and none is jointed, so only the fixtures' filters can refuse.
            if (!defaultFilter.ShouldCollide(fa, fb)) {
                contacts.Destroy(c);
                return;
            }
            flags &= ~ContactFields::kFilter;
        }
        const int32 ia = c->GetChildIndexA(), ib = c->GetChildIndexB();
        if (!contacts.m_broadPhase.TestOverlap(proxyIdOf(fa, ia), proxyIdOf(fb, ib))) {
            contacts.Destroy(c);  // reports the end of a touching pair
            return;
        }
        flags |= ContactFields::kEnabled;
        const bool was = (flags & ContactFields::kTouching) != 0;
        const Slot* sa = slotOf(*colliderOf(fa));
        const Slot* sb = slotOf(*colliderOf(fb));
        bool now = false;
        if (sa->flat && sb->flat)
            now = flatOverlap(sa->flatShape, sb->flatShape);
        else if (!(sa->placed && sb->placed && clearOverlap(sa->flatShape, sb->flatShape, now)))
            now = b2TestOverlap(fa->GetShape(), ia, fb->GetShape(), ib, fa->GetBody()->GetTransform(),
                                fb->GetBody()->GetTransform());
        if (now) flags |= ContactFields::kTouching;
        else flags &= ~ContactFields::kTouching;
        if (!was && now) collector.BeginContact(c);
        if (was && !now) collector.EndContact(c);
    }

    // Every pair with an awake side, once: a pair of two awake bodies from its lower-serial side.
    void collideAwake(b2ContactManager& contacts) {
        for (Slot& s : slots) {
            if (!s.changed || !s.body->IsAwake()) continue;
            const uint64_t mine = s.collider->serial();
            for (b2ContactEdge* edge = s.body->GetContactList(); edge;) {
                b2Contact* c = edge->contact;
                b2Body* other = edge->other;
                edge = edge->next;  // before collide() may destroy this pair
                if (other->IsAwake()) {
                    auto* o = reinterpret_cast<Collider*>(other->GetUserData().pointer);
                    if (o && o->serial() < mine) continue;
                }
                collide(contacts, c);
            }
        }
    }

    b2World world;
    b2ContactFilter defaultFilter;  // Box2D's own layer test, as the world uses it
    ContactCollector collector;
    std::array<uint16_t, kMaxLayers> masks{};
    std::vector<Slot> slots;
    std::vector<ContactEvent> delivering;
    PhysicsStepStats stats;
    bool stepping = false;
    bool timed = false;  // read the clock for the step's times

    Clock::time_point now() const { return timed ? Clock::now() : Clock::time_point{}; }
};

Physics::Physics(const ProjectSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

Physics::~Physics() = default;

void Physics::add(Collider& c) {
    if (c.slot_ >= 0) return;
    Impl& m = *impl_;
    Impl::Slot s;
    s.collider = &c;
    // The body starts out of the world with an empty shape of the right kind; follow() places it.
    s.shape.kind = c.shapeFor(ColliderPose{}).kind;
    s.layer = c.gameObject().layer();
    s.parked = true;

    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.enabled = false;
    bodyDef.gravityScale = 0;
    bodyDef.awake = false;  // step() wakes the bodies that changed
    bodyDef.fixedRotation = true;
    bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    s.body = m.world.CreateBody(&bodyDef);

    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* shape = &box;
    if (s.shape.kind == ColliderShape::Kind::Circle) shape = &circle;
    applyShape(shape, s.shape);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = shape;
    fixtureDef.isSensor = true;
    fixtureDef.density = 0;
    fixtureDef.filter = m.filterFor(m.usableLayer(c));
    fixtureDef.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    s.fixture = s.body->CreateFixture(&fixtureDef);

    c.shapeDirty_ = true;
    c.slot_ = static_cast<int>(m.slots.size());
    m.slots.push_back(std::move(s));
    m.follow(m.slots.back());
}

void Physics::remove(Collider& c) {
    if (c.slot_ < 0) return;
    Impl& m = *impl_;
    size_t index = static_cast<size_t>(c.slot_);
    b2Body* body = m.slots[index].body;
    std::vector<Collider*> partners = std::move(m.slots[index].touching);
    if (index + 1 != m.slots.size()) {
        m.slots[index] = std::move(m.slots.back());
        m.slots[index].collider->slot_ = static_cast<int>(index);
    }
    m.slots.pop_back();
    c.slot_ = -1;
    m.world.DestroyBody(body);

    for (Collider* p : partners) m.setTouching(c, *p, false);
    std::sort(partners.begin(), partners.end(), [](Collider* x, Collider* y) { return x->serial() < y->serial(); });
    // Handlers below may disable or destroy anything, these colliders included.
    std::vector<Ref<Collider>> others(partners.begin(), partners.end());
    Ref<Collider> self(&c);
    for (auto& r : others) {
        Collider* me = self.get();
        Collider* other = r.get();
        if (!me) return;
        if (other) deliverPair(false, *me, *other);
    }
}

void Physics::refresh(Collider& c) {
    if (Impl::Slot* s = impl_->slotOf(c)) impl_->follow(*s);
}

void Physics::step(float /*dt*/) {
    Impl& m = *impl_;
    if (m.stepping) {
        log::error("physics: step called from a contact handler; ignored");
        return;
    }
    m.stepping = true;
    auto t0 = m.now();
    int changed = 0;
    for (auto& s : m.slots) {
        m.follow(s);
        // A body still awake from the last step would have its pairs re-tested for nothing.
        if (s.changed != s.body->IsAwake()) s.body->SetAwake(s.changed);
        changed += s.changed ? 1 : 0;
    }
    auto t1 = m.now();
    // Sensors are never solved or integrated, so of a world step only the contact update matters:
    // pairs for the proxies moved above, then the overlap tests that report begin and end. Skipping
    // the solver (an island and its timers for every body) saves a third of Box2D's time here, and
    // visiting only the awake bodies' pairs skips the many pairs of plants that stand still.
    auto& contacts = const_cast<b2ContactManager&>(m.world.GetContactManager());
    m.collector.collecting = true;
    contacts.FindNewContacts();
    m.collideAwake(contacts);
    m.collector.collecting = false;
    // Handlers below may move colliders (refresh) or add them; those count for the next step.
    for (auto& s : m.slots) s.changed = false;
    auto t2 = m.now();

    m.delivering.swap(m.collector.events);
    m.collector.events.clear();
    std::sort(m.delivering.begin(), m.delivering.end(), deliveredBefore);
    int begins = 0, ends = 0;
    for (const ContactEvent& e : m.delivering) {
        Collider* a = e.first.get();
        Collider* b = e.second.get();
        if (!a || !b) continue;
        if (e.begin) {
            if (m.isTouching(*a, *b)) continue;
            ++begins;
            deliverPair(true, *a, *b);
            a = e.first.get();
            b = e.second.get();
            if (a && b && a->slot_ >= 0 && b->slot_ >= 0 && !m.isTouching(*a, *b)) m.setTouching(*a, *b, true);
        } else {
            // Pairs already ended by a disable (or never counted) are not ended twice.
            if (!m.isTouching(*a, *b)) continue;
            ++ends;
            m.setTouching(*a, *b, false);
            deliverPair(false, *a, *b);
        }
    }
    m.delivering.clear();
    auto t3 = m.now();
    m.stats = {msBetween(t0, t1), msBetween(t1, t2), msBetween(t2, t3),
               begins, ends, m.world.GetContactCount(), changed};
    m.stepping = false;
}

namespace {

struct FixtureGatherer : b2QueryCallback {
    std::vector<Collider*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (Collider* c = colliderOf(f)) found.push_back(c);
        return true;
    }
};

struct ProxyGatherer {
    const b2BroadPhase* broadPhase;
    std::vector<Collider*> found;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
        if (Collider* c = colliderOf(proxy->fixture)) found.push_back(c);
        return input.maxFraction;
    }
};

bool onLayer(const Collider& c, int layer) { return layer < 0 || c.gameObject().layer() == layer; }
bool bySerial(const Collider* x, const Collider* y) { return x->serial() < y->serial(); }

}  // namespace

std::vector<Collider*> Physics::overlapPoint(Vec2 point, int layer) {
    std::vector<Collider*> out;
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return out;
    FixtureGatherer g;
    b2AABB box;
    box.lowerBound.Set(point.x, point.y);
    box.upperBound = box.lowerBound;
    impl_->world.QueryAABB(&g, box);
    // The broad phase pads every box and knows nothing of layers; decide exactly here.
    for (Collider* c : g.found)
        if (onLayer(*c, layer) && c->containsPoint(point)) out.push_back(c);
    std::sort(out.begin(), out.end(), bySerial);
    return out;
}

std::vector<RayHit> Physics::lineTest(Vec2 from, Vec2 to, int layer) {
    std::vector<RayHit> hits;
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(to.x) || !std::isfinite(to.y)) return hits;
    b2RayCastInput input;
    input.p1.Set(from.x, from.y);
    input.p2.Set(to.x, to.y);
    input.maxFraction = 1;
    if ((input.p2 - input.p1).LengthSquared() <= 0) {
        for (Collider* c : overlapPoint(from, layer)) hits.push_back({c, from, 0});
        return hits;
    }
    const b2BroadPhase& bp = impl_->world.GetContactManager().m_broadPhase;
    ProxyGatherer g{&bp, {}};
    // Box2D's own ray cast skips shapes that contain the start; the broad phase alone does not.
    bp.RayCast(&g, input);
    Vec2 d = to - from;
    float length = d.length();
    for (Collider* c : g.found) {
        float t = 0;
        if (!onLayer(*c, layer) || !c->placement().segmentEntry(from, to, t)) continue;
        hits.push_back({c, from + d * t, t * length});
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit& x, const RayHit& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.collider->serial() < y.collider->serial();
    });
    return hits;
}

std::vector<Collider*> Physics::touching(const Collider& c) const {
    const Impl::Slot* s = impl_->slotOf(c);
    if (!s) return {};
    std::vector<Collider*> out = s->touching;
    std::sort(out.begin(), out.end(), bySerial);
    return out;
}

size_t Physics::bodyCount() const { return impl_->slots.size(); }

const PhysicsStepStats& Physics::lastStepStats() const { return impl_->stats; }

void Physics::setTimed(bool on) { impl_->timed = on; }

}  // namespace engine
