/*
 * Looks up component descriptions and uses them to create components and to move their fields to
 * and from JSON. A description links to its base, so lookups climb from the most derived class
 * upwards. The registry owns the descriptions and indexes them by name and by type, while reading
 * and writing fields starts from the component's own type().
 */
#include "core/registry.h"

#include "io/log.h"

namespace engine {

const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
    // The nearest class wins: a method described in a derived class hides one of the same name in
    // its base.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

bool TypeInfo::isA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

Registry::Registry() = default;

TypeInfo& Registry::insert(std::unique_ptr<TypeInfo> info) {
    TypeInfo& ref = *info;
    // A repeated name is logged, not refused: the newer description takes over the lookup by name,
    // while the older stays owned and listed, so pointers to it remain valid.
    if (byName_.count(ref.name)) log::error("registry: component type \"{}\" registered twice", ref.name);
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    ordered_.push_back(&ref);
    owned_.push_back(std::move(info));
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> Registry::create(std::string_view name) const {
    const TypeInfo* t = find(name);
    if (!t || !t->create) return nullptr;
    return t->create();
}

namespace {
template <class Report>
void readEachField(Component& c, const Json& fields, const ReadContext& ctx, Report report) {
    // The empty key marks a problem with the whole object rather than with one field.
    if (!fields.is_object()) return report("", "expected an object");
    const TypeInfo* t = c.type();
    for (auto& [key, value] : fields.items()) {
        // These two keys sit beside the fields but are not looked up as fields, so a field
        // described under either name would not be read.
        if (key == "type" || key == "enabled") continue;
        const FieldInfo* f = t ? t->findField(key) : nullptr;
        if (!f) {
            report(key, "component " + c.typeName() + " has no field \"" + key + "\"");
            continue;
        }
        std::string err;
        if (!f->read(c, value, ctx, err)) report(key, "field " + c.typeName() + "." + key + ": " + err);
    }
}
}  // namespace

void readFields(Component& c, const Json& fields, const ReadContext& ctx, std::vector<std::string>& problems) {
    readEachField(c, fields, ctx, [&](const std::string&, std::string message) { problems.push_back(std::move(message)); });
}

void readFields(Component& c, const Json& fields, const ReadContext& ctx, AssetReader& reader, const std::string& at) {
    readEachField(c, fields, ctx, [&](const std::string& key, const std::string& message) {
        reader.fail(key.empty() ? at : AssetReader::at(at, key), message);
    });
}

Json writeFields(const Component& c) {
    Json out = Json::object();
    if (!c.type()) return out;
    // Base fields come first, so if a derived class reuses a name its value replaces the base's,
    // matching what findField picks when reading back.
    for (const FieldInfo* f : c.type()->allFields()) out[f->name] = f->write(c);
    return out;
}

}  // namespace engine
