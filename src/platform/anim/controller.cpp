/*
 * Turns controller JSON into a state machine whose names have become indices, and tests transition
 * conditions against parameter values. parseController passes a fresh controller down through the
 * readers, which append to it and return false at the first problem, leaving the message in the
 * shared AssetReader. Parameters and states are read before transitions, because transitions and
 * their conditions look up names in those finished lists. The find functions serve both to reject
 * duplicates and to resolve references. Since readCondition matches each condition to its
 * parameter's kind, holds can read the variants without checking them first.
 */
#include "anim/controller.h"

#include "core/asset_reader.h"
#include "anim/clip.h"

namespace engine {

// The value must hold the kind of the parameter the condition names: std::get throws
// std::bad_variant_access on any other alternative. Both comparisons are strict, so a value equal
// to the threshold is neither greater nor less.
bool Condition::holds(const ParamValue& value) const {
    switch (mode) {
        case ConditionMode::True: return std::get<bool>(value);
        case ConditionMode::False: return !std::get<bool>(value);
        case ConditionMode::Equals: return std::get<int>(value) == std::get<int>(threshold);
        case ConditionMode::NotEquals: return std::get<int>(value) != std::get<int>(threshold);
        case ConditionMode::Greater:
            // Index 1 is the int alternative. Bools never get here in a parsed controller, so
            // anything else is a float. With an int threshold of 3, a value of 3 fails and 4
            // holds.
            return value.index() == 1 ? std::get<int>(value) > std::get<int>(threshold)
                                      : std::get<float>(value) > std::get<float>(threshold);
        case ConditionMode::Less:
            return value.index() == 1 ? std::get<int>(value) < std::get<int>(threshold)
                                      : std::get<float>(value) < std::get<float>(threshold);
    }
    return false;
}

// A linear search giving the first match, or -1. readState calls it before adding a state, which
// keeps names unique and lets an index stand for a name from then on.
int Controller::findState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int Controller::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

const char* paramKindName(ParamKind kind) {
    switch (kind) {
        case ParamKind::Bool: return "bool";
        case ParamKind::Int: return "int";
        case ParamKind::Float: return "float";
    }
    return "?";
}

namespace {

// Stands for "any state" in a transition's "from". readState refuses it as a state name, so the
// two meanings cannot collide.
constexpr const char* kAnyState = "*";

// Reads the JSON as the given kind and stores it as that alternative of the variant, which is what
// holds later relies on. On failure `out` keeps its old value.
bool readValueOfKind(AssetReader& r, const Json& j, const std::string& at, ParamKind kind, ParamValue& out) {
    switch (kind) {
        case ParamKind::Bool: {
            bool b = false;
            if (!r.boolean(j, at, b)) return false;
            out = b;
            return true;
        }
        case ParamKind::Int: {
            int i = 0;
            if (!r.integer(j, at, i)) return false;
            out = i;
            return true;
        }
        case ParamKind::Float: {
            float f = 0;
            if (!r.number(j, at, f)) return false;
            out = f;
            return true;
        }
    }
    return false;
}

bool readParameter(AssetReader& r, const Json& j, const std::string& at, Controller& c) {
    if (!r.object(j, at, {"name", "type", "default"})) return false;
    Parameter p;
    const Json* name = AssetReader::member(j, "name");
    const Json* type = AssetReader::member(j, "type");
    if (!name || !type) return r.fail(at, "a parameter needs \"name\" and \"type\"");
    if (!r.string(*name, AssetReader::at(at, "name"), p.name)) return false;
    if (p.name.empty()) return r.fail(AssetReader::at(at, "name"), "the name is empty");
    // The parameter is not in the list yet, so any hit is an earlier one of the same name.
    if (c.findParameter(p.name) >= 0) return r.fail(AssetReader::at(at, "name"), "a second parameter \"" + p.name + "\"");
    std::string kind;
    if (!r.string(*type, AssetReader::at(at, "type"), kind)) return false;
    if (kind == "bool") {
        p.kind = ParamKind::Bool;
        // Assigning a value of the right type also selects the variant's alternative, so a
        // parameter without a "default" still starts with a value of its own kind: false, 0 or
        // 0.0.
        p.initial = false;
    } else if (kind == "int") {
        p.kind = ParamKind::Int;
        p.initial = 0;
    } else if (kind == "float") {
        p.kind = ParamKind::Float;
        p.initial = 0.0f;
    } else {
        return r.fail(AssetReader::at(at, "type"), "expected \"bool\", \"int\" or \"float\"");
    }
    if (const Json* d = AssetReader::member(j, "default"))
        if (!readValueOfKind(r, *d, AssetReader::at(at, "default"), p.kind, p.initial)) return false;
    c.parameters.push_back(std::move(p));
    return true;
}

// Appends the state only once all its members have been accepted. Its list of leaving transitions
// stays empty until readTransition fills it.
bool readState(AssetReader& r, const Json& j, const std::string& at, const ClipLoader& loadClip, Controller& c) {
    if (!r.object(j, at, {"name", "clip", "speed"})) return false;
    AnimState s;
    const Json* name = AssetReader::member(j, "name");
    if (!name) return r.fail(at, "a state needs a \"name\"");
    if (!r.string(*name, AssetReader::at(at, "name"), s.name)) return false;
    if (s.name.empty() || s.name == kAnyState) return r.fail(AssetReader::at(at, "name"), "a state cannot be called \"" + s.name + "\"");
    if (c.findState(s.name) >= 0) return r.fail(AssetReader::at(at, "name"), "a second state \"" + s.name + "\"");
    if (const Json* speed = AssetReader::member(j, "speed")) {
        if (!r.number(*speed, AssetReader::at(at, "speed"), s.speed)) return false;
        // Zero is accepted; only speeds below it are refused.
        if (s.speed < 0) return r.fail(AssetReader::at(at, "speed"), "the speed cannot be negative");
    }
    // A missing, null or empty "clip" gives a valid state with no clip. A path that is given must
    // load, or the whole controller is rejected.
    if (const Json* clip = AssetReader::member(j, "clip"); clip && !clip->is_null()) {
        if (!r.string(*clip, AssetReader::at(at, "clip"), s.clipPath)) return false;
        if (!s.clipPath.empty()) {
            s.clip = loadClip(s.clipPath);
            if (!s.clip) return r.fail(AssetReader::at(at, "clip"), "clip \"" + s.clipPath + "\" could not be loaded");
        }
    }
    c.states.push_back(std::move(s));
    return true;
}

// Fills `cond` from JSON, resolving the parameter first because its kind decides which modes are
// allowed and how "value" is read. The parameters must therefore be complete before this is
// called.
bool readCondition(AssetReader& r, const Json& j, const std::string& at, const Controller& c, Condition& cond) {
    if (!r.object(j, at, {"parameter", "mode", "value"})) return false;
    const Json* param = AssetReader::member(j, "parameter");
    const Json* mode = AssetReader::member(j, "mode");
    if (!param || !mode) return r.fail(at, "a condition needs \"parameter\" and \"mode\"");
    std::string paramName, modeName;
    if (!r.string(*param, AssetReader::at(at, "parameter"), paramName)) return false;
    cond.parameter = c.findParameter(paramName);
    if (cond.parameter < 0) return r.fail(AssetReader::at(at, "parameter"), "no parameter \"" + paramName + "\"");
    if (!r.string(*mode, AssetReader::at(at, "mode"), modeName)) return false;
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"true", ConditionMode::True},     {"false", ConditionMode::False},     {"equals", ConditionMode::Equals},
        {"notEquals", ConditionMode::NotEquals}, {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less}};
    bool known = false;
    for (auto& [n, m] : modes) {
        if (modeName != n) continue;
        cond.mode = m;
        known = true;
    }
    ParamKind kind = c.parameters[static_cast<size_t>(cond.parameter)].kind;
    // An unknown mode name fails here along with a known one of the wrong kind, so both get the
    // message listing what is allowed. For example, "equals" suits an int parameter but is refused
    // for a float, which takes only "greater" or "less".
    bool fits = known && (kind == ParamKind::Bool ? cond.mode == ConditionMode::True || cond.mode == ConditionMode::False
                          : kind == ParamKind::Int ? cond.mode != ConditionMode::True && cond.mode != ConditionMode::False
                                                   : cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less);
    if (!fits) {
        const char* allowed = kind == ParamKind::Bool  ? "true or false"
                              : kind == ParamKind::Int ? "equals, notEquals, greater or less"
                                                       : "greater or less";
        return r.fail(AssetReader::at(at, "mode"), "\"" + paramName + "\" is a " + paramKindName(kind) +
                                                       " parameter; the mode must be " + allowed);
    }
    const Json* value = AssetReader::member(j, "value");
    // For a bool the mode itself is the expected value, so a "value" member is an error and the
    // threshold is left at its default, which holds does not read.
    if (kind == ParamKind::Bool) {
        if (value) return r.fail(AssetReader::at(at, "value"), "a bool condition takes no value");
        return true;
    }
    if (!value) return r.fail(at, "the condition needs a \"value\"");
    // Reading the threshold by the parameter's kind keeps both sides of the comparison in holds on
    // the same alternative.
    return readValueOfKind(r, *value, AssetReader::at(at, "value"), kind, cond.threshold);
}

