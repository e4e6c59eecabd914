#include "engine/ui/NineSlice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedRectSprite.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::NineSlice;
using engine::Rect;
using engine::Vector4;

// Every border different and the sprite a part of an atlas, so that a swapped side or a lost
// offset shows.
const Vector4 kBorder{10.0f, 20.0f, 30.0f, 40.0f};     // pixels: left, bottom, right, top
const Vector4 kUv{0.5f, 0.25f, 0.25f, 0.5f};           // x, y (from the top), width, height
const Vector4 kUvBorder{0.025f, 0.05f, 0.075f, 0.1f};  // texture units: left, bottom, right, top

TEST(NineSlice, CornersKeepTheirSizeAndTheirPartOfThePicture) {
    NineSlice::Pieces pieces;
    const Rect area{100.0f, 200.0f, 400.0f, 120.0f};
    ASSERT_EQ(NineSlice::Cut(area, kBorder, kUv, kUvBorder, pieces), 9);
    // Bottom row first, left to right: the bottom-left corner, then the top-right one last.
    EXPECT_EQ(pieces[0].rect, (Rect{100.0f, 200.0f, 10.0f, 20.0f}));
    EXPECT_EQ(pieces[8].rect, (Rect{470.0f, 280.0f, 30.0f, 40.0f}));
    EXPECT_EQ(pieces[4].rect, (Rect{110.0f, 220.0f, 360.0f, 60.0f})) << "the middle takes the rest";
    // Texture rows run from the top: the bottom-left piece is the lowest strip of the sprite.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(pieces[0].uv[i], (Vector4{0.5f, 0.7f, 0.025f, 0.05f})[i], 1e-6f) << i;
        EXPECT_NEAR(pieces[8].uv[i], (Vector4{0.675f, 0.25f, 0.075f, 0.1f})[i], 1e-6f) << i;
        EXPECT_NEAR(pieces[4].uv[i], (Vector4{0.525f, 0.35f, 0.15f, 0.35f})[i], 1e-6f) << i;
    }
    // The pieces tile the area: their areas add up and each row spans its full width.
    float covered = 0.0f;
    for (const auto& piece : pieces) covered += piece.rect.width * piece.rect.height;
    EXPECT_FLOAT_EQ(covered, area.width * area.height);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(pieces[row * 3].rect.xMin(), area.xMin());
        EXPECT_EQ(pieces[row * 3 + 1].rect.xMin(), pieces[row * 3].rect.xMax());
        EXPECT_EQ(pieces[row * 3 + 2].rect.xMax(), area.xMax());
    }
}

TEST(NineSlice, CornersTooLargeForTheAreaShrinkInProportion) {
    NineSlice::Pieces pieces;
    // 20 px wide for corners of 10 + 30: they shrink to 5 + 15 and the middle column goes.
    const int count = NineSlice::Cut(Rect{0.0f, 0.0f, 20.0f, 120.0f}, kBorder, kUv, kUvBorder, pieces);
    ASSERT_EQ(count, 6);
    EXPECT_EQ(pieces[0].rect, (Rect{0.0f, 0.0f, 5.0f, 20.0f}));
    EXPECT_EQ(pieces[1].rect, (Rect{5.0f, 0.0f, 15.0f, 20.0f}));
    EXPECT_NEAR(pieces[1].uv.x, 0.675f, 1e-6f) << "the right corner's picture, squeezed";
    // Exactly as tall as the corners: nothing in between, and nothing shrinks.
    ASSERT_EQ(NineSlice::Cut(Rect{0.0f, 0.0f, 400.0f, 60.0f}, kBorder, kUv, kUvBorder, pieces), 6);
    EXPECT_EQ(pieces[3].rect, (Rect{0.0f, 20.0f, 10.0f, 40.0f}));
}

TEST(NineSlice, AnImageIsSlicedWithItsBorderInCanvasUnits) {
    uitest::UiTestWorld ui;  // 540x960: half a pixel per canvas unit
    engine::Image& panel = engine::UiFactory::CreateImage(*ui.root, "Panel", engine::colors::kWhite);
    EXPECT_FALSE(NineSlice::Applies(panel)) << "a plain colour";
    engine::UiFactory::MakeRounded(panel, 48.0f);
    ASSERT_TRUE(NineSlice::Applies(panel));
    const float texels = static_cast<float>(panel.sprite->texture->width());
    EXPECT_EQ(panel.sprite->border, Vector4(48.0f)) << "made at the reference size";

    NineSlice::Pieces pieces;
    ASSERT_EQ(NineSlice::Cut(panel, Rect{0.0f, 0.0f, 300.0f, 100.0f}, {0.5f, 0.5f}, pieces), 9);
    EXPECT_EQ(pieces[0].rect.size(), engine::Vector2(24.0f, 24.0f));
    EXPECT_NEAR(pieces[0].uv.z, 48.0f / texels, 1e-6f);

    panel.border = Vector4(0.0f);
    EXPECT_FALSE(NineSlice::Applies(panel)) << "no border to draw: drawn whole";
    panel.border = Vector4(48.0f);
    panel.sprite = std::make_shared<engine::Sprite>(*panel.sprite);
    panel.sprite->border = Vector4(0.0f);
    EXPECT_FALSE(NineSlice::Applies(panel)) << "a picture without corners is drawn whole";
}

