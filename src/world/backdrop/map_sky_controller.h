#pragma once

namespace vorlis {

class Camera;
class SpriteRenderer;
struct SkyData;

/// Keeps a map's sky over the whole view and gives its shader the map's colours and the camera's height.
class MapSkyController {
public:
    /// Both must outlive the controller.
    MapSkyController(SpriteRenderer& skySpriteRenderer, const Camera& mainCamera)
        : skySpriteRenderer(skySpriteRenderer), mainCamera(mainCamera) {}

    void SetData(const SkyData& skyData);
    void UpdateStatus();

    /// Only the scaling of `UpdateStatus`, for a view that was zoomed between two physics steps.
    void FitToView();

    /// Where a value lies between two others, from 0 to 1.
    static float Normalize(float currentValue, float minValue, float maxValue);

private:
    SpriteRenderer& skySpriteRenderer;
    const Camera& mainCamera;
};

}  // namespace vorlis
