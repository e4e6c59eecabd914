// The frame's UI quads turned into draws: what a later opaque rectangle hides is dropped and
// nothing else, and neighbours that draw alike share a draw.
#include "engine/sdl/UiQuadList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector4;
using engine::sdl::UiQuadList;

const Vector4 kUv(0.0f, 0.0f, 1.0f, 1.0f);
const Color kOpaque(0.2f, 0.4f, 0.6f, 1.0f);
const Color kTranslucent(0.2f, 0.4f, 0.6f, 0.99f);
constexpr unsigned kTexture = 7;
const Rect kPanel{100.0f, 100.0f, 200.0f, 300.0f};
const Rect kInside{150.0f, 150.0f, 40.0f, 20.0f};

struct Cover {
    const char* what;
    Rect under;        // drawn first
    Color color;       // of the panel drawn over it
    unsigned texture;  // of the panel
    bool clipped;      // the panel clipped to `clip`
    Rect clip;
    bool hidden;  // whether the quad under it may be left out
};

TEST(UiQuadList, OnlyWhatALaterOpaquePlainRectangleWhollyCoversIsLeftOut) {
    const std::vector<Cover> cases = {
        {"inside an opaque plain panel", kInside, kOpaque, 0, false, {}, true},
        {"edge to edge with the panel", kPanel, kOpaque, 0, false, {}, true},
        {"one pixel out of the panel", {99.0f, 150.0f, 40.0f, 20.0f}, kOpaque, 0, false, {}, false},
        {"under a panel not quite opaque", kInside, kTranslucent, 0, false, {}, false},
        {"under a textured panel (its corners may be clear)", kInside, kOpaque, kTexture, false, {}, false},
        {"where the panel's clipping cuts it away",
         kInside,
         kOpaque,
         0,
         true,
         {100.0f, 100.0f, 60.0f, 300.0f},
         false},
        {"inside what the panel's clipping leaves",
         kInside,
         kOpaque,
         0,
         true,
         {100.0f, 100.0f, 100.0f, 300.0f},
         true},
    };
    for (const Cover& c : cases) {
        UiQuadList list;
        list.Add(c.under, kUv, kTranslucent, kTexture, false, {});
        list.Add(kPanel, kUv, c.color, c.texture, c.clipped, c.clip);
        list.Build();
        EXPECT_EQ(list.hiddenQuads(), c.hidden ? 1 : 0) << c.what;
        // The panel is always drawn; the quad under it unless hidden.
        EXPECT_EQ(list.vertices().size(), c.hidden ? 6u : 12u) << c.what;
        EXPECT_EQ(list.vertices().back().x, kPanel.xMax()) << c.what;
    }
}

TEST(UiQuadList, APanelHidesOnlyWhatWasDrawnBeforeIt) {
    UiQuadList list;
    list.Add(kPanel, kUv, kOpaque, 0, false, {});
    list.Add(kInside, kUv, kTranslucent, kTexture, false, {});  // a label on the panel
    list.Build();
    EXPECT_EQ(list.hiddenQuads(), 0);
    ASSERT_EQ(list.vertices().size(), 12u);
}

TEST(UiQuadList, NeighboursThatDrawAlikeShareADrawAndBlendingIsOffForOpaquePlainOnes) {
    UiQuadList list;
    const Rect clip{0.0f, 0.0f, 50.0f, 50.0f};
    const Rect small{0.0f, 0.0f, 10.0f, 10.0f};
    list.Add(small, kUv, kOpaque, 0, false, {});
    list.Add(small, kUv, kOpaque, 0, false, {});               // joins
    list.Add(small, kUv, kTranslucent, 0, false, {});          // blended: a draw of its own
    list.Add(small, kUv, kTranslucent, kTexture, false, {});   // textured
    list.Add(small, kUv, kTranslucent, kTexture, false, {});   // joins
    list.Add(small, kUv, kTranslucent, kTexture, true, clip);  // clipped
    list.Add(small, kUv, kTranslucent, kTexture, true, clip);  // joins
    list.Build();
    struct Expected {
        int first, count;
        unsigned texture;
        bool opaque, clipped;
    };
    const std::vector<Expected> expected = {{0, 12, 0, true, false},
                                            {12, 6, 0, false, false},
                                            {18, 12, kTexture, false, false},
                                            {30, 12, kTexture, false, true}};
    ASSERT_EQ(list.batches().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const UiQuadList::Batch& b = list.batches()[i];
        EXPECT_EQ(b.first, expected[i].first) << i;
        EXPECT_EQ(b.count, expected[i].count) << i;
        EXPECT_EQ(b.texture, expected[i].texture) << i;
        EXPECT_EQ(b.opaque, expected[i].opaque) << i;
        EXPECT_EQ(b.clipped, expected[i].clipped) << i;
    }
    EXPECT_EQ(list.batches()[3].clip, clip);
}

const Vector4 kFull(0.0f, 0.0f, 1.0f, 1.0f);
const Color kBody(0.1f, 0.1f, 0.2f, 1.0f);
const Color kInk(1.0f, 0.8f, 0.0f, 0.9f);
// Edges between pixel centres and on them: the layer takes the pixels whose centres lie inside.
const Rect kDialog{20.3f, 40.5f, 200.4f, 150.0f};

struct Later {
    const char* what;
    Rect rect;
    bool layer;  // the frame keeps one
    int width;   // of the layer
};

