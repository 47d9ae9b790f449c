#include "app/asset_lint.h"

#include <algorithm>
#include <set>

#include "anim/animation.h"
#include "anim/animator.h"
#include "anim/clip.h"
#include "anim/controller.h"
#include "backend/sdl/media_decode.h"
#include "cards/plant_info.h"
#include "cards/plant_intro.h"
#include "core/registry.h"
#include "engine.h"
#include "io/files.h"
#include "hud/caption.h"
#include "io/log.h"
#include "lawn/damage.h"
#include "lawn/hand.h"
#include "level_play/audio_manage.h"
#include "level_play/bg_music_control.h"
#include "level_play/end_menu.h"
#include "level_play/game_management.h"
#include "level_play/level_record.h"
#include "plants/potato_mine.h"
#include "render/sprite_library.h"
#include "resources/instantiate.h"
#include "resources/resources.h"
#include "resources/sprite_meta.h"
#include "session/level_manager.h"
#include "waves/time_node.h"
#include "waves/zombie_management.h"
#include "zombies/cone_zombie.h"
#include "zombies/held_armour.h"
#include "zombies/ice_block_zombie.h"
#include "zombies/imp.h"
#include "zombies/normal_zombie.h"
#include "zombies/pole_zombie.h"
#include "zombies/shield2.h"
#include "zombies/worn_armour.h"

