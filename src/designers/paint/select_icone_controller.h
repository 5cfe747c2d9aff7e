#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace vorlis {

class Image;
class Text;
class Texture;

/// Chooses the picture that a save is shown with in the menu.
class SelectIconeController : public Component {
public:
    std::shared_ptr<Texture> DefTexture;
    Text* textNameTexture = nullptr;
    Image* preview = nullptr;
    Object* failureNote = nullptr;  ///< shown after a file that is no picture

    std::shared_ptr<Texture> GetIcone() const { return importTexture ? importTexture : DefTexture; }
    void SetIcone(std::shared_ptr<Texture> icone);

    void OpenFileExplorer();
    void LoadImageFromFile(const std::filesystem::path& filePath);

private:
    void OnCreate() override { UpdateView(); }
    void UpdateView() const;

    std::shared_ptr<Texture> importTexture;
};

}  // namespace vorlis
