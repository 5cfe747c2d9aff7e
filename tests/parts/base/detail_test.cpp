/*
 * Checks how parts turn into records and back: GetDetailData gives a record, the serializer writes
 * it as text, and SetDetail applies a record to a part. Many tests compare a part's text before
 * and after a step, since it shows everything that would be stored. A record kept in memory
 * carries more than one read from text: it brings a picture itself, where the text has only the
 * name. Other tests compare drawn pixels on the stage.
 */
#include "parts/base/detail.h"

#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/catalogue/game_catalogue.h"
#include "core/catalogue/resource_loader.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/directory_structure_system.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "parts/base/init_detail_factory.h"
#include "parts/body/material_details.h"
#include "parts/panel/ui_text_detail.h"
#include "support/stage.h"

namespace vorlis {
namespace {

// Gives each test its own stage, catalogue and saves. Members are built in the order they stand
// in, and factory takes saves and stage.camera, so it has to stay below both.
class DetailTest : public testing::Test {
protected:
    DetailTest() {
        DirectoryStructureSystem(TypePlatform::Editor).InitDirectoryStructure();
        catalogue.LoadResources();
    }

    // Looks among the world parts first and then among the panel parts, so the name has to stand
    // in one of the two lists. The 7 handed to the factory comes back as the part's OrderDetail.
    Detail& Make(const std::string& name) {
        const DetailInfo* entry = catalogue.GetDetailInfoWorld(name);
        if (!entry) entry = catalogue.GetDetailInfoUi(name);
        return factory.Create(stage.GetScene().Root(), entry->detailTemplateEditor, name, 7);
    }

    // Casts to a class or interface the part may implement; a part that lacks it throws
    // std::bad_cast, which fails the test.
    template <class Capability>
    static Capability& As(Detail& detail) {
        return dynamic_cast<Capability&>(detail);
    }

    static std::string TextOf(const Detail& detail) {
        return JsonDataSerializer::SerializeToJsonString(*detail.GetDetailData());
    }

    // Reads the text as the base DetailData, so it is the $type in the text that tells which
    // record comes out.
    void Load(Detail& detail, std::string_view text) {
        detail.SetDetail(*JsonDataSerializer::DeserializeJson<DetailData>(text), catalogue);
    }

    Stage stage;
    ResourceLoader catalogue{GameCatalogue};
    SaveDataFileHandlerService saves{TypePlatform::Editor, ApplicationPath::aircraftsFolder};
    InitDetailFactory factory{saves, stage.camera};
};

/// The names of a record's own members after "$type", each followed by a blank.
std::string MemberNames(const std::string& text) {
    // Members of the record itself stand two blanks in. Those of nested objects are indented
    // further and do not match, and neither does $type, as \w takes no dollar sign.
    static const std::regex member("\n  \"(\\w+)\":");
    std::string names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), member); match != std::sregex_iterator();
         ++match) {
        names += (*match)[1].str() + " ";
    }
    return names;
}

// World and panel parts mixed. Each has to implement IChangeColor and, for the selection test,
// ISelectDetail, or the cast throws.
const std::vector<std::string> colouredParts{"Fin",       "Star",  "Insignia", "Picture",    "Plate",       "PanelCard",
                                             "FrameWide", "Arrow", "Label",    "PanelScale", "PanelPicture"};