namespace app {

namespace {

using namespace engine;

// The plants a player can be given today: the pea root, every level's award in the default
// progress and every plant of a level's fixed card set.
std::set<std::string> offeredPlants(Engine& e) {
    std::set<std::string> offered{"PeaRoot"};
    std::vector<std::string> ignored;  // those files' own problems are their own rows'
    std::string error;
    if (auto j = e.resources().loadJson(AssetKind::Text, std::string(game::kLevelDataDir) + game::LevelManager::dataName, &error)) {
        engine::AssetReader r("", &ignored);
        for (const game::LevelInfo& l : game::readLevelInfos(r, *j).info) offered.insert(l.Plant);
    }
    for (int level : game::playableLevels())
        if (auto record = game::loadLevelRecord(e.resources(), level, error))
            offered.insert(record->data.plantCards.begin(), record->data.plantCards.end());
    return offered;
}

// The belts and the presents draw by position: roots from 0 to 4, heads from 8 to 15.
void checkPlantOrder(const std::vector<game::PlantInfo>& plants, const std::string& path, std::vector<std::string>& problems) {
    constexpr size_t kLastRoot = 4, kFirstHead = 8, kLastHead = 15;
    if (plants.size() <= kLastHead)
        return problems.push_back(path + ": " + std::to_string(plants.size()) +
                                  " plants; the presents draw heads from positions 8 to 15, so at least 16 are needed");
    for (size_t i = 0; i <= kLastHead; ++i) {
        bool root = plants[i].root.empty();
        if (i <= kLastRoot && !root)
            problems.push_back(path + ": \"" + plants[i].name + "\" at position " + std::to_string(i) +
                               " is a head; the belts and presents draw roots from 0 to 4");
        if (i >= kFirstHead && root)
            problems.push_back(path + ": \"" + plants[i].name + "\" at position " + std::to_string(i) +
                               " is a root; the belts and presents draw heads from 8 to 15");
    }
}

// Each record well-formed, in the order the draws rely on; every plant has its card picture, and
// what a player can be given can be planted. A card of a plant not built yet is allowed as long as
// nothing offers it.
void checkPlantData(Engine& e, const std::string& path, std::vector<std::string>& problems) {
    std::vector<game::PlantInfo> plants = game::loadPlantData(e.resources(), problems);
    checkPlantOrder(plants, path, problems);
    std::set<std::string> offered = offeredPlants(e);
    for (const game::PlantInfo& p : plants) {
        if (std::string picture = game::plantPicturePath(p.name); !e.resources().exists(AssetKind::Sprite, picture))
            problems.push_back(path + ": plant \"" + p.name + "\" has no picture \"" + picture + "\"");
        std::string from = game::plantTemplatePath(p);
        if (offered.contains(p.name) && !e.resources().exists(AssetKind::Template, from))
            problems.push_back(path + ": plant \"" + p.name + "\" is offered to the player but has no template \"" + from + "\"");
    }
}

// Each introduction well-formed and opening with the plant's title (the win award shows it), and
// every plant of the plant data has one.
void checkPlantIntros(Engine& e, const std::string& path, std::vector<std::string>& problems) {
    game::PlantIntros intros = game::loadPlantIntros(e.resources(), problems);
    for (const game::PlantIntro& p : intros.info)
        if (p.title().empty())
            problems.push_back(path + ": the introduction of \"" + p.name + "\" does not open with the plant's title and \"：\"");
    std::vector<std::string> ignored;  // the plant data's own problems are its own row's
    for (const game::PlantInfo& p : game::loadPlantData(e.resources(), ignored))
        if (!intros.find(p.name)) problems.push_back(path + ": plant \"" + p.name + "\" has no introduction");
}

// Each record well-formed; every level of the list has a record and every playable level is listed;
// each award is a plant the game knows: one of the plant data or, for a plant on its way into the
// data, one with an introduction (a misspelt award would unlock nothing, silently).
void checkLevelData(Engine& e, const std::string& path, std::vector<std::string>& problems) {
    std::string error;
    auto j = e.resources().loadJson(AssetKind::Text, path, &error);
    // Nothing below can be checked without the JSON, so the loader's reason is the only line this
    // checker adds.
    if (!j) return problems.push_back(error);
    engine::AssetReader r(path, &problems);
    game::LevelInfos infos = game::readLevelInfos(r, *j);
    // Problems inside the plant data and the introductions go here and are dropped, because the
    // required table has a row for each of those files that reports them.
    std::vector<std::string> ignored;
    std::vector<game::PlantInfo> plants = game::loadPlantData(e.resources(), ignored);
    game::PlantIntros intros = game::loadPlantIntros(e.resources(), ignored);
    const std::vector<int>& playable = game::playableLevels();
    // The list and the playable levels are compared in both directions. With levels 1, 2 and 4
    // listed and 1, 2 and 3 playable, this loop reports 4 as having no record and the last loop
    // reports 3 as not listed.
    for (const game::LevelInfo& l : infos.info) {
        std::string what = path + ": level " + std::to_string(l.Level);
        if (std::find(playable.begin(), playable.end(), l.Level) == playable.end())
            problems.push_back(what + " has no level record");
        if (l.Name.empty()) problems.push_back(what + " has no title");
        bool known = intros.find(l.Plant) != nullptr;
        for (const game::PlantInfo& p : plants) known = known || p.name == l.Plant;
        if (!known) problems.push_back(what + " awards \"" + l.Plant + "\", which is no plant of the game");
    }
    for (int level : playable) {
        bool listed = false;
        for (const game::LevelInfo& l : infos.info) listed = listed || l.Level == level;
        if (!listed) problems.push_back(path + ": level " + std::to_string(level) + " is not in the list, so the menu cannot offer it");
    }
}

class Lint {
public:
    explicit Lint(Engine& e) : e_(e) {}

