#include "engine/render/texture.h"

#include <utility>

namespace vorlis {

struct Texture::Source {
    Pixels pixels;
    std::function<Pixels()> makePixels;  ///< empty once it has run
    std::string png{};                   ///< the file it came from, if that was kept
};

Texture::Texture(std::string name, Pixels pixels)
    : name(std::move(name)),
      width(pixels.Width()),
      height(pixels.Height()),
      source(std::make_shared<Source>(Source{std::move(pixels), nullptr})) {}

Texture::Texture(std::string name, int width, int height, std::function<Pixels()> makePixels)
    : name(std::move(name)),
      width(width),
      height(height),
      source(std::make_shared<Source>(Source{{}, std::move(makePixels)})) {}

const Pixels& Texture::GetPixels() const {
    if (source->makePixels) source->pixels = std::exchange(source->makePixels, nullptr)();
    return source->pixels;
}

std::shared_ptr<Texture> Texture::Copy(std::string copyName) const {
    auto copy = std::make_shared<Texture>(*this);
    copy->name = std::move(copyName);
    return copy;
}

std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name) {
    return std::make_shared<Texture>(std::move(name), DecodePixels(bytes));
}

std::shared_ptr<Texture> WrapPng(std::string bytes, std::string name) {
    const auto [width, height] = AnnouncedSize(bytes);
    auto texture = std::make_shared<Texture>(std::move(name), width, height, nullptr);
    Texture::Source& source = *texture->source;
    source.png = std::move(bytes);
    source.makePixels = [&source] { return DecodePixels(source.png); };
    return texture;
}

std::string EncodePng(const Texture& texture) {
    return texture.source->png.empty() ? EncodePng(texture.GetPixels()) : texture.source->png;
}

}  // namespace vorlis
