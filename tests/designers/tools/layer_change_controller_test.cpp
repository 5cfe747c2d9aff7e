/*
 * Checks how selected parts step forwards or backwards in a stack ordered by depth, where the part
 * at the back has z 0 and each one nearer the front is 1 lower. The tests move the parts through
 * the model and read the depths back as a row of letters, so "acbde" means that b has passed c.
 */
#include "designers/tools/layer_change_controller.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace vorlis {
namespace {

/// Parts named by letters, which start in alphabetical order from the back.
class DrawOrder : public testing::Test {
protected:
    DrawOrder() {
        for (const char name : std::string_view("abcde")) {
            Transform& part = driver.GetScene().AddObject({name}).GetTransform();
            part.SetLocalZ(-static_cast<double>(all.size()));
            all.push_back(&part);
        }
    }

    // Keeps the order of the letters given, which lets a case select the same parts in another
    // order. Only a to e are valid.
    std::vector<Transform*> Pick(std::string_view names) const {
        std::vector<Transform*> picked;
        for (const char name : names) picked.push_back(all[name - 'a']);
        return picked;
    }

    /// From the back; a depth that nothing has shows as a dash.
    std::string Stack() const {
        std::string stack(all.size(), '-');
        // Two parts at one depth overwrite each other here, which leaves a dash elsewhere in the
        // row.
        for (const Transform* part : all)
            stack.at(static_cast<std::size_t>(-part->Position().z)) = part->GetObject().name[0];
        return stack;
    }

    void Restack() const {
        for (int index = 0; index < std::ssize(all); ++index) all[index]->SetLocalZ(-index);
    }

    Driver driver;
    std::vector<Transform*> all;
};

TEST_F(DrawOrder, SelectedPartsMoveOneStepAndNeighboursKeepTheirOrder) {
    struct Case {
        const char* selected;
        const char* raised;
        const char* lowered;
    };
    // Neighbouring selected parts move as a block: raising cd sends e behind both, and dc gives
    // the same. Parts already at the end stay: raising deb moves only b, and lowering ba changes
    // nothing.
    for (const Case& each : {Case{"", "abcde", "abcde"}, Case{"b", "acbde", "bacde"}, Case{"cd", "abecd", "acdbe"},
                             Case{"dc", "abecd", "acdbe"}, Case{"ae", "bacde", "abced"}, Case{"deb", "acbde", "badec"},
                             Case{"ba", "cabde", "abcde"}}) {
        Restack();
        LayerChangeModel::MoveTransformsUp(all, Pick(each.selected));
        EXPECT_EQ(Stack(), each.raised) << each.selected;
        Restack();
        LayerChangeModel::MoveTransformsDown(all, Pick(each.selected));
        EXPECT_EQ(Stack(), each.lowered) << each.selected;
    }
}

TEST_F(DrawOrder, ABrokenStackIsReportedAndLeftUntilItIsRenumbered) {
    all[1]->SetLocalZ(-40);
    all[4]->SetLocalZ(3);
    EXPECT_THROW(LayerChangeModel::MoveTransformsUp(all, Pick("a")), std::out_of_range);
    EXPECT_EQ(driver.TakeErrors().size(), 1u);
    EXPECT_EQ(all[0]->Position().z, 0);

    // Renumbering goes by depth: e at 3 is at the back, then a, c and d, and b at -40 comes to the
    // front.
    LayerChangeModel::NormalizePositions(all);
    EXPECT_EQ(Stack(), "eacdb");
}

}  // namespace
}  // namespace vorlis
