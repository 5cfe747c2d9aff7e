/*
 * Imports pictures in the designer the way a player does and follows them into the scene, the save
 * and the world. Pick writes a file, makes it the one the platform will hand over, and clicks the
 * choose button of a part's slot or of the save dialog. The pictures are PNGs of one plain colour,
 * so a single pixel is enough to tell them apart. Results are read from the rendered frame, from
 * the parts in the scene or from a build loaded anew.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "designers/paint/select_icone_controller.h"
#include "designers/window/back_up_controller.h"
#include "engine/render/texture.h"
#include "support/designer_rig.h"
#include "support/disk.h"

namespace vorlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel magenta{255, 0, 255, 255};

std::string Png(Pixel fill) {
    return EncodePng(Pixels(120, 80, fill));
}

class PictureImport : public testing::Test {
protected:
    /// A new picture part, which ends up as the only one selected.
    IUseImportTexture& AddPicture(Point2 place) {
        // No test here puts a part at {-4, -3}, so this tap meets the background and lets go of
        // the part that an earlier call left selected.
        designer.TapAt({-4, -3});
        const DetailItemInEditor part = designer.DragIn("Picture", place);
        designer.Tap(part);
        return dynamic_cast<IUseImportTexture&>(*part.detail);
    }

    void Pick(const std::filesystem::path& file, std::string_view content, std::string_view place = "Slot 0") {
        PutFile(file, content);
        designer.platform.fileToPick = file;
        designer.Click(std::string(place) + "/Picture_Choose");
        designer.RunFrames(2);
    }

    /// The name and the first pixel of every imported picture in the scene.
    std::vector<std::pair<std::string, Pixel>> Pictures() const {
        std::vector<std::pair<std::string, Pixel>> pictures;
        for (const auto* part : designer.GetScene().Root().GetAllInChildren<IUseImportTexture>()) {
            pictures.emplace_back(part->GetNameTexture(0), part->GetTextureById(0)->GetPixels().At(0, 0));
        }
        return pictures;
    }

    Pixel PixelAt(Vector2 position) {
        const Pixels frame = designer.Frame();
        // Screen positions count y from the bottom and frame rows count from the top: in a frame
        // 768 high, y 0 is row 767.
        return frame.At(static_cast<int>(position.x), frame.Height() - 1 - static_cast<int>(position.y));
    }

    DesignerRig designer;
};

TEST_F(PictureImport, APickedFileAppearsOnThePartIsSavedAndIsThereInTheWorld) {
    AddPicture({0, 0});
    const int snapshots = designer.Window().backUpController->BackupCount();
    Pick("Device/wing.png", Png(green));
    EXPECT_EQ(designer.TextOf("Slot 0/Name"), "wing.png");
    EXPECT_EQ(designer.Window().backUpController->BackupCount(), snapshots + 1);

    designer.SaveAs("Painted");
    EXPECT_EQ(PixelAt(designer.OnScreen({0, 0})), green);
    // With the picked file gone, the green in the world can come from nowhere but the save.
    std::filesystem::remove_all("Device");
    designer.EnterWorld("Painted");
    EXPECT_EQ(PixelAt(designer.ScreenPositionOf(designer.Vehicle().bodyObject)), green);
}

TEST_F(PictureImport, NoPermissionACancelAndABrokenFileLeaveThePictureAlone) {
    const IUseImportTexture& part = AddPicture({0, 0});
    const std::string before = part.GetNameTexture(0);
    // No file has been set for the platform to hand over yet, so this click ends as a cancel.
    designer.Click("Slot 0/Picture_Choose");
    designer.RunFrames();
    EXPECT_TRUE(designer.LogContains("Пользователь не выбрал файл."));

    Pick("Device/notes.png", "not a picture");
    EXPECT_THAT(designer.TakeErrors(), ElementsAre(HasSubstr("Ошибка загрузки изображения: ")));
    EXPECT_TRUE(designer.Find("Pictures/Picture_Failed").IsActiveInScene());

    // The file is a good PNG this time, so the refused permission alone must keep it out. The name
    // is compared once, after all three attempts.
    designer.platform.storagePermitted = false;
    Pick("Device/wing.png", Png(green));
    EXPECT_EQ(part.GetNameTexture(0), before);

    designer.Click("Picture_Own");
    EXPECT_FALSE(designer.Shows(before));
}

TEST_F(PictureImport, DifferentPicturesOfOneFileNameAllSurviveSaving) {
    AddPicture({-3, 0});
    Pick("A/logo.png", Png(green));
    AddPicture({-1, 0});
    Pick("B/logo.png", Png(magenta));
    AddPicture({1, 0});
    Pick("C/logo.png", Png(green));
    designer.SaveAs("Logos");
    designer.EnterWorld("Logos");
    // A and C hold the same picture and go on sharing one name. B has the same file name but other
    // pixels, so it is stored as "logo 2.png".
    EXPECT_THAT(Pictures(), UnorderedElementsAre(std::pair("logo.png", green), std::pair("logo 2.png", magenta),
                                                 std::pair("logo.png", green)));

    // An inserted save brings names of its own.
    constexpr Pixel blue{0, 0, 255, 255};
    designer.LoadScene("Designer");
    AddPicture({0, -2});
    Pick("D/logo.png", Png(blue));
    designer.Load("Logos", "Saving_InsertBody");
    designer.SaveAs("Merged");
    designer.EnterWorld("Merged");
    // Matches by colour alone, since the test leaves open which of the clashing names gets
    // changed.
    const auto shows = [](Pixel pixel) { return testing::Pair(testing::_, pixel); };
    EXPECT_THAT(Pictures(), UnorderedElementsAre(shows(blue), shows(green), shows(magenta), shows(green)));
}

TEST_F(PictureImport, TheChosenIconIsSavedAndABrokenFileDoesNotReplaceIt) {
    designer.DragIn("Plate", {0, 0});
    designer.Click("Top bar/Designer_Save");
    Pick("Device/photo.png", Png(green), "Save dialog");
    Pick("Device/notes.png", "not a picture", "Save dialog");
    EXPECT_THAT(designer.TakeErrors(), ElementsAre(HasSubstr("Image loading error: ")));
    EXPECT_EQ(designer.TextOf("Icon name"), "photo.png");
    // Nothing else is pressed before the scene is left, so entering the name is what stores the
    // build and its icon.
    designer.Enter("Save dialog/Name", "Pictured");

    designer.LoadScene("Designer");
    designer.Load("Pictured");
    const std::shared_ptr<Texture> icon = designer.Get<SelectIconeController>().GetIcone();
    EXPECT_EQ(designer.TextOf("Icon name"), icon->name);
    EXPECT_EQ(icon->Width(), 120);
    EXPECT_GT(icon->GetPixels().At(0, 0)[1], 250);
}

}  // namespace
}  // namespace vorlis
