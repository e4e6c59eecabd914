// A list of many fixed-height rows, as the staff and part panels use: flung by a finger, turned by
// the wheel, its rows still tappable.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalRowLayout.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vector2;

// 40 rows of 100 units (50 px) in a 400x600 unit (200x300 px) list centred on the 540x960
// screen: the list spans y 330..630 px, and 3,400 units of rows are hidden below at the start.
struct Rows : uitest::UiTestWorld {
    static constexpr int kRows = 40;
    static constexpr float kHidden = kRows * 100.0f - 600.0f;
    engine::ScrollView* scroll;
    engine::RectTransform* content;
    engine::VerticalRowLayout* layout;
    std::vector<engine::Button*> rows;
    std::vector<int> clicked;

    Rows() {
        scroll = &engine::UiFactory::CreateRowList(*root, "Staff", 100.0f);
        scroll->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                          {400.0f, 600.0f});
        content = scroll->content;
        layout = content->gameObject().GetComponent<engine::VerticalRowLayout>();
        for (int i = 0; i < kRows; ++i) {
            engine::Button& row = engine::UiFactory::CreateButton(*content, "Row " + std::to_string(i), "");
            row.onClick.AddListener([this, i] { clicked.push_back(i); });
            rows.push_back(&row);
        }
        layout->Apply();
    }
    float y() const { return content->anchoredPosition.y; }
    // A finger moving `perFrame` px each frame for `frames` frames, then lifting where it is.
    void Fling(Vector2 from, float perFrame, int frames) {
        Press(from);
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) Move(at += Vector2(0.0f, perFrame));
        Release(at);
    }
    // Where row `index` shows on screen, at the current scroll position.
    Vector2 RowCentre(int index) const {
        return rows[static_cast<size_t>(index)]
            ->gameObject()
            .GetComponent<engine::RectTransform>()
            ->screenRect()
            .center();
    }
};

TEST(VerticalRowLayout, StacksTheActiveRowsAndSizesTheContent) {
    Rows ui;
    EXPECT_FLOAT_EQ(ui.content->sizeDelta.y, 4000.0f);
    EXPECT_EQ(ui.RowCentre(0), Vector2(270.0f, 605.0f)) << "the first row at the top";
    EXPECT_EQ(ui.RowCentre(5), Vector2(270.0f, 355.0f));
    // A hidden row leaves no gap: the rows below move up and the content shrinks.
    ui.rows[1]->gameObject().SetActive(false);
    ui.Frame();
    EXPECT_EQ(ui.RowCentre(2), Vector2(270.0f, 555.0f));
    EXPECT_FLOAT_EQ(ui.content->sizeDelta.y, 3900.0f);
    EXPECT_EQ(ui.layout->rowCount(), 39);

    ui.layout->paddingTop = 10.0f;
    ui.layout->spacing = 5.0f;
    ui.layout->paddingBottom = 20.0f;
    EXPECT_FLOAT_EQ(ui.layout->ContentHeight(3), 10.0f + 3 * 100.0f + 2 * 5.0f + 20.0f);
    EXPECT_FLOAT_EQ(ui.layout->ContentHeight(0), 30.0f);
}

TEST(ScrollList, AFlingGlidesOnAndSlowsAtTheDecelerationRate) {
    Rows ui;
    // 20 px a frame up is 40 units a frame: 2,400 units a second at 60 frames a second.
    ui.Fling({270.0f, 400.0f}, 20.0f, 6);
    const float released = ui.y();
    const float speed = ui.scroll->velocity.y;
    EXPECT_NEAR(speed, 2400.0f, 240.0f) << "the finger's speed carries on";
    ui.Frames(60);
    // A second later the speed is the deceleration rate's share of what it was.
    EXPECT_NEAR(ui.scroll->velocity.y / speed, ui.scroll->decelerationRate, 0.02f);
    ui.Frames(600);
    EXPECT_EQ(ui.scroll->velocity, Vector2(0.0f)) << "it comes to rest";
    // The whole glide: the speed over the logarithmic rate of decay, a little over half of it.
    const float glide = ui.y() - released;
    EXPECT_NEAR(glide, speed / -std::log(ui.scroll->decelerationRate), speed * 0.03f);
    EXPECT_LT(ui.y(), Rows::kHidden) << "stopped short of the end";
}

TEST(ScrollList, AFingerThatStopsBeforeLiftingLeavesTheListStill) {
    Rows ui;
    ui.Press({270.0f, 400.0f});
    for (int i = 1; i <= 6; ++i) ui.Move({270.0f, 400.0f + 20.0f * static_cast<float>(i)});
    ui.Frames(8);  // held still for a moment
    ui.Release({270.0f, 520.0f});
    const float released = ui.y();
    ui.Frames(30);
    EXPECT_EQ(ui.scroll->velocity, Vector2(0.0f));
    EXPECT_FLOAT_EQ(ui.y(), released);
}