// A dialog's body and what is drawn after it: the layer is the body's sure pixels, short of the
// side a later quad straddles, so every later quad is wholly inside it or wholly out.
TEST(UiQuadList, ADialogsBodyIsALayerShortOfWhatALaterQuadStraddles) {
    const std::vector<Later> cases = {
        {"a label inside", {60.0f, 80.0f, 50.0f, 20.0f}, true, 201},  // to pixel 220: 220.5 short of 220.7
        {"a bar above it", {0.0f, 190.5f, 300.0f, 30.0f}, true, 201},
        {"a button over its right edge", {200.4f, 80.0f, 50.0f, 20.0f}, true, 180},  // pixels 20 to 199
        {"a backdrop over all of it", {0.0f, 0.0f, 400.0f, 400.0f}, false, 0},
    };
    for (const Later& c : cases) {
        UiQuadList list;
        list.Add({0.0f, 0.0f, 400.0f, 400.0f}, kFull, kInk, 3, false, {});  // under: never matters
        list.Add(kDialog, kFull, kBody, 0, false, {});
        list.Add(c.rect, kFull, kInk, 3, false, {}, 11);
        const UiQuadList::Layer layer = list.FindLayer(0);
        EXPECT_EQ(layer.key != 0, c.layer) << c.what;
        if (!c.layer) continue;
        EXPECT_EQ(layer.cover, 1) << c.what;
        EXPECT_EQ(layer.x, 20) << c.what;  // centre 20.5 past 20.3
        EXPECT_EQ(layer.y, 41) << c.what;  // centre 40.5 on the edge: left out
        EXPECT_EQ(layer.width, c.width) << c.what;
        EXPECT_EQ(layer.height, 149) << c.what;  // to pixel 189: centre 190.5 on the edge
    }
    // Too small, or not opaque: no layer.
    for (const Color color : {kBody, Color(0.1f, 0.1f, 0.2f, 0.95f)}) {
        UiQuadList list;
        list.Add(color.a < 1.0f ? kDialog : Rect{0.0f, 0.0f, 100.0f, 100.0f}, kFull, color, 0, false, {});
        EXPECT_EQ(list.FindLayer(0).key, 0u);
    }
}

// The layer's fingerprint follows every quad over its pixels and what they sample, and nothing
// drawn before it or outside it; a frame copying it draws everything but what is inside.
TEST(UiQuadList, ALayersFingerprintFollowsWhatPaintsItsPixelsAndItsCopyLeavesThemOut) {
    struct Frame {
        Color body = kBody;
        Rect label{60.0f, 80.0f, 50.0f, 20.0f};
        Vector4 uv = kFull;
        std::uint64_t content = 11;
        std::uint64_t salt = 0;
        Color under = kInk;
        Color outside = kInk;
    };
    const auto keyOf = [](const Frame& f) {
        UiQuadList list;
        list.Add({0.0f, 0.0f, 50.0f, 50.0f}, kFull, f.under, 3, false, {});
        list.Add(kDialog, kFull, f.body, 0, false, {});
        list.Add(f.label, f.uv, kInk, 3, false, {}, f.content);
        list.Add({0.0f, 300.0f, 50.0f, 50.0f}, kFull, f.outside, 3, false, {});
        return list.FindLayer(f.salt).key;
    };
    const std::uint64_t same = keyOf(Frame{});
    struct Change {
        const char* what;
        Frame frame;
        bool changes;
    };
    const Change changes[] = {
        {"the body's colour", {.body = Color(0.2f, 0.1f, 0.2f, 1.0f)}, true},
        {"the label moved", {.label = {61.0f, 80.0f, 50.0f, 20.0f}}, true},
        {"another glyph", {.uv = Vector4(0.5f, 0.0f, 0.5f, 1.0f)}, true},
        {"the texture's picture", {.content = 12}, true},
        {"the glyph texture", {.salt = 1}, true},
        {"under the body", {.under = Color(0.0f, 1.0f, 0.0f, 0.5f)}, false},
        {"outside the body", {.outside = Color(0.0f, 1.0f, 0.0f, 0.5f)}, false},
    };
    for (const Change& c : changes) EXPECT_EQ(keyOf(c.frame) != same, c.changes) << c.what;

    UiQuadList list;
    list.Add({0.0f, 0.0f, 50.0f, 50.0f}, kFull, kInk, 3, false, {});
    list.Add(kDialog, kFull, kBody, 0, false, {});
    list.Add({60.0f, 80.0f, 50.0f, 20.0f}, kFull, kInk, 3, false, {});
    list.Add({0.0f, 300.0f, 50.0f, 50.0f}, kFull, kInk, 3, false, {});
    const UiQuadList::Layer layer = list.FindLayer(0);
    list.Build(&layer);
    // The copied box holds every column of the body (pixels 20 to 220) and its rows but the
    // half-pixel ones at its top and bottom, which strips of the body still paint.
    ASSERT_EQ(list.vertices().size(), 4u * 6u)
        << "under, the body's two strips, outside; the label is copied";
    for (size_t v : {6u, 12u}) {
        const engine::sdl::UiVertex &a = list.vertices()[v], &d = list.vertices()[v + 2];
        EXPECT_EQ(a.r, kBody.r) << "vertex " << v;
        EXPECT_FLOAT_EQ(a.x, kDialog.x);
        EXPECT_FLOAT_EQ(d.x, kDialog.xMax());
        EXPECT_FLOAT_EQ(d.y - a.y, 0.5f) << "vertex " << v;
    }
    list.Build();
    EXPECT_EQ(list.vertices().size(), 4u * 6u);
}

}  // namespace
