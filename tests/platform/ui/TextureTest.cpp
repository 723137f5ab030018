#include "platform/ui/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <stb/stb_image_write.h>

#include "platform/core/Exception.h"
#include "platform/ui/Sprite.h"

using namespace platform;

namespace texturetest {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// A 3 x 2 image, top row red, bottom row blue, as an encoder writes it (top row first).
std::vector<std::uint8_t> Pixels() {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {0, 0, 255, 128});
    return rgba;
}

TEST(TextureTest, LoadsPngWithTheBottomRowFirst) {
    std::vector<std::uint8_t> png;
    const auto pixels = Pixels();
    ASSERT_NE(stbi_write_png_to_func(&Append, &png, 3, 2, 4, pixels.data(), 3 * 4), 0);
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(png));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.GetPixels32()[0], Color32(0, 0, 255, 128));
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)), Color32(255, 0, 0, 255));
}

TEST(TextureTest, LoadsJpeg) {
    std::vector<std::uint8_t> jpeg;
    std::vector<std::uint8_t> rgb(16 * 8 * 3, 200);
    ASSERT_NE(stbi_write_jpg_to_func(&Append, &jpeg, 16, 8, 3, rgb.data(), 95), 0);
    Texture2D texture(1, 1);
    ASSERT_TRUE(texture.LoadImage(jpeg));
    EXPECT_EQ(texture.Width(), 16);
    EXPECT_EQ(texture.Height(), 8);
    EXPECT_NEAR(texture.GetPixel(4, 4).r, 200 / 255.0f, 0.03f);
    EXPECT_EQ(texture.GetPixel(4, 4).a, 1.0f);
}

TEST(TextureTest, UndecodableDataLeavesTheTextureAsItWas) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, Color::Red());
    const std::vector<std::uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(texture.LoadImage(junk));
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::Red());
}

TEST(TextureTest, PixelsAreSetAndReadWithClampedCoordinates) {
    Texture2D texture(2, 2);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear());
    texture.SetPixel(5, -1, Color::Green());
    EXPECT_EQ(texture.GetPixel(1, 0), Color::Green());
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), ArgumentException);
    EXPECT_THROW(Texture2D(0, 4), ArgumentOutOfRangeException);
}

TEST(SpriteTest, ASpriteIsARectangleInsideItsTexture) {
    auto texture = std::make_shared<Texture2D>(64, 32);
    texture->SetName("icons");
    const auto sprite = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100);
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Rect(), Rect(0, 0, 32, 32));
    EXPECT_EQ(sprite->Name(), "icons");
    EXPECT_EQ(Sprite::Create(texture)->Rect(), Rect(0, 0, 64, 32));
    EXPECT_THROW(Sprite::Create(texture, {40, 0, 32, 32}), ArgumentException);
    EXPECT_THROW(Sprite::Create(nullptr), ArgumentNullException);
}

}  // namespace texturetest
