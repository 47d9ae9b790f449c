// The scene's music: switching at once, the fade through its animation's events, and the music
// volume carried from scene to scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "anim/animator.h"
#include "audio/audio_source.h"
#include "core/scene.h"
#include "level_play/audio_manage.h"
#include "level_play/bg_music_control.h"
#include "level_play/game_management.h"
#include "support/game_harness.h"
#include "ui/slider.h"

namespace {

// Starts level 3 for each test and drives the music control and the audio source that share the
// "Background" object. The tests change tracks, fades or volume and then read the source, the
// session or the list of played clips. The accessors look the components up on every call, so they
// still work after another level has been loaded.
struct MusicGame : testing::Test {
    testsupport::GameHarness g;
    void SetUp() override { ASSERT_TRUE(g.startLevel(3)); }
    game::BGMusicControl& music() { return g.component<game::BGMusicControl>("Background"); }
    engine::AudioSource& source() { return g.component<engine::AudioSource>("Background"); }
};

TEST_F(MusicGame, AChangeRestartsTheNewTrackFromItsStart) {
    EXPECT_EQ(source().clip.path, "Sounds/Background/Music_SelectCard");
    EXPECT_TRUE(source().loop);
    music().changeMusic("Music_Day");
    // Asking for the track already playing must start it again, which is why two plays are
    // counted.
    music().changeMusic("Music_Day");
    auto played = g.playedClips();
    EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/Background/Music_Day"), 2) << "played again from the start";
}

TEST_F(MusicGame, TheFadeFallsToSilenceSwitchesAtItsQuietPointAndRisesBack) {
    // The fade scales with this volume: halfway down, at 0.5 s, the source should be near 0.4,
    // half of 0.8.
    g.session().audioVolume = 0.8f;
    music().changeMusicSmoothly("Music_Belt");
    auto& anim = g.component<engine::Animator>("Background");
    EXPECT_TRUE(anim.enabled());

    g.seconds(0.5);
    EXPECT_EQ(source().clip.path, "Sounds/Background/Music_SelectCard") << "the old track fades out first";
    EXPECT_NEAR(source().volume, 0.4f, 0.03f);

    g.seconds(0.55);
    EXPECT_EQ(source().clip.path, "Sounds/Background/Music_Belt") << "switched at the quiet point";
    EXPECT_LT(source().volume, 0.1f);

    g.seconds(1.1);
    EXPECT_FALSE(anim.enabled()) << "the fade's end disables the animator";
    EXPECT_FLOAT_EQ(source().volume, 0.8f);

    // A second fade plays the clip again from its start.
    music().changeMusicSmoothly("Music_Day");
    // Just past the quiet point again. The new track appears only if the animation restarted,
    // since the switch comes from an event partway through it.
    g.seconds(1.05);
    EXPECT_EQ(source().clip.path, "Sounds/Background/Music_Day");
}

TEST_F(MusicGame, TheSlidersVolumeIsKeptForTheNextScene) {
    engine::GameObject& o = g.scene().createObject("Music Slider");
    auto* slider = o.addComponent<engine::Slider>();
    music().slider = slider;
    slider->setValue(0.3f, false);
    // Takes no argument: the new volume comes from the slider assigned above.
    music().OnVolumeChanged();
    EXPECT_FLOAT_EQ(g.session().audioVolume, 0.3f);
    EXPECT_FLOAT_EQ(source().volume, 0.3f);

    ASSERT_TRUE(g.startLevel(5));  // back through the menu to another level
    EXPECT_FLOAT_EQ(source().volume, 0.3f);
}

TEST_F(MusicGame, InterfaceSoundsPlayOverWhatIsPlayingAndASliderSetsOneSourcesVolume) {
    engine::GameObject& o = g.scene().createObject("Buttons");
    // Keeps this source from starting by itself and adding to the list of played clips.
    o.addComponent<engine::AudioSource>()->playOnAwake = false;
    auto* sounds = o.addComponent<game::AudioManage>();
    sounds->volume = &source();
    sounds->PlayGraveAudio();
    sounds->PlayButtonAudio();
    auto played = g.playedClips();
    // Guards the index size() - 2 below. Only the last two entries are compared, because the list
    // also holds what the scene played earlier.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2], "Sounds/UI/graveButtonClick");
    EXPECT_EQ(played.back(), "Sounds/UI/tap");
    sounds->OnSliderValueChanged(0.25f);
    EXPECT_FLOAT_EQ(source().volume, 0.25f);
}

}  // namespace
