/*
 * Drives a vertical scroll list with a simulated finger and checks where its content ends up, who
 * gets the click and when the motion stops. The fixture builds the list and logs its drag events;
 * the tests feed it presses, moves and releases, one frame apiece. Finger positions are in pixels
 * and content positions in canvas units, two to a pixel, so an unresisted drag moves the content
 * by twice the finger's travel.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vector2;

// A vertical list 1000 units tall (500 px) of content in a 400x600 unit (200x300 px) viewport
// centred on the screen: its top edge is at y = 630 px.
struct List : uitest::UiTestWorld {
    engine::ScrollView* scroll;
    engine::RectTransform* content;
    std::vector<std::string> log;

    List() {
        scroll = &engine::UiFactory::CreateScrollView(*root, "List", {0.0f, 1000.0f});
        scroll->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                          {400.0f, 600.0f});
        content = scroll->content;
        // Without inertia the content stays where the finger left it, which lets the tests expect
        // exact offsets; the glide test turns it back on.
        scroll->inertia = false;
        scroll->Listen(scroll->OnBeginDrag, [this](Vector2) { log.push_back("begin"); });
        scroll->Listen(scroll->OnEndDrag, [this](Vector2) { log.push_back("end"); });
        Frame();
    }
    // Spreads the travel evenly over `steps` frames, the last move landing on `to`, so the release
    // adds no movement of its own.
    void Drag(Vector2 from, Vector2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }
};

TEST(ScrollView, DraggingMovesTheContentAndReportsTheDrag) {
    List ui;
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    // 50 px up is 100 units: the content moves up by 100 of its 400 hidden units.
    ui.Drag({270.0f, 400.0f}, {270.0f, 450.0f});
    EXPECT_NEAR(ui.content->anchoredPosition.y, 100.0f, 1e-3f);
    // The scale runs from 1 at the top to 0 at the bottom: 1 - 100 / 400 = 0.75.
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_EQ(ui.log, (std::vector<std::string>{"begin", "end"}));

    ui.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ui.content->anchoredPosition.y, 400.0f, 1e-3f) << "the bottom end shows";
}

TEST(ScrollView, SpringsBackAfterAPullPastTheEdge) {
    List ui;
    // Pulled down 100 px at the top: the content follows less than the finger.
    ui.Press({270.0f, 400.0f});
    ui.Move({270.0f, 350.0f});
    ui.Move({270.0f, 300.0f});
    const float pulled = ui.content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "rubber band: less than the 200 units the finger moved";
    ui.Release({270.0f, 300.0f});
    ui.Frames(3);
    EXPECT_GT(ui.content->anchoredPosition.y, pulled) << "on its way back";
    ui.Frames(60);
    EXPECT_NEAR(ui.content->anchoredPosition.y, 0.0f, 0.01f);
    EXPECT_EQ(ui.scroll->velocity, Vector2(0.0f));
}

TEST(ScrollView, ADragOverAButtonScrollsInsteadOfClicking) {
    List ui;
    engine::Button& entry = engine::UiFactory::CreateButton(*ui.content, "Entry", "Entry");
    entry.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -100.0f},
                                                                    {300.0f, 150.0f});
    int clicks = 0;
    entry.onClick.AddListener([&] { ++clicks; });
    const Vector2 onEntry{270.0f, 550.0f};  // the entry spans 505 to 580 px
    ui.Tap(onEntry);
    EXPECT_EQ(clicks, 1);
    ui.Drag(onEntry, onEntry + Vector2(0.0f, 30.0f));
    // The drag has carried the entry up 30 px to 535..610, so the finger lifts at 580 still over
    // it: the drag, not a miss, withholds the click. The later press at 550 lands on it too.
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(ui.content->anchoredPosition.y, 60.0f, 1e-3f);
    // A wobble under the drag threshold is still a tap.
    ui.Press(onEntry);
    ui.Move(onEntry + Vector2(4.0f, 3.0f));
    ui.Release(onEntry + Vector2(4.0f, 3.0f));
    EXPECT_EQ(clicks, 2);
}

TEST(ScrollView, GlidesOnWithInertiaAndStopsInside) {
    List ui;
    ui.scroll->inertia = true;
    // Four steps of 10 px make 20 units a frame and leave the content about 80 units into its 400
    // hidden ones, with room to glide.
    ui.Drag({270.0f, 400.0f}, {270.0f, 440.0f}, 4);
    const float released = ui.content->anchoredPosition.y;
    ui.Frames(5);
    EXPECT_GT(ui.content->anchoredPosition.y, released) << "keeps moving after the finger lifts";
    ui.Frames(600);
    EXPECT_EQ(ui.scroll->velocity, Vector2(0.0f));
    EXPECT_GE(ui.content->anchoredPosition.y, -0.01f);
    EXPECT_LE(ui.content->anchoredPosition.y, 400.01f);
}

}  // namespace
