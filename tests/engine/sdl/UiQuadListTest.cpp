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

}  // namespace