// Pins the record class and the field names for one part of each class. The names are compared as
// one joined string, so a renamed, added, missing or reordered member fails.
TEST_F(DetailTest, EveryClassIsStoredUnderItsOwnRecordAndFieldNames) {
    const std::string panel = "Anchor WindowPartData ";
    const std::string colours = "color0 color1 color2 ";
    const std::string layers = "Points " + colours + "texture0 texture1 texture2 ";
    const std::string deep =
        "RotateTexture0 SizeTexture0 OffsetTexture0 DeformationTexture0 "
        "RotateTexture1 SizeTexture1 OffsetTexture1 DeformationTexture1 "
        "RotateTexture2 SizeTexture2 OffsetTexture2 DeformationTexture2 ";
    const std::vector<std::array<std::string, 3>> cases{
        {"Flames", "Detail_MatData", "Transparency "},
        {"Fin", "Detail_Mat_EC3Data", "Transparency " + colours},
        {"Pilot", "Detail_SpriteData", "Transparency "},
        {"Star", "Detail_Sprite_ECData", "Transparency spriteRendererItemParts "},
        {"Picture", "Detail_Sprite_EC_ImportTextureData", "textureName color "},
        {"Insignia", "Detail_Universal_ECData", "colorsSerializable "},
        {"PlateGlass", "MeshDetail_MatData", "Transparency Points "},
        {"PlateTriangle", "MeshDetail_Mat_EC3T3Data", "Transparency " + layers},
        {"Plate", "MeshDetail_Mat_EC3T3_DeepData", "Transparency " + layers + deep},
        {"PanelCard", "UiDetail_Img_EC3Data", panel + "imageItemParts "},
        {"PanelPicture", "UiDetail_ImportTextureData", panel + "textureName color "},
        {"HazardStrip", "UiDetail_MatData", panel},
        {"FrameWide", "UiDetail_Mat_EC3Data", panel + colours},
        {"PanelScrew", "UiDetail_SpriteData", panel},
        {"Arrow", "UiDetail_Sprite_EC3Data", panel + "spriteRendererItemParts "},
        {"PanelScale", "UiDetail_Universal_ECData", panel + "colorsSerializable "},
        {"PanelGlass", "UiMeshDetail_MatData", panel + "Points "},
        {"PanelPlate", "UiMeshDetail_Mat_EC3T3Data", panel + layers},
        {"PanelPlateTextured", "UiMeshDetail_Mat_EC3T3_DeepData", panel + layers + deep},
        {"Caption", "UiTextDetailData", panel + "Text "},
        {"Label", "UiTextDetail_EC1Data", panel + "Text Color "},
    };
    for (const auto& [part, record, fields] : cases) {
        const std::string text = TextOf(Make(part));
        EXPECT_THAT(text, testing::StartsWith("{\n  \"$type\": \"" + record + ", Assembly-Vorlis\""));
        EXPECT_EQ(MemberNames(text), "NameDetail OrderDetail Version Position Rotation Scale " + fields) << part;
    }
    // The type names inside the item lists do not appear among the member names above, so two of
    // them are looked for here.
    EXPECT_THAT(TextOf(Make("Star")), testing::HasSubstr("\"SpriteRendererItemPart[], Assembly-Vorlis\""));
    EXPECT_THAT(TextOf(Make("PanelCard")), testing::HasSubstr("\"ImageItemPart, Assembly-Vorlis\""));
}

TEST_F(DetailTest, APlateTypedByHandLoadsAndIsDrawnAsTyped) {
    Detail& plate = Make("Plate");
    // Omitted coordinates count as 0, so the typed corners are (0, 0), (3, 0) and (0, 3).
    Load(plate, R"({"$type": "MeshDetail_Mat_EC3T3_DeepData, Assembly-Vorlis", "NameDetail": "Plate",
        "OrderDetail": 99, "Version": 3, "Position": {"X": 1, "Y": 0, "Z": -2}, "Rotation": {"Z": -90},
        "Scale": {"X": 1, "Y": 1, "Z": 1}, "Transparency": true,
        "Points": {"$type": "Vector2Serializable[], Assembly-Vorlis", "$values": [{}, {"X": 3}, {"Y": 3}]},
        "color0": {"R": 0, "G": 0, "B": 0, "A": 1}, "texture0": "plain", "texture1": "clear", "texture2": "clear",
        "RotateTexture1": 30, "SizeTexture1": 2, "OffsetTexture1": {"X": 0.25, "Y": 0.5}, "DeformationTexture1": 4})");
    stage.camera.backgroundColor = Color::Green();

    // Turned by -90 degrees and moved to x = 1, the corners lie at (1, 0), (1, -3) and (4, 0). The
    // point (2, -1) is inside and (2, 1) is not; without the turn it would be the other way round.
    EXPECT_TRUE(stage.Shows({2, -1}, Color::Black()));
    EXPECT_TRUE(stage.Shows({2, 1}, Color::Green()));
    const auto saved = plate.GetDetailData();
    // The order given at creation wins over the 99 in the text, while the version is taken from
    // the text.
    EXPECT_EQ(saved->OrderDetail, 7);
    EXPECT_EQ(saved->Version, 3);
    // -90 comes back as 270, the same turn written as a positive angle.
    EXPECT_FLOAT_EQ(saved->Rotation.Z, 270);
    const auto& deep = As<IDeepEditTexture>(plate);
    EXPECT_THAT((std::array{deep.GetRotate(1), deep.GetSize(1), deep.GetOffsetX(1), deep.GetOffsetY(1),
                            deep.GetDeformation(1)}),
                testing::ElementsAre(30, 2, 0.25f, 0.5f, 4));

    Detail& copy = Make("Plate");
    Load(copy, TextOf(plate));
    EXPECT_EQ(TextOf(copy), TextOf(plate));
}

