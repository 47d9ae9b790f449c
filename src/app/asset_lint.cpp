#include "app/asset_lint.h"

#include <set>

#include "anim/animation.h"
#include "anim/animator.h"
#include "anim/clip.h"
#include "anim/controller.h"
#include "core/registry.h"
#include "engine.h"
#include "io/log.h"
#include "resources/instantiate.h"
#include "resources/resources.h"

namespace app {

namespace {

using namespace engine;

class Lint {
public:
    explicit Lint(Engine& e) : e_(e) {}

    std::vector<std::string> run() {
        Resources& res = e_.resources();
        // Built under an inactive holder, no creation hook of the game runs.
        GameObject& holder = e_.scene().createObject("Asset Lint");
        holder.setActive(false);
        for (const std::string& path : res.list(AssetKind::Template)) {
            if (!path.starts_with("Prefabs/")) continue;
            lastBuildReport().problems.clear();
            auto t = res.loadTemplate(path);
            if (!t) {
                problem(path, "cannot be loaded (see the log)");
                continue;
            }
            GameObject* root = instantiateTemplate(e_, *t, {}, {}, &holder);
            takeBuildProblems();
            if (root) {
                root->setName(t->name);  // report the template's own name, not the copy's
                checkTree(*root, path);
            }
        }
        for (const std::string& path : res.list(AssetKind::Scene)) {
            if (!path.starts_with("Scenes/")) continue;
            lastBuildReport().problems.clear();
            auto j = res.loadJson(AssetKind::Scene, path);
            if (!j) {
                problem(path, "cannot be loaded (see the log)");
                continue;
            }
            GameObject& sceneHolder = e_.scene().createObject(path, &holder);
            std::vector<GameObject*> roots = buildSceneUnder(e_, *j, path, sceneHolder);
            takeBuildProblems();
            for (GameObject* r : roots) checkTree(*r, path);
        }
        for (const std::string& path : res.list(AssetKind::Controller))
            if (!e_.animation().controller(path)) problem(path, "controller cannot be used (see the log)");
        for (const std::string& path : res.list(AssetKind::Clip)) {
            auto clip = e_.animation().clip(path);
            if (!clip) {
                problem(path, "clip cannot be used (see the log)");
                continue;
            }
            for (const Track& t : clip->tracks)
                for (const std::string& pic : t.pictures)
                    if (!pic.empty() && !res.exists(AssetKind::Sprite, pic)) problem(path, "no sprite \"" + pic + "\"");
        }
        e_.scene().destroy(&holder);
        e_.scene().flushDestroyed();
        return std::move(problems_);
    }

private:
    void problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    void takeBuildProblems() {
        for (auto& p : lastBuildReport().problems) problems_.push_back(p);
        lastBuildReport().problems.clear();
    }

    void checkTree(GameObject& root, const std::string& file) {
        std::vector<GameObject*> stack{&root};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->components()) checkComponent(*c, *o, file);
            for (GameObject* ch : o->children()) stack.push_back(ch);
        }
    }

    void checkComponent(Component& c, GameObject& o, const std::string& file) {
        if (!c.type()) return;
        std::vector<AssetUse> uses;
        for (const FieldInfo* f : c.type()->allFields())
            if (f->assets) f->assets(c, uses);
        for (const AssetUse& u : uses)
            if (!e_.resources().exists(u.kind, u.path))
                problem(file, o.name() + ": " + c.typeName() + " names a missing " + Resources::kindName(u.kind) + " \"" + u.path + "\"");
        if (auto* a = dynamic_cast<Animator*>(&c); a && !a->controller.empty()) checkEvents(*a, o, file);
    }

    // Every event of every clip the animator can play needs a receiver on the animator's object.
    void checkEvents(Animator& a, GameObject& o, const std::string& file) {
        auto ctrl = e_.animation().controller(a.controller.path);
        if (!ctrl) return;  // reported with the controller's own file
        std::set<std::string> reported;
        for (const AnimState& s : ctrl->states) {
            if (!s.clip) continue;
            for (const ClipEvent& ev : s.clip->events) {
                bool received = false;
                for (auto& c : o.components())
                    if (c->type() && c->type()->findMethod(ev.method)) received = true;
                if (!received && reported.insert(ev.method).second)
                    problem(file, o.name() + ": clip \"" + s.clip->path + "\" calls \"" + ev.method +
                                      "\", which no component of the object has");
            }
        }
    }

    Engine& e_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> lintAssets(Engine& engine) { return Lint(engine).run(); }

}  // namespace app
