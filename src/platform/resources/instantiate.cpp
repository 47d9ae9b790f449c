#include "resources/instantiate.h"

#include "core/registry.h"
#include "core/scene.h"
#include "engine.h"
#include "io/log.h"
#include "resources/resources.h"

namespace engine {

constexpr int kMaxNesting = 16;


class TreeBuilder {
    struct PendingFields {
        Component* component;
        const Json* fields;
        GameObject* contextRoot;  // references resolve from here; null: from the scene roots
        std::string file;
    };

public:
    TreeBuilder(Engine& e, std::string file) : engine_(e), file_(std::move(file)) {}

    GameObject* build(const Json& node, GameObject* parent, GameObject* contextRoot, int depth) {
        if (!node.is_object()) {
            problem(file_, "an object must be a JSON object");
            return nullptr;
        }
        if (node.contains("template")) return buildNested(node, parent, contextRoot, depth);
        Scene& scene = engine_.scene();
        GameObject& o = scene.createDetached(node.value("name", std::string("GameObject")));
        if (parent) scene.attach(o, parent);
        if (!contextRoot && !useSceneRoots_) contextRoot = &o;
        applyHeader(node, o, file_);
        if (node.contains("components")) {
            const Json& comps = node["components"];
            if (!comps.is_array()) problem(file_, o.name() + ": \"components\" must be a list");
            else
                for (const Json& cj : comps) addComponent(cj, o, contextRoot);
        }
        if (node.contains("children")) {
            const Json& kids = node["children"];
            if (!kids.is_array()) problem(file_, o.name() + ": \"children\" must be a list");
            else
                for (const Json& k : kids) build(k, &o, contextRoot, depth);
        }
        return &o;
    }

    void applyFields(const std::vector<GameObject*>& sceneRoots) {
        for (auto& p : pending_) {
            ReadContext ctx;
            GameObject* root = p.contextRoot;
            ctx.resolveObject = [root, &sceneRoots](std::string_view path) -> GameObject* {
                if (root) return (path.empty() || path == ".") ? root : root->find(path);
                size_t slash = path.find('/');
                std::string_view first = path.substr(0, slash);
                for (GameObject* r : sceneRoots)
                    if (r->name() == first)
                        return slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
                return nullptr;
            };
            std::vector<std::string> problems;
            readFields(*p.component, *p.fields, ctx, problems);
            for (auto& pr : problems) problem(p.file, p.component->gameObject().name() + ": " + pr);
        }
        pending_.clear();
    }

    void useSceneRoots() { useSceneRoots_ = true; }

private:
    GameObject* buildNested(const Json& node, GameObject* parent, GameObject* contextRoot, int depth) {
        std::string path = node["template"].is_string() ? node["template"].get<std::string>() : "";
        if (depth >= kMaxNesting) {
            problem(file_, "templates nested too deep at \"" + path + "\"");
            return nullptr;
        }
        auto t = engine_.resources().loadTemplate(path);
        if (!t) {
            problem(file_, "no template \"" + path + "\"");
            return nullptr;
        }
        std::string outerFile = file_;
        bool outerScene = useSceneRoots_;
        file_ = t->path;
        useSceneRoots_ = false;
        GameObject* o = build(t->root, parent, nullptr, depth + 1);
        file_ = outerFile;
        useSceneRoots_ = outerScene;
        (void)contextRoot;
        if (o) applyHeader(node, *o, file_);
        return o;
    }

