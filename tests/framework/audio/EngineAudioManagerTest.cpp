#include "framework/audio/EngineAudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioSound.h"
#include "framework/pools/PoolableObjectPool.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "tests/framework/audio/AudioFixture.h"

using framework::AudioSound;
using framework::ChanelType;
using framework::EngineAudioManager;
using framework::Sound;
using framework::Source;
using platform::PlayerPrefs;

namespace engineaudiomanagertest {

class EngineAudioManagerTest : public audiofixture::AudioFixture {
protected:
    std::shared_ptr<EngineAudioManager> manager_ = MakeManager();
};

TEST_F(EngineAudioManagerTest, TheManagerBuildsARootWithTheListenerAndTheSourcesParent) {
    platform::AudioListener* listener = manager_->Listener();
    platform::Transform* sources = manager_->AudioRoot();
    ASSERT_NE(listener, nullptr);
    ASSERT_NE(sources, nullptr);
    platform::SceneObject* root = sources->Object().Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(listener->Object().Parent(), root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->Name(), "Empty SceneObject") << "objects are named in the editor only";

    manager_->SetAudioListenerWorldPosition({3, 4, 5});
    EXPECT_EQ(listener->GetTransform().Position(), platform::Vector3(3, 4, 5));
}

TEST_F(EngineAudioManagerTest, EachChannelIsRoutedToTheGroupOfItsFirstEntry) {
    struct Case {
        ChanelType type;
        const char* group;
        const char* mixer;
    };
    const Case cases[] = {
        {ChanelType::Music, "Music", "MusicMixer"},
        {ChanelType::Sound, "Sound", "EffectsMixer"},
        {ChanelType::Background, "Ambience", "EffectsMixer"},
    };
    for (const Case& c : cases) {
        Source& source = NewSource();
        const auto sound = manager_->Play(Sound(), Clip("Chime", 1.0f), source, false, c.type);
        const auto& output = source.AudioSource().OutputAudioMixerGroup();
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->Name(), c.group) << platform::ToString(c.type);
        EXPECT_EQ(output->Mixer().Name(), c.mixer) << platform::ToString(c.type);
        EXPECT_EQ(sound->Audio().CustomOutput(), output);
        EXPECT_EQ(source.GetTransform().Parent(), manager_->AudioRoot());
        EXPECT_TRUE(source.AudioSource().IsPlaying());
    }
    EXPECT_EQ(manager_->SoundCount(), 3u);
}

TEST_F(EngineAudioManagerTest,
       PlayTakesClipLoopAndChannelFromItsArgumentsAndTheRestFromTheSettings) {
    Sound settings;
    settings.SetClip(Clip("Ignored", 9.0f));
    settings.SetLoop(true);
    settings.SetCustomOutput(settings_->Mixers().front().mixerGroup);
    settings._volume = 0.6f;
    settings._pitch = 1.25f;
    settings._priority = 10;
    settings._stereoPan = -0.5f;
    settings._spatialBlend = 1.0f;
    settings._reverbZoneMix = 0.5f;
    settings._dopplerLevel = 2.0f;
    settings._spread = 90;
    settings._volumeRolloff = platform::AudioRolloffMode::Linear;
    settings._minDistance = 2.0f;
    settings._maxDistance = 50.0f;
    settings._bypassEffects = true;
    settings._bypassReverbZones = true;

    Source& source = NewSource();
    const auto clip = Clip("Coin", 1.0f);
    const auto sound = manager_->Play(settings, clip, source, false, ChanelType::Sound);
    const platform::AudioSource& audio = source.AudioSource();
    EXPECT_EQ(audio.Clip(), clip);
    EXPECT_FALSE(audio.Loop());
    EXPECT_EQ(audio.OutputAudioMixerGroup()->Name(), "Sound");
    EXPECT_EQ(audio.Volume(), 0.6f);
    EXPECT_EQ(audio.Pitch(), 1.25f);
    EXPECT_EQ(audio.Priority(), 10);
    EXPECT_EQ(audio.PanStereo(), -0.5f);
    EXPECT_EQ(audio.SpatialBlend(), 1.0f);
    EXPECT_EQ(audio.ReverbZoneMix(), 0.5f);
    EXPECT_EQ(audio.DopplerLevel(), 2.0f);
    EXPECT_EQ(audio.Spread(), 90.0f);
    EXPECT_EQ(audio.RolloffMode(), platform::AudioRolloffMode::Linear);
    EXPECT_EQ(audio.MinDistance(), 2.0f);
    EXPECT_EQ(audio.MaxDistance(), 50.0f);
    EXPECT_TRUE(audio.BypassEffects());
    EXPECT_FALSE(audio.BypassListenerEffects());
    EXPECT_TRUE(audio.BypassReverbZones());

    Source& other = NewSource();
    manager_->Play(settings, other, true, ChanelType::Music);
    EXPECT_EQ(other.AudioSource().Clip()->Name(), "Ignored") << "the sound's own clip";
    EXPECT_TRUE(other.AudioSource().Loop());
}

