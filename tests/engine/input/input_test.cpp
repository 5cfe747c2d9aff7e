/*
 * Pushes pointer and key events into Input and checks what each BeginFrame makes visible. Pointer
 * events wait in order until then, and a press and release that arrive together are spread over
 * two frames.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace vorlis {
namespace {

using Action = PointerEvent::Action;

TEST(Input, SpreadsAClickThatArrivesAtOnceOverTwoFrames) {
    Input input;
    input.Push(PointerEvent{Action::Press, mousePointer, {10, 20}});
    input.Push(PointerEvent{Action::Release, mousePointer, {10, 20}});
    input.Push(PointerEvent{Action::Move, mousePointer, {500, 500}});

    input.BeginFrame();
    EXPECT_TRUE(input.WasPrimaryPressed() && input.IsPrimaryHeld());
    EXPECT_EQ(input.Touches().size(), 1);
    input.BeginFrame();
    EXPECT_TRUE(input.WasPrimaryReleased() && !input.IsPrimaryHeld());
    EXPECT_EQ(input.PointerPosition(), Vector2(10, 20));
    // The move was pushed after the release, so it has to wait for the frame after it; until now
    // the pointer stayed at (10, 20).
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.PointerPosition(), Vector2(500, 500));
}

TEST(Input, MakesOnlyTheFirstFingerThePrimaryButton) {
    Input input;
    input.Push(PointerEvent{Action::Press, 4, {1, 1}});
    input.Push(PointerEvent{Action::Press, 9, {2, 2}});
    input.BeginFrame();
    input.Push(PointerEvent{Action::Move, 9, {5, 6}});
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), Vector2(1, 1));
    // Finger 9 went from (2, 2) to (5, 6), hence (3, 4), while the pointer stays with finger 4.
    EXPECT_EQ(input.Touches()[1].delta, Vector2(3, 4));

    input.Push(PointerEvent{Action::Release, 9, {5, 6}});
    input.BeginFrame();
    EXPECT_TRUE(input.IsPrimaryHeld());
}

TEST(Input, KeepsCapturedKeysFromTheGame) {
    Input input;
    input.Push(KeyEvent{Key::C});
    input.Push(KeyEvent{Key::Tab});
    input.BeginFrame();
    EXPECT_TRUE(input.IsKeyHeld(Key::C));
    input.SetKeyCapture(KeyCapture::AllButTab);
    // Capture applies at once, without another BeginFrame, even to a key that is already held.
    EXPECT_TRUE(input.IsKeyHeld(Key::Tab) && !input.IsKeyHeld(Key::C));
    input.SetKeyCapture(KeyCapture::All);
    EXPECT_FALSE(input.IsKeyHeld(Key::Tab));
}

}  // namespace
}  // namespace vorlis
