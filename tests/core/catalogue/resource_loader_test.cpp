/*
 * Fills a small catalogue by hand and checks what ResourceLoader answers for names, types and
 * keys, before and after LoadResources. The loader reaches the catalogue through a callback that
 * holds a reference, and it returns pointers to the entries rather than copies, so the catalogue
 * must outlive it. The error list at the end also shows which misses stay silent.
 */
#include "core/catalogue/resource_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "support/driver.h"

namespace vorlis {
namespace {

using testing::ElementsAre;

TEST(ResourceLoader, GivesTheFirstMatchOrTheStatedStandIn) {
    Driver driver;
    Catalogue catalogue;
    // Both entries share a name, so the order of adding decides which one a lookup gives.
    for (const TypeDetail family : {TypeDetail::Other, TypeDetail::Aerodynamic}) {
        DetailInfoWorld& entry = catalogue.Add(asset_folders::bodyParts);
        entry.nameDetailSave = "Wing";
        entry.typeDetail = family;
    }
    const auto wings = catalogue.All(asset_folders::bodyParts);
    TextureInfo& textures = catalogue.Add(asset_folders::textures);
    for (const char* name : {"plain", "rivets"}) {
        textures.textureItems.emplace_back().texture = std::make_shared<Texture>(name, Pixels(1, 1));
    }
    catalogue.Add(asset_folders::nodes).blockNodeTemplate = {{"Empty", nullptr}};
    ResourceLoader loader([&]() -> const Catalogue& { return catalogue; });
    EXPECT_EQ(loader.GetDetailInfoWorld("Wing"), nullptr);
    EXPECT_EQ(loader.GetColorByNodeType(TypeNode::Oil), Color::White());

    loader.LoadResources();

    EXPECT_EQ(loader.GetDetailInfoWorld("Wing"), wings.data());
    EXPECT_EQ(loader.GetDetailInfoWorld("wing"), nullptr);
    EXPECT_THAT(loader.GetDetailInfoWorldByType(TypeDetail::Aerodynamic), ElementsAre(&wings[1]));
    // All is compared like any other type, so it matches nothing here rather than everything.
    EXPECT_THAT(loader.GetDetailInfoWorldByType(TypeDetail::All), ElementsAre());
    EXPECT_EQ(loader.GetColorByNodeType(TypeNode::Oil), Color::Clear());
    EXPECT_EQ(loader.GetTextureItemByName("rivets").texture->name, "rivets");
    EXPECT_EQ(loader.GetTextureItemByName("lace").texture->name, "plain");
    EXPECT_EQ(loader.GetNodeTemplate("Empty"), nullptr);
    // The template key exists but holds null, which counts as not found. The lookups before
    // loading and the miss on 'wing' report nothing.
    EXPECT_THAT(driver.TakeErrors(),
                ElementsAre("NodeInfo: ColorNode array is null", "Texture with name 'lace' not found",
                            "Node template with key 'Empty' not found"));
}

}  // namespace
}  // namespace vorlis
