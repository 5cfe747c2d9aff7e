#include "designers/paint/picture_files.h"

#include <map>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/storage/file_names.h"
#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/utf8.h"
#include "parts/base/capabilities.h"

namespace vorlis {
namespace {

bool LookAlike(const Texture& a, const Texture& b) {
    return &a.GetPixels() == &b.GetPixels() || a.GetPixels() == b.GetPixels();
}

/// Hands out file names so that each stands for one picture.
class PictureNames {
public:
    /// The picture itself, or a copy under the first numbered name that is free or already its own.
    std::shared_ptr<Texture> Claim(const std::shared_ptr<Texture>& picture) {
        const std::filesystem::path file = picture->name;
        std::string name = picture->name;
        for (int number = 2; !LookAlike(*holders.try_emplace(name, picture).first->second, *picture); ++number) {
            name = fmt::format("{} {}{}", file.stem().string(), number, file.extension().string());
        }
        return name == picture->name ? picture : picture->Copy(name);
    }

    void ClaimAllIn(const Scene& scene) {
        for (IUseImportTexture* part : scene.Root().GetAllInChildren<IUseImportTexture>()) {
            for (int id = 0; id < part->GetTextureCount(); ++id) {
                const std::shared_ptr<Texture> picture = part->GetTextureById(id);
                if (!picture) continue;
                if (auto claimed = Claim(picture); claimed != picture) part->SetTexture(id, std::move(claimed));
            }
        }
    }

private:
    std::map<std::string, std::shared_ptr<Texture>> holders;
};

/// A device may allow characters in a name that a save's folder does not, and bytes that its record cannot hold.
std::string StorableText(std::string_view text) {
    constexpr char32_t malformed = U'\ufffd';
    constexpr std::size_t mostBytes = 120;  // twice this and a number still fit a file name
    std::string storable;
    for (std::size_t start = 0, end = 0; end < text.size() && storable.size() < mostBytes; start = end) {
        const bool isUnicode = ReadCharacter(text, end) != malformed;
        const std::string letter(text.substr(start, end - start));
        storable += isUnicode && IsSafeFileName("a" + letter) ? letter : "_";
    }
    return storable;
}

std::string StorableName(const std::filesystem::path& filePath) {
    return StorableText(filePath.stem().string()) + StorableText(filePath.extension().string());
}

}  // namespace

void PickDeviceFile(const Referable& asker, std::string_view mimeFilter, Platform::FilePicked answer) {
    Platform& platform = GetPlatform();
    if (!platform.RequestStoragePermission() || platform.IsFilePickerBusy()) return;
    platform.PickFile(mimeFilter, [asker = Ref<const Referable>(asker), answer = std::move(answer)](auto filePath) {
        if (asker) answer(std::move(filePath));
    });
}

std::shared_ptr<Texture> LoadPictureFile(const std::filesystem::path& filePath) {
    return DecodeTexture(ReadFile(filePath), StorableName(filePath));
}

std::shared_ptr<Texture> WithDistinctName(const Scene& scene, const std::shared_ptr<Texture>& picture) {
    PictureNames names;
    names.ClaimAllIn(scene);
    return names.Claim(picture);
}

void MakePictureNamesDistinct(const Scene& scene) {
    PictureNames().ClaimAllIn(scene);
}

}  // namespace vorlis
