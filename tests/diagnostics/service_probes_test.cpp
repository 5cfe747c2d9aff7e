/*
 * Runs the service benches for scripts, records, languages, careers and imports, and checks what
 * they log, show or play. Where a test needs another file, it writes the file first and restarts
 * the open bench to have it read. The import tests go through Pick, which sets the file that the
 * platform will hand back and then presses the button.
 */
#include <gtest/gtest.h>

#include "bench_rig.h"
#include "core/console/console_log.h"
#include "diagnostics/import_probes.h"
#include "diagnostics/storage_probes.h"
#include "engine/audio/audio_source.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "support/disk.h"

namespace vorlis {
namespace {

constexpr const char* scene = "DiagnosticsServices";

TEST(TestLuaInterpreter, RunsItsScriptIntoTheLogOnScreen) {
    const BenchRig rig(scene, "Lua");
    EXPECT_TRUE(rig.TextOf("Log text")
                    .ends_with("Hello from Lua with no parameters!\nThis is a test string\nNumber: 12345\nSum: 12"))
        << rig.TextOf("Log text");
}

TEST(TestSerializationExample, ReadsEachRecordBackAsItsOwnClass) {
    const BenchRig rig(scene, "Records");
    EXPECT_TRUE(rig.LogContains(R"("$type": "Derived1Class, Assembly-Vorlis")"));
    for (const char* line :
         {"Base Class - Base Property: 1", "Derived Class - Base Property: 2, Derived Property: Hello",
          "Derived 1 Class - Base Property: 2, Derived 1 i: 999"}) {
        EXPECT_NE(ConsoleLog::History().find(line), std::string::npos) << line;
    }
}

TEST(TestLoccalizate, GreetsAgainWhenTheLanguageChanges) {
    BenchRig rig(scene, "Languages");
    EXPECT_EQ(rig.TimesLogged("Russian"), 1);
    EXPECT_EQ(rig.LogLines().back(), "localizationManager: Hello world");
    rig.Click("Russian");
    EXPECT_EQ(rig.LogLines().back(), "localizationManager: Hello мир");
}

TEST(TestCareerFileHandlerService, ShowsTheFirstCareersPictureOrSaysThereIsNone) {
    BenchRig rig(scene, "Career");
    EXPECT_TRUE(rig.LogContains("There is no career"));

    // The bench has already started once without a career, so both outcomes come from the same
    // bench. The restart makes it look again.
    PutFile("Assets/Data/Career/Alps/Textures/testMap.jpg", EncodeJpeg(*LoadTexture("textures/grid")));
    rig.Click("Bench_Restart");
    rig.RunFrames(2);
    EXPECT_EQ(rig.TextOf("careerFileName value"), "Alps");
    EXPECT_TRUE(rig.Find("Card/Picture").Require<Image>().sprite);
}

TEST(OggAudioLoaderTest, PlaysWhatItDecodesAndReportsADamagedFile) {
    BenchRig rig(scene, "OggSound");
    EXPECT_FALSE(rig.Listen(0.3).IsSilent());

    // The text takes the place of the sound on disk, and the restart has to yield exactly one
    // error and a source that does not play.
    PutFile("Assets/Audio/sample.ogg", "not a sound");
    rig.Click("Bench_Restart");
    rig.RunFrames(2);
    EXPECT_EQ(rig.TakeErrors().size(), 1U);
    EXPECT_FALSE(rig.Get<OggAudioLoaderTest>().audioSource->IsPlaying());
}

// Passing nullopt writes nothing, so the picked path may lead to no file, while an empty string
// writes a file of zero bytes. The frame after the click lets the bench take in the result.
void Pick(BenchRig& rig, const std::filesystem::path& file, std::optional<std::string> content) {
    if (content) PutFile(file, *content);
    rig.platform.fileToPick = file;
    rig.Click("OpenFileExplorer");
    rig.RunFrames();
}

TEST(TestImportAudio, ReadsEveryPairOfBytesAsASample) {
    BenchRig rig(scene, "ImportSound");
    const AudioSource& source = *rig.Get<TestImportAudio>().audioSource;
    Pick(rig, "Picked/horn.wav", std::string(88244, 'a'));
    EXPECT_EQ(source.clip->Name(), "horn");
    // Two bytes make one sample and nothing is skipped at the front: 88244 bytes give 44122
    // samples.
    EXPECT_EQ(source.clip->SampleCount(), 44122U);
    EXPECT_TRUE(source.IsPlaying());

    // Pairs are read low byte first as signed 16-bit numbers: 01 80 is 0x8001, or -32767, and ff
    // 7f is 0x7fff, or 32767. The fifth byte has no partner and is dropped.
    Pick(rig, "Picked/odd.wav", "\x01\x80\xff\x7f\x05");
    EXPECT_TRUE(std::ranges::equal(source.clip->Samples(), std::vector<std::int16_t>{-32767, 32767}));
}

TEST(TestImportAudio, ReportsWhatCannotBePlayed) {
    BenchRig rig(scene, "ImportSound");
    // The first click is made without permission, the second with it but with no file chosen.
    // Together they may log the message only once.
    rig.platform.storagePermitted = false;
    rig.Click("OpenFileExplorer");
    rig.platform.storagePermitted = true;
    rig.Click("OpenFileExplorer");
    rig.RunFrames();
    EXPECT_EQ(rig.TimesLogged("User did not select a file."), 1);

    Pick(rig, "Picked/empty.wav", "");
    EXPECT_EQ(rig.LogLines().back(), "Error loading audio file.");
    Pick(rig, "Picked/missing.wav", std::nullopt);
    EXPECT_TRUE(rig.LogLines().back().starts_with("Error loading audio file: "));
    EXPECT_FALSE(rig.Get<TestImportAudio>().audioSource->clip);
}

TEST(TestImportFileManagerTexture, ShowsAPictureAndKeepsItAfterABadFile) {
    BenchRig rig(scene, "ImportPicture");
    const std::string png = EncodePng(*LoadTexture("textures/grid"));
    Pick(rig, "Picked/grid.png", png);
    EXPECT_EQ(rig.LogLines().back(), std::to_string(png.size()));
    Pick(rig, "Picked/bad.png", "not a picture");
    EXPECT_TRUE(rig.LogLines().back().starts_with("Ошибка загрузки изображения: "));

    // The bad file must not have replaced the picture loaded before it, which still carries the
    // name of its own file.
    const Sprite& shown = *rig.Get<TestImportFileManagerTexture>().image->sprite;
    EXPECT_EQ(shown.texture->name, "grid.png");
    EXPECT_EQ(shown.pivot, Vector2(0));
}

TEST(TestDontDestroyObj, StaysOnScreenThroughSceneLoadsUntilDestroyed) {
    BenchRig rig(scene, "Survivor");
    rig.Click("Designer_Menu");
    ASSERT_TRUE(rig.RunUntil([&] { return rig.GetScene().Name() == "Menu"; }, 1));
    rig.Click("Destroy");
    rig.RunFrames();
    EXPECT_FALSE(rig.Shows("TestDontDestroyObj"));
}

}  // namespace
}  // namespace vorlis
