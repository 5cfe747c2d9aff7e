#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Button;
class Node;
class RectTransform;
class Text;
struct WindowControllers;

/// Keeps a window's interface in step with its state: what is selected, which buttons have anything to act on, and
/// what a newcomer could do next.
class WindowStatusView : public Behaviour {
public:
    Object* selectionPanel = nullptr;
    Text* selectionTitle = nullptr;
    Object* nodeNameRow = nullptr;  ///< optional; shown for one selected part that has a node
    Text* hint = nullptr;
    RectTransform* selectionTools = nullptr;  ///< dim while nothing is selected
    Button* undoButton = nullptr;
    Button* redoButton = nullptr;

    explicit WindowStatusView(const WindowControllers& window) : window(window) {}

private:
    void OnLateFrame() override;
    void ShowSelection() const;
    void OfferNodeName();
    const char* HintKey() const;

    const WindowControllers& window;
    Ref<Node> offeredNode;
};

}  // namespace vorlis