TEST_F(EngineAudioManagerTest, AOneShotStopsWhenItsClipHasPlayedAndALoopNever) {
    Source& shot = NewSource("Shot");
    Source& loop = NewSource("Loop");
    manager_->Play(Sound(), Clip("Jump", 2.0f), shot, false, ChanelType::Sound);
    manager_->Play(Sound(), Clip("Theme", 2.0f), loop, true, ChanelType::Music);
    EXPECT_TRUE(shot.HasAutoAction());
    EXPECT_FALSE(loop.HasAutoAction());

    Step(15);  // 1.875 s
    EXPECT_TRUE(shot.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 2u);
    Step();  // 2 s
    EXPECT_FALSE(shot.AudioSource().IsPlaying());
    EXPECT_FALSE(shot.HasAutoAction());
    EXPECT_EQ(manager_->SoundCount(), 1u);

    Step(80);
    EXPECT_TRUE(loop.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 1u);
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(EngineAudioManagerTest, StoppedGameTimeHoldsTheAutomaticStop) {
    Source& shot = NewSource();
    manager_->Play(Sound(), Clip("Jump", 1.0f), shot, false, ChanelType::Sound);
    Step(4);
    platform::Time::SetTimeScale(0.0f);
    Step(40);
    EXPECT_TRUE(shot.AudioSource().IsPlaying());
    platform::Time::SetTimeScale(1.0f);
    Step(3);
    EXPECT_TRUE(shot.AudioSource().IsPlaying());
    Step();
    EXPECT_FALSE(shot.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 0u);
}

TEST_F(EngineAudioManagerTest, AnUpFadeRisesFromTheSoundsVolumeToFullOverItsDuration) {
    Sound sound;
    sound._volume = 0.4f;
    sound.Fade().enableUpFade = true;
    sound.Fade().upFadeDuration = 1.0f;
    Source& source = NewSource();
    manager_->Play(sound, Clip("Theme", 5.0f), source, true, ChanelType::Music);
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.4f);
    EXPECT_TRUE(source.IsFadeProcessActive());

    Step(4);  // 0.5 s
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.7f);
    Step(4);  // 1 s
    EXPECT_EQ(source.AudioSource().Volume(), 1.0f);
    EXPECT_TRUE(source.IsFadeProcessActive())
        << "the fade ends one frame after reaching its target";
    Step();
    EXPECT_FALSE(source.IsFadeProcessActive());
    EXPECT_EQ(source.AudioSource().Volume(), 1.0f);
}

TEST_F(EngineAudioManagerTest, StopFadedStopsAtOnceWithoutADownFade) {
    Source& source = NewSource();
    const auto sound =
        manager_->Play(Sound(), Clip("Theme", 5.0f), source, true, ChanelType::Music);
    sound->StopFaded();
    EXPECT_FALSE(source.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 0u);
}

TEST_F(EngineAudioManagerTest, StopFadedWithADownFadeReachesSilenceThenStopsOnTheNextFrame) {
    Sound settings;
    settings.Fade().enableDownFade = true;
    settings.Fade().downFadeDuration = 0.5f;
    Source& source = NewSource();
    const auto sound =
        manager_->Play(settings, Clip("Theme", 5.0f), source, true, ChanelType::Music);
    sound->StopFaded();
    Step(2);
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.5f);
    Step(2);  // 0.5 s
    EXPECT_EQ(source.AudioSource().Volume(), 0.0f);
    EXPECT_TRUE(source.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 1u);
    Step();
    EXPECT_FALSE(source.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 0u);
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(EngineAudioManagerTest, ASecondFadeWarnsOnceAndStartsFromTheCurrentVolume) {
    Source& source = NewSource();
    manager_->Play(Sound(), Clip("Theme", 5.0f), source, true, ChanelType::Music);
    bool firstCompleted = false;
    source.FadeSource(1.0f, 0.0f, [&firstCompleted] { firstCompleted = true; });
    Step(2);
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.75f);

    bool secondCompleted = false;
    source.FadeSource(1.0f, 1.0f, [&secondCompleted] { secondCompleted = true; });
    EXPECT_EQ(log_->Lines(),
              std::vector<std::string>{"A new fading process is started on the active object; "
                                       "Name=Speaker;ActiveSound=Theme"});
    Step(4);
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.875f);
    Step(5);
    EXPECT_TRUE(secondCompleted);
    EXPECT_FALSE(firstCompleted) << "a replaced fade never completes";
    EXPECT_EQ(log_->Lines().size(), 1u);
}

