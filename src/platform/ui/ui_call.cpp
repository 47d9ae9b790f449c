/*
 * Delivers authored widget events to methods found by name, and reads and writes those events as
 * JSON. The argument is settled first, the call's own one winning over the widget's fallback. An
 * empty component name then broadcasts through sendMessage, while a given one reaches a single
 * component. Reading and writing mirror each other: optional parts that are empty are left out and
 * come back empty.
 */
#include "ui/ui_call.h"

#include "core/game_object.h"
#include "core/registry.h"
#include "io/log.h"

namespace engine {

namespace {

// A widget's own value (a slider's) goes only to a target that takes an argument: a target without
// one is called plainly, so a slider can poke a method that reads the slider itself.
MethodArg argumentFor(const Component& c, const UiCall& call, const MethodArg& arg) {
    const MethodInfo* m = c.type() ? c.type()->findMethod(call.method) : nullptr;
    // Both tests are needed: an authored argument is passed on even to a method that declares
    // none, and a method that is not found keeps the argument too.
    if (m && m->arg == ArgKind::None && std::holds_alternative<std::monostate>(call.arg)) return std::monostate{};
    return arg;
}

}  // namespace

void invokeUiCall(const UiCall& call, const MethodArg& fallbackArg) {
    // With a fallback of 0.7, a call authored with 2 passes 2 and one without an argument passes
    // 0.7.
    const MethodArg& arg = std::holds_alternative<std::monostate>(call.arg) ? fallbackArg : call.arg;
    GameObject* o = call.object.get();
    if (!o) {
        log::error("ui: the target object of \"{}\" is missing or destroyed", call.method);
        return;
    }
    if (call.component.empty()) {
        o->sendMessage(call.method, arg);
        return;
    }
    for (auto& c : o->components()) {
        // The first component of that type takes the call; a second one of the same type on the
        // object is not reached.
        if (c->typeName() == call.component) {
            c->call(call.method, argumentFor(*c, call, arg));
            return;
        }
    }
    log::error("ui: \"{}\" has no {} to call \"{}\" on", o->path(), call.component, call.method);
}

void invokeUiCalls(const std::vector<UiCall>& calls, const MethodArg& fallbackArg) {
    // A call may change the list's owner (a handler that rewires the button): walk a copy.
    std::vector<UiCall> copy = calls;
    for (const UiCall& c : copy) invokeUiCall(c, fallbackArg);
}

bool Codec<MethodArg>::read(const Json& j, MethodArg& v, const ReadContext& ctx, std::string& err) {
    // The order matters: is_number also accepts integers, so they are taken first, and 2 is read
    // as an int while 2.5 becomes a float.
    if (j.is_null()) v = std::monostate{};
    else if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) {
        int i = 0;
        if (!readInt(j, i, err)) return false;
        v = i;
    } else if (j.is_number()) {
        float x = 0;
        if (!readFloat(j, x, err)) return false;
        v = x;
    } else if (j.is_string()) v = j.get<std::string>();
    else if (j.is_object()) {
        Ref<GameObject> ref;
        if (!Codec<Ref<GameObject>>::read(j, ref, ctx, err)) return false;
        v = ref;
    } else {
        return err = "expected a number, true/false, a string or {\"ref\": path}", false;
    }
    return true;
}

Json Codec<MethodArg>::write(const MethodArg& v) {
    switch (argKind(v)) {
        // Written as JSON null, which read turns back into monostate.
        case ArgKind::None: return nullptr;
        case ArgKind::Int: return std::get<int>(v);
        case ArgKind::Float: return std::get<float>(v);
        case ArgKind::Bool: return std::get<bool>(v);
        case ArgKind::String: return std::get<std::string>(v);
        case ArgKind::Object: return Codec<Ref<GameObject>>::write(std::get<Ref<GameObject>>(v));
    }
    return nullptr;
}

bool Codec<UiCall>::read(const Json& j, UiCall& v, const ReadContext& ctx, std::string& err) {
    if (!j.is_object()) return err = "expected {\"object\": {\"ref\": path}, \"method\": name}", false;
    // Filled apart from v, so a field that fails to read leaves the caller's value untouched.
    UiCall out;
    // Without the key the codec never runs, so an err that came in empty is still empty and is
    // reported as "missing".
    if (!j.contains("object") || !Codec<Ref<GameObject>>::read(j["object"], out.object, ctx, err))
        return err = "object: " + (err.empty() ? std::string("missing") : err), false;
    if (!j.contains("method") || !j["method"].is_string() || j["method"].get<std::string>().empty())
        return err = "method: expected a method name", false;
    out.method = j["method"].get<std::string>();
    if (j.contains("arg") && !Codec<MethodArg>::read(j["arg"], out.arg, ctx, err)) return err = "arg: " + err, false;
    if (j.contains("component") && !Codec<std::string>::read(j["component"], out.component, ctx, err))
        return err = "component: " + err, false;
    v = std::move(out);
    return true;
}

Json Codec<UiCall>::write(const UiCall& v) {
    Json j = {{"object", Codec<Ref<GameObject>>::write(v.object)}, {"method", v.method}};
    if (!std::holds_alternative<std::monostate>(v.arg)) j["arg"] = Codec<MethodArg>::write(v.arg);
    if (!v.component.empty()) j["component"] = v.component;
    return j;
}

}  // namespace engine
