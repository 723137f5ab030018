#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using platform::AudioClip;
using platform::AudioMixer;
using platform::AudioSource;
using platform::SceneObject;

namespace audiosourcetest {

class AudioSourceTest : public ::testing::Test {
protected:
    // The engine's first frame has no length; game time runs from the second on.
    AudioSourceTest() { scene_.Step(); }

    AudioSource& MakeSource(float clipLength, bool loop = false) {
        auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>("Chime", clipLength));
        source.SetLoop(loop);
        return source;
    }

    testsupport::SceneScope scene_{0.125};
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopPlaysWithGameTimeAndStopsAtItsEnd) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    scene_.Step(4);
    EXPECT_EQ(source.Time(), 0.5f);
    scene_.Step(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.875f);
    scene_.Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAroundAndKeepsPlaying) {
    AudioSource& source = MakeSource(0.5f, true);
    source.Play();
    scene_.Step(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.125f);
    scene_.Step(3);
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, PlaybackHoldsWhileGameTimeStandsOrThePlayerPauses) {
    AudioSource& source = MakeSource(1.0f);
    source.Play();
    scene_.Step(2);
    platform::Time::SetTimeScale(0.0f);
    scene_.Step(20);
    EXPECT_EQ(source.Time(), 0.25f);
    platform::Time::SetTimeScale(1.0f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    scene_.Step(20);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    scene_.Step();
    EXPECT_EQ(source.Time(), 0.375f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceStaysSilentAndDisablingStopsIt) {
    testsupport::ScopedLogCapture log;
    AudioSource& source = MakeSource(1.0f);
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log->Lines(), std::vector<std::string>{"Can not play a disabled audio source"});

    source.SetEnabled(true);
    source.Play();
    ASSERT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndTheDefaultsAreTheEngines) {
    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Priority(), 128);
    EXPECT_EQ(source.MaxDistance(), 500.0f);
    EXPECT_EQ(source.RolloffMode(), platform::AudioRolloffMode::Logarithmic);
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-0.5f);
    EXPECT_EQ(source.Volume(), 0.0f);
}

TEST(AudioClipTest, LengthsAreFiniteSecondsAtLeastZero) {
    EXPECT_EQ(AudioClip("Chime", 2.5f).Length(), 2.5f);
    EXPECT_EQ(AudioClip("Silence", 0.0f).Name(), "Silence");
    EXPECT_THROW(AudioClip("Bad", -1.0f), platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip("Bad", std::numeric_limits<float>::infinity()),
                 platform::ArgumentOutOfRangeException);
    EXPECT_THROW(AudioClip("Bad", std::numeric_limits<float>::quiet_NaN()),
                 platform::ArgumentOutOfRangeException);
}

TEST(AudioMixerTest, OnlyExposedParametersCanBeSetAndRead) {
    const auto mixer = AudioMixer::Create("Main", {"Music"}, {{"MusicVolume", 0.0f}});
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -80.0f);
    EXPECT_FALSE(mixer->SetFloat("Reverb", 1.0f));
    EXPECT_EQ(mixer->GetFloat("Reverb"), std::nullopt);
}

TEST(AudioMixerTest, GroupsAreFoundByNameAndKeepTheirMixerAlive) {
    std::shared_ptr<platform::AudioMixerGroup> group;
    {
        const auto mixer = AudioMixer::Create("Main", {"Master", "Music"}, {});
        group = mixer->FindGroup("Music");
        EXPECT_EQ(mixer->FindGroup("Voice"), nullptr);
        EXPECT_EQ(mixer->Groups().size(), 2u);
    }
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "Music");
    EXPECT_EQ(group->Mixer().Name(), "Main");
    EXPECT_EQ(group->Mixer().FindGroup("Music"), group);
}

TEST(AudioMixerTest, AGroupNameMayNotRepeat) {
    EXPECT_THROW(AudioMixer::Create("Main", {"Music", "Music"}, {}), platform::ArgumentException);
}

}  // namespace audiosourcetest
