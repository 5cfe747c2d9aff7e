/*
 * Runs an engine frame by frame against a fake platform, feeds it input events and gathers its
 * log, sound and pictures. The input methods end in `Send`, which pushes an event and runs frames
 * until the queue is empty, so they return once the game has taken it. Time passes only through
 * `RunFrames`. The log is redirected before the engine starts and given back after it is gone, so
 * lines from its start and its end are kept too.
 */
#include "support/driver.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/render_device.h"
#include "engine/scene/clock.h"
#include "support/offscreen_context.h"

namespace vorlis {
namespace {

// Walks the tree depth first, so matches come in tree order. Once a child fits the first step,
// only the rest of the path is sought below it, at any depth: with "A/B/C", the tree A, X, B, C
// matches, since X passes "B/C" on unchanged.
void CollectMatches(const Object& parent, std::string_view path, std::vector<Object*>& matches) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (child->name == path) matches.push_back(child.get());
        const bool isStep = slash != std::string_view::npos && child->name == path.substr(0, slash);
        CollectMatches(*child, isStep ? path.substr(slash + 1) : path, matches);
    }
}

Key KeyFor(char character) {
    switch (character) {
        case 'a':
        case 'A': return Key::A;
        case 'c':
        case 'C': return Key::C;
        case 'v':
        case 'V': return Key::V;
        case 'x':
        case 'X': return Key::X;
        default: return Key::None;
    }
}

// UTF-8 marks the later bytes of a character with the top bits 10: "é" is 0xC3 0xA9, and 0xA9 &
// 0xC0 is 0x80.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

}  // namespace

Driver::Driver(DriverOptions options) : Driver({{"Empty", [](Scene&) {}}}, options) {}

Driver::Driver(std::vector<SceneInfo> scenes, DriverOptions options) : scenes(std::move(scenes)), options(options) {
    platform.android = options.android;
    // The callback holds `this`, so the destructor has to take it back. An error goes into both
    // lists, and `TakeErrors` empties only one of them.
    RedirectLog([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Start();
}

Driver::~Driver() {
    // The engine goes first, while the callback can still store what it logs as it shuts down.
    engine.reset();
    RedirectLog(nullptr);
    for (const std::string& error : errors) {
        // Other errors are left for the test to look at; only lines that start with "Exception"
        // and were not taken fail it.
        if (error.starts_with("Exception")) ADD_FAILURE() << error;
    }
}

void Driver::Start() {
    engine.emplace(platform,
                   EngineSettings{.scenes = scenes, .screen = {options.screenSize, {}}, .seed = options.seed});
    engine->Start(0);
}

void Driver::Restart() {
    // The platform, the options, the log and the folder lie outside the engine and carry over to
    // the next run.
    engine.reset();
    Start();
}

void Driver::LoadScene(std::string_view name) {
    engine->Start(GetScenes().IndexOf(name).value());
    RunFrames();
}

Object& Driver::Find(std::string_view path) const {
    std::vector<Object*> matches;
    CollectMatches(GetScene().Root(), path, matches);
    if (matches.empty()) throw std::logic_error(fmt::format("The scene has no object '{}'", path));
    // The first active match in tree order wins over earlier inactive ones. If none is active, the
    // first match is returned, hidden as it is.
    const auto active = std::ranges::find_if(matches, &Object::IsActiveInScene);
    return active != matches.end() ? **active : *matches.front();
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine->RunFrame(1 / options.framesPerSecond);
        // Each frame replaces the sound of the one before, so after several frames only the last
        // one's is left.
        if (AudioDevice* device = GetAudioMixer().Device()) lastFrameSound = device->Render(GetClock().FrameTime());
    }
}

HeardSound Driver::Listen(double seconds) {
    if (!GetAudioMixer().Device()) GetAudioMixer().SetDevice(AudioDevice::OpenLoopback());
    if (!GetAudioMixer().Device()) throw std::runtime_error("There is no loopback sound device");

    constexpr double settlingTime = 0.06;
    // These frames, three at 50 a second, are played but not measured.
    RunSeconds(settlingTime);
    std::vector<float> mix;
    for (int left = ToInt(seconds * options.framesPerSecond); left > 0; --left) {
        // One frame at a time, because `RunFrames` keeps only the sound of its last frame.
        RunFrames();
        mix.insert(mix.end(), lastFrameSound.begin(), lastFrameSound.end());
    }
    return HeardSound::Measure(mix, AudioDevice::loopbackRate);
}

void Driver::RunSeconds(double seconds) {
    // Rounds because products can fall just short: 0.29 seconds at 100 frames a second come to
    // 28.999..., which has to be 29 frames.
    RunFrames(ToInt(std::round(seconds * options.framesPerSecond)));
}

bool Driver::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    // Tests before each frame and once more after the last, so a condition that already holds
    // costs no frame.
    for (int left = ToInt(maxSeconds * options.framesPerSecond); left > 0; --left) {
        if (done()) return true;
        RunFrames();
    }
    return done();
}

void Driver::Send(const InputEvent& event) {
    GetInput().Push(event);
    while (GetInput().HasQueuedEvents()) RunFrames();
}

void Driver::Point(PointerEvent::Action action, Vector2 position) {
    // Remembered so that `Release` lets go where the pointer was last.
    pointerPosition = position;
    Send(PointerEvent{action, options.android ? 0 : mousePointer, position});
}

void Driver::ClickAt(Vector2 position) {
    Press(position);
    Release();
    RunFrames();
}

void Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    // At least one move, so that even a drag of no duration arrives at `to`. At 50 frames a
    // second, 0.3 seconds make 15 moves, the last at exactly 15/15.
    const int moves = std::max(1, ToInt(seconds * options.framesPerSecond));
    for (int i = 1; i <= moves; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    Release();
    RunFrames();
}

void Driver::ScrollAt(Vector2 position, float notches) {
    // The wheel event carries no position, so the pointer has to be there first.
    MoveTo(position);
    Send(WheelEvent{notches});
}

void Driver::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

void Driver::Type(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && ContinuesCharacter(text[length])) ++length;
        const Key key = KeyFor(text.front());
        // Pushed without running a frame, so that the key press waits in the queue together with
        // its text, ahead of it.
        if (key != Key::None) GetInput().Push(KeyEvent{key, true});
        Send(TextEvent{std::string(text.substr(0, length))});
        if (key != Key::None) Send(KeyEvent{key, false});
        text.remove_prefix(length);
    }
}

int Driver::Draw() {
    // Made at the first drawing and kept, so tests that never draw need no graphics context.
    if (!context) context = std::make_unique<OffscreenContext>(options.screenSize);
    engine->Draw();
    return engine->Device().DrawCalls();
}

Pixels Driver::Frame() {
    Draw();
    return engine->Device().ReadFrame(GetScreen());
}

void Driver::Screenshot(const std::filesystem::path& path) {
    // Joining with an absolute `path` yields that path alone, so the folder counts only for
    // relative ones.
    const std::filesystem::path file = ResourcePath("../screenshots").lexically_normal() / path;
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, EncodePng(Frame()));
}

bool Driver::LogContains(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace vorlis