TEST_F(DetailTest, ARecordOfAnotherClassIsRefusedBeforeAnythingChanges) {
    Detail& fin = Make("Fin");
    const std::string before = TextOf(fin);
    Detail& other = Make("Flames");
    // Moves the other part, so that a position taken over before the refusal would show up in the
    // fin's text.
    other.GetTransform().SetLocalXY({5, 5});

    EXPECT_THROW(fin.SetDetail(*other.GetDetailData(), catalogue), std::invalid_argument);
    EXPECT_EQ(TextOf(fin), before);
}

TEST_F(DetailTest, ARefusedRecordIsReportedAsTheClassThePartTakesAndTheClassItWasGiven) {
    Detail& fin = Make("Fin");
    const std::unique_ptr<DetailData> flames = Make("Flames").GetDetailData();
    try {
        fin.SetDetail(*flames, catalogue);
        // Reached only if SetDetail did not throw. The handler below is needed to read the
        // message, which EXPECT_THROW does not look at.
        ADD_FAILURE() << "the record was taken";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_STREQ(
            refusal.what(),
            "Part 'Fin' takes a record of class Detail_Mat_EC3Data, but the file gives one of class Detail_MatData");
    }
}

// The source has no colours but the destination does. What both hold, such as order and
// transparency, is copied, and the blue set beforehand has to survive.
TEST_F(DetailTest, CopyingBetweenRecordsOfDifferentDepthTakesWhatTheyShare) {
    Detail_MatData source;
    source.OrderDetail = 4;
    source.Transparency = true;
    Detail_Mat_EC3Data destination;
    destination.color1 = Color::Blue();

    Make("Fin").CopyData(source, destination);
    EXPECT_EQ(destination.OrderDetail, 4);
    EXPECT_TRUE(destination.Transparency);
    EXPECT_EQ(destination.color1.GetColor(), Color::Blue());
}

TEST_F(DetailTest, ARecordInMemoryUndoesARecolouringAndColoursACopy) {
    for (const std::string& name : colouredParts) {
        SCOPED_TRACE(name);
        Detail& part = Make(name);
        As<IChangeColor>(part).SetColor(Color::Blue(), 0);
        const auto snapshot = part.GetDetailData();
        As<IChangeColor>(part).SetColor(Color::Green(), 0);
        // The first record has to stay blue although the part is repainted and asked for another
        // one; a record that shared its colours with the part would give green below.
        const auto later = part.GetDetailData();

        // Undoing on the part itself and colouring a fresh one go through the same SetDetail, so
        // both are tried with one record.
        for (Detail* restored : {&part, &Make(name)}) {
            restored->SetDetail(*snapshot, catalogue);
            EXPECT_EQ(As<IChangeColor>(*restored).GetColor(0), Color::Blue());
        }
    }
}

TEST_F(DetailTest, ALayerThatAPartDoesNotHaveChangesNothing) {
    for (const std::string& name : colouredParts) {
        Detail& part = Make(name);
        const std::string before = TextOf(part);
        // The layer count is the first index past the end; the others lie just below the range and
        // far above it. Setting such a layer does nothing, and reading it gives white.
        for (const int layer : {-1, As<IChangeColor>(part).GetColorLayerCount(), 1'000'000}) {
            As<IChangeColor>(part).SetColor(Color::Green(), layer);
            EXPECT_EQ(As<IChangeColor>(part).GetColor(layer), Color::White()) << name;
        }
        EXPECT_EQ(TextOf(part), before) << name;
    }
}

TEST_F(DetailTest, StoredColoursAreTakenAsFarAsBothListsReach) {
    Detail& card = Make("PanelCard");
    const Color rim = As<IChangeColor>(card).GetColor(1);
    // The list has one entry, so only the first layer changes: it turns red because the missing R
    // counts as 1. The rim lies beyond the list and keeps its colour.
    Load(card,
         R"({"$type": "UiDetail_Img_EC3Data, Assembly-Vorlis", "imageItemParts": [{"color": {"G": 0, "B": 0}}]})");
    EXPECT_EQ(As<IChangeColor>(card).GetColor(0), Color::Red());
    EXPECT_EQ(As<IChangeColor>(card).GetColor(1), rim);

    Detail& insignia = Make("Insignia");
    // In the second entry only R and G are 0, which leaves B at its default of 1 and so gives
    // blue.
    Load(insignia, R"({"$type": "Detail_Universal_ECData, Assembly-Vorlis",
                       "colorsSerializable": [{}, {"R": 0, "G": 0}, {}, {}]})");
    EXPECT_EQ(As<IChangeColor>(insignia).GetColor(1), Color::Blue());
}

