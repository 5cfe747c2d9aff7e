#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

// The designers, the savers and the world never ask a part for its class. They ask whether it has one of these
// interfaces. Layers count from 0; a layer that the part does not have changes nothing and reads as white, 0 or empty.

namespace vorlis {

class Material;
class ParallaxEffect;
class PolygonCollider2D;
class SaveDataFileHandlerService;
class Texture;
class Transform;
struct WindowPartData;

/// The axes along which the designers may move a part.
enum class MoveAxis { X, Y, XY, Block };

/// Tells the move, turn, size and mirror tools what they may do.
class ICanChangeTransform {
public:
    virtual ~ICanChangeTransform() = default;

    virtual bool CanChangeRotation() = 0;
    virtual bool CanChangeScale() = 0;
    virtual bool CanChangeFlip() = 0;
    virtual MoveAxis CanChangeMove() = 0;
    /// Where the part is held on an axis that it may not move along.
    virtual float DefPosX() = 0;
    virtual float DefPosY() = 0;
    /// The size tool has changed the part's scale.
    virtual void NowIChangeScale() = 0;
};

/// Can be shown as selected.
class ISelectDetail {
public:
    virtual ~ISelectDetail() = default;

    virtual void Select(bool select) = 0;
};

/// Has layers that take a colour.
class IChangeColor {
public:
    virtual ~IChangeColor() = default;

    virtual void SetColor(Color color, int orderlayer) = 0;
    virtual Color GetColor(int orderlayer) const = 0;
    virtual int GetColorLayerCount() const = 0;
};

/// Has layers that take a texture of the catalogue.
class IChangeTexture {
public:
    virtual ~IChangeTexture() = default;

    virtual void SetTexture(std::shared_ptr<Texture> texture, int orderlayer) = 0;
    virtual std::shared_ptr<Texture> GetTexture(int orderlayer) const = 0;
    virtual int GetColorLayerCount() const = 0;
};

/// Lets the texture of each layer be turned, sized, shifted and stretched.
class IDeepEditTexture {
public:
    virtual ~IDeepEditTexture() = default;

    virtual void SetRotate(float rotate, int orderlayer) = 0;
    virtual float GetRotate(int orderlayer) const = 0;
    virtual void SetSize(float size, int orderlayer) = 0;
    virtual float GetSize(int orderlayer) const = 0;
    virtual void SetOffsetX(float offstX, int orderlayer) = 0;
    virtual float GetOffsetX(int orderlayer) const = 0;
    virtual void SetOffsetY(float offstY, int orderlayer) = 0;
    virtual float GetOffsetY(int orderlayer) const = 0;
    virtual void SetDeformation(float deformation, int orderlayer) = 0;
    virtual float GetDeformation(int orderlayer) const = 0;
    virtual int GetColorLayerCount() const = 0;
};

/// Can be marked in the designer as a part that the world's X-ray acts on.
class IChangeTransparency {
public:
    virtual ~IChangeTransparency() = default;

    virtual bool GetTransparency() const = 0;
    virtual void ChangeTransparency(bool status) = 0;
    /// Shows the part as it looks with the X-ray on or off.
    virtual void ChangeTransparencyInGame(bool status) = 0;
};

/// Marks a part whose shape comes from its own polygon points.
class IChangeMesh {
public:
    virtual ~IChangeMesh() = default;
};

/// Hands its outline to the point editor.
class ICanAddPointInCollider {
public:
    virtual ~ICanAddPointInCollider() = default;

    virtual Transform& GetDetailTransform() const = 0;
    virtual PolygonCollider2D& GetDetailPolygonCollider() const = 0;
};

/// Shows pictures that the player imports and that travel in the save's folder.
class IUseImportTexture {
public:
    virtual ~IUseImportTexture() = default;

