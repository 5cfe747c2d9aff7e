#pragma once

namespace vorlis {

class Camera;

/// Adds what is seen behind the menu, and sets the camera drifting over it.
void AddMenuBackdrop(Camera& camera);

}  // namespace vorlis
