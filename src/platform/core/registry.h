// Registry: what the engine knows about each component class — its name, how to create it, its
// serialisable fields and its methods callable by name. Every component class has a static
// describe(TypeBuilder<T>&); every subsystem has one explicit registerX(Registry&) that adds its classes.
#pragma once

#include <functional>
#include <memory>
#include "core/json.h"
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/asset_reader.h"
#include "core/codec.h"
#include "core/component.h"
#include "core/method_arg.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Json&, const ReadContext&, std::string& error)> read;
    std::function<Json(const Component&)> write;
    std::function<void(const Component&, std::vector<AssetUse>&)> assets;  // resource paths it names
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::vector<FieldInfo> fields;                       // own fields only; see allFields()
    std::vector<MethodInfo> methods;
    // False when neither the class nor a base between it and Component overrides update(): the
    // per-frame walk then leaves its components out, as calling the empty hook would do nothing.
    bool ticks = true;

    const MethodInfo* findMethod(std::string_view n) const;
    const FieldInfo* findField(std::string_view n) const;
    std::vector<const FieldInfo*> allFields() const;  // base class fields first
    bool isA(const TypeInfo* other) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    TypeBuilder& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](Component& c, const Json& j, const ReadContext& ctx, std::string& err) {
            return Codec<F>::read(j, static_cast<T&>(c).*member, ctx, err);
        };
        f.write = [member](const Component& c) { return Codec<F>::write(static_cast<const T&>(c).*member); };
        f.assets = [member](const Component& c, std::vector<AssetUse>& out) {
            Codec<F>::assets(static_cast<const T&>(c).*member, out);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C>
    TypeBuilder& method(std::string name, R (C::*fn)()) {
        return add(std::move(name), ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class R, class C>
    TypeBuilder& method(std::string name, R (C::*fn)(int)) {
        return add(std::move(name), ArgKind::Int, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<int>(a));
        });
    }
    template <class R, class C>
    TypeBuilder& method(std::string name, R (C::*fn)(float)) {
        return add(std::move(name), ArgKind::Float, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<float>(a));
        });
    }
    template <class R, class C>
    TypeBuilder& method(std::string name, R (C::*fn)(bool)) {
        return add(std::move(name), ArgKind::Bool, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<bool>(a));
        });
    }
    template <class R, class C, class S>
        requires std::is_convertible_v<const std::string&, S>
    TypeBuilder& method(std::string name, R (C::*fn)(S)) {
        return add(std::move(name), ArgKind::String, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(a));
        });
    }
    template <class R, class C>
    TypeBuilder& method(std::string name, R (C::*fn)(GameObject*)) {
        return add(std::move(name), ArgKind::Object, [fn](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*fn)(std::get<Ref<GameObject>>(a).get());
        });
    }

private:
    TypeBuilder& add(std::string name, ArgKind kind, std::function<void(Component&, const MethodArg&)> call) {
        info_.methods.push_back({std::move(name), kind, std::move(call)});
        return *this;
    }
    TypeInfo& info_;
};

class Registry {
public:
    Registry();

    // Adds class T (derived from Base, already registered unless it is Component) under `name`.
    template <class T, class Base = Component>
    TypeInfo& add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        info->base = std::is_same_v<Base, Component> ? nullptr : find(typeid(Base));
        if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::make_unique<T>(); };
        // &T::update names Component's own hook exactly when no class on the way overrides it.
        if constexpr (requires { &T::update; })
            info->ticks = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        TypeBuilder<T> builder(*info);
        if constexpr (requires { T::describe(builder); }) T::describe(builder);
        return insert(std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const std::vector<const TypeInfo*>& types() const { return ordered_; }

    std::unique_ptr<Component> create(std::string_view name) const;

private:
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> owned_;
    std::vector<const TypeInfo*> ordered_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

// Applies a component's JSON object (keys are field names) through its description.
// Unknown keys and unreadable values are reported in `problems` and skipped.
void readFields(Component& c, const Json& fields, const ReadContext& ctx, std::vector<std::string>& problems);
// The same, reporting each problem to the reader at the field's JSON pointer under `at`.
void readFields(Component& c, const Json& fields, const ReadContext& ctx, AssetReader& reader, const std::string& at);
Json writeFields(const Component& c);

}  // namespace engine