    /// The service must outlive the part's restores.
    virtual void SetMapDataFileHendlerService(SaveDataFileHandlerService& mapDataFileHandlerService) = 0;
    virtual void SetTexture(int idTexture, std::shared_ptr<Texture> texture2D) = 0;
    virtual int GetTextureCount() const = 0;
    virtual std::vector<std::string> GetTextureItemTitles() const = 0;
    /// The name of the picture's file in a save.
    virtual std::string GetNameTexture(int id) const = 0;
    /// The picture for a saver to write, named as its file.
    virtual std::shared_ptr<Texture> GetTextureById(int id) const = 0;
};

/// Moves with the camera, so that it seems far away.
class IUseParallaxEffect {
public:
    virtual ~IUseParallaxEffect() = default;

    virtual void SetParallaxX(float parallax) = 0;
    virtual void SetParallaxY(float parallax) = 0;
    virtual float GetParallaxX() const = 0;
    virtual float GetParallaxY() const = 0;
    virtual ParallaxEffect& GetParallaxEffect() const = 0;
};

/// Has a sorting order that the map designer sets.
class ICanChangeSortingOrder {
public:
    virtual ~ICanChangeSortingOrder() = default;

    virtual int GetSortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
};

/// Ground whose outline is generated from a few numbers.
class ICanChangeChunkGenerator {
public:
    virtual ~ICanChangeChunkGenerator() = default;

    virtual void SetSeed(int seed) = 0;
    virtual void SetJump(int jump) = 0;
    virtual void SetDownClamp(int downClamp) = 0;
    virtual void SetFill(int fill) = 0;
    virtual int GetSeed() const = 0;
    virtual int GetJump() const = 0;
    virtual int GetDownClamp() const = 0;
    virtual int GetFill() const = 0;
    virtual void UpdateSplineShape() = 0;
};

/// Generated ground that is filled to some depth below its surface.
class ICanChangeBottomLength {
public:
    virtual ~ICanChangeBottomLength() = default;

    virtual void SetBottomLength(int value) = 0;
    virtual int GetBottomLength() const = 0;
    virtual void UpdateSplineShape() = 0;
};

/// Shows a text that the player types.
class ITextDetail {
public:
    virtual ~ITextDetail() = default;

    virtual std::string GetText() const = 0;
    virtual void SetText(std::string text) = 0;
};

/// A part of a control panel, which keeps to a cell of the screen and belongs to a window part.
class IUiDetail {
public:
    virtual ~IUiDetail() = default;

    /// The cells are numbered like a numeric keypad: 1 is bottom left, 5 the centre, 9 top right.
    virtual void SetAnchor(int /*newAnchor*/) {}
    virtual int GetAnchor() const = 0;
    virtual void SetWindowPart(const WindowPartData& /*newWindowPartData*/) {}
    virtual const WindowPartData& GetWindowPart() const = 0;
};

/// Can be hurt.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// Returns what it did not absorb.
    virtual float TakeDamage(float damage) = 0;
    virtual float GetCurrentHealth01() const = 0;
};

/// Changes its shape when the whole build crashes.
class IChangeViewWhenCrash {
public:
    virtual ~IChangeViewWhenCrash() = default;

    virtual void DeathByCrash(Point2 hitPoint) = 0;
};

/// Adds to its build's drag.
class IMakeAirResistance {
public:
    virtual ~IMakeAirResistance() = default;

    virtual Vector2 GetDimensions() const = 0;
    virtual Transform& GetTransform() const = 0;
    virtual float GetAirResistanceMultiplier() const = 0;
};

/// Shows bullet holes as it loses health.
class IUseGunHoles {
public:
    virtual ~IUseGunHoles() = default;

    virtual void SetGunHoleOffset(Vector2 position) = 0;
};

/// Shows a texture at its own size, on behalf of a picture part.
class ITextureScaler : public IChangeColor {
public:
    virtual void SetTexture(std::shared_ptr<Texture> texture2D) = 0;
    virtual std::shared_ptr<Texture> GetTexture() const = 0;
    /// Empty without a texture.
    virtual std::string GetTextureName() const = 0;
    virtual Material& GetMaterial() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    virtual int GetSortingOrder() const = 0;
};

/// Wants to hear when a transform tool has changed it.
class INeedUpdateAfterToolsEdit {
public:
    virtual ~INeedUpdateAfterToolsEdit() = default;

    virtual void UpdateAfterEdit() = 0;
};

}  // namespace vorlis