bool readTransition(AssetReader& r, const Json& j, const std::string& at, Controller& c) {
    if (!r.object(j, at, {"from", "to", "exitTime", "toSelf", "conditions"})) return false;
    Transition t;
    const Json* from = AssetReader::member(j, "from");
    const Json* to = AssetReader::member(j, "to");
    if (!from || !to) return r.fail(at, "a transition needs \"from\" and \"to\"");
    std::string fromName, toName;
    if (!r.string(*from, AssetReader::at(at, "from"), fromName)) return false;
    // For "*" the index keeps its default of -1, which means any state in the checks below.
    if (fromName != kAnyState) {
        t.from = c.findState(fromName);
        if (t.from < 0) return r.fail(AssetReader::at(at, "from"), "no state \"" + fromName + "\"");
    }
    if (!r.string(*to, AssetReader::at(at, "to"), toName)) return false;
    t.to = c.findState(toName);
    if (t.to < 0) return r.fail(AssetReader::at(at, "to"), "no state \"" + toName + "\"");
    if (const Json* exit = AssetReader::member(j, "exitTime")) {
        float e = 0;
        if (!r.number(*exit, AssetReader::at(at, "exitTime"), e)) return false;
        if (e < 0) return r.fail(AssetReader::at(at, "exitTime"), "the exit time cannot be negative");
        t.exitTime = e;
    }
    if (const Json* self = AssetReader::member(j, "toSelf")) {
        if (!r.boolean(*self, AssetReader::at(at, "toSelf"), t.toSelf)) return false;
        // Tested by presence, not value: even "toSelf": false is refused on a transition that
        // leaves a named state.
        if (t.from >= 0) return r.fail(AssetReader::at(at, "toSelf"), "only a transition from \"*\" takes toSelf");
    }
    if (const Json* conds = AssetReader::member(j, "conditions")) {
        std::string condsAt = AssetReader::at(at, "conditions");
        if (!r.array(*conds, condsAt)) return false;
        for (size_t i = 0; i < conds->size(); ++i) {
            Condition cond;
            if (!readCondition(r, (*conds)[i], AssetReader::at(condsAt, i), c, cond)) return false;
            // Conditions keep their file order; a single bad one rejects the transition and with
            // it the controller.
            t.conditions.push_back(cond);
        }
    }
    // This asks whether an exit time was given, not how large it is, so an exit time of 0
    // satisfies it.
    if (t.conditions.empty() && !t.exitTime)
        return r.fail(at, "a transition needs conditions or an exit time (it would fire at once)");
    // The index is taken before the push, so it is the place the transition is about to fill. If
    // the first transition is from "*" and the second from state 2, anyStateTransitions holds 0
    // and state 2's list holds 1. Indices stay valid when the vector grows, where pointers would
    // not.
    int index = static_cast<int>(c.transitions.size());
    if (t.from < 0) c.anyStateTransitions.push_back(index);
    else c.states[static_cast<size_t>(t.from)].transitions.push_back(index);
    c.transitions.push_back(std::move(t));
    return true;
}