    std::vector<std::string> run() {
        Resources& res = e_.resources();
        if (auto wrong = assetsRootProblem(res.root())) {
            problems_.push_back(*wrong);
            return std::move(problems_);
        }
        if (!files::exists(res.root() / "project.json")) problem("project.json", "missing; the default layers and tags are used");
        for (const std::string& p : res.projectProblems()) problems_.push_back(p);

        // Built under an inactive holder, no creation hook of the game runs.
        GameObject& holder = e_.scene().createObject("Asset Lint");
        holder.setActive(false);
        for (const std::string& path : res.list(AssetKind::Template))
            if (path.starts_with("Prefabs/")) lintTemplate(path, holder);
        for (const std::string& path : res.list(AssetKind::Scene))
            if (path.starts_with("Scenes/")) lintScene(path, holder);
        for (const std::string& path : res.list(AssetKind::Controller)) lintController(path);
        for (const std::string& path : res.list(AssetKind::Clip)) lintClip(path);
        for (const std::string& path : res.list(AssetKind::Text)) {
            std::string err;
            auto file = res.locate(AssetKind::Text, path);
            if (path.starts_with("Json/") && file && file->extension() == ".json" && !res.loadJson(AssetKind::Text, path, &err))
                problems_.push_back(err);
        }
        for (const std::string& path : res.list(AssetKind::Sprite)) {
            SpriteMeta meta;
            std::string err;
            auto file = res.locate(AssetKind::Sprite, path);
            if (file && !loadSpriteMeta(spriteMetaFile(*file), meta, err)) problems_.push_back(err);
        }
        for (const RequiredResource& r : requiredResources()) {
            if (!res.exists(r.kind, r.path)) problem(r.path, std::string("missing ") + Resources::kindName(r.kind) + ", which the game loads by name");
            else if (r.check) r.check(e_, r.path, problems_);
        }
        e_.scene().destroy(&holder);
        e_.scene().flushDestroyed();
        decodeMedia();
        // A JSON resource that does not parse is met by the walk and by its checker; one line each.
        std::set<std::string> seen;
        std::vector<std::string> out;
        for (std::string& p : problems_)
            if (seen.insert(p).second) out.push_back(std::move(p));
        return out;
    }

private:
    void problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    // Every picture and sound the store holds, decoded whole as the game would show or play it.
    void decodeMedia() {
        Resources& res = e_.resources();
        MediaDecoder decoder;
        for (AssetKind kind : {AssetKind::Sprite, AssetKind::Sound})
            for (const std::string& path : res.list(kind)) {
                auto file = res.locate(kind, path);
                if (!file) continue;
                if (auto why = kind == AssetKind::Sprite ? decoder.picture(*file) : decoder.sound(*file))
                    problem(file->lexically_relative(res.root()).generic_string(), *why);
            }
    }

    // Each build has its own report, so a report's lines are added once.
    void take(const BuildReport& report) { problems_.insert(problems_.end(), report.problems.begin(), report.problems.end()); }

    void lintTemplate(const std::string& path, GameObject& holder) {
        std::string err;
        auto t = e_.resources().loadTemplate(path, &err);
        if (!t) return problems_.push_back(err);
        BuildReport report;
        GameObject* root = instantiateTemplate(e_, *t, {}, {}, &holder, report);
        // Taken before the root is tested, so the reasons for a failed build precede the line
        // saying that the root is missing.
        take(report);
        if (!root) return problem(path, "the template's root object cannot be built");
        root->setName(t->name);  // report the template's own name, not the copy's
        checkTree(*root, path);
    }

    void lintScene(const std::string& path, GameObject& holder) {
        std::string err;
        auto j = e_.resources().loadJson(AssetKind::Scene, path, &err);
        if (!j) return problems_.push_back(err);
        // Each scene gets its own child of the inactive holder, named after its path. Only the
        // roots returned by the build are checked, not this extra object.
        GameObject& sceneHolder = e_.scene().createObject(path, &holder);
        BuildReport report;
        std::vector<GameObject*> roots = buildSceneUnder(e_, *j, path, sceneHolder, report);
        take(report);
        for (GameObject* r : roots) checkTree(*r, path);
    }

    // The animation system logs why a clip or controller is unusable; the lint reads it again for the line.
    void lintController(const std::string& path) {
        if (e_.animation().controller(path)) return;
        std::string err;
        // If the JSON does not load, err already holds the loader's reason; otherwise the parser
        // is run again just to fill it, and its result is ignored.
        if (auto j = e_.resources().loadJson(AssetKind::Controller, path, &err)) {
            std::string file = e_.resources().locate(AssetKind::Controller, path)->string();
            parseController(*j, path, file, [this](const std::string& p) { return e_.animation().clip(p); }, err);
        }
        problems_.push_back(err);
    }

    void lintClip(const std::string& path) {
        auto clip = e_.animation().clip(path);
        if (!clip) {
            std::string err;
            if (auto j = e_.resources().loadJson(AssetKind::Clip, path, &err))
                parseClip(*j, path, e_.resources().locate(AssetKind::Clip, path)->string(), e_.registry(), err);
            // A clip that cannot be used has no tracks to look at, so its reason is the only line
            // for it.
            return problems_.push_back(err);
        }
        for (const Track& t : clip->tracks)
            for (const std::string& pic : t.pictures)
                if (!pic.empty() && !e_.resources().exists(AssetKind::Sprite, pic)) problem(path, "no sprite \"" + pic + "\"");
    }