TEST(ScrollList, AFlingAtTheEndOvershootsAndSpringsBackToIt) {
    Rows ui;
    ui.scroll->SetVerticalNormalizedPosition(0.1f);  // 340 units above the end
    ui.Frame();
    ui.Fling({270.0f, 400.0f}, 25.0f, 4);
    float furthest = ui.y();
    for (int i = 0; i < 120; ++i) {
        ui.Frame();
        furthest = std::max(furthest, ui.y());
    }
    EXPECT_GT(furthest, Rows::kHidden + 10.0f) << "it runs on past the last row, elastically";
    EXPECT_NEAR(ui.y(), Rows::kHidden, 0.01f) << "and settles with the last row at the bottom";
    EXPECT_EQ(ui.scroll->velocity, Vector2(0.0f));
}

TEST(ScrollList, ATapClicksTheRowUnderItButATapThatStopsAGlideDoesNot) {
    Rows ui;
    ui.Tap(ui.RowCentre(3));
    EXPECT_EQ(ui.clicked, (std::vector<int>{3}));
    ui.Fling({270.0f, 400.0f}, 20.0f, 6);
    EXPECT_TRUE(ui.clicked.size() == 1u) << "the fling clicked nothing";
    ui.Frames(10);
    ASSERT_GT(std::fabs(ui.scroll->velocity.y), ui.scroll->stopOnPressSpeed);
    const Vector2 at{270.0f, 480.0f};
    ui.Press(at);
    const float stoppedAt = ui.y();
    ui.Frames(5);
    EXPECT_FLOAT_EQ(ui.y(), stoppedAt) << "the list stops under the finger";
    ui.Release(at);
    EXPECT_EQ(ui.clicked.size(), 1u) << "the tap that stopped it pressed no row";
    ui.Tap(at);
    ASSERT_EQ(ui.clicked.size(), 2u) << "at rest, the next tap clicks";
    EXPECT_EQ(ui.clicked[1], static_cast<int>((ui.y() + (630.0f - 480.0f) * 2.0f) / 100.0f))
        << "the row under the finger";
}

TEST(ScrollList, TheLastMoveBeforeTheFingerLiftsStillCounts) {
    Rows ui;
    ui.scroll->inertia = false;
    ui.Press({270.0f, 400.0f});
    ui.Move({270.0f, 420.0f});
    ui.Release({270.0f, 450.0f});  // moved again in the frame it lifted
    EXPECT_FLOAT_EQ(ui.y(), 100.0f);
}

TEST(ScrollList, TheWheelOverTheListScrollsItWithinItsEnds) {
    Rows ui;
    const Vector2 overRow = ui.RowCentre(2);
    ui.Wheel(overRow, {0.0f, -2.0f});
    EXPECT_FLOAT_EQ(ui.y(), 2.0f * ui.scroll->scrollSensitivity) << "wheel down shows rows further down";
    ui.Wheel(overRow, {0.0f, 5.0f});
    EXPECT_FLOAT_EQ(ui.y(), 0.0f) << "never past the top";
    ui.Frames(10);
    EXPECT_FLOAT_EQ(ui.y(), 0.0f) << "and nothing to spring back from";
    ui.Wheel(overRow, {0.0f, -100.0f});
    EXPECT_FLOAT_EQ(ui.y(), Rows::kHidden) << "never past the bottom";
    EXPECT_TRUE(ui.clicked.empty()) << "turning the wheel over a row does not press it";

    ui.Wheel({50.0f, 480.0f}, {0.0f, 1.0f});
    EXPECT_FLOAT_EQ(ui.y(), Rows::kHidden) << "a wheel beside the list leaves it alone";

    // While a finger drags the list, the wheel does not fight it.
    ui.Press({270.0f, 400.0f});
    ui.Move({270.0f, 380.0f});
    const float dragged = ui.y();
    ui.Wheel({270.0f, 400.0f}, {0.0f, 3.0f});
    EXPECT_FLOAT_EQ(ui.y(), dragged);
}

TEST(ScrollList, TheWheelGoesToTheInnermostListThatMovesThatWay) {
    Rows ui;
    // A horizontal strip inside row 1 (like a paint-job picker) takes the wheel over it; its
    // vertical wheel turns it sideways.
    engine::ScrollView& strip = engine::UiFactory::CreateScrollView(
        *ui.rows[1]->gameObject().GetComponent<engine::RectTransform>(), "Strip", {1000.0f, 0.0f}, false);
    strip.gameObject().GetComponent<engine::RectTransform>()->Stretch();
    ui.Frame();
    ui.Wheel(ui.RowCentre(1), {0.0f, -1.0f});
    EXPECT_FLOAT_EQ(strip.content->anchoredPosition.x, -strip.scrollSensitivity)
        << "wheel down shows its right";
    EXPECT_FLOAT_EQ(ui.y(), 0.0f) << "the outer list stays";
    ui.Wheel(ui.RowCentre(2), {0.0f, -1.0f});
    EXPECT_FLOAT_EQ(ui.y(), ui.scroll->scrollSensitivity);
}

}  // namespace
