#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/pixels.h"

namespace vorlis {

/// A named picture whose pixels never change. It lives in main memory and reaches the graphics device only when it is
/// drawn, so the game runs without one.
class Texture {
public:
    std::string name;

    Texture(std::string name, Pixels pixels);

    /// A texture of known size whose pixels are made when they are asked for.
    Texture(std::string name, int width, int height, std::function<Pixels()> makePixels);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Too large to hold in main memory beside the device's copy; it is decoded again for each size it is seen at.
    bool IsLarge() const { return width * height > 512 * 256; }

    const Pixels& GetPixels() const;
    /// Frees the pixels if they can be made again, which voids what `GetPixels` gave.
    void ForgetPixels() const;

    /// The same picture under another name.
    std::shared_ptr<Texture> Copy(std::string copyName) const;

private:
    friend std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name);
    friend std::shared_ptr<Texture> WrapPng(std::string bytes, std::string name);
    friend std::string EncodePng(const Texture& texture);

    struct Source;

    int width;
    int height;
    std::shared_ptr<Source> source;  ///< shared with copies
};

/// Makes a texture of the bytes of a PNG or JPEG file. Throws as `DecodePixels` does.
std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name);

/// Makes a texture of a PNG file that is known to be sound, such as one that ships with the game. It is decoded only
/// if its pixels are needed.
std::shared_ptr<Texture> WrapPng(std::string bytes, std::string name);

/// One that was made of a PNG file gives that file back.
std::string EncodePng(const Texture& texture);

inline std::string EncodeJpeg(const Texture& texture) {
    return EncodeJpeg(texture.GetPixels());
}

}  // namespace vorlis
