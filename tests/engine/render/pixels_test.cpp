/*
 * Sends pictures through encoding and decoding, textures through dropping and restoring their
 * pixels, and drawings through loading by name. Broken input must end in an exception or a logged
 * error.
 */
#include "engine/render/pixels.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/render/pictures.h"
#include "support/driver.h"

namespace vorlis {
namespace {

// The message with which decoding refuses the bytes, or an empty string if it accepts them.
std::string Refusal(std::string_view bytes) {
    try {
        DecodePixels(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Pixels, SurvivePngExactlyAndJpegClosely) {
    Pixels pixels(17, 9, {200, 100, 50, 255});
    const Pixels jpeg = DecodePixels(EncodeJpeg(pixels));
    EXPECT_EQ(jpeg.Width(), 17);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(jpeg.At(8, 4)[i], pixels.At(8, 4)[i], 4);

    // A corner pixel that is nearly transparent: multiplying its colour by alpha 4 of 255 would
    // round it to 0 and lose it.
    pixels.At(16, 0) = {1, 2, 3, 4};
    EXPECT_EQ(DecodePixels(EncodePng(pixels)), pixels);
}

TEST(Texture, HasTheSamePixelsAfterForgettingThem) {
    Pixels pixels(17, 9, {200, 100, 50, 255});
    pixels.At(16, 0) = {1, 2, 3, 4};
    // Covers a texture made from pixels, one decoded from a PNG, and a copy of one decoded from a
    // JPEG.
    for (const auto& texture : {std::make_shared<Texture>("made", pixels), DecodeTexture(EncodePng(pixels), "png"),
                                DecodeTexture(EncodeJpeg(pixels), "jpeg")->Copy("copy of a jpeg")}) {
        const Pixels before = texture->GetPixels();
        texture->ForgetPixels();
        EXPECT_EQ(texture->GetPixels(), before) << texture->name;
        EXPECT_TRUE(IsPng(EncodePng(*texture))) << texture->name;
        EXPECT_EQ(DecodePixels(EncodePng(*texture)), before) << texture->name;
    }
}

TEST(Pixels, RefusesWhatIsTooLargeDamagedOrNoPicture) {
    // The largest side is itself still allowed; one pixel more is refused, in either format.
    EXPECT_EQ(Refusal(EncodePng(Pixels(Pixels::maxSide, 1))), "");
    for (const std::string& bytes :
         {EncodePng(Pixels(Pixels::maxSide + 1, 1)), EncodeJpeg(Pixels(1, Pixels::maxSide + 1))}) {
        EXPECT_EQ(Refusal(bytes), "The picture is larger than 8192 pixels a side");
    }
    const std::string png = EncodePng(Pixels(64, 64));
    const std::string jpeg = EncodeJpeg(Pixels(64, 64));
    // The PNG cut at 20 bytes ends inside its header and the one at 45 past it, so both stages of
    // reading must notice.
    for (const std::string& bytes : {std::string(), std::string("<svg/>"), png.substr(0, 20), png.substr(0, 45),
                                     jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 20)}) {
        EXPECT_NE(Refusal(bytes), "");
    }
}

TEST(Pictures, TakeTheirSizeAndPivotFromTheViewBox) {
    Driver driver;
    // Its viewBox is "-45 -9 46 19".
    const Rect area = LoadSprite("engines/exhaust_flame")->Area();
    // The box spans x from -45 to 1 and y from -9 to 10. At 100 to the unit, and with y turned
    // upwards, that gives -0.45 to 0.01 and -0.10 to 0.09, with the pivot at the drawing's origin.
    EXPECT_LT(glm::distance(area.min, Vector2(-0.45f, -0.10f)), 1e-4);
    EXPECT_LT(glm::distance(area.max, Vector2(0.01f, 0.09f)), 1e-4);
    EXPECT_EQ(LoadTexture("engines/exhaust_flame")->name, "exhaust_flame");

    // A missing picture still gives a sprite with a texture, and logs one error.
    EXPECT_TRUE(LoadSprite("no/such_picture")->texture);
    EXPECT_EQ(driver.TakeErrors().size(), 1U);
}

TEST(Pictures, AllRasterise) {
    Driver driver;
    const std::filesystem::path folder = ResourcePath("pictures");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        // Turns a path such as engines/exhaust_flame.svg into the name engines/exhaust_flame, and
        // asks for the pixels so that they must really be produced.
        LoadTexture(entry.path().lexically_relative(folder).replace_extension().string())->GetPixels();
    }
    EXPECT_EQ(driver.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace vorlis
