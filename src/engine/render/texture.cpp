/*
 * Holds a picture as pixels, as a way to make them, or both, in a `Source` that copies share.
 * `GetPixels` fills in what is absent and `ForgetPixels` drops what can be made again. A texture
 * made from file bytes keeps them, both to decode again and to hand back when a PNG is wanted.
 */
#include "engine/render/texture.h"

#include <optional>
#include <utility>

namespace vorlis {

struct Texture::Source {
    std::optional<Pixels> pixels;
    std::function<Pixels()> makePixels;  ///< empty if the pixels are all there is
    std::string file{};                  ///< that it came from, if any

    void KeepFile(std::string bytes) {
        file = std::move(bytes);
        // The function holds the address of this `Source`, which must therefore not be copied or
        // moved afterwards.
        makePixels = [this] { return DecodePixels(file); };
    }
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
      source(std::make_shared<Source>(Source{std::nullopt, std::move(makePixels)})) {}

const Pixels& Texture::GetPixels() const {
    // Either the pixels or the function must be there, as an empty function cannot be called.
    if (!source->pixels) source->pixels = source->makePixels();
    return *source->pixels;
}

void Texture::ForgetPixels() const {
    if (source->makePixels) source->pixels.reset();
}

std::shared_ptr<Texture> Texture::Copy(std::string copyName) const {
    // Only the name is separate: pixels decoded or forgotten through one copy are so for the
    // others.
    auto copy = std::make_shared<Texture>(*this);
    copy->name = std::move(copyName);
    return copy;
}

std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name) {
    auto texture = std::make_shared<Texture>(std::move(name), DecodePixels(bytes));
    texture->source->KeepFile(std::string(bytes));
    // This must follow `KeepFile`, since without a way to make the pixels again they would not be
    // dropped.
    if (texture->IsLarge()) texture->ForgetPixels();
    return texture;
}

std::shared_ptr<Texture> WrapPng(std::string bytes, std::string name) {
    const auto [width, height] = AnnouncedSize(bytes);
    // The null function is a gap that `KeepFile` fills before the texture is handed out.
    auto texture = std::make_shared<Texture>(std::move(name), width, height, nullptr);
    texture->source->KeepFile(std::move(bytes));
    return texture;
}

std::string EncodePng(const Texture& texture) {
    // A texture made from a JPEG keeps its file too, but is encoded afresh from its pixels.
    return IsPng(texture.source->file) ? texture.source->file : EncodePng(texture.GetPixels());
}

}  // namespace vorlis
