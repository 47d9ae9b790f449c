// MixSettings: how the mixer sums what plays, read from the "mix" section of assets/project.json.
//  - Each clip belongs to the first group one of whose prefixes starts its path ("Sounds/Zombies/groan"
//    holds groan1 to groan6); a clip of no group plays at its own volume, uncapped.
//  - A group's gain scales every voice of it; `voices` caps how many of its voices sound at once
//    (0: no cap). A voice asked for while its group is full is not started: the ones sounding are
//    never cut short, so nothing clicks, and a full group already carries what the new one would say.
//  - The sum is scaled by `masterGain`, then held under `ceiling` by the limiter.
#pragma once

#include <string>
#include <vector>

#include "core/asset_reader.h"
#include "core/json.h"

namespace engine {

struct MixGroup {
    std::string name;
    std::vector<std::string> prefixes;
    float gain = 1;
    int voices = 0;  // 0: as many as play
};

struct MixSettings {
    float masterGain = 1;
    float ceiling = 1;             // the limiter's highest output, of full scale
    float releaseSeconds = 0.08f;  // how fast the limiter lets go after a peak
    int maxVoices = 48;            // all voices together
    std::vector<MixGroup> groups;

    // Reads the section; each problem goes to the reader and leaves that part at its default.
    static MixSettings fromJson(const Json& j, AssetReader& r, const std::string& at);
    // The index of the clip's group, or -1.
    int groupOf(const std::string& clip) const;
};

}  // namespace engine