    // Visits the root and all its descendants with an explicit stack, so a deep hierarchy does not
    // deepen the call stack. The last child is taken first: a root with children A and B is
    // checked as root, B, A, which is also the order of the lines.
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
        if (auto* r = dynamic_cast<engine::SpriteResolver*>(&c); r && !r->label.empty()) checkLook(*r, r->category, r->label, o, file);
        if (auto* ice = dynamic_cast<game::IceBlockZombie*>(&c)) checkIceLooks(*ice, o, file);
        if (auto* z = dynamic_cast<game::Zombie*>(&c)) checkHitSounds(z->audioOfBeingAttacked, c, o, file);
        if (auto* shield = dynamic_cast<game::Shield2*>(&c)) checkHitSounds(shield->audioOfBeingAttacked, c, o, file);
        if (auto* armour = dynamic_cast<game::StagedArmour*>(&c)) checkHitSounds(armour->hitSound, c, o, file);
    }

    // A hit sound's stem names the two variants a hit alternates between.
    void checkHitSounds(const std::string& stem, Component& c, GameObject& o, const std::string& file) {
        if (stem.empty()) return;
        for (const char* n : {"1", "2"})
            if (!e_.resources().exists(AssetKind::Sound, stem + n))
                problem(file, o.name() + ": " + c.typeName() + " names a missing sound \"" + stem + n + "\"");
    }

    // A part's look by category and label needs a sprite library above it that holds the pair.
    void checkLook(const engine::SpriteResolver& r, std::string_view category, std::string_view label, GameObject& o,
                   const std::string& file) {
        if (!r.canShow(category, label))
            problem(file, r.gameObject().name() + ": no sprite library above it holds \"" + std::string(category) + "\"/\"" +
                              std::string(label) + "\" (in " + o.name() + ")");
    }

    // The ice block's stages switch its parts to looks named in code; each must be in the template.
    void checkIceLooks(game::IceBlockZombie& ice, GameObject& o, const std::string& file) {
        auto resolverOf = [&](const engine::Ref<GameObject>& part, const char* what) -> engine::SpriteResolver* {
            auto* r = part ? part->getComponent<engine::SpriteResolver>() : nullptr;
            if (!r) problem(file, o.name() + ": IceBlockZombie's " + what + " needs a SpriteResolver");
            return r;
        };
        if (auto* hat = resolverOf(ice.hat, "hat"))
            for (const char* label : game::IceBlockZombie::kHatLabels) checkLook(*hat, game::IceBlockZombie::kHatCategory, label, o, file);
        if (auto* arm = resolverOf(ice.outerarm_upper, "outerarm_upper"))
            checkLook(*arm, game::IceBlockZombie::kArmCategory, game::IceBlockZombie::kTornArmLabel, o, file);
    }

    // Every event of every clip the animator can play needs a receiver on the animator's object.
    void checkEvents(Animator& a, GameObject& o, const std::string& file) {
        auto ctrl = e_.animation().controller(a.controller.path);
        if (!ctrl) return;  // reported with the controller's own file
        // Kept per animator: a method called by several of its clips gives one line, naming the
        // first clip met, while another object lacking the same method gets its own.
        std::set<std::string> reported;
        for (const AnimState& s : ctrl->states) {
            // A state may have no clip, and then it has no events to deliver.
            if (!s.clip) continue;
            for (const ClipEvent& ev : s.clip->events) {
                bool received = false;
                // Only components on this same object count; a method on a child or parent does
                // not make the event received.
                for (auto& c : o.components())
                    if (c->type() && c->type()->findMethod(ev.method)) received = true;
                // The method is put in the set only when nobody receives it, and the insertion
                // succeeds only the first time.
                if (!received && reported.insert(ev.method).second)
                    problem(file, o.name() + ": clip \"" + s.clip->path + "\" calls \"" + ev.method +
                                      "\", which no component of the object has");
            }
        }
    }

    Engine& e_;
    // In the order found, possibly with repeats until the end of run().
    std::vector<std::string> problems_;
};

}  // namespace

