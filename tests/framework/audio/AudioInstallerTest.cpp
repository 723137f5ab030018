#include "framework/audio/AudioInstaller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/audio/Sound.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "tests/framework/audio/AudioFixture.h"

using framework::AudioInstaller;
using framework::AudioSettings;
using framework::ChanelType;
using framework::Sound;

namespace audioinstallertest {

class AudioInstallerTest : public audiofixture::AudioFixture {
protected:
    AudioInstallerTest() { AudioInstaller::ResetStatic(); }
    ~AudioInstallerTest() override { AudioInstaller::ResetStatic(); }
};

TEST_F(AudioInstallerTest, TheShippedSettingsRouteEachChannelToItsGroupOfOneMixer) {
    AudioInstaller::LoadDefaultSettingsFromResources();
    const auto settings = AudioInstaller::Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->Mixers().size(), 3u);
    const ChanelType channels[] = {ChanelType::Music, ChanelType::Sound, ChanelType::Background};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& data = settings->Mixers()[i];
        EXPECT_EQ(data.mixerType, channels[i]);
        EXPECT_EQ(data.mixerGroup->Name(), platform::ToString(channels[i]));
        EXPECT_EQ(data.mixerGroup->Mixer().GetFloat(platform::ToString(channels[i]) + "Volume"),
                  0.0f);
        EXPECT_EQ(&data.mixerGroup->Mixer(), &settings->Mixers()[0].mixerGroup->Mixer());
    }
    EXPECT_EQ(settings->SourceRef(), "Audio/Source");
    EXPECT_EQ(settings->SourceGo(), nullptr);

    const auto manager = AudioInstaller::EngineAudio(factory_);
    manager->SetSoundEnabled(false);
    EXPECT_EQ(settings->Mixers()[0].mixerGroup->Mixer().GetFloat("SoundVolume"), -80.0f);
}

TEST_F(AudioInstallerTest, AMissingAssetRaisesTheArgumentNullErrorAndKeepsTheSettings) {
    EXPECT_THROW(AudioInstaller::EngineAudio(factory_), platform::ArgumentNullException)
        << "the settings are loaded first";
    AudioInstaller::LoadDefaultSettingsFromResources();
    const auto loaded = AudioInstaller::Settings();

    testsupport::TempDir empty;
    platform::Resources::SetFolder(empty.Path());
    try {
        AudioInstaller::LoadDefaultSettingsFromResources();
        FAIL() << "no asset, no error";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "Audio/AudioSettings");
        EXPECT_EQ(error.Message(), "Can't load SO settings. Path to so: Audio/AudioSettings");
    }
    EXPECT_EQ(AudioInstaller::Settings(), loaded);
}

TEST_F(AudioInstallerTest, ARegisteredSettingsObjectComesBeforeTheFile) {
    platform::Resources::RegisterAsset<AudioSettings>("Audio/AudioSettings", settings_);
    AudioInstaller::LoadDefaultSettingsFromResources();
    EXPECT_EQ(AudioInstaller::Settings(), settings_);
}

TEST_F(AudioInstallerTest, SettingsTextThatNamesNothingRealIsRefused) {
    const char* texts[] = {
        "not json",
        "[]",
        R"({"Mixers": [{"mixer": "Nowhere", "mixerGroup": "Music", "mixerType": "Music"}]})",
        R"({"AudioMixers": [{"name": "M", "groups": ["Music"]}],
            "Mixers": [{"mixer": "M", "mixerGroup": "Voice", "mixerType": "Music"}]})",
        R"({"AudioMixers": [{"name": "M", "groups": ["Music"]}],
            "Mixers": [{"mixer": "M", "mixerGroup": "Music", "mixerType": "Voice"}]})",
        R"({"AudioMixers": [{"name": "M", "groups": ["Music", "Music"]}]})",
        R"({"AudioMixers": [{"name": "M"}, {"name": "M"}]})",
        R"({"AudioMixers": [{"name": "M", "exposedParameters": {"MusicVolume": "loud"}}]})",
    };
    for (const char* text : texts)
        EXPECT_THROW(AudioSettings::FromJson(text), platform::FormatException) << text;

    testsupport::TempDir folder;
    std::filesystem::create_directories(folder.Path() / "Audio");
    std::ofstream(folder.Path() / "Audio" / "AudioSettings.json") << "[]";
    platform::Resources::SetFolder(folder.Path());
    EXPECT_THROW(AudioInstaller::LoadDefaultSettingsFromResources(), platform::FormatException);
}

TEST(SoundTest, CloningCopiesTheSourceSettingsAndFadesButNotClipOutputOrLoop) {
    Sound from;
    from.SetClip(std::make_shared<platform::AudioClip>("Coin", 1.0f));
    from.SetLoop(true);
    from.SetupDefaultFadeSettings();
    from._volume = 0.3f;
    from._maxDistance = 20.0f;
    from._volumeRolloff = platform::AudioRolloffMode::Custom;

    Sound to;
    from.CloneSettingsTo(to);
    EXPECT_EQ(to.Clip(), nullptr);
    EXPECT_FALSE(to.Loop());
    EXPECT_EQ(to.CustomOutput(), nullptr);
    EXPECT_EQ(to._volume, 0.3f);
    EXPECT_EQ(to._maxDistance, 20.0f);
    EXPECT_EQ(to._volumeRolloff, platform::AudioRolloffMode::Custom);
    EXPECT_TRUE(to.Fade().enableUpFade);
    EXPECT_EQ(to.Fade().upFadeDuration, 0.5f);
    EXPECT_TRUE(to.Fade().enableDownFade);
    EXPECT_EQ(to.Fade().downFadeDuration, 0.5f);

    const Sound defaults;
    EXPECT_EQ(defaults._priority, 128);
    EXPECT_EQ(defaults._volume, 1.0f);
    EXPECT_EQ(defaults._maxDistance, 500.0f);
    EXPECT_FALSE(defaults.Fade().enableUpFade);
    EXPECT_EQ(defaults.Fade().downFadeDuration, 0.0f);
}

}  // namespace audioinstallertest