    void applyHeader(const Json& node, GameObject& o, const std::string& file) {
        if (node.contains("name") && node["name"].is_string()) o.setName(node["name"].get<std::string>());
        if (node.contains("tag")) {
            std::string tag = node["tag"].is_string() ? node["tag"].get<std::string>() : "";
            if (!engine_.resources().project().hasTag(tag)) problem(file, o.name() + ": unknown tag \"" + tag + "\"");
            o.setTag(tag);
        }
        if (node.contains("layer")) {
            int layer = node["layer"].is_string() ? engine_.resources().project().layerIndex(node["layer"].get<std::string>()) : -1;
            if (layer < 0) problem(file, o.name() + ": unknown layer " + node["layer"].dump());
            else o.setLayer(layer);
        }
        if (node.contains("active")) {
            if (node["active"].is_boolean()) o.activeSelf_ = node["active"].get<bool>();
            else problem(file, o.name() + ": \"active\" must be true or false");
        }
        ReadContext none;
        std::string err;
        if (node.contains("position")) {
            Vec3 p;
            if (Codec<Vec3>::read(node["position"], p, none, err)) o.setLocalPosition(p);
            else problem(file, o.name() + ": position: " + err);
        }
        if (node.contains("rotation")) {
            const Json& r = node["rotation"];
            Vec3 e;
            if (r.is_number()) o.setLocalRotation(Quat::euler(0, 0, r.get<float>()));
            else if (Codec<Vec3>::read(r, e, none, err)) o.setLocalRotation(Quat::euler(e));
            else problem(file, o.name() + ": rotation: " + err);
        }
        if (node.contains("scale")) {
            Vec3 s{1, 1, 1};
            const Json& sj = node["scale"];
            if (sj.is_number()) o.setLocalScale({sj.get<float>(), sj.get<float>(), sj.get<float>()});
            else if (Codec<Vec3>::read(sj, s, none, err)) {
                if (sj.size() == 2) s.z = 1;
                o.setLocalScale(s);
            } else problem(file, o.name() + ": scale: " + err);
        }
    }

    void addComponent(const Json& cj, GameObject& o, GameObject* contextRoot) {
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
            problem(file_, o.name() + ": a component needs a \"type\"");
            return;
        }
        std::string type = cj["type"].get<std::string>();
        const TypeInfo* info = engine_.registry().find(type);
        if (!info || !info->create) {
            problem(file_, o.name() + ": unknown component type \"" + type + "\"");
            return;
        }
        Component* c = o.attach(info->create(), info);
        if (cj.contains("enabled")) {
            if (cj["enabled"].is_boolean()) c->enabled_ = cj["enabled"].get<bool>();
            else problem(file_, o.name() + ": \"enabled\" must be true or false");
        }
        pending_.push_back({c, &cj, contextRoot, file_});
    }

    void problem(const std::string& file, const std::string& what) {
        log::error("{}: {}", file, what);
        lastBuildReport().problems.push_back(file + ": " + what);
    }

    Engine& engine_;
    std::string file_;
    bool useSceneRoots_ = false;
    std::vector<PendingFields> pending_;
};

BuildReport& lastBuildReport() {
    static BuildReport report;
    return report;
}

GameObject* instantiateTemplate(Engine& engine, const Template& t, Vec3 position, Quat rotation, GameObject* parent) {
    TreeBuilder b(engine, t.path);
    GameObject* root = b.build(t.root, nullptr, nullptr, 0);
    if (!root) return nullptr;
    b.applyFields({});
    root->setName(t.name + "(Clone)");
    Scene& scene = engine.scene();
    scene.attach(*root, parent);
    root->setPosition(position);
    root->setRotation(rotation);
    scene.activateNew(*root);
    return root;
}

namespace {
std::vector<GameObject*> buildSceneRoots(Engine& engine, const Json& sceneJson, const std::string& file) {
    std::vector<GameObject*> roots;
    if (!sceneJson.is_object() || !sceneJson.contains("objects") || !sceneJson["objects"].is_array()) {
        log::error("{}: a scene needs an \"objects\" list", file);
        lastBuildReport().problems.push_back(file + ": a scene needs an \"objects\" list");
        return roots;
    }
    TreeBuilder b(engine, file);
    b.useSceneRoots();
    for (const Json& node : sceneJson["objects"])
        if (GameObject* o = b.build(node, nullptr, nullptr, 0)) roots.push_back(o);
    b.applyFields(roots);
    return roots;
}
}  // namespace

bool buildScene(Engine& engine, const Json& sceneJson, const std::string& file) {
    if (!sceneJson.is_object() || !sceneJson.contains("objects")) {
        log::error("{}: a scene needs an \"objects\" list", file);
        return false;
    }
    std::vector<GameObject*> roots = buildSceneRoots(engine, sceneJson, file);
    Scene& scene = engine.scene();
    for (GameObject* r : roots) scene.attach(*r, nullptr);
    for (GameObject* r : roots) scene.activateNew(*r);
    return true;
}

std::vector<GameObject*> buildSceneUnder(Engine& engine, const Json& sceneJson, const std::string& file, GameObject& holder) {
    std::vector<GameObject*> roots = buildSceneRoots(engine, sceneJson, file);
    for (GameObject* r : roots) engine.scene().attach(*r, &holder);
    for (GameObject* r : roots) engine.scene().activateNew(*r);
    return roots;
}

}  // namespace engine
