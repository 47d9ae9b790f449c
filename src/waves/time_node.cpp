/*
 * Turns a level's JSON schedule into TimeNodes and checks it against the game's templates.
 * loadTimeNodes fetches the resource and hands it to readTimeNodes, which passes each list entry
 * to readNode and keeps those that pass. Problems are appended to the caller's vector, and what
 * could be read is still returned, so an empty result means there is nothing to play.
 * lintWaveSchedule runs the same load and then checks the zombie names.
 */
#include "waves/time_node.h"

#include "core/asset_reader.h"
#include "resources/resources.h"

namespace game {

using engine::AssetReader;
using engine::Json;

namespace {

constexpr int kMostZombiesPerNode = 1000;
constexpr float kLongestDelay = 3600;  // an hour between two nodes is a typo, not a schedule

bool readNode(AssetReader& r, const Json& j, const std::string& at, TimeNode& out) {
    if (!j.is_object()) return r.fail(at, "expected a time node (an object)");
    bool ok = true;
    if (const Json* v = AssetReader::member(j, "deltaTime")) {
        // The read stands before "&& ok" here and below, so an earlier failure does not stop later
        // keys from being checked and reported.
        ok = r.number(*v, AssetReader::at(at, "deltaTime"), out.deltaTime) && ok;
        if (ok && (out.deltaTime < 0 || out.deltaTime > kLongestDelay))
            ok = r.fail(AssetReader::at(at, "deltaTime"), "expected seconds from 0 to 3600");
    }
    if (const Json* v = AssetReader::member(j, "isWave")) ok = r.boolean(*v, AssetReader::at(at, "isWave"), out.isWave) && ok;
    if (const Json* v = AssetReader::member(j, "isFinalWave"))
        ok = r.boolean(*v, AssetReader::at(at, "isFinalWave"), out.isFinalWave) && ok;
    if (const Json* v = AssetReader::member(j, "number"))
        ok = r.integer(*v, AssetReader::at(at, "number"), out.number, 0, kMostZombiesPerNode) && ok;
    if (const Json* v = AssetReader::member(j, "zombie")) ok = r.string(*v, AssetReader::at(at, "zombie"), out.zombie) && ok;
    // Runs only when the fields read well, so a zombie of the wrong type is not reported twice. A
    // node with number 0 may leave the name empty.
    if (ok && out.number > 0 && out.zombie.empty()) ok = r.fail(AssetReader::at(at, "zombie"), "a node that spawns names its zombie");
    return ok;
}

}  // namespace

std::string waveSchedulePath(int level) { return "Json/ZombieData/Level" + std::to_string(level); }

TimeNodes readTimeNodes(AssetReader& r, const Json& j) {
    TimeNodes out;
    const Json* list = AssetReader::member(j, "info");
    if (!list) {
        r.fail("", "a wave schedule needs an \"info\" list");
        return out;
    }
    if (!r.array(*list, "/info")) return out;
    for (size_t i = 0; i < list->size(); ++i) {
        TimeNode node;
        if (readNode(r, (*list)[i], AssetReader::at("/info", i), node)) out.info.push_back(std::move(node));
    }
    // Only for a list that is itself empty; when every node was refused, each has already been
    // reported.
    if (list->empty()) r.fail("/info", "the schedule has no node");
    return out;
}

TimeNodes loadTimeNodes(engine::Resources& resources, int level, std::vector<std::string>& problems) {
    std::string path = waveSchedulePath(level), error;
    auto j = resources.loadJson(engine::AssetKind::Text, path, &error);
    // A failed load yields one problem and an empty schedule.
    if (!j) {
        problems.push_back(error);
        return {};
    }
    AssetReader r(path, &problems);
    return readTimeNodes(r, *j);
}

void lintWaveSchedule(engine::Resources& resources, int level, const std::set<std::string>& known,
                      std::vector<std::string>& problems) {
    TimeNodes nodes = loadTimeNodes(resources, level, problems);
    for (size_t i = 0; i < nodes.info.size(); ++i) {
        const TimeNode& n = nodes.info[i];
        // A node that spawns nothing needs no zombie name, so there is nothing to look up.
        if (n.number <= 0) continue;
        const std::string at = waveSchedulePath(level) + " at /info/" + std::to_string(i) + "/zombie: ";
        if (!resources.exists(engine::AssetKind::Template, "Prefabs/Zombies/" + n.zombie))
            problems.push_back(at + "no template \"Prefabs/Zombies/" + n.zombie + "\"");
        else if (!known.contains(n.zombie))
            problems.push_back(at + "\"" + n.zombie + "\" is not in the zombie list of the game scene's wave controller");
    }
}

}  // namespace game
