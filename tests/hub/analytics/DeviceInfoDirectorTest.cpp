/*
 * Checks the description of the device in its JSON form, its ten-line text form and its count of
 * low-memory warnings. The tests plant values in the process-wide statics of SystemInfo, Screen
 * and Application, then ask DeviceInfoDirector for a description and compare. Those statics and
 * the warning counter outlive a single test, so the fixture clears them and the tests can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hub/analytics/DeviceInfoDirector.h"
#include "hub/analytics/DeviceLowMemReporter.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "platform/scene/Screen.h"

namespace {

using hub::DeviceInfoDirector;
using hub::DeviceLowMemReporter;

class DeviceInfoDirectorTest : public ::testing::Test {
protected:
    DeviceInfoDirectorTest() {
        // The reset comes first so that Init starts from a cleared reporter, whatever ran earlier
        // in the process.
        DeviceLowMemReporter::ResetStatic();
        DeviceLowMemReporter::Init();
    }
    ~DeviceInfoDirectorTest() override {
        DeviceLowMemReporter::ResetStatic();
        platform::SystemInfo::Reset();
        platform::Screen::Reset();
        platform::Application::Reset();
    }
};

TEST_F(DeviceInfoDirectorTest, TheDescriptionHasTheTenKeysInOrderWithTheDevicesValues) {
    platform::SystemInfo::SetDeviceModel("Brindle Phone 7");
    platform::SystemInfo::SetSystemMemorySize(7812);
    platform::Screen::SetResolution(1080, 2400);
    platform::Screen::SetDpi(440.5f);
    platform::Application::SetSystemLanguage(platform::SystemLanguage::Russian);
    // ordered_json keeps the keys in the order of the text. Plain json would sort them by name,
    // put GPUName second and hide the order checked here.
    const auto json = nlohmann::ordered_json::parse(DeviceInfoDirector::StatisticsJson());
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"DeviceModel", "OSVersion", "ProcessorType", "SystemRAMSize", "GPUName",
                                              "ScreenWidth", "ScreenHeight", "ScreenDPI", "SystemLang",
                                              "LowMemCount"}));
    EXPECT_EQ(json["DeviceModel"], "Brindle Phone 7");
    EXPECT_EQ(json["SystemRAMSize"], 7812);
    EXPECT_EQ(json["ScreenWidth"], 1080);
    EXPECT_EQ(json["ScreenHeight"], 2400);
    // 440.5 is exact in binary, so the float compares equal to the double without a tolerance.
    EXPECT_EQ(json["ScreenDPI"], 440.5);
    EXPECT_EQ(json["SystemLang"], "Russian");
    EXPECT_EQ(json["LowMemCount"], 0);
    EXPECT_TRUE(json["OSVersion"].get<std::string>().starts_with("Linux ")) << json["OSVersion"];
    EXPECT_FALSE(json["ProcessorType"].get<std::string>().empty());
    EXPECT_FALSE(json["GPUName"].get<std::string>().empty());
}

TEST_F(DeviceInfoDirectorTest, TheRealSystemValuesAreReadAndTheDeviceIdIsStableAndOpaque) {
    EXPECT_GT(platform::SystemInfo::SystemMemorySize(), 0);
    const std::string id = platform::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Clearing the state before the second read shows that the id comes out the same again, not
    // just that a value was held.
    platform::SystemInfo::Reset();
    EXPECT_EQ(platform::SystemInfo::DeviceUniqueIdentifier(), id);
    platform::SystemInfo::Reset();
    platform::Application::SetIdentifier("com.other.app");
    EXPECT_NE(platform::SystemInfo::DeviceUniqueIdentifier(), id) << "another app sees another id";
}

TEST_F(DeviceInfoDirectorTest, EachDescriptionTakesTheLowMemoryWarningsSinceThePreviousOne) {
    EXPECT_EQ(DeviceInfoDirector::GetNew().LowMemCount, 0);
    for (int i = 0; i < 3; ++i) platform::Application::LowMemory().Raise();
    // Reading takes the count: three warnings give 3, and the very next description starts again
    // from 0.
    EXPECT_EQ(DeviceInfoDirector::GetNew().LowMemCount, 3);
    EXPECT_EQ(DeviceInfoDirector::GetNew().LowMemCount, 0);
    DeviceLowMemReporter::Init();  // again: still one count per warning
    platform::Application::LowMemory().Raise();
    EXPECT_EQ(DeviceInfoDirector::GetNew().LowMemCount, 1);
}

TEST_F(DeviceInfoDirectorTest, TheTextFormIsTheTenValuesOnTenLines) {
    DeviceInfoDirector::Params params{"M", "OS", "CPU", 512, "GPU", 720, 1280, 320.0f, "English", 2};
    // A whole float prints without decimals, 320.0f as 320, and the last value has no line break
    // after it.
    EXPECT_EQ(params.ToString(), "M\nOS\nCPU\n512\nGPU\n720\n1280\n320\nEnglish\n2");
}

}  // namespace