namespace {

void collectListedZombies(Engine& e, const engine::Json& j, std::set<std::string>& out) {
    if (j.is_array())
        for (const engine::Json& item : j) collectListedZombies(e, item, out);
    if (!j.is_object()) return;
    const auto type = j.find("type");
    const auto list = j.find("zombies");
    if (type != j.end() && *type == "ZombieManagement" && list != j.end() && list->is_array())
        for (const engine::Json& path : *list)
            if (path.is_string())
                if (auto t = e.resources().loadTemplate(path.get<std::string>())) out.insert(t->name);
    for (const auto& [key, value] : j.items()) collectListedZombies(e, value, out);
}

// The names the game scene's wave controller spawns by: those of the templates in its list.
std::set<std::string> waveControllerZombies(Engine& e) {
    std::set<std::string> names;
    if (auto scene = e.resources().loadJson(AssetKind::Scene, "Scenes/GameScene")) collectListedZombies(e, *scene, names);
    return names;
}

}  // namespace

const std::vector<RequiredResource>& requiredResources() {
    using engine::AssetKind;
    static const std::vector<RequiredResource> table = [] {
        std::vector<RequiredResource> t{
            {AssetKind::Scene, "Scenes/Menu", {}},
            {AssetKind::Text, game::kPlantDataPath, checkPlantData},
            {AssetKind::Text, game::kPlantIntroPath, checkPlantIntros},
            {AssetKind::Text, std::string(game::kLevelDataDir) + game::LevelManager::dataName, checkLevelData},
            {AssetKind::Template, "Prefabs/UI/SelectCard/SelectCard", {}},
            {AssetKind::Template, "Prefabs/UI/Card/CardChoose", {}},
            {AssetKind::Template, "Prefabs/UI/level", {}},
            {AssetKind::Template, "Prefabs/Effects/Recover", {}},
            {AssetKind::Template, "Prefabs/Effects/BombCloud", {}},
            {AssetKind::Template, "Prefabs/Effects/BombCloudLittle", {}},
            {AssetKind::Template, "Prefabs/Effects/SunLight", {}},
            {AssetKind::Template, "Prefabs/UI/Effect/LawnMower", {}},
            {AssetKind::Template, "Prefabs/Sun/FlowerSun", {}},
            {AssetKind::Template, "Prefabs/Effects/SunSpray", {}},
            {AssetKind::Template, "Prefabs/UI/Card/Card", {}},
        };
        // Every sound the code plays by name, from the code's own names for them (a test holds
        // each sound path written in the code to this list). Names built from a stem and a number
        // are listed for every number the code draws.
        auto sound = [&t](std::string path) { t.push_back({AssetKind::Sound, std::move(path), {}}); };
        for (const char* s : {game::Hand::kPlantSound, game::EndMenu::kWinMusic, game::EndMenu::kLoseMusic,
                              game::AudioManage::kGraveClick, game::AudioManage::kTap, game::PoleZombie::kVaultSound,
                              game::Imp::kYawSound, game::Imp::kBoomSound, game::MineHead::kArmingSound,
                              game::Zombie::kChillSound, game::Zombie::kHeadFallSound, game::Zombie::kFallSound,
                              game::FlagZombie::kStirSound, game::HornZombie::kHornSound})
            sound(s);
        sound(std::string(game::BGMusicControl::kMusicFolder) + game::GameManagement::kCardPhaseMusic);
        for (int i = 1; i <= game::Zombie::kChompSounds; ++i) sound(game::Zombie::kChompSound + std::to_string(i));
        for (int i = 1; i <= game::ZombieManagement::kGroans; ++i) sound(game::ZombieManagement::kGroanSound + std::to_string(i));
        // A hit sound alternates between its two variants; templates name more stems (checked with them).
        for (const char* hit : {game::Zombie::kBodyHit, game::ConeZombie::kConeHit, game::kMetalHit})
            for (const char* n : {"1", "2"}) sound(hit + std::string(n));
        // A plant dying by a reason that has a sound (a root handing its heads on goes quietly).
        for (game::DeathReason r : {game::DeathReason::Eaten, game::DeathReason::Bow, game::DeathReason::Shovel})
            sound(game::Hand::deathSound(game::word(r)));
        sound("Sounds/Plants/fire");  // the lobbed potato's launch
        // The imp is spawned by name.
        t.push_back({AssetKind::Template, "Prefabs/Zombies/Imp", {}});
        // The projectiles the shooters load by path.
        for (const char* bullet : {"SnowPea", "ShortPea", "ShortSnowPea", "PotatoBullet", "FirePea", "FirePeaPod", "PeaPod",
                                   "SnowArrow", "SnowArrow2", "Puff", "ToxicPuff", "FumeShroomBullet1",
                                   "FumeShroomBullet2", "FumeShroomBullet3", "FumeShroomBullet4", "Cherry", "ChomperBullet"})
            t.push_back({AssetKind::Template, std::string("Prefabs/Bullets/") + bullet, {}});
        // The wear pictures the nuts put on by name (the helmets on a wall-nut wear the armour's
        // stages, listed below), the potato explosion and the helmets a chomper head on a wall-nut
        // plants by name.
        for (const char* picture :
             {"Sprites/Plants/WallNut/Wallnut_Body", "Sprites/Plants/WallNut/Wallnut_Cracked1", "Sprites/Plants/WallNut/Wallnut_Cracked2",
              "Sprites/Plants/TallNut/Tallnut_body", "Sprites/Plants/TallNut/Tallnut_cracked1", "Sprites/Plants/TallNut/Tallnut_cracked2"})
            t.push_back({AssetKind::Sprite, picture, {}});
        for (const char* path : {"Prefabs/Effects/PotatoMine", "Prefabs/Plants/Head/Cone/Cone_WallNut", "Prefabs/Plants/Head/Bucket/Bucket_WallNut"})
            t.push_back({AssetKind::Template, path, {}});
        // The armour's damage stages.
        for (const char* stage : {"ConeZombie/Zombie_cone2", "ConeZombie/Zombie_cone3", "BucketZombie/Zombie_bucket2",
                                  "BucketZombie/Zombie_bucket3", "DoorZombie/door2", "DoorZombie/door3",
                                  "PaperZombie/Zombie_paper2", "PaperZombie/Zombie_paper3"})
            t.push_back({AssetKind::Sprite, std::string("Sprites/Zombies/") + stage, {}});
        t.push_back({AssetKind::Template, "Prefabs/Zombies/BucketZombie", {}});  // the horn zombie's call
        // The captions' pictures and sounds, named by the caption player.
        for (const char* caption : {"StartReady", "StartSet", "StartPlant", "HugeWave", "FinalWave"}) {
            t.push_back({AssetKind::Sprite, std::string("Sprites/UI/Caption/") + caption, {}});
            sound(game::Caption::kSoundPrefix + std::string(caption));
        }
        // What the walking zombies load by name: the torn sleeve (the cone's cracks are above), the
        // kinds the flag wave and the horn call in.
        t.push_back({AssetKind::Sprite, game::NormalZombie::kTornUpperArm, {}});
        for (const char* kind : {"FlagZombie", "HornZombie", "ConeZombie"})
            t.push_back({AssetKind::Template, std::string("Prefabs/Zombies/") + kind, {}});
        // Each level's record, with the layout, background and music it names.
        for (int level : game::playableLevels())
            t.push_back({AssetKind::Text, game::levelRecordPath(level),
                         [level](Engine& e, const std::string&, std::vector<std::string>& problems) {
                             game::lintLevelRecord(e.resources(), level, problems);
                         }});
        // Each level's wave schedule, against the kinds the game scene's wave controller knows.
        t.push_back({AssetKind::Scene, "Scenes/GameScene", [](Engine& e, const std::string&, std::vector<std::string>& problems) {
                         const std::set<std::string> known = waveControllerZombies(e);
                         for (int level : game::playableLevels()) {
                             std::string error;
                             if (auto record = game::loadLevelRecord(e.resources(), level, error))
                                 game::lintWaveSchedule(e.resources(), record->data.level, known, problems);
                         }
                     }});
        return t;
    }();
    return table;
}

// A new Lint for each call, so no lines carry over from an earlier check.
std::vector<std::string> lintAssets(Engine& engine) { return Lint(engine).run(); }

}  // namespace app
