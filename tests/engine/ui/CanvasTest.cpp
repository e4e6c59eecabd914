/*
 * Checks how canvases turn units into screen pixels and which of them count as roots. The scaler
 * and anchor tests build a world of a given screen size and compare screen rectangles, measured in
 * pixels with y growing upwards from the bottom left. The strip test puts a second canvas with a
 * strip along the foot and checks that the main one moves up only when asked to. The last test
 * changes one scene step by step and compares the list of root canvases with the layout's visiting
 * order after each step.
 */
#include "engine/ui/Canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/BottomStrip.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Rect;
using engine::Vector2;

struct ScalerCase {
    int width, height;
    // 0 fits the width and 1 fits the height. The expected scales follow from a reference of
    // 1080x1920: a 1080x2400 screen gives 1080 / 1080 = 1 by width and 2400 / 1920 = 1.25 by
    // height.
    float match;
    float scale;
};

class CanvasScaler : public testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScaler, FitsTheReferenceResolution) {
    const ScalerCase c = GetParam();
    uitest::UiTestWorld ui(c.width, c.height, c.match);
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas always covers the whole screen.
    const Rect screen = ui.root->screenRect();
    EXPECT_NEAR(screen.width, static_cast<float>(c.width), 1e-3f);
    EXPECT_NEAR(screen.height, static_cast<float>(c.height), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaler,
                         testing::Values(ScalerCase{540, 960, 0.0f, 0.5f}, ScalerCase{540, 960, 1.0f, 0.5f},
                                         ScalerCase{1080, 2400, 0.0f, 1.0f},
                                         ScalerCase{1080, 2400, 1.0f, 1.25f},
                                         // Halfway on a log scale: the geometric mean of 1 and 1.25.
                                         ScalerCase{1080, 2400, 0.5f, 1.1180340f}));

struct AnchorCase {
    const char* name;
    // Position and size are in canvas units, while the expected rectangles are in pixels. Matching
    // width, the scale is 0.5 at 540x960 and 1 at 1080x2400. The bottom button is then 100x50 px
    // on the small screen, with its left edge at 270 - 50 = 220 and its foot at 50 * 0.5 = 25.
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect at540x960;  // screen pixels, match width
    Rect at1080x2400;
};

TEST(RectTransform, AnchorsFollowTheScreen) {
    const AnchorCase cases[] = {
        // A fixed 200x100 button 50 units above the bottom centre.
        {"bottom centre",
         {0.5f, 0.0f},
         {0.5f, 0.0f},
         {0.5f, 0.0f},
         {0.0f, 50.0f},
         {200.0f, 100.0f},
         {220.0f, 25.0f, 100.0f, 50.0f},
         {440.0f, 50.0f, 200.0f, 100.0f}},
        // A top bar as wide as the screen, 150 units high.
        {"top stretch",
         {0.0f, 1.0f},
         {1.0f, 1.0f},
         {0.5f, 1.0f},
         {0.0f, 0.0f},
         {0.0f, 150.0f},
         {0.0f, 885.0f, 540.0f, 75.0f},
         {0.0f, 2250.0f, 1080.0f, 150.0f}},
        // Full screen less a 40-unit margin all round.
        {"margins",
         {0.0f, 0.0f},
         {1.0f, 1.0f},
         {0.5f, 0.5f},
         {0.0f, 0.0f},
         {-80.0f, -80.0f},
         {20.0f, 20.0f, 500.0f, 920.0f},
         {40.0f, 40.0f, 1000.0f, 2320.0f}},
    };
    for (const AnchorCase& c : cases) {
        for (const bool tall : {false, true}) {
            uitest::UiTestWorld ui(tall ? 1080 : 540, tall ? 2400 : 960, 0.0f);
            engine::RectTransform& rect = engine::RectTransform::Create(ui.world.scene(), c.name, ui.root);
            rect.anchorMin = c.anchorMin;
            rect.anchorMax = c.anchorMax;
            rect.pivot = c.pivot;
            rect.anchoredPosition = c.position;
            // The size is added to the span between the anchors. With both anchors on one point it
            // is the whole size; with anchors at opposite edges, -80 units takes 40 px off a 540
            // px width and leaves 500.
            rect.sizeDelta = c.sizeDelta;
            const Rect expected = tall ? c.at1080x2400 : c.at540x960;
            const Rect got = rect.screenRect();
            // The trace lasts until the end of the loop body, so a failed comparison names its
            // case and screen.
            SCOPED_TRACE(std::string(c.name) + (tall ? " at 1080x2400" : " at 540x960"));
            EXPECT_NEAR(got.x, expected.x, 1e-3f);
            EXPECT_NEAR(got.y, expected.y, 1e-3f);
            EXPECT_NEAR(got.width, expected.width, 1e-3f);
            EXPECT_NEAR(got.height, expected.height, 1e-3f);
        }
    }
}

TEST(RectTransform, ScaleShrinksAboutThePivotWithChildren) {
    uitest::UiTestWorld ui;
    engine::RectTransform& panel = engine::RectTransform::Create(ui.world.scene(), "Panel", ui.root);
    panel.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 400.0f});
    engine::RectTransform& child = engine::RectTransform::Create(ui.world.scene(), "Child", &panel);
    // The child fills the panel and has no scale of its own, so any shrinking it shows comes from
    // its parent.
    child.Stretch();
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    // 400 units are 200 pixels at this scale; halved about the centre of the screen: 100 pixels.
    const Rect expected{220.0f, 430.0f, 100.0f, 100.0f};
    // The centre of the 540x960 screen is (270, 480), so a 100 px square about it starts at 270 -
    // 50 = 220 and 480 - 50 = 430.
    EXPECT_EQ(panel.screenRect(), expected);
    EXPECT_EQ(child.screenRect(), expected);
}

