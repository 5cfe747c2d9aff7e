/*
 * Holds the whole catalogue of parts to rules that each entry must meet, so a newly added part is
 * covered without a test of its own. The fixture loads the resources and gathers pointers to the
 * entries, and each test builds parts from their editor or game templates on a bare stage. Between
 * them the tests cover names and translations, saving and loading, picking in a designer, and mass
 * and health. Several end by checking that the stage has collected no errors.
 */
#include "content/catalogue/game_catalogue.h"

#include <algorithm>
#include <set>
#include <typeindex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/catalogue/resource_loader.h"
#include "core/localization/localization_manager.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/directory_structure_system.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "parts/base/detail.h"
#include "parts/base/init_detail_factory.h"
#include "parts/damage/health_variants.h"
#include "parts/geometry/mass_detail.h"
#include "support/stage.h"

namespace vorlis {
namespace {

class GameCatalogueTest : public testing::Test {
protected:
    GameCatalogueTest() {
        DirectoryStructureSystem(TypePlatform::Editor).InitDirectoryStructure();
        catalogue.LoadResources();
        for (const DetailInfo& entry : GameCatalogue().All(asset_folders::bodyParts)) entries.push_back(&entry);
        for (const DetailInfo& entry : GameCatalogue().All(asset_folders::panelParts)) entries.push_back(&entry);
        // The copy has to be made between the loops: it holds body and panel parts, but not the
        // map parts that are appended next.
        vehicleEntries = entries;
        for (const DetailInfo& entry : GameCatalogue().All(asset_folders::mapParts)) entries.push_back(&entry);
    }

    // Nothing here removes a part once made, so in one test the parts of earlier entries share the
    // scene with the later ones.
    Detail& Make(const DetailInfo& entry, const ObjectTemplate& form) {
        return factory.Create(stage.GetScene().Root(), form, entry.nameDetailSave, 1);
    }

    Stage stage;
    ResourceLoader catalogue{GameCatalogue};
    SaveDataFileHandlerService saves{TypePlatform::Editor, ApplicationPath::aircraftsFolder};
    // Members are initialised in the order of declaration, so the factory must stay below the
    // saves and the stage that it is built from.
    InitDetailFactory factory{saves, stage.camera};
    std::vector<const DetailInfo*> entries;
    std::vector<const DetailInfo*> vehicleEntries;
};

TEST_F(GameCatalogueTest, EveryEntryHasItsOwnNameAnIconAndTextsInEveryLanguage) {
    std::set<std::string> names;
    std::set<std::string> keys;
    for (const DetailInfo* entry : entries) {
        // Insert reports false for a name already present, so a name has to be unique across body,
        // panel and map parts together.
        EXPECT_TRUE(names.insert(entry->nameDetailSave).second) << entry->nameDetailSave;
        EXPECT_TRUE(entry->icone) << entry->nameDetailSave;
        keys.insert({entry->nameDetailGame, entry->description});
        for (const CharacteristicsItem& item : entry->characteristicsItem)
            keys.insert({item.nameKey, item.valueTypeKey});
    }
    keys.erase("");

    const std::vector<LanguageFileInfo> languages = ResourceLoader::GetLanguageFiles();
    // With an empty list the loop below would check nothing and pass.
    ASSERT_GE(languages.size(), 2U);
    for (const LanguageFileInfo& language : languages) {
        const auto table = LocalizationManager::UnformatLocalizationString(language.languageData);
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key)) << language.languageName << " lacks " << key;
    }
    EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
}

TEST_F(GameCatalogueTest, WhatADesignerSavesOfAnyEntryComesBackUnchangedInTheWorld) {
    for (const DetailInfo* entry : entries) {
        SCOPED_TRACE(entry->nameDetailSave);
        const bool ofVehicle = std::ranges::count(vehicleEntries, entry) > 0;
        Detail& designed = Make(*entry, entry->detailTemplateEditor);
        designed.GetTransform().SetLocalPosition({1.5, -2, -3});
        // A map's tiled pictures hand their scale on to their tiles.
        if (ofVehicle) designed.GetTransform().SetLocalScale({-2, 0.5f, 1});
        if (auto* layers = dynamic_cast<IChangeColor*>(&designed)) {
            // Each layer gets a colour of its own, 0x123456 for the first and 0x2468AC for the
            // second, so layers stored in the wrong order would change the text.
            for (int i = 0; i < layers->GetColorLayerCount(); ++i) layers->SetColor(Color::Hex(0x123456 * (i + 1)), i);
        }
        if (auto* skin = dynamic_cast<IChangeTransparency*>(&designed)) skin->ChangeTransparency(true);

        const std::string text = JsonDataSerializer::SerializeToJsonString(*designed.GetDetailData());
        Detail& spawned = Make(*entry, entry->detailTemplateGame);
        // The record goes from the editor form through text into the game form and is written out
        // again. Comparing the two texts covers each field that is saved, without naming them
        // here.
        spawned.SetDetail(*JsonDataSerializer::DeserializeJson<DetailData>(text), catalogue);
        EXPECT_EQ(JsonDataSerializer::SerializeToJsonString(*spawned.GetDetailData()), text);
    }
    EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
}

TEST_F(GameCatalogueTest, InADesignerEveryVehiclePartCanBePickedAndStaysPut) {
    for (const DetailInfo* entry : vehicleEntries) {
        SCOPED_TRACE(entry->nameDetailSave);
        const Object& part = Make(*entry, entry->detailTemplateEditor).GetObject();
        EXPECT_TRUE(part.Get<Collider>());
        // With a rigidbody, physics could move the part while it is being edited.
        EXPECT_FALSE(part.GetInChildren<Rigidbody2D>());
        for (const Renderer* piece : part.GetAllInChildren<Renderer>()) {
            // Depth is measured on either side of zero in world space, for each drawn piece and
            // not just for the root.
            EXPECT_LT(std::abs(piece->GetTransform().Position().z), 0.4) << piece->GetObject().name;
        }
    }
    // Running and drawing the parts lets errors that arise only in an update or a draw reach the
    // last check.
    stage.RunFrames(3);
    stage.Draw();
    EXPECT_THAT(stage.TakeErrors(), testing::IsEmpty());
}

TEST_F(GameCatalogueTest, EveryBodyPartHasMassAndHealthAndEveryKindOfHealthIsUsed) {
    std::set<std::type_index> kinds;
    for (const DetailInfo& entry : GameCatalogue().All(asset_folders::bodyParts)) {
        const Object& part = Make(entry, entry.detailTemplateGame).GetObject();
        EXPECT_GT(part.Require<MassDetail>().GetMass(), 0) << entry.nameDetailSave;
        const auto& health = part.Require<HealthSystem>();
        // For a reference to a polymorphic class, typeid gives the class of the actual object, so
        // a derived kind is recorded as itself and not as HealthSystem.
        kinds.emplace(typeid(health));
    }
    // Equality works both ways: it fails when a listed kind is used by no body part, and when a
    // part brings a kind that is not listed.
    EXPECT_EQ(kinds,
              (std::set<std::type_index>{typeid(HealthSystem), typeid(MaterialHealthSystem), typeid(MeshHealthSystem),
                                         typeid(MeshDeformationHealthSystem), typeid(DropoutsPartsHealthSystem)}));
}

}  // namespace
}  // namespace vorlis