TEST_F(EngineAudioManagerTest, FadeTargetsAreClampedAndAZeroDurationJumpsThere) {
    Source& source = NewSource();
    manager_->Play(Sound(), Clip("Theme", 5.0f), source, true, ChanelType::Music);
    bool completed = false;
    source.FadeSource(0.0f, -2.0f, [&completed] { completed = true; });
    EXPECT_EQ(source.AudioSource().Volume(), 0.0f);
    EXPECT_FALSE(completed);
    Step();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(source.StopActiveFaded());
}

TEST_F(EngineAudioManagerTest, StoppedGameTimeHoldsAFade) {
    Source& source = NewSource();
    manager_->Play(Sound(), Clip("Theme", 5.0f), source, true, ChanelType::Music);
    source.FadeSource(1.0f, 0.0f, {});
    Step(2);
    platform::Time::SetTimeScale(0.0f);
    Step();  // the step of the time already counted
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.625f);
    Step(10);
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.625f);
    EXPECT_TRUE(source.IsFadeProcessActive());
    platform::Time::SetTimeScale(1.0f);
    Step(5);
    EXPECT_FLOAT_EQ(source.AudioSource().Volume(), 0.125f);
    Step();
    EXPECT_EQ(source.AudioSource().Volume(), 0.0f);
}

