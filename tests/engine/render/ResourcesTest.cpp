/*
 * Registers assets by path, ready-made or as a function that makes them on demand, and checks
 * which one a look-up returns and when the function runs. Assets are compared by pointer, so equal
 * means the same object and not merely one like it.
 */
#include "engine/render/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace {

TEST(Resources, AnAssetMadeOnUseIsMadeOnceAtTheFirstLookUp) {
    engine::World world;
    engine::Resources& resources = engine::Resources::Of(world);
    int made = 0;
    resources.AddMadeOnUse<engine::Material>("Materials/Red", [&made] {
        ++made;
        return std::make_shared<engine::Material>();
    });
    EXPECT_EQ(made, 0) << "registering paints nothing";
    EXPECT_EQ(resources.Get<engine::Material>("Materials/Blue"), nullptr);
    // Asking for the wrong type must not run the maker either, which the count below confirms.
    EXPECT_EQ(resources.Get<engine::Texture>("Materials/Red"), nullptr) << "another type under the same path";
    EXPECT_EQ(made, 0);
    const auto first = resources.Get<engine::Material>("Materials/Red");
    ASSERT_NE(first, nullptr);
    // The static Load is given no world, yet finds the same asset.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Materials/Red"), first) << "kept, not made again";
    EXPECT_EQ(made, 1);
}

TEST(Resources, TheLastRegistrationOfAPathWins) {
    engine::World world;
    engine::Resources& resources = engine::Resources::Of(world);
    const auto added = std::make_shared<engine::Material>();
    const auto made = std::make_shared<engine::Material>();
    resources.AddMadeOnUse<engine::Material>("A", [made] { return made; });
    resources.Add("A", added);
    EXPECT_EQ(resources.Get<engine::Material>("A"), added) << "an asset added over a pending maker";
    // By now the path holds a finished asset, so the new maker has to displace it, not wait behind
    // it.
    resources.AddMadeOnUse<engine::Material>("A", [made] { return made; });
    EXPECT_EQ(resources.Get<engine::Material>("A"), made) << "a maker registered over an asset";
}

}  // namespace
