/*
 * Sets up benches for scripts, records, languages, files, sound, random numbers, timing, the
 * console and an object that outlasts its bench. Each function receives a bench, adds the
 * component to be tried and ties its fields to the card with watches, fields, buttons or a
 * callback for each frame. Those callbacks hold references to the components, so the components
 * have to live as long as the callbacks do. The table at the end pairs each function with its
 * title and the types it shows.
 */
#include "content/diagnostics/bench_families.h"
#include "core/console/console_log.h"
#include "core/localization/cvs_localization_manager.h"
#include "core/localization/text_localizators.h"
#include "diagnostics/import_probes.h"
#include "diagnostics/lua_probe.h"
#include "diagnostics/scene_experiments.h"
#include "diagnostics/storage_probes.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"

namespace vorlis {
namespace {

constexpr float pictureHeight = 200;

void Lua(Bench& bench) {
    bench.Add<TestLuaInterpreter>();
}

void Records(Bench& bench) {
    bench.Add<TestSerializationExample>();
}

void Languages(Bench& bench) {
    // GetOrNew hands back the scene's manager if there is one, so a language chosen here is not
    // private to this bench.
    auto& localiser = bench.GetScene().Services().GetOrNew<CvsLocalizationManager>();
    // The first row holds the language names and the second a key with its word in each language.
    // The table is loaded before a language is selected and before the buttons are made, because
    // both draw on it.
    localiser.SetLanguages({{"", "English", "Russian"}, {"_world", "world", "мир"}});
    localiser.SelectLanguage(localiser.defLanguage, false);
    Text& tagline = bench.card.AddParagraph("Tagline");
    bench.Add<SimpleTextLocalizatorController>().textLocalizationItems = {{tagline}, "MenuTagline"};
    bench.Add<TestTextAsset>();
    bench.Add<TestLoccalizate>().localizationManager = &localiser;
    for (const std::string& language : localiser.GetAllLanguagesName()) {
        // The language is captured by copy because the loop variable ends with its turn, while the
        // manager is a service and is captured by reference.
        bench.AddButton(language, [&localiser, language] { localiser.SelectLanguage(language, true); });
    }
}

void Career(Bench& bench) {
    auto& career = bench.Add<TestCareerFileHandlerService>();
    career.platform = bench.GetScene().Services().Get<TypePlatform>();
    bench.Add<TestMapDataFileHandlerService>().platform = career.platform;
    // The career data is looked at anew on each reading, and a dash stands in until it exists.
    bench.Watch("careerFileName",
                [&career] { return career.careerDemoData ? career.careerDemoData->careerFileName : "–"; });
    Image& picture = bench.card.AddPicture("Picture").Height(pictureHeight);
    // Both captured names are references, so the closure reaches the component and the picture
    // themselves and not locals that end with this function.
    bench.EachFrame([&] {
        // The texture may arrive on a later frame, so it is looked for on each one. The test for
        // an existing sprite keeps this from building a new sprite every frame.
        if (career.texture && !picture.sprite) picture.sprite = std::make_shared<Sprite>(career.texture);
    });
}

// Gives a sound bench its source, readouts and play button. The clip is read through the source
// each time, so the watches show a dash and 0 until a clip is there, and follow it afterwards.
AudioSource& AddSpeaker(const Bench& bench) {
    auto& source = bench.Add<AudioSource>();
    source.group = "Effects";
    bench.Watch("clip", [&source] { return source.clip ? source.clip->Name() : "–"; });
    bench.Watch("samples", [&source] { return std::to_string(source.clip ? source.clip->SampleCount() : 0); });
    bench.AddButton("Play", [&source] { source.Play(); });
    return source;
}

void OggSound(Bench& bench) {
    auto& test = bench.Add<OggAudioLoaderTest>();
    std::error_code unreadable;
    // With an error code, exists reports false on failure instead of throwing, so a path that
    // cannot be examined also falls back to the bundled sound.
    if (!exists(test.audioFilePath, unreadable)) test.audioFilePath = ResourcePath("sounds/engine/piston_start.ogg");
    test.audioSource = AddSpeaker(bench);
}

void ImportSound(Bench& bench) {
    auto& test = bench.Add<TestImportAudio>();
    // The button is made without an action of its own and handed to the test as a field.
    test.button = bench.AddButton("OpenFileExplorer");
    test.audioSource = AddSpeaker(bench);
}

void ImportPicture(Bench& bench) {
    auto& test = bench.Add<TestImportFileManagerTexture>();
    test.button = bench.AddButton("OpenFileExplorer");
    test.image = *bench.card.AddPicture("Picture").Height(pictureHeight);
}

void SeededRandom(Bench& bench) {
    auto& test = bench.Add<TestRandomSpeed>();
    test.jump = 50;
    bench.AddField("seed", test.seed, 0, 20);
    bench.AddField("jump", test.jump, 0, 100);
    bench.AddField("x", test.x, 0, 20);
    bench.AddButton("Go", [&test] { test.Go(); });
}

void FrameTime(Bench& bench) {
    bench.Watch("time", bench.Add<TestTimeDeltaTime>().time);
}

void ConsoleGraph(Bench& bench) {
    bench.Add<TestConsoloAnalitick>();
    bench.AddButton("WriteLogGraph", [] { ConsoleLog::WriteLogGraph(GetRandom().Range(0, 10), "[green:sample]"); });
}

void Survivor(Bench& bench) {
    // One step below the console, so that the console is drawn over the badge.
    constexpr int badgeOrder = theme::consoleOrder - 1;
    const char* name = "Survivor";
    const Object* earlier = bench.GetScene().Root().Find(name);
    // The object is looked up under the same name it is created with, so a live one from an
    // earlier visit is kept and no second badge appears. One already marked for destruction does
    // not count, and a new one is made.
    if (earlier && !earlier->IsDoomed()) return;
    const Ui screen = Ui::OnScreen(bench.GetScene(), name, badgeOrder);
    Object& survivor = screen.GetObject();
    survivor.Add<TestDontDestroyObj>();
    const Ui badge = screen.AddBar("Badge")
                         .Pin(Spot::Bottom)
                         .Floating()
                         .Padding({theme::margin, theme::gap, theme::gap, theme::gap});
    badge.AddLabel(Verbatim("TestDontDestroyObj"));
    // Destroying the object also takes away the badge and this button, so the captured reference
    // is not needed after that.
    badge.AddButton(
        Verbatim("Destroy"), [&survivor] { survivor.Destroy(); }, Emphasis::Danger);
}

}  // namespace

// The second text lists the covered types separated by spaces. The functions are only stored here,
// and nothing is built until one is called with a bench.
std::vector<BenchPlan> ServiceBenches() {
    return {
        {"Lua", "TestLuaInterpreter", Lua},
        {"Records", "TestSerializationExample", Records},
        {"Languages", "SimpleTextLocalizatorController TestTextAsset TestLoccalizate", Languages},
        {"Career", "TestCareerFileHandlerService TestMapDataFileHandlerService", Career},
        {"OggSound", "OggAudioLoaderTest", OggSound},
        {"ImportSound", "TestImportAudio", ImportSound},
        {"ImportPicture", "TestImportFileManagerTexture", ImportPicture},
        {"SeededRandom", "TestRandomSpeed", SeededRandom},
        {"FrameTime", "TestTimeDeltaTime", FrameTime},
        {"ConsoleGraph", "ConsoleLog TestConsoloAnalitick", ConsoleGraph},
        {"Survivor", "TestDontDestroyObj", Survivor},
    };
}

}  // namespace vorlis
