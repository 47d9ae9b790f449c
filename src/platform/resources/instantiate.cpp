/*
 * Turns JSON object trees into scene objects in two passes, then attaches and activates them. The
 * first pass creates objects and components and queues each component's fields; the second reads
 * those fields once the whole tree exists, so a reference may point to an object that appears
 * later in the JSON. Activation comes last, when fields and parents are set. Templates recurse
 * through the same builder, which shares one object budget and one problem list across the build.
 */
#include "resources/instantiate.h"

#include <memory>
#include <optional>
#include <set>

#include "core/asset_reader.h"
#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "resources/resources.h"

namespace engine {

// Holds the state of one build, so each instantiation or scene uses a fresh one. Call build() for
// every root and then applyFields() once; components keep unread fields until then.
class TreeBuilder {
    // The header of an object node, checked before anything is created.
    struct Header {
        // These pointers refer into the node's JSON and do not own it. Null, or an empty optional
        // below, means the key was absent, and applyHeader() then leaves that property alone.
        const std::string* name = nullptr;
        const std::string* tag = nullptr;
        const Json* layer = nullptr;
        std::optional<bool> active;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
    };

    // One component's fields, waiting for the second pass. The file name is copied because file_
    // changes while nested templates are built, and problems must name the file the fields came
    // from.
    struct PendingFields {
        Component* component;
        const Json* fields;
        GameObject* contextRoot;  // references resolve from here; null: from the scene roots
        std::string file;
        std::string at;
    };

public:
    TreeBuilder(Engine& e, std::string file, BuildReport& report) : engine_(e), file_(std::move(file)), report_(report) {}

