/*
 * Fills, places and animates a popup about one part. ShowWindow writes the name, characteristics
 * and description into fixed children of the content, then turns the pointer position into a place
 * inside the parent rectangle and starts a short growth to full size. A quick click on
 * fonePlaneButton hides it again. Init has to run before a show or hide, since it builds both
 * views.
 */
#include "designers/readouts/description_window_controller.h"

#include <fmt/core.h>

#include "core/audio/simple_audio_manager.h"
#include "core/catalogue/detail_info.h"
#include "core/input/fone_plane_button.h"
#include "core/input/input_controller.h"
#include "core/localization/localization_manager.h"
#include "engine/math/scalar.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

/// How much of its height the popup is lowered by, for a pointer at that fraction of the screen's height.
float DropAt(float pointerHeight) {
    constexpr float high = 0.6f;
    constexpr float low = 0.3f;
    // The bounds themselves count as the middle: 0.6 and 0.3 both give 0.5, while 0.7 gives 0 and
    // 0.2 gives 1.
    return pointerHeight > high ? 0 : pointerHeight < low ? 1 : 0.5f;
}

/// Each row has its name at the left and, on the same line, its value at the right.
std::string FormatCharacteristics(std::span<const CharacteristicsItem> items) {
    std::string text;
    for (const CharacteristicsItem& item : items) {
        if (!text.empty()) text += '\n';
        // With a line height of 0 the break inside a row moves down by nothing, which keeps the
        // value level with its name. The closing 1em restores the height for the break before the
        // next row.
        text += fmt::format("<align=left>{} :<line-height=0>\n<align=right>{} {}<line-height=1em>",
                            Localize(item.nameKey), item.value, Localize(item.valueTypeKey));
    }
    return text;
}

void ShowBlock(Object& block, std::string_view text) {
    block.SetActive(!text.empty());
    block.Child(0).Require<Text>().SetText(text);
}

}  // namespace

void DescriptionWindowShowView::SetActiveWindow(bool status) const {
    windowRectTransform.GetObject().SetActive(status);
}

void DescriptionWindowShowView::ShowWindow(Vector2 position, float xOffset) {
    SetActiveWindow(true);
    const Vector2 room = RectOf(*windowRectTransform.GetObject().Parent()).Size();
    const Vector2 size = windowRectTransform.Size();
    const Vector2 fraction = position / Vector2(GetScreen().size);

    Vector2 corner = fraction * room;
    if (const float drop = DropAt(fraction.y); drop > 0) corner -= Vector2(xOffset, drop * size.y);
    // In a room of 1000 by 800, a 200 by 300 popup with the pointer at 0.5, 0.5 and an offset of 5
    // lands at 495, 250. At 0.9, 0.9 the corner 900, 720 is cut to 800, 500. The limit of 0 is
    // applied last, so a popup larger than the room starts at 0.
    windowRectTransform.SetAnchoredPosition(glm::max(glm::min(corner, room - size), 0.0f));

    // Showing the popup again during its growth must stop the earlier routine, or two would set
    // the same scale.
    growing.Stop();
    growing = localBehaviour.StartRoutine(ScaleAnimation());
}

Routine DescriptionWindowShowView::ScaleAnimation() {
    constexpr float duration = 0.15f;
    constexpr float startScale = 0.8f;
    Transform& transform = windowRectTransform.GetTransform();
    for (float timer = 0; timer < duration;) {
        transform.SetLocalScale({Vector2(Lerp(startScale, 1.0f, timer / duration)), 1});
        timer += GetClock().FrameTime();
        co_await NextFrame();
    }
    // The loop ends once the timer reaches the duration, so the last scale it set is still below
    // 1.
    transform.SetLocalScale(Vector3(1));
}

void SetWindowParametrsView::UpdateView(std::string_view tagNameDetail,
                                        std::span<const CharacteristicsItem> descriptionItems,
                                        std::string_view tagDescription) const {
    windowTrans.Child(0).Require<Text>().SetText(Localize(tagNameDetail));
    const Object& blocks = windowTrans.Child(1);
    ShowBlock(blocks.Child(0), FormatCharacteristics(descriptionItems));
    ShowBlock(blocks.Child(1), tagDescription.empty() ? "" : Localize(tagDescription));
}

void DescriptionWindowController::Init() {
    descriptionWindowShowView.emplace(*rectTransformForMove, *this);
    setWindowParametrsView.emplace(windowRectTransform->GetObject());
}

void DescriptionWindowController::InitStart() {
    fonePlaneButton->OnQuickClick.Connect(*this, [this] { HideWindow(); });
}

void DescriptionWindowController::ShowWindow(const IDetailInfo& detailInfo) {
    setWindowParametrsView->UpdateView(detailInfo.GetDetailNameGame(), detailInfo.GetCharacteristicsItems(),
                                       detailInfo.GetDescriptionTag());
    descriptionWindowShowView->ShowWindow(inputController->GetInputPosition(), xOffset);
    SimpleAudioManager::PlayAudio("detailSelectSwift");
}

}  // namespace vorlis