// A canvas that clears the screen's bottom strip stands on the strip's top edge, as many units tall
// as without it; one that does not, and any canvas once the strip is hidden, covers the whole
// screen.
TEST(Canvas, ACanvasThatClearsTheBottomStripStandsAboveIt) {
    struct Case {
        int width, height;
        float match, strip;  // the strip's height in pixels
        bool clears;
        Rect screen;  // the canvas's rectangle in pixels
    };
    const Case cases[] = {
        {540, 960, 0.5f, 42.0f, true, {0.0f, 42.0f, 540.0f, 918.0f}},
        {1080, 2400, 0.0f, 94.0f, true, {0.0f, 94.0f, 1080.0f, 2306.0f}},
        {540, 960, 0.5f, 42.0f, false, {0.0f, 0.0f, 540.0f, 960.0f}},
        {540, 960, 0.5f, 5000.0f, true, {0.0f, 959.0f, 540.0f, 1.0f}},  // kept to the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " strip " << c.strip
                                        << (c.clears ? " cleared" : " not cleared"));
        uitest::UiTestWorld ui(c.width, c.height, c.match);
        // Measured before the canvas is told to clear the strip and before the strip exists, to
        // compare with the height afterwards.
        const float unitsTall = ui.canvas->RootPlacement().rect.height;
        ui.canvas->clearsBottomInset = c.clears;
        // The strip on a canvas of its own along the foot, as a banner is.
        engine::Canvas& bannerCanvas = engine::UiFactory::CreateCanvas(ui.world, "Banner", c.match);
        engine::RectTransform& strip = engine::RectTransform::Create(
            ui.world.scene(), "Strip", bannerCanvas.gameObject().GetComponent<engine::RectTransform>());
        strip.anchorMin = {0.0f, 0.0f};
        strip.anchorMax = {1.0f, 0.0f};
        strip.pivot = {0.5f, 0.0f};
        // Dividing by the scale turns pixels into units: 42 px at scale 0.5 needs a strip 84 units
        // high.
        strip.sizeDelta = {0.0f, c.strip / bannerCanvas.scaleFactor()};
        engine::BottomStrip::Of(ui.world).Keep(&strip);

        // The strip's height comes off the bottom: 960 - 42 = 918 px remain, starting at y 42. The
        // 5000 px strip is taller than the screen, and there the canvas keeps one pixel at the
        // top, from 959 to 960.
        const Rect got = ui.root->screenRect();
        EXPECT_NEAR(got.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(got.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(got.width, c.screen.width, 1e-3f);
        EXPECT_NEAR(got.height, c.screen.height, 1e-3f);
        // Fewer pixels must not mean fewer units, so the contents are squeezed to fit and not cut
        // off.
        EXPECT_NEAR(ui.canvas->RootPlacement().rect.height, unitsTall, 1e-2f) << "units tall";
        // A widget on the canvas's foot stands on the strip's top edge, one on its top stays put.
        engine::RectTransform& foot = engine::RectTransform::Create(ui.world.scene(), "Foot", ui.root);
        foot.Place({0.5f, 0.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        // With the pivot on the lower edge, position zero puts the widget's foot exactly on the
        // anchor, so its yMin reads the bottom of the canvas directly.
        foot.pivot = {0.5f, 0.0f};
        EXPECT_NEAR(foot.screenRect().yMin(), c.screen.y, 1e-3f);
        engine::RectTransform& top = engine::RectTransform::Create(ui.world.scene(), "Top", ui.root);
        top.Place({0.5f, 1.0f}, {0.0f, 0.0f}, {100.0f, 100.0f});
        top.pivot = {0.5f, 1.0f};
        EXPECT_NEAR(top.screenRect().yMax(), static_cast<float>(c.height), 1e-3f);

        // The strip is only hidden and stays registered, so the canvas has to notice its activity
        // by itself, without a frame being run.
        strip.gameObject().SetActive(false);
        EXPECT_NEAR(foot.screenRect().yMin(), 0.0f, 1e-3f) << "back down with the strip hidden";
        EXPECT_NEAR(ui.root->screenRect().height, static_cast<float>(c.height), 1e-3f);
    }
}

// The names of the root canvases, from the list and from the order a layout visits them in.
std::vector<std::string> RootNames(engine::World& world) {
    std::vector<std::string> names;
    const std::vector<engine::Canvas*> roots = engine::UiLayout::RootCanvases(world);
    for (const engine::Canvas* canvas : roots) names.push_back(canvas->gameObject().name());
    std::vector<std::string> laidOut;
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    // Nodes are matched to canvases by the address of their object, so two canvases with the same
    // name could not be confused. Nodes of ordinary widgets match no root and are skipped.
    for (const engine::UiNode& node : nodes)
        for (const engine::Canvas* canvas : roots)
            if (&node.rect->gameObject() == &canvas->gameObject()) laidOut.push_back(canvas->gameObject().name());
    // A mismatch here is reported without stopping, and the caller still gets the names to compare
    // with its own step.
    EXPECT_EQ(laidOut, names);
    return names;
}

TEST(Canvas, RootCanvasesFollowActivityParentsNewCanvasesAndDestruction) {
    uitest::UiTestWorld ui;
    engine::World& world = ui.world;
    engine::GameObject& a = engine::UiFactory::CreateCanvas(world, "A").gameObject();
    engine::GameObject& b = engine::UiFactory::CreateCanvas(world, "B").gameObject();
    engine::GameObject& hidden = world.scene().CreateObject("Hidden");
    hidden.SetActive(false);
    // The steps build on each other, so their order matters: A keeps sortingOrder 5 once it is set
    // and stays last from then on. Canvases with equal sortingOrder are expected in the order they
    // were made, which is why D follows C although D's parent is older than C.
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> roots;
    } steps[] = {
        {"made", [] {}, {"Canvas", "A", "B"}},
        {"A hidden", [&] { a.SetActive(false); }, {"Canvas", "B"}},
        {"A shown", [&] { a.SetActive(true); }, {"Canvas", "A", "B"}},
        {"B inside A", [&] { b.transform().SetParent(&a.transform()); }, {"Canvas", "A"}},
        {"B out again", [&] { b.transform().SetParent(nullptr); }, {"Canvas", "A", "B"}},
        {"A sorted on top", [&] { a.GetComponent<engine::Canvas>()->sortingOrder = 5; }, {"Canvas", "B", "A"}},
        {"an object made a canvas",
         [&] {
             engine::GameObject& c = world.scene().CreateObject("C");
             c.AddComponent<engine::RectTransform>();
             c.AddComponent<engine::Canvas>();
         },
         {"Canvas", "B", "C", "A"}},
        {"B destroyed", [&] { world.scene().Destroy(b); }, {"Canvas", "C", "A"}},
        {"a frame later", [&] { ui.Frame(); }, {"Canvas", "C", "A"}},
        {"a canvas under a hidden object",
         [&] { world.scene().CreateObject("D", &hidden.transform()).AddComponent<engine::Canvas>(); },
         {"Canvas", "C", "A"}},
        {"its parent shown", [&] { hidden.SetActive(true); }, {"Canvas", "C", "D", "A"}},
    };
    for (const auto& step : steps) {
        // Only the step that calls Frame runs one. After the others the list must be right at
        // once, even straight after a canvas is destroyed.
        step.change();
        EXPECT_EQ(RootNames(world), step.roots) << step.what;
    }
}

}  // namespace