    // `at` is the node's JSON pointer in file_; `depth` its level in the hierarchy being built.
    GameObject* build(const Json& node, const std::string& at, GameObject* parent, GameObject* contextRoot, int depth,
                      int nesting) {
        AssetReader r(file_, &report_.problems);
        if (!node.is_object()) {
            r.fail(at, "an object must be a JSON object");
            return nullptr;
        }
        Header h;
        if (!readHeader(r, node, at, h)) return nullptr;
        // Roots have depth 0, so the deepest level accepted is kMaxObjectDepth - 1, that is 99.
        // The count starts at the build's own root, not at the parent it is later attached to.
        if (depth >= kMaxObjectDepth) {
            r.fail(at, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return nullptr;
        }
        // A template node creates no object of its own: the template's root takes its place at the
        // same depth. It therefore returns before the budget is charged, and the nested build
        // charges for that root.
        if (const Json* t = AssetReader::member(node, "template")) {
            for (const char* key : {"components", "children"})
                if (AssetReader::member(node, key))
                    r.fail(AssetReader::at(at, key), "a template's place takes only a header; this is left out");
            return buildNested(r, *t, at, h, parent, depth, nesting);
        }
        if (!takeFromBudget(r, at)) return nullptr;

        Scene& scene = engine_.scene();
        GameObject& o = scene.createDetached(h.name ? *h.name : std::string("GameObject"));
        if (parent) scene.attach(o, parent);
        // In a template the root becomes the starting point for references in its whole subtree.
        // In a scene contextRoot stays null, which makes applyFields() search the scene roots
        // instead.
        if (!contextRoot && !useSceneRoots_) contextRoot = &o;
        applyHeader(r, at, h, o);
        if (const Json* comps = AssetReader::member(node, "components")) {
            std::string compsAt = AssetReader::at(at, "components");
            if (r.array(*comps, compsAt))
                for (size_t i = 0; i < comps->size(); ++i) addComponent(r, (*comps)[i], AssetReader::at(compsAt, i), o, contextRoot);
        }
        if (const Json* kids = AssetReader::member(node, "children")) {
            std::string kidsAt = AssetReader::at(at, "children");
            if (r.array(*kids, kidsAt))
                for (size_t i = 0; i < kids->size() && !overBudget_; ++i)
                    build((*kids)[i], AssetReader::at(kidsAt, i), &o, contextRoot, depth + 1, nesting);
        }
        return &o;
    }

    // Second pass: reads the queued fields with a resolver that turns paths into objects.
    // `sceneRoots` is consulted only for entries without a context root.
    void applyFields(const std::vector<GameObject*>& sceneRoots) {
        for (auto& p : pending_) {
            ReadContext ctx;
            GameObject* root = p.contextRoot;
            ctx.resolveObject = [root, &sceneRoots](std::string_view path) -> GameObject* {
                // Within a template, an empty path or "." is the root itself. In a scene, "A/B/C"
                // picks the first root named "A" and looks up "B/C" from it; "A" alone gives that
                // root.
                if (root) return (path.empty() || path == ".") ? root : root->find(path);
                size_t slash = path.find('/');
                std::string_view first = path.substr(0, slash);
                for (GameObject* r : sceneRoots)
                    if (r->name() == first)
                        return slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
                return nullptr;
            };
            AssetReader r(p.file, &report_.problems);
            readFields(*p.component, *p.fields, ctx, r, p.at);
        }
        pending_.clear();
    }

    void useSceneRoots() { useSceneRoots_ = true; }

private:
    // Counts one object per call across all nested templates. The first refusal sets overBudget_,
    // which stops the child loops and makes later calls fail silently, so the cut is reported
    // once.
    bool takeFromBudget(AssetReader& r, const std::string& at) {
        if (overBudget_) return false;
        if (++objects_ <= kMaxBuildObjects) return true;
        overBudget_ = true;
        r.fail(at, "the build stopped after " + std::to_string(kMaxBuildObjects) +
                       " objects (does a template include itself?); the rest is left out");
        return false;
    }

    // False (with the problems reported) when a header value has the wrong type.
    bool readHeader(AssetReader& r, const Json& node, const std::string& at, Header& h) {
        // Failure is detected by counting problems. Unknown keys are counted apart because they
        // are reported but do not reject the object: two unknown keys and one wrong type add three
        // problems, and 3 differs from 2, so the result is false.
        size_t before = r.problems().size();
        for (auto& [key, value] : node.items()) {
            static const char* known[] = {"name", "tag", "layer", "active", "position", "rotation",
                                          "scale", "components", "children", "template"};
            bool ok = false;
            for (const char* k : known) ok = ok || key == k;
            if (!ok) r.fail(AssetReader::at(at, key), "unknown key \"" + key + "\"");
        }
        size_t unknownKeys = r.problems().size() - before;
        auto str = [&](const char* key, const std::string*& out) {
            if (const Json* v = AssetReader::member(node, key)) {
                if (v->is_string()) out = v->get_ptr<const std::string*>();
                else r.fail(AssetReader::at(at, key), "expected a string");
            }
        };
        str("name", h.name);
        str("tag", h.tag);
        if (const Json* t = AssetReader::member(node, "template"); t && !t->is_string())
            r.fail(AssetReader::at(at, "template"), "expected a template's resource path");
        if (const Json* v = AssetReader::member(node, "layer")) {
            if (v->is_string()) h.layer = v;
            else r.fail(AssetReader::at(at, "layer"), "expected a layer name");
        }
        if (const Json* v = AssetReader::member(node, "active")) {
            bool b = true;
            if (r.boolean(*v, AssetReader::at(at, "active"), b)) h.active = b;
        }
        ReadContext none;
        std::string err;
        if (const Json* v = AssetReader::member(node, "position")) {
            Vec3 p;
            if (Codec<Vec3>::read(*v, p, none, err)) h.position = p;
            else r.fail(AssetReader::at(at, "position"), err);
        }
        if (const Json* v = AssetReader::member(node, "rotation")) {
            float z = 0;
            Vec3 e;
            // A single number is a turn about z; three numbers are Euler angles.
            if (v->is_number()) {
                if (r.number(*v, AssetReader::at(at, "rotation"), z)) h.rotation = Quat::euler(0, 0, z);
            } else if (Codec<Vec3>::read(*v, e, none, err)) {
                h.rotation = Quat::euler(e);
            } else {
                r.fail(AssetReader::at(at, "rotation"), "expected degrees or [x, y, z] degrees");
            }
        }
        if (const Json* v = AssetReader::member(node, "scale")) {
            float k = 1;
            Vec3 s;
            // A single number scales all three axes alike, so 2 gives (2, 2, 2).
            if (v->is_number()) {
                if (r.number(*v, AssetReader::at(at, "scale"), k)) h.scale = Vec3{k, k, k};
            } else if (Codec<Vec3>::read(*v, s, none, err)) {
                // A two-number scale leaves depth unscaled: [2, 3] becomes (2, 3, 1).
                if (v->size() == 2) s.z = 1;
                h.scale = s;
            } else {
                r.fail(AssetReader::at(at, "scale"), "expected a number or [x, y] or [x, y, z]");
            }
        }
        return r.problems().size() - before == unknownKeys;
    }

    // Builds the template's root in place of the including node, then lays that node's header over
    // it. The cast to a string reference relies on readHeader() having rejected a non-string
    // "template".
    GameObject* buildNested(AssetReader& r, const Json& templateJson, const std::string& at,
                            const Header& h, GameObject* parent, int depth, int nesting) {
        const std::string& path = templateJson.get_ref<const std::string&>();
        // The outermost build has nesting 0, so inclusions are followed from levels 0 to 15 and
        // refused at 16.
        if (nesting >= kMaxTemplateNesting) {
            // A template that includes itself hits this on every branch; once tells the author.
            if (!nestingReported_)
                r.fail(AssetReader::at(at, "template"), "templates nested deeper than " + std::to_string(kMaxTemplateNesting) +
                                                            " levels at \"" + path + "\"");
            nestingReported_ = true;
            return nullptr;
        }
        std::string err;
        auto t = engine_.resources().loadTemplate(path, &err);
        if (!t) {
            r.fail(AssetReader::at(at, "template"), err);
            return nullptr;
        }
        // The queued fields point into this template's JSON until applyFields() runs, so the
        // builder must share ownership of it.
        keepAlive_.push_back(t);
        // The template's problems must carry its own path, and its references must resolve from
        // its own root even inside a scene. Both settings are put back afterwards for the
        // including file's remaining nodes.
        std::string outerFile = file_;
        bool outerScene = useSceneRoots_;
        file_ = t->path;
        useSceneRoots_ = false;
        GameObject* o = build(t->root, "", parent, nullptr, depth, nesting + 1);
        file_ = outerFile;
        useSceneRoots_ = outerScene;
        // Applied after the template root's own header, so values given where the template is
        // placed win and absent ones keep the template's.
        if (o) applyHeader(r, at, h, *o);
        return o;
    }

    // An unknown tag is reported but still set, whereas an unknown layer is reported and leaves
    // the object's layer as it was.
    void applyHeader(AssetReader& r, const std::string& at, const Header& h, GameObject& o) {
        const ProjectSettings& project = engine_.resources().project();
        if (h.name) o.setName(*h.name);
        if (h.tag) {
            if (!project.hasTag(*h.tag)) r.fail(AssetReader::at(at, "tag"), "unknown tag \"" + *h.tag + "\"");
            o.setTag(*h.tag);
        }
        if (h.layer) {
            int layer = project.layerIndex(h.layer->get_ref<const std::string&>());
            if (layer < 0) r.fail(AssetReader::at(at, "layer"), "unknown layer " + h.layer->dump());
            else o.setLayer(layer);
        }
        if (h.active) o.activeSelf_ = *h.active;
        if (h.position) o.setLocalPosition(*h.position);
        if (h.rotation) o.setLocalRotation(*h.rotation);
        if (h.scale) o.setLocalScale(*h.scale);
    }

    // Creates the component at once but only queues its fields. A missing or unknown type, or a
    // non-boolean "enabled", skips this component; the object and its other components remain.
    void addComponent(AssetReader& r, const Json& cj, const std::string& at, GameObject& o, GameObject* contextRoot) {
        const Json* typeJson = AssetReader::member(cj, "type");
        if (!cj.is_object() || !typeJson) {
            r.fail(at, "a component needs a \"type\"");
            return;
        }
        std::string type;
        if (!r.string(*typeJson, AssetReader::at(at, "type"), type)) return;
        const TypeInfo* info = engine_.registry().find(type);
        if (!info || !info->create) {
            r.fail(AssetReader::at(at, "type"), "unknown component type \"" + type + "\"");
            return;
        }
        bool enabled = true;
        if (const Json* en = AssetReader::member(cj, "enabled"); en && !r.boolean(*en, AssetReader::at(at, "enabled"), enabled))
            return;
        Component* c = o.attach(info->create(), info);
        c->enabled_ = enabled;
        pending_.push_back({c, &cj, contextRoot, file_, at});
    }

    Engine& engine_;
    std::string file_;
    BuildReport& report_;
    bool useSceneRoots_ = false;
    int objects_ = 0;
    bool overBudget_ = false;
    bool nestingReported_ = false;
    std::vector<PendingFields> pending_;
    std::vector<std::shared_ptr<const Template>> keepAlive_;  // nested templates whose JSON pending_ points into
};

namespace {

// A template included many times repeats its problems; each is worth one line.
void dropRepeats(BuildReport& report, size_t from) {
    // Problems before index `from` belong to the caller and are kept untouched, repeats included.
    // Later ones keep their first occurrence and their order.
    std::vector<std::string> kept(report.problems.begin(), report.problems.begin() + static_cast<long>(from));
    std::set<std::string> seen;
    for (size_t i = from; i < report.problems.size(); ++i)
        if (seen.insert(report.problems[i]).second) kept.push_back(std::move(report.problems[i]));
    report.problems = std::move(kept);
}

// Builds the roots and fills in their fields, but leaves attaching and activating to the caller. A
// root that fails is left out and the others are still built.
std::vector<GameObject*> buildSceneRoots(Engine& engine, const Json& sceneJson, const std::string& file,
                                         BuildReport& report) {
    std::vector<GameObject*> roots;
    AssetReader r(file, &report.problems);
    const Json* objects = AssetReader::member(sceneJson, "objects");
    if (!sceneJson.is_object() || !objects) {
        r.fail("", "a scene needs an \"objects\" list");
        return roots;
    }
    r.object(sceneJson, "", {"objects"});
    if (!r.array(*objects, "/objects")) return roots;
    size_t before = report.problems.size();
    TreeBuilder b(engine, file, report);
    b.useSceneRoots();
    for (size_t i = 0; i < objects->size(); ++i)
        if (GameObject* o = b.build((*objects)[i], AssetReader::at("/objects", i), nullptr, nullptr, 0, 0)) roots.push_back(o);
    // Waits until all roots exist, so a component in the first root can refer to an object in the
    // last.
    b.applyFields(roots);
    dropRepeats(report, before);
    return roots;
}

bool isScene(const Json& sceneJson) { return sceneJson.is_object() && sceneJson.contains("objects"); }

}  // namespace

// The root is built detached and attached only once its fields are read. Every null result arises
// before the root is created, so a failure leaves no partial object behind.
GameObject* instantiateTemplate(Engine& engine, const Template& t, Vec3 position, Quat rotation, GameObject* parent,
                                BuildReport& report) {
    size_t before = report.problems.size();
    TreeBuilder b(engine, t.path, report);
    GameObject* root = b.build(t.root, "", nullptr, nullptr, 0, 0);
    // No scene roots are needed, because every object built from a template has a context root.
    if (root) b.applyFields({});
    dropRepeats(report, before);
    if (!root) return nullptr;
    root->setName(t.name + "(Clone)");
    Scene& scene = engine.scene();
    scene.attach(*root, parent);
    // Set after attaching because these are world values, which depend on the parent. They replace
    // any position and rotation in the template root's header.
    root->setPosition(position);
    root->setRotation(rotation);
    scene.activateNew(*root);
    return root;
}

// False means only that the JSON is not an object with "objects". If "objects" is not an array,
// the problem is reported, nothing is built and the result is still true.
bool buildScene(Engine& engine, const Json& sceneJson, const std::string& file, BuildReport& report) {
    if (!isScene(sceneJson)) {
        AssetReader(file, &report.problems).fail("", "a scene needs an \"objects\" list");
        return false;
    }
    std::vector<GameObject*> roots = buildSceneRoots(engine, sceneJson, file, report);
    Scene& scene = engine.scene();
    // Every root is attached before the first is activated, so creation hooks run with the whole
    // scene in place.
    for (GameObject* r : roots) scene.attach(*r, nullptr);
    for (GameObject* r : roots) scene.activateNew(*r);
    return true;
}

// Unlike buildScene(), it signals JSON that is not a scene by an empty result and a reported
// problem.
std::vector<GameObject*> buildSceneUnder(Engine& engine, const Json& sceneJson, const std::string& file, GameObject& holder,
                                         BuildReport& report) {
    std::vector<GameObject*> roots = buildSceneRoots(engine, sceneJson, file, report);
    for (GameObject* r : roots) engine.scene().attach(*r, &holder);
    for (GameObject* r : roots) engine.scene().activateNew(*r);
    return roots;
}

}  // namespace engine
