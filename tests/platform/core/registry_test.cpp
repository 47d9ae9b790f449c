// Registry and reflection: fields read from JSON and written back, methods called by name.
#include "core/registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/log.h"
#include "support/engine_test.h"
#include "support/math_matchers.h"

namespace {

using ::testing::ElementsAre;
using engine::GameObject;
using engine::Ref;
using testsupport::EngineTest;
using testsupport::HookRecorder;

// The values matter: the enum is written to JSON as its number, so Run appears there as 2.
enum class Mode { Idle, Walk, Run };

// Every kind of field and method argument the registry supports.
class Probe : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    bool armed = false;
    std::string title;
    engine::Vec2 size;
    engine::Vec3 offset;
    engine::Color tint;
    Mode mode = Mode::Idle;
    std::vector<int> steps;
    std::vector<std::string> names;
    // In JSON a reference is the path of an object. For a component reference such as eye, the
    // field's type decides which component is taken from that object.
    Ref<GameObject> target;
    Ref<HookRecorder> eye;
    Ref<GameObject> self;
    engine::TemplatePath shot;

    // Left out of describe, so it is neither read from nor written to JSON.
    std::vector<std::string> calls;  // what the named methods received

    // Binds each JSON key or method name to its member. A member missing here can't be reached by
    // name, and the order of the fields is the order in which allFields lists them.
    static void describe(engine::TypeBuilder<Probe>& t) {
        t.field("count", &Probe::count)
            .field("speed", &Probe::speed)
            .field("armed", &Probe::armed)
            .field("title", &Probe::title)
            .field("size", &Probe::size)
            .field("offset", &Probe::offset)
            .field("tint", &Probe::tint)
            .field("mode", &Probe::mode)
            .field("steps", &Probe::steps)
            .field("names", &Probe::names)
            .field("target", &Probe::target)
            .field("eye", &Probe::eye)
            .field("self", &Probe::self)
            .field("shot", &Probe::shot);
        t.method("reset", &Probe::reset)
            .method("setCount", &Probe::setCount)
            .method("setSpeed", &Probe::setSpeed)
            .method("setArmed", &Probe::setArmed)
            .method("rename", &Probe::rename)
            .method("follow", &Probe::follow);
    }

