/*
 * Reads the project's mix section into settings that start at their defaults, and finds the group
 * a clip falls in. A refused gain, ceiling or release time leaves its default standing, while a
 * group with a bad part is dropped whole and reading goes on with the next. Groups keep the order
 * of the file, and that order decides which one claims a clip.
 */
#include "audio/mix_settings.h"

namespace engine {

namespace {

// A gain of full scale: from silence to a little above unity (a quiet recording may be raised).
bool gain(AssetReader& r, const Json& j, const std::string& at, float& out, int max) {
    // Read into a local first, so that `out` keeps its old value when the number is refused.
    float v = 0;
    if (!r.number(j, at, v)) return false;
    if (v < 0 || v > static_cast<float>(max)) return r.fail(at, "expected a gain from 0 to " + std::to_string(max));
    out = v;
    return true;
}

}  // namespace

MixSettings MixSettings::fromJson(const Json& j, AssetReader& r, const std::string& at) {
    MixSettings s;
    if (!r.object(j, at, {"masterGain", "ceiling", "releaseSeconds", "maxVoices", "groups"})) return s;
    if (const Json* v = AssetReader::member(j, "masterGain")) gain(r, *v, AssetReader::at(at, "masterGain"), s.masterGain, 4);
    if (const Json* v = AssetReader::member(j, "ceiling")) {
        std::string here = AssetReader::at(at, "ceiling");
        float c = 1;
        if (gain(r, *v, here, c, 1)) {
            // gain() lets 0 through, but a ceiling of 0 would make the limiter scale every peak
            // down to nothing.
            if (c <= 0) r.fail(here, "the ceiling must be above 0");
            else s.ceiling = c;
        }
    }
    if (const Json* v = AssetReader::member(j, "releaseSeconds")) {
        std::string here = AssetReader::at(at, "releaseSeconds");
        float t = 0;
        if (r.number(*v, here, t)) {
            // The mixer divides by this time, so zero has to be refused here.
            if (t <= 0 || t > 10) r.fail(here, "expected seconds above 0 and at most 10");
            else s.releaseSeconds = t;
        }
    }
    if (const Json* v = AssetReader::member(j, "maxVoices")) r.integer(*v, AssetReader::at(at, "maxVoices"), s.maxVoices, 1, 256);
    const Json* groups = AssetReader::member(j, "groups");
    std::string groupsAt = AssetReader::at(at, "groups");
    if (!groups || !r.array(*groups, groupsAt)) return s;
    for (size_t i = 0; i < groups->size(); ++i) {
        const Json& g = (*groups)[i];
        std::string here = AssetReader::at(groupsAt, i);
        if (!r.object(g, here, {"name", "clips", "gain", "voices"})) continue;
        MixGroup group;
        const Json* name = AssetReader::member(g, "name");
        if (!name) {
            r.fail(here, "a group needs a name");
            continue;
        }
        if (!r.string(*name, AssetReader::at(here, "name"), group.name)) continue;
        const Json* clips = AssetReader::member(g, "clips");
        std::string clipsAt = AssetReader::at(here, "clips");
        if (!clips) {
            r.fail(here, "a group needs its clips (path prefixes)");
            continue;
        }
        if (!r.array(*clips, clipsAt)) continue;
        // Carries a failure out of the inner loop: one bad prefix drops the whole group, where a
        // `continue` in that loop would drop just the prefix.
        bool ok = true;
        for (size_t k = 0; k < clips->size() && ok; ++k) {
            std::string prefix;
            ok = r.string((*clips)[k], AssetReader::at(clipsAt, k), prefix);
            if (ok && prefix.empty()) ok = r.fail(AssetReader::at(clipsAt, k), "an empty prefix would take every clip");
            if (ok) group.prefixes.push_back(std::move(prefix));
        }
        if (!ok) continue;
        if (const Json* v = AssetReader::member(g, "gain"); v && !gain(r, *v, AssetReader::at(here, "gain"), group.gain, 4)) continue;
        if (const Json* v = AssetReader::member(g, "voices"); v && !r.integer(*v, AssetReader::at(here, "voices"), group.voices, 0, 256))
            continue;
        s.groups.push_back(std::move(group));
    }
    return s;
}

// The first match wins, not the longest. With "Sounds/" in group 0 and "Sounds/Zombies/" in group
// 1, "Sounds/Zombies/groan1" gives 0, so narrower groups must come first in the file. A clip
// shorter than the prefix compares unequal.
int MixSettings::groupOf(const std::string& clip) const {
    for (size_t i = 0; i < groups.size(); ++i)
        for (const std::string& p : groups[i].prefixes)
            if (clip.compare(0, p.size(), p) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