float Alpha(const engine::Texture& t, int x, int y) { return t.GetPixel(x, y).a; }

TEST(RoundedRectSprite, IsMadeOnceAndShared) {
    uitest::UiTestWorld ui;
    auto& resources = engine::Resources::Of(ui.world);
    const engine::RoundedRectStyle style{16, 0, engine::colors::kWhite, engine::colors::kWhite};
    const auto first = engine::RoundedRectSprite::Get(resources, style);
    EXPECT_EQ(engine::RoundedRectSprite::Get(resources, style), first);
    EXPECT_EQ(resources.Get<engine::Sprite>(engine::RoundedRectSprite::Path(style)), first);
    engine::RoundedRectStyle outlined = style;
    outlined.outline = 2;
    EXPECT_NE(engine::RoundedRectSprite::Get(resources, outlined), first);
}

TEST(RoundedRectSprite, HasRoundAntialiasedCornersAndAStraightMiddle) {
    constexpr int r = 16;
    const auto sprite =
        engine::RoundedRectSprite::Make({r, 0, engine::colors::kWhite, engine::colors::kWhite});
    const engine::Texture& t = *sprite->texture;
    ASSERT_EQ(t.width(), 2 * r + 4);
    EXPECT_EQ(Alpha(t, 0, 0), 0.0f);
    EXPECT_EQ(Alpha(t, t.width() - 1, t.height() - 1), 0.0f);
    EXPECT_EQ(Alpha(t, 0, t.height() / 2), 1.0f) << "straight edges are solid to the last texel";
    EXPECT_EQ(Alpha(t, t.width() / 2, t.height() / 2), 1.0f);
    // The corner square holds a quarter disc: its covered area is pi r^2 / 4, and somewhere on
    // the rim a texel is part covered.
    float covered = 0.0f;
    bool partial = false;
    for (int y = 0; y < r; ++y)
        for (int x = 0; x < r; ++x) {
            covered += Alpha(t, x, y);
            partial = partial || (Alpha(t, x, y) > 0.1f && Alpha(t, x, y) < 0.9f);
        }
    EXPECT_NEAR(covered, static_cast<float>(r * r) * std::numbers::pi_v<float> / 4.0f, 1.5f);
    EXPECT_TRUE(partial) << "the rim is anti-aliased";
}

TEST(RoundedRectSprite, AnOutlineRingsTheFill) {
    const engine::Color blue = engine::ColorFromHex(0x2F80ED), dark = engine::ColorFromHex(0x1A1A1A);
    const auto sprite = engine::RoundedRectSprite::Make({16, 3, blue, dark});
    const engine::Texture& t = *sprite->texture;
    const int mid = t.height() / 2;
    for (int x = 0; x < 3; ++x) EXPECT_NEAR(t.GetPixel(x, mid).r, dark.r, 0.01f) << x;
    EXPECT_NEAR(t.GetPixel(4, mid).b, blue.b, 0.01f) << "the fill starts after the outline";
    EXPECT_NEAR(t.GetPixel(mid, mid).b, blue.b, 0.01f);

    // A clear fill leaves a ring, and the clear texels carry the ring's colour, not black.
    const auto ring = engine::RoundedRectSprite::Make({16, 3, engine::colors::kClear, dark});
    const engine::Color inside = ring->texture->GetPixel(mid, mid);
    EXPECT_EQ(inside.a, 0.0f);
    EXPECT_NEAR(inside.r, dark.r, 0.01f);
    EXPECT_EQ(ring->texture->GetPixel(1, mid).a, 1.0f);
}

// The middle's one colour, which the renderer draws as a plain rectangle, is every texel a stretched
// middle samples; an outline reaching into them, or new pixels, take the claim away.
TEST(RoundedRectSprite, KnowsItsMiddleIsOneColourOnlyWhileItIs) {
    const engine::Color blue = engine::ColorFromHex(0x2F80ED), dark = engine::ColorFromHex(0x1A1A1A);
    const auto sprite = engine::RoundedRectSprite::Make({16, 3, blue, dark});
    ASSERT_TRUE(sprite->HasPlainMiddle());
    const engine::Texture& t = *sprite->texture;
    // One texel beyond the border each way, where linear filtering at the cuts reads.
    for (int y = 15; y <= t.height() - 16; ++y)
        for (int x = 15; x <= t.width() - 16; ++x) {
            const engine::Color texel = t.GetPixel(x, y);
            ASSERT_EQ(texel.r, sprite->middle.r) << x << ", " << y;
            ASSERT_EQ(texel.a, sprite->middle.a) << x << ", " << y;
        }
    EXPECT_NEAR(sprite->middle.b, blue.b, 0.003f);

    EXPECT_FALSE(engine::RoundedRectSprite::Make({4, 3, blue, dark})->HasPlainMiddle())
        << "an outline as thick as the corner reaches the middle's edge";
    sprite->texture->SetPixel(18, 18, dark);
    EXPECT_FALSE(sprite->HasPlainMiddle()) << "the pixels changed under it";
}

}  // namespace
