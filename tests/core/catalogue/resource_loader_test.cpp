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
    catalogue.detailInfoWorld.resize(2);
    for (DetailInfoWorld& entry : catalogue.detailInfoWorld) entry.nameDetailSave = "Wing";
    catalogue.detailInfoWorld[1].typeDetail = TypeDetail::Aerodynamic;
    for (const char* name : {"plain", "rivets"}) {
        catalogue.textureInfo.textureItems.emplace_back().texture = std::make_shared<Texture>(name, Pixels(1, 1));
    }
    catalogue.nodeInfo.blockNodeTemplate = {{"Empty", nullptr}};
    ResourceLoader loader([&]() -> const Catalogue& { return catalogue; });
    EXPECT_EQ(loader.GetDetailInfoWorld("Wing"), nullptr);
    EXPECT_EQ(loader.GetColorByNodeType(TypeNode::Oil), Color::White());

    loader.LoadResources();

    EXPECT_EQ(loader.GetDetailInfoWorld("Wing"), catalogue.detailInfoWorld.data());
    EXPECT_EQ(loader.GetDetailInfoWorld("wing"), nullptr);
    EXPECT_THAT(loader.GetDetailInfoWorldByType(TypeDetail::Aerodynamic), ElementsAre(&catalogue.detailInfoWorld[1]));
    EXPECT_THAT(loader.GetDetailInfoWorldByType(TypeDetail::All), ElementsAre());
    EXPECT_EQ(loader.GetColorByNodeType(TypeNode::Oil), Color::Clear());
    EXPECT_EQ(loader.GetTextureItemByName("rivets").texture->name, "rivets");
    EXPECT_EQ(loader.GetTextureItemByName("lace").texture->name, "plain");
    EXPECT_EQ(loader.GetNodeTemplate("Empty"), nullptr);
    EXPECT_THAT(driver.TakeErrors(),
                ElementsAre("NodeInfo: ColorNode array is null", "Texture with name 'lace' not found",
                            "Node template with key 'Empty' not found"));
}

}  // namespace
}  // namespace vorlis
