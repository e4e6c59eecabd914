/*
 * Checks when a material counts as transparent, how a renderer comes by a material of its own, and
 * how resources are looked up. Transparency follows from the opacity property and the colour's
 * alpha together. Asking a renderer for its material for writing replaces a shared one with a
 * private copy, so other renderers keep theirs.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Resources.h"

namespace {

TEST(Material, OpacityMakesItTransparent) {
    engine::Material material;
    EXPECT_FALSE(material.IsTransparent());
    EXPECT_FLOAT_EQ(material.opacity(), 1.0f);
    material.SetFloat(engine::Material::kOpacity, 0.25f);
    EXPECT_TRUE(material.IsTransparent());
    EXPECT_FLOAT_EQ(material.EffectiveColor().a, 0.25f);
    material.SetFloat(engine::Material::kOpacity, 3.0f);
    EXPECT_FALSE(material.IsTransparent()) << "clamped to 1";
    // Opacity is still clamped to 1 here, so the colour's alpha alone makes it transparent.
    material.color.a = 0.5f;
    EXPECT_TRUE(material.IsTransparent());
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow", 7.0f), 7.0f) << "a missing property gives the fallback";
}

TEST(MeshRenderer, ItsOwnMaterialLeavesTheSharedOneAlone) {
    engine::World world;
    auto shared = std::make_shared<engine::Material>();
    auto& a = world.scene().CreateObject("A").AddComponent<engine::MeshRenderer>(nullptr, shared);
    auto& b = world.scene().CreateObject("B").AddComponent<engine::MeshRenderer>(nullptr, shared);
    // The call to material() makes the copy before the value is set, so the 0 never reaches the
    // shared material.
    a.material().SetFloat(engine::Material::kOpacity, 0.0f);
    EXPECT_FLOAT_EQ(shared->opacity(), 1.0f);
    EXPECT_EQ(b.sharedMaterial, shared);
    EXPECT_NE(a.sharedMaterial, shared);
    EXPECT_EQ(&a.material(), a.sharedMaterial.get()) << "copied once, then kept";
}

TEST(Resources, LoadsByPathAndTypeOrGivesNothing) {
    engine::World world;
    auto material = std::make_shared<engine::Material>();
    engine::Resources::Of(world).Add("Materials/Red", material);
    // Load takes no world, yet it finds what was added through this one.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Materials/Red"), material);
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Materials/Blue"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("Materials/Red"), nullptr)
        << "another type under the same path";
}

}  // namespace
