// Controller: an animator's state machine, read from "X.controller.json".
// Guarantees: a parsed controller is valid as a whole — every state's clip is loaded, every
// transition names existing states and parameters, and every condition suits its parameter's kind
// (bool: true/false; int: equals/notEquals/greater/less; float: greater/less).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json.h"

namespace engine {

struct Clip;

enum class ParamKind { Bool, Int, Float };
using ParamValue = std::variant<bool, int, float>;  // index matches ParamKind

struct Parameter {
    std::string name;
    ParamKind kind = ParamKind::Bool;
    ParamValue initial;
};

enum class ConditionMode { True, False, Equals, NotEquals, Greater, Less };

struct Condition {
    int parameter = 0;  // index into Controller::parameters
    ConditionMode mode = ConditionMode::True;
    ParamValue threshold;  // of the parameter's kind; unused for bools

    bool holds(const ParamValue& value) const;
};

struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::optional<float> exitTime;  // normalized time the state must have reached
    bool toSelf = false;            // an any-state transition may restart the state it leads to
    std::vector<Condition> conditions;
};

struct AnimState {
    std::string name;
    std::string clipPath;
    float speed = 1;
    std::shared_ptr<const Clip> clip;  // null for a state without a clip
    std::vector<int> transitions;      // indices of the transitions leaving this state, in file order
};

struct Controller {
    std::string path;
    std::vector<Parameter> parameters;
    std::vector<AnimState> states;
    int defaultState = 0;
    std::vector<Transition> transitions;
    std::vector<int> anyStateTransitions;

    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;
};

// Loads the clip a state names; null when it cannot be loaded (the loader logs why).
using ClipLoader = std::function<std::shared_ptr<const Clip>(const std::string& path)>;

// Reads a controller; on a problem returns null and fills `error` with the file and the JSON position.
std::shared_ptr<const Controller> parseController(const Json& json, const std::string& path, const std::string& file,
                                                  const ClipLoader& loadClip, std::string& error);

const char* paramKindName(ParamKind kind);

}  // namespace engine
