#pragma once

#include <memory>
#include <string>

#include "core/camera/use_main_camera.h"
#include "parts/base/detail.h"
#include "parts/base/imported_texture.h"

namespace vorlis {

class ClosedGroundChanckGenerator;
class SplineShapeController;
class SplineShapeRenderer;

/// What the records of closed and open ground share. Each of them stores these in an order of its own.
struct GeneratedGroundFields : DetailData {
    std::shared_ptr<Texture> surfaceTexture2D;  ///< not stored: it spares an undo or a copy the save folder
    ColorSerializable color;
    std::string surfaceTextureName;
    int seed = 0;
    int jump = 0;
    int downClamp = 0;
    int fill = 0;
    int sortingOrder = -1;

protected:
    void GeneratorFields(FieldVisitor& visit) {
        visit("seed", seed);
        visit("jump", jump);
        visit("downClamp", downClamp);
        visit("fill", fill);
    }
};

/// A map part that is an endless, generated spline shape with a picture along its surface.
class GeneratedGround : public Detail,
                        public IChangeColor,
                        public ISelectDetail,
                        public IUseImportTexture,
                        public IUseMainCamera,
                        public ICanChangeChunkGenerator,
                        public ICanChangeSortingOrder {
public:
    SplineShapeRenderer* shapeRenderer = nullptr;
    SplineShapeController* shapeController = nullptr;
    ClosedGroundChanckGenerator* groundChanckGenerator = nullptr;
    Color defColor;
    ImportedTexture surfaceTexture;

    void SetMainCamera(Camera& mainCamera) override;
    void NowIChangeScale() override { UpdateSplineShape(); }

    void SetColor(Color color, int orderlayer) override;
    Color GetColor(int orderlayer) const override { return orderlayer == 0 ? defColor : Color::White(); }
    int GetColorLayerCount() const override { return 1; }
    void Select(bool select) override;
    int GetSortingOrder() const override;
    void SetSortingOrder(int order) override;

    void SetMapDataFileHendlerService(SaveDataFileHandlerService& service) override;
    void SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) override;
    int GetTextureCount() const override { return static_cast<int>(GetTextureItemTitles().size()); }
    std::string GetNameTexture(int id) const override { return TextureSlot(id).FileName(); }
    std::shared_ptr<Texture> GetTextureById(int id) const override { return TextureSlot(id).ForSaving(); }

    void SetSeed(int seed) override;
    void SetJump(int jump) override;
    void SetDownClamp(int downClamp) override;
    void SetFill(int fill) override;
    int GetSeed() const override;
    int GetJump() const override;
    int GetDownClamp() const override;
    int GetFill() const override;
    void UpdateSplineShape() override;

protected:
    void OnCreate() override;
    virtual const ImportedTexture& TextureSlot(int /*id*/) const { return surfaceTexture; }

    void WriteGround(GeneratedGroundFields& data) const;
    /// Ends by rebuilding the shape.
    void ReadGround(const GeneratedGroundFields& data);

    SaveDataFileHandlerService* mapDataFileHandlerService = nullptr;
    Vector2 surfacePivot{0.5f, 0.5f};  ///< the point of the surface picture that lies on the spline

private:
    void SetSurfaceSprite();
};

}  // namespace vorlis
