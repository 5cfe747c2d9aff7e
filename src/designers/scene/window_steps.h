#pragma once

#include "designers/scene/window_controllers.h"

// The order in which each window starts its controllers and runs them in a frame.

namespace vorlis {

class ConnectNodeController;
class MoveSelectNodeController;
class NodeUiBuilderController;

/// Starts a window, whether or not it is shown.
class IStart {
public:
    /// In the scene's first frame.
    virtual void InitStart() = 0;
    /// When the scene is created.
    virtual void InitAwake() = 0;

protected:
    ~IStart() = default;
};

/// Runs one frame of a window.
class IUpdateStatus {
public:
    virtual void UpdateStatus() = 0;

protected:
    ~IUpdateStatus() = default;
};

/// The base of what starts a window that holds parts.
class PartWindowInitializer : public Component, public IStart {
public:
    explicit PartWindowInitializer(const WindowControllers& window) : window(window) {}

protected:
    const WindowControllers& window;
};

/// The base of what runs a window that holds parts.
class PartWindowUpdate : public Component, public IUpdateStatus {
public:
    explicit PartWindowUpdate(const WindowControllers& window) : window(window) {}

protected:
    const WindowControllers& window;
};

/// Starts the body window.
class BodyDesignerInitializer final : public PartWindowInitializer {
public:
    using PartWindowInitializer::PartWindowInitializer;
    void InitStart() override;
    void InitAwake() override;
};

/// Runs the body window.
class BodyDesignerUpdate final : public PartWindowUpdate {
public:
    using PartWindowUpdate::PartWindowUpdate;
    void UpdateStatus() override;
};

/// Starts the control-panel window.
class UiDesignerInitializer final : public PartWindowInitializer {
public:
    using PartWindowInitializer::PartWindowInitializer;
    void InitStart() override;
    void InitAwake() override;
};

/// Runs the control-panel window.
class UiDesignerUpdate final : public PartWindowUpdate {
public:
    using PartWindowUpdate::PartWindowUpdate;
    void UpdateStatus() override;
};

/// Starts the map window.
class MapDesignerInitializer final : public PartWindowInitializer {
public:
    using PartWindowInitializer::PartWindowInitializer;
    void InitStart() override;
    void InitAwake() override;
};

/// Runs the map window.
class MapDesignerUpdate final : public PartWindowUpdate {
public:
    using PartWindowUpdate::PartWindowUpdate;
    void UpdateStatus() override;
};

/// Starts the node window.
class NodeDesignerInitializer final : public Component, public IStart {
public:
    NodeUiBuilderController* nodeUiBuilderDetailController = nullptr;
    NodeUiBuilderController* nodeUiBuilderUiController = nullptr;
    ConnectNodeController* connectNodeController = nullptr;

    void InitStart() override {}
    void InitAwake() override;
};

/// Runs the node window.
class NodeDesignerUpdate final : public Component, public IUpdateStatus {
public:
    MoveSelectNodeController* moveSelectNodeController = nullptr;

    void UpdateStatus() override;
};

}  // namespace vorlis
