// UiCall: one target of a button's or slider's event, as authored:
//   {"object": {"ref": "Canvas/Menu"}, "method": "OnStart", "arg": 2, "component": "MenuPanel"}
// "arg" (a number, true/false, a string or {"ref": path}) and "component" (a registered type name)
// are optional. Without "component" the method is sent to every component of the object that has it.
// A target that is gone, or a method nobody has, logs an error and is skipped.
#pragma once

#include <string>
#include <vector>

#include "core/codec.h"
#include "core/method_arg.h"

namespace engine {

class GameObject;

struct UiCall {
    Ref<GameObject> object;
    std::string method;
    MethodArg arg;          // monostate: none (a slider then passes its value)
    std::string component;  // empty: every component of the object
};

// Calls the target with its own argument, or `fallbackArg` when it has none.
void invokeUiCall(const UiCall& call, const MethodArg& fallbackArg = {});
void invokeUiCalls(const std::vector<UiCall>& calls, const MethodArg& fallbackArg = {});

template <>
struct Codec<MethodArg> : CodecBase<MethodArg> {
    static bool read(const Json& j, MethodArg& v, const ReadContext& ctx, std::string& err);
    static Json write(const MethodArg& v);
};

template <>
struct Codec<UiCall> : CodecBase<UiCall> {
    static bool read(const Json& j, UiCall& v, const ReadContext& ctx, std::string& err);
    static Json write(const UiCall& v);
};

}  // namespace engine