TEST_F(EngineAudioManagerTest, AFreshInstallHasBothSwitchesOn) {
    EXPECT_TRUE(manager_->MusicEnabled());
    EXPECT_TRUE(manager_->SoundEnabled());
    EXPECT_EQ(PlayerPrefs::GetInt("Music_status", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound_status", -1), 1);
}

TEST_F(EngineAudioManagerTest, SwitchingMusicOffSilencesTheMusicMixerAndIsStored) {
    auto& musicMixer = settings_->Mixers()[0].mixerGroup->Mixer();
    auto& effectsMixer = settings_->Mixers()[1].mixerGroup->Mixer();
    ASSERT_TRUE(manager_->MusicEnabled());
    manager_->SetMusicEnabled(false);
    EXPECT_EQ(musicMixer.GetFloat("MusicVolume"), -80.0f);
    EXPECT_EQ(effectsMixer.GetFloat("SoundVolume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Music_status", -1), 0);

    musicMixer.SetFloat("MusicVolume", 0.0f);
    const auto next = MakeManager();
    EXPECT_FALSE(next->MusicEnabled());
    EXPECT_EQ(musicMixer.GetFloat("MusicVolume"), 0.0f)
        << "a stored switch reaches the mixer only when set";
    next->SetMusicEnabled(false);
    EXPECT_EQ(musicMixer.GetFloat("MusicVolume"), -80.0f);
    next->SetMusicEnabled(true);
    EXPECT_EQ(musicMixer.GetFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Music_status", -1), 1);
}

TEST_F(EngineAudioManagerTest, TheSoundSwitchDrivesTheSoundVolumeOfTheSoundChannelsMixer) {
    auto& musicMixer = settings_->Mixers()[0].mixerGroup->Mixer();
    auto& effectsMixer = settings_->Mixers()[1].mixerGroup->Mixer();
    manager_->SetSoundEnabled(false);
    EXPECT_FALSE(manager_->SoundEnabled());
    EXPECT_EQ(effectsMixer.GetFloat("SoundVolume"), -80.0f);
    EXPECT_EQ(effectsMixer.GetFloat("BackgroundVolume"), 0.0f);
    EXPECT_EQ(musicMixer.GetFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound_status", -1), 0);
    EXPECT_TRUE(manager_->MusicEnabled());
}

TEST_F(EngineAudioManagerTest, AChannelWithoutAMixerGroupIsAFaultOfTheSettings) {
    settings_->SetMixers({settings_->Mixers()[1]});
    EXPECT_THROW(manager_->SetMusicEnabled(false), platform::InvalidOperationException);
    Source& source = NewSource();
    EXPECT_THROW(manager_->Play(Sound(), Clip("Theme", 1.0f), source, false, ChanelType::Music),
                 platform::InvalidOperationException);
    EXPECT_EQ(manager_->SoundCount(), 0u);
    EXPECT_THROW(EngineAudioManager(factory_, nullptr), platform::ArgumentNullException);
    EXPECT_THROW(EngineAudioManager(nullptr, settings_), platform::ArgumentNullException);
}

TEST_F(EngineAudioManagerTest, StoppingAHandleThatIsNotHeldWritesTheInternalError) {
    Source& source = NewSource();
    const auto sound =
        manager_->Play(Sound(), Clip("Theme", 5.0f), source, true, ChanelType::Music);
    sound->Stop();
    EXPECT_TRUE(log_->Lines().empty());
    EXPECT_FALSE(manager_->Stop(*sound));
    EXPECT_EQ(log_->Lines(), std::vector<std::string>{InternalErrorLine()});

    const auto stranger = AudioSound::Start(Sound(), NewSource(), {});
    EXPECT_FALSE(manager_->Stop(*stranger));
    EXPECT_EQ(log_->Lines().size(), 2u);
}

TEST_F(EngineAudioManagerTest, AnEarlyStopLeavesTheAutomaticStopPendingButHarmless) {
    Source& source = NewSource();
    const auto sound =
        manager_->Play(Sound(), Clip("Jump", 2.0f), source, false, ChanelType::Sound);
    Step(4);
    sound->Stop();
    EXPECT_EQ(manager_->SoundCount(), 0u);
    EXPECT_TRUE(source.HasAutoAction());
    Step(20);
    EXPECT_FALSE(source.HasAutoAction());
    EXPECT_TRUE(log_->Lines().empty()) << "the late stop found nothing to stop";
}

TEST_F(EngineAudioManagerTest, ALateAutomaticStopLeavesAReusedPooledSourceAlone) {
    framework::PoolableObjectPool<Source> pool(2, nullptr, [] { return &NewSource(); });
    Source* first = pool.Get();
    const auto jump = manager_->Play(Sound(), Clip("Jump", 2.0f), *first, false, ChanelType::Sound);
    Step(4);
    jump->Stop();
    pool.Release(first);

    Source* again = pool.Get();
    ASSERT_EQ(again, first) << "the pool hands the same source out again";
    const auto theme =
        manager_->Play(Sound(), Clip("Theme", 10.0f), *again, true, ChanelType::Music);
    Step(24);  // well past the jump's two seconds
    EXPECT_TRUE(again->AudioSource().IsPlaying());
    EXPECT_EQ(again->AudioSource().Clip()->Name(), "Theme");
    EXPECT_EQ(manager_->SoundCount(), 1u);
    EXPECT_TRUE(log_->Lines().empty());

    jump->Stop();
    jump->StopFaded();
    jump->SetWorldPosition({9, 9, 9});
    EXPECT_TRUE(again->AudioSource().IsPlaying()) << "an old handle does not reach the new sound";
    EXPECT_EQ(again->GetTransform().Position(), platform::Vector3(0, 0, 0));
    theme->Stop();
    EXPECT_FALSE(again->AudioSource().IsPlaying());
}

TEST_F(EngineAudioManagerTest, ANewSoundOnASourceEndsTheFadeOfTheOneBefore) {
    Sound fading;
    fading.Fade().enableDownFade = true;
    fading.Fade().downFadeDuration = 1.0f;
    Source& source = NewSource();
    const auto jump = manager_->Play(fading, Clip("Jump", 3.0f), source, false, ChanelType::Sound);
    jump->StopFaded();
    Step(2);
    ASSERT_TRUE(source.IsFadeProcessActive());

    manager_->Play(Sound(), Clip("Theme", 10.0f), source, true, ChanelType::Music);
    EXPECT_FALSE(source.IsFadeProcessActive());
    Step(40);  // past the old fade's end and the jump's automatic stop
    EXPECT_EQ(source.AudioSource().Volume(), 1.0f);
    EXPECT_TRUE(source.AudioSource().IsPlaying());
    EXPECT_EQ(manager_->SoundCount(), 1u) << "the jump's automatic stop let go of its handle";
    EXPECT_TRUE(log_->Lines().empty());
}

TEST_F(EngineAudioManagerTest, ADestroyedSourceEndsItsRoutinesQuietly) {
    Sound settings;
    settings.Fade().enableUpFade = true;
    settings.Fade().upFadeDuration = 1.0f;
    settings._volume = 0.0f;
    Source& source = NewSource();
    const auto sound =
        manager_->Play(settings, Clip("Jump", 1.0f), source, false, ChanelType::Sound);
    platform::SceneObject::Destroy(source.Object());
    Step(20);
    EXPECT_EQ(sound->Source(), nullptr);
    EXPECT_EQ(manager_->SoundCount(), 1u) << "nothing is left to stop it by itself";
    sound->Stop();
    EXPECT_EQ(manager_->SoundCount(), 0u);
    EXPECT_TRUE(log_->Lines().empty());
}

}  // namespace engineaudiomanagertest