    // The methods only note what they were given and leave the fields alone, so a test can compare
    // the whole sequence of calls.
    void reset() { calls.push_back("reset"); }
    void setCount(int n) { calls.push_back("count " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so 0.5 is noted as "speed 0.500000".
    void setSpeed(float s) { calls.push_back("speed " + std::to_string(s)); }
    void setArmed(bool a) { calls.push_back(a ? "armed" : "unarmed"); }
    void rename(const std::string& s) { calls.push_back("rename " + s); }
    // An empty reference arrives as a null pointer and is noted as "nothing".
    void follow(GameObject* o) { calls.push_back("follow " + (o ? o->name() : std::string("nothing"))); }
};

// Describes only what it adds. The fields and methods of Probe come from naming Probe as the base
// at registration.
class ProbeChild : public Probe {
public:
    int extra = 0;
    static void describe(engine::TypeBuilder<ProbeChild>& t) {
        t.field("extra", &ProbeChild::extra).method("bump", &ProbeChild::bump);
    }
    void bump() { ++extra; }
};

class Reflection : public EngineTest {
protected:
    // The types must be registered before a test instantiates a template or adds a component that
    // names them. The fixture is built anew for each test, so this runs once per test.
    Reflection() {
        e.registry().add<Probe>("Probe");
        e.registry().add<ProbeChild, Probe>("ProbeChild");
    }
};

// Covers plain values, vectors, lists and references in one template. The references must point
// into the new instance, at its own Eye child and at the instance itself.
TEST_F(Reflection, TemplateFieldsAreReadIntoEveryKindOfField) {
    GameObject* o = e.instantiate("Prefabs/Probe");
    ASSERT_NE(o, nullptr);
    auto* p = o->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->armed);
    EXPECT_EQ(p->title, "scout");
    EXPECT_EQ(p->size, (engine::Vec2{2, 0.5f}));
    EXPECT_EQ(p->offset, (engine::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    EXPECT_FLOAT_EQ(p->tint.g, 0);
    // The alpha is stored as a byte in the template: 128 of 255 is about 0.502, not exactly one
    // half.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->mode, Mode::Run);
    EXPECT_THAT(p->steps, ElementsAre(4, 5, 6));
    EXPECT_THAT(p->names, ElementsAre("a", "b"));
    GameObject* eye = o->find("Eye");
    EXPECT_EQ(p->target.get(), eye);
    EXPECT_EQ(p->eye.get(), eye->getComponent<HookRecorder>());
    EXPECT_EQ(p->self.get(), o);
    EXPECT_EQ(p->shot.path, "Prefabs/Shot");
}

// Writes the fields of a built instance, checks the JSON, then feeds part of it into a fresh Probe
// to show that reading and writing match.
TEST_F(Reflection, FieldsAreWrittenBackAsTheyWereRead) {
    GameObject* o = e.instantiate("Prefabs/Probe");
    ASSERT_NE(o, nullptr);
    engine::Json j = engine::writeFields(*o->getComponent<Probe>());
    EXPECT_EQ(j["count"], 3);
    EXPECT_EQ(j["speed"], 1.5);
    EXPECT_EQ(j["armed"], true);
    EXPECT_EQ(j["title"], "scout");
    EXPECT_EQ(j["size"], engine::Json::parse("[2, 0.5]"));
    EXPECT_EQ(j["offset"], engine::Json::parse("[1, 2, 3]"));
    EXPECT_EQ(j["mode"], 2);
    EXPECT_EQ(j["steps"], engine::Json::parse("[4, 5, 6]"));
    EXPECT_EQ(j["names"], engine::Json::parse(R"(["a", "b"])"));
    // The path starts at the scene root, and the root carries the "(Clone)" suffix its name got
    // from instantiate. Both references give the same text because Eye is the object behind each.
    EXPECT_EQ(j["target"], engine::Json::parse(R"({"ref": "Probe(Clone)/Eye"})"));
    EXPECT_EQ(j["eye"], engine::Json::parse(R"({"ref": "Probe(Clone)/Eye"})"));
    EXPECT_EQ(j["shot"], "Prefabs/Shot");

    // Reading the written value gives the same field again.
    Probe copy;
    engine::ReadContext ctx;
    // Reading a reference needs someone to turn the path into an object. The written paths start
    // at a root, so the scene's own lookup fits.
    ctx.resolveObject = [&](std::string_view path) { return scene().findPath(path); };
    const engine::TypeInfo* t = e.registry().find("Probe");
    for (const char* name : {"count", "speed", "tint", "mode", "steps", "eye", "shot"}) {
        std::string err;
        EXPECT_TRUE(t->findField(name)->read(copy, j[name], ctx, err)) << name << ": " << err;
    }
    const auto* original = o->getComponent<Probe>();
    EXPECT_EQ(copy.count, original->count);
    EXPECT_EQ(copy.tint, original->tint);
    EXPECT_EQ(copy.mode, original->mode);
    EXPECT_EQ(copy.steps, original->steps);
    EXPECT_EQ(copy.eye.get(), original->eye.get());
    EXPECT_EQ(copy.shot, original->shot);
}

// A bad entry costs only itself: the field keeps its default, an unknown component is left out,
// and the rest of the template is still applied.
TEST_F(Reflection, BadValuesUnknownFieldsAndTypesAreReportedWithTheFile) {
    engine::log::Capture log;
    GameObject* o = e.instantiate("Prefabs/Faulty");
    ASSERT_NE(o, nullptr);  // the rest of the template still builds
    auto* p = o->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->count, 0);
    EXPECT_EQ(o->components().size(), 1u);
    for (const char* what : {"unknown component type \"Gizmo\"", "no field \"colour\"", "Probe.count", "Probe.size",
                             "Probe.tint", "Probe.target"}) {
        // The template's path and the fragment must stand in the same log line; finding them in
        // two separate messages is not enough.
        bool found = false;
        for (const std::string& line : log.lines())
            found = found || (line.find("Prefabs/Faulty") != std::string::npos && line.find(what) != std::string::npos);
        EXPECT_TRUE(found) << what;
    }
}

// The argument's kind is matched to the method's parameter at run time, and each call returns true
// once the method has run.
TEST_F(Reflection, MethodsAreCalledByNameWithTheirArgumentKind) {
    auto* p = scene().createObject("Caller").addComponent<Probe>();
    GameObject& other = scene().createObject("Other");
    EXPECT_TRUE(p->call("reset"));
    EXPECT_TRUE(p->call("setCount", 7));
    EXPECT_TRUE(p->call("setSpeed", 0.5f));
    EXPECT_TRUE(p->call("setSpeed", 2));  // an int is taken where a float is wanted
    EXPECT_TRUE(p->call("setArmed", true));
    EXPECT_TRUE(p->call("rename", std::string("x")));
    EXPECT_TRUE(p->call("follow", Ref<GameObject>(other)));
    EXPECT_TRUE(p->call("follow", Ref<GameObject>()));
    EXPECT_THAT(p->calls, ElementsAre("reset", "count 7", "speed 0.500000", "speed 2.000000", "armed", "rename x",
                                      "follow Other", "follow nothing"));
    EXPECT_TRUE(p->hasMethod("rename"));
    EXPECT_FALSE(p->hasMethod("jump"));
}

// Each case breaks one rule: an unknown name, a missing argument, an argument to a method that
// takes none, or one of the wrong kind. A float for an int is refused, although an int for a float
// is accepted.
TEST_F(Reflection, UnknownMethodOrWrongArgumentLogsAnErrorAndDoesNothing) {
    auto* p = scene().createObject("Caller").addComponent<Probe>();
    struct Case {
        const char* method;
        engine::MethodArg arg;
    };
    const Case cases[] = {
        {"jump", {}},
        {"setCount", {}},
        {"setCount", 1.5f},
        {"reset", 3},
        {"setArmed", std::string("yes")},
        {"rename", 4},
        {"follow", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that an error left by an earlier one can't satisfy the
        // checks.
        engine::log::Capture log;
        EXPECT_FALSE(p->call(c.method, c.arg)) << c.method;
        // Has to stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(log.lines().empty()) << c.method;
        EXPECT_TRUE(log.lines().back().starts_with("error")) << log.lines().back();
        EXPECT_TRUE(log.contains(c.method)) << c.method;
    }
    // None of the refused calls may have reached a method, not even with a converted value.
    EXPECT_TRUE(p->calls.empty());
}

TEST_F(Reflection, DerivedTypesSeeTheirBaseFieldsAndMethods) {
    const engine::TypeInfo* t = e.registry().find("ProbeChild");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isA(e.registry().find("Probe")));
    std::vector<const engine::FieldInfo*> fields = t->allFields();
    ASSERT_FALSE(fields.empty());
    EXPECT_EQ(fields.front()->name, "count");  // base fields first
    EXPECT_EQ(fields.back()->name, "extra");

    // Added by name, the component comes back as its base type. A null result stays null through
    // the cast, so the check below still catches it.
    auto* c = static_cast<ProbeChild*>(scene().createObject("Child").addComponent("ProbeChild"));
    ASSERT_NE(c, nullptr);
    std::vector<std::string> problems;
    // An empty context is enough because neither field is a reference. One pass fills the
    // inherited count and the type's own extra.
    engine::readFields(*c, engine::Json::parse(R"({"count": 9, "extra": 4})"), {}, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(c->count, 9);
    EXPECT_EQ(c->extra, 4);
    EXPECT_TRUE(c->call("reset"));
    EXPECT_TRUE(c->call("bump"));
    EXPECT_EQ(c->extra, 5);
    // A lookup by base type also finds a component of a derived type.
    EXPECT_EQ(c->getComponent<Probe>(), c);
}

// The fixture has already registered Probe, so this single call is the second one. The capture has
// to exist before it to see the message.
TEST_F(Reflection, RegisteringANameTwiceIsAnError) {
    engine::log::Capture log;
    e.registry().add<Probe>("Probe");
    EXPECT_TRUE(log.contains("registered twice"));
}

}  // namespace