TEST_F(DetailTest, SelectionIsSeenAndLeavesThePaintAsItWas) {
    for (const std::string& name : colouredParts) {
        SCOPED_TRACE(name);
        Detail& part = Make(name);
        part.GetTransform().SetLocalScale({3, 3, 1});
        As<IChangeColor>(part).SetColor(Color::Red(), 0);
        // The frame to compare with is drawn unselected and after the repaint, so the differences
        // counted later come from the selection alone.
        As<ISelectDetail>(part).Select(false);
        stage.RunFrames();
        const Pixels painted = stage.Frame();

        As<ISelectDetail>(part).Select(true);
        EXPECT_GT(CountDifferences(painted, stage.Frame()), 20);
        // The highlight must not reach the stored colour, or saving a selected part would save the
        // highlight.
        EXPECT_EQ(As<IChangeColor>(part).GetColor(0), Color::Red());
        As<ISelectDetail>(part).Select(false);
        EXPECT_EQ(CountDifferences(painted, stage.Frame()), 0);
        // The part stays in the scene, so it is hidden to keep it out of the next part's frames.
        part.GetObject().SetActive(false);
    }
}

TEST_F(DetailTest, AnImportedPictureComesFromMemoryThenFromTheSaveThenFromTheTemplate) {
    for (const std::string name : {"Picture", "PanelPicture"}) {
        SCOPED_TRACE(name);
        Detail& part = Make(name);
        auto& picture = As<IUseImportTexture>(part);
        EXPECT_EQ(picture.GetNameTexture(0), "imported_picture.jpg");
        EXPECT_EQ(picture.GetTextureById(0)->name, "imported_picture.jpg");

        const auto own = std::make_shared<Texture>(name + ".png", Pixels(300, 50));
        picture.SetTexture(0, own);
        As<IChangeColor>(part).SetColor(Color::Blue(), 0);
        // 300 by 50 pixels become 3 by 0.5 units, so 100 pixels make a unit.
        EXPECT_EQ(part.GetObject().Require<BoxCollider>().Size(), Vector2(3, 0.5f));

        Detail& copy = Make(name);
        // The record in memory hands over the very same texture, although no save holds it yet.
        copy.SetDetail(*part.GetDetailData(), catalogue);
        EXPECT_EQ(As<IUseImportTexture>(copy).GetTextureById(0), own);

        // The text carries only the picture's name. Nothing is saved under it yet, so the copy
        // goes back to the template's picture although it held the right one a moment ago.
        Load(copy, TextOf(part));
        EXPECT_EQ(As<IUseImportTexture>(copy).GetNameTexture(0), "imported_picture.jpg");

        ASSERT_TRUE(saves.ReplaceSave(name, own, {own}, "{}"));
        // Once the save holds the picture, the same text finds it by name. The width is compared,
        // as a picture loaded from a save need not be the same object.
        Load(copy, TextOf(part));
        EXPECT_EQ(As<IUseImportTexture>(copy).GetTextureById(0)->Width(), 300);
        EXPECT_EQ(TextOf(copy), TextOf(part));
    }
}

TEST_F(DetailTest, ALabelsColliderFollowsItsLastTextAfterTheFrame) {
    auto& label = As<UiTextDetail>(Make("Label"));
    stage.RunFrames();
    const Vector2 before = label.boxCollider->Size();

    // Two changes in one frame: the collider keeps its old size until the frame runs and then
    // takes the size of the second text.
    label.SetText("I");
    label.SetText("A much longer line");
    EXPECT_EQ(label.boxCollider->Size(), before);
    stage.RunFrames();
    EXPECT_GT(label.boxCollider->Size().x, 3 * before.x);

    label.SetText("i");
    stage.RunFrames();
    EXPECT_EQ(label.boxCollider->Size(), label.textLabel->PreferredSize());

    // Even without any text the collider has to keep some area, so that a point close to the
    // origin still hits it.
    label.SetText("");
    stage.RunFrames();
    EXPECT_TRUE(label.boxCollider->OverlapPoint({0.05, 0.05}));
}

}  // namespace
}  // namespace vorlis