// Reads the groups in the order their references need, whatever order the file has them in.
// Parameters and transitions may be absent, but at least one state is required.
bool readController(AssetReader& r, const Json& j, const ClipLoader& loadClip, Controller& c) {
    if (!r.object(j, "", {"parameters", "states", "defaultState", "transitions"})) return false;
    if (const Json* params = AssetReader::member(j, "parameters")) {
        if (!r.array(*params, "/parameters")) return false;
        for (size_t i = 0; i < params->size(); ++i)
            if (!readParameter(r, (*params)[i], AssetReader::at("/parameters", i), c)) return false;
    }
    const Json* states = AssetReader::member(j, "states");
    if (!states) return r.fail("", "a controller needs \"states\"");
    if (!r.array(*states, "/states")) return false;
    if (states->empty()) return r.fail("/states", "a controller needs at least one state");
    for (size_t i = 0; i < states->size(); ++i)
        if (!readState(r, (*states)[i], AssetReader::at("/states", i), loadClip, c)) return false;
    // Without "defaultState" the index stays 0, the first state in the file; the check above makes
    // sure there is one.
    if (const Json* def = AssetReader::member(j, "defaultState")) {
        std::string name;
        if (!r.string(*def, "/defaultState", name)) return false;
        c.defaultState = c.findState(name);
        if (c.defaultState < 0) return r.fail("/defaultState", "no state \"" + name + "\"");
    }
    if (const Json* transitions = AssetReader::member(j, "transitions")) {
        if (!r.array(*transitions, "/transitions")) return false;
        for (size_t i = 0; i < transitions->size(); ++i)
            if (!readTransition(r, (*transitions)[i], AssetReader::at("/transitions", i), c)) return false;
    }
    return true;
}

}  // namespace

// The controller is built in a local object and handed out as const only when everything was read,
// so a failure part way drops the half-filled one. `error` is written only on failure.
std::shared_ptr<const Controller> parseController(const Json& j, const std::string& path, const std::string& file,
                                                  const ClipLoader& loadClip, std::string& error) {
    AssetReader r(file);
    auto c = std::make_shared<Controller>();
    c->path = path;
    if (readController(r, j, loadClip, *c)) return c;
    error = r.error();
    return nullptr;
}

}  // namespace engine
