/*
 * Small independent behaviours that dress the menu: a drifting camera, a random background plane,
 * the version text, and the exit and link buttons. Only the camera has a process that spans
 * frames. Its routine picks a fresh direction and target at intervals, while the frame update
 * glides towards the target and turns round on arrival; both go through `ChooseTarget`.
 */
#include "core/menu/menu_dressing.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fmt/core.h>

#include "core/console/console_log.h"
#include "core/storage/basic_file_filling_system.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/platform/platform.h"
#include "engine/scene/clock.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

constexpr double arrivalDistance = 0.1;
constexpr std::string_view fileScheme = "file://";

}  // namespace

void MenuCameraAnimMover::OnFirstFrame() {
    if (!cameraTransform) cameraTransform = &GetTransform();
    StartRoutine(Wander());
}

Routine MenuCameraAnimMover::Wander() {
    while (true) {
        direction = Normalized(GetRandom().InsideUnitCircle());
        ChooseTarget();
        co_await Seconds(changePositionInterval);
    }
}

void MenuCameraAnimMover::ChooseTarget() {
    const float distance = GetRandom().Range(0.0f, std::min(XOffset, YOffset));
    const Point2 initialPosition = cameraTransform->XY();
    const Point2 limit(XOffset, YOffset);
    // The limits are measured from the origin, not from where the camera stands. With offsets 3
    // and 2, a camera at (2.5, 0) sent 2 to the right aims for (4.5, 0) and is held at (3, 0).
    targetPosition = glm::clamp(initialPosition + Point2(direction * distance), -limit, limit);
}

void MenuCameraAnimMover::OnFrame() {
    // Limited to 1 so that a long frame cannot overshoot: at speed 2, a frame of 0.6 s would
    // otherwise cover 1.2 times the remaining way.
    const double share = Clamp01(moveSpeed * GetClock().FrameTime());
    cameraTransform->SetXY(glm::mix(cameraTransform->XY(), targetPosition, share));
    // Each frame covers only a share of what remains, so the glide slows down and may never meet
    // the target exactly; coming within 0.1 counts as arrival.
    if (glm::distance(cameraTransform->XY(), targetPosition) < arrivalDistance) {
        direction = -direction;
        ChooseTarget();
    }
}

void SetRndBackground::OnFirstFrame() {
    const int count = static_cast<int>(airplanes.size());
    const int shown = GetRandom().Range(0, count);
    for (int i = 0; i < count; ++i) airplanes[static_cast<std::size_t>(i)]->SetActive(i == shown);
}

void CurrentVersionGameText::OnFirstFrame() {
    text->SetText(ProjectVersionUtility::GetProjectVersion());
}

void ExitGameButton::ExitGame() const {
    GetPlatform().Quit();
}

void OpenURL::OpenURLAction() const {
    // Nothing else would show that the button did nothing, so the console opens on the address, for the player to open
    // it by hand.
    const auto failed = [url = m_URL](std::string_view reason) {
        ConsoleLog::WriteLogError(fmt::format("Cannot open [cyan:{}]: {}", url, reason), "OpenURL");
        ConsoleLog::OpenSoon();
    };
    std::error_code error;
    if (m_URL.starts_with(fileScheme) && !std::filesystem::is_regular_file(m_URL.substr(fileScheme.size()), error)) {
        return failed("the file does not exist");
    }
    // The platform gets the same callback, which holds its own copy of the address and so does not
    // depend on this component.
    GetPlatform().OpenUrl(m_URL, failed);
}

}  // namespace vorlis
