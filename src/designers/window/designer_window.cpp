/*
 * Keeps a window's own view of the shared camera: read from it late in each frame, and written
 * back on enabling.
 */
#include "designers/window/designer_window.h"

#include "engine/render/camera.h"

namespace vorlis {

void DesignerWindow::OnEnable() {
    mainCamera->GetTransform().SetXY(centre);
    mainCamera->orthographicSize = viewSize;
    mainCamera->backgroundColor = ground;
    shown.Emit(true);
}

void DesignerWindow::OnLateFrame() {
    centre = mainCamera->GetTransform().XY();
    viewSize = mainCamera->orthographicSize;
}

}  // namespace vorlis
