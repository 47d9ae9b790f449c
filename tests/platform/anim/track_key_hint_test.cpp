// A track's remembered key: whatever order the times come in (forward, backward, jumps, before the
// first key, past the last, onto keys sharing a time), sampling with the hint gives exactly what a
// fresh search gives.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "anim/clip.h"

namespace {

engine::Track positionTrack() {
    engine::Track t;
    t.property = engine::TrackProperty::Position;
    t.width = 3;
    t.times = {0.0f, 0.25f, 0.25f, 0.5f, 1.0f};  // two keys at 0.25: a jump in the value
    t.values = {0, 0, 0, 1, 2, 3, 5, 5, 5, -1, 4, 2, 7, 7, 7};
    return t;
}

TEST(TrackKeyHint, SamplingWithTheHintMatchesAFreshSearchInAnyOrder) {
    const engine::Track track = positionTrack();
    const float times[] = {0.0f,  0.01f, 0.2f, 0.25f, 0.3f, 0.49f, 0.5f, 0.9f, 1.0f, 1.5f,  // forward
                           0.6f,  0.1f,  -0.5f, 0.25f, 2.0f, 0.0f, 0.75f, 0.24f, 0.26f, 1.0f};
    size_t hint = 0;
    for (float t : times) {
        SCOPED_TRACE(std::to_string(t));
        float fresh[3], hinted[3];
        track.sample(t, fresh);
        track.sample(t, hinted, &hint);
        EXPECT_EQ(std::memcmp(fresh, hinted, sizeof fresh), 0);
    }
    // A hint left from another, longer track is no key of this one: it is searched afresh.
    hint = 40;
    float fresh[3], hinted[3];
    track.sample(0.3f, fresh);
    track.sample(0.3f, hinted, &hint);
    EXPECT_EQ(std::memcmp(fresh, hinted, sizeof fresh), 0);
}

TEST(TrackKeyHint, PicturesAndFlagsFollowTheHintToo) {
    engine::Track pictures;
    pictures.property = engine::TrackProperty::Sprite;
    pictures.stepped = true;
    pictures.times = {0.0f, 0.5f, 1.0f};
    pictures.pictures = {"Sprites/A", "Sprites/B", "Sprites/C"};
    pictures.values = {0, 1, 0};
    size_t hint = 0;
    const float times[] = {0.0f, 0.6f, 1.2f, 0.1f, 0.5f, 0.99f, 1.0f};
    for (float t : times) {
        SCOPED_TRACE(std::to_string(t));
        EXPECT_EQ(pictures.picture(t, &hint), pictures.picture(t));
        EXPECT_EQ(pictures.flag(t, &hint), pictures.flag(t));
    }
}

}  // namespace
