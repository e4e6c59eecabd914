// The keyboard and gamepad focus: which controls it may land on, where each move leads, the list
// that scrolls to it, and the touch that takes it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusTargets.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalRowLayout.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::FocusMove;
using engine::FocusTargets;
using engine::Vector2;

engine::RectTransform& RectOf(engine::Component& c) {
    return *c.gameObject().GetComponent<engine::RectTransform>();
}

// A 3x3 grid of 200x100 unit buttons (100x50 px on the 540x960 screen), named by row and
// column ("B12": row 1, column 2), the top row highest on screen.
struct Grid : uitest::UiTestWorld {
    engine::Button* cell[3][3]{};
    std::vector<std::string> clicked;

    Grid() {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const std::string name = "B" + std::to_string(r) + std::to_string(c);
                engine::Button& b = engine::UiFactory::CreateButton(*root, name, "");
                RectOf(b).Place({0.5f, 0.5f}, {(c - 1) * 300.0f, (1 - r) * 200.0f}, {200.0f, 100.0f});
                b.onClick.AddListener([this, name] { clicked.push_back(name); });
                cell[r][c] = &b;
            }
    }
    std::vector<std::string> Names(const engine::GameObject* scope = nullptr) {
        std::vector<std::string> names;
        for (const auto& t : FocusTargets::Gather(world, scope))
            names.push_back(t.selectable->gameObject().name());
        return names;
    }
    std::string Focused() {
        const engine::Selectable* f = events().focused();
        return f ? f->gameObject().name() : "none";
    }
};

TEST(Focus, TargetsAreTheReachableInteractableControlsInReadingOrder) {
    Grid ui;
    EXPECT_EQ(ui.Names(),
              (std::vector<std::string>{"B00", "B01", "B02", "B10", "B11", "B12", "B20", "B21", "B22"}));

    ui.cell[0][1]->SetInteractable(false);
    ui.cell[2][2]->gameObject().SetActive(false);
    // A dialog's blocker over the right column's top two: a touch there lands on the blocker.
    engine::Image& blocker = engine::UiFactory::CreateImage(*ui.root, "Blocker", engine::Color(0, 0, 0, 0));
    RectOf(blocker).Place({0.5f, 0.5f}, {300.0f, 100.0f}, {220.0f, 320.0f});
    // Half of B20 under a second blocker leaves its centre free: still reachable.
    engine::Image& corner = engine::UiFactory::CreateImage(*ui.root, "Corner", engine::Color(0, 0, 0, 0));
    RectOf(corner).Place({0.5f, 0.5f}, {-340.0f, -200.0f}, {80.0f, 100.0f});
    EXPECT_EQ(ui.Names(), (std::vector<std::string>{"B00", "B10", "B11", "B20", "B21"}));

    // A scope keeps only what is inside it.
    EXPECT_EQ(ui.Names(&ui.cell[1][1]->gameObject()), (std::vector<std::string>{"B11"}));
}

TEST(Focus, EachMoveLeadsToTheNearestControlThatWayOrRoundTheReadingOrder) {
    Grid ui;
    const std::vector<engine::FocusTarget> targets = FocusTargets::Gather(ui.world, nullptr);
    const auto at = [&](int r, int c) { return r * 3 + c; };  // reading order of the full grid
    struct Case {
        int from;
        FocusMove move;
        int to;
    } cases[] = {
        {at(1, 1), FocusMove::Up, at(0, 1)},   {at(1, 1), FocusMove::Down, at(2, 1)},
        {at(1, 1), FocusMove::Left, at(1, 0)}, {at(1, 1), FocusMove::Right, at(1, 2)},
        {at(0, 0), FocusMove::Up, -1},         {at(2, 2), FocusMove::Right, -1},
        {at(2, 2), FocusMove::Next, at(0, 0)}, {at(0, 0), FocusMove::Previous, at(2, 2)},
        {at(0, 2), FocusMove::Next, at(1, 0)}, {-1, FocusMove::Down, at(0, 0)},
        {-1, FocusMove::Previous, at(2, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusTargets::Step(targets, c.from, c.move), c.to)
            << "from " << c.from << " move " << static_cast<int>(c.move);

    // Straight that way beats a diagonal that is nearer along the axis: B01 goes 300 px above the
    // centre, B02 to 75 px above it and 150 px to the right.
    RectOf(*ui.cell[0][1]).anchoredPosition = {0.0f, 600.0f};
    RectOf(*ui.cell[0][2]).anchoredPosition = {300.0f, 150.0f};
    const auto moved = FocusTargets::Gather(ui.world, nullptr);
    const int centre = FocusTargets::IndexOf(moved, ui.cell[1][1]);
    EXPECT_EQ(moved[static_cast<size_t>(FocusTargets::Step(moved, centre, FocusMove::Up))].selectable,
              ui.cell[0][1]);
}

TEST(Focus, SubmitClicksTheFocusedControlAndATouchTakesTheFocusAway) {
    Grid ui;
    int raised = 0;
    auto sub = ui.events().OnSelectableClicked.Subscribe([&](engine::Selectable&) { ++raised; });
    EXPECT_FALSE(ui.events().SubmitFocused()) << "nothing in focus";
    ui.events().MoveFocus(FocusMove::Next);
    ui.events().MoveFocus(FocusMove::Right);
    EXPECT_EQ(ui.Focused(), "B01");
    EXPECT_TRUE(ui.events().SubmitFocused());
    EXPECT_EQ(ui.clicked, std::vector<std::string>{"B01"});
    EXPECT_EQ(raised, 1);

    // A focused control that turns off keeps the focus (the next move starts there) but does nothing.
    ui.cell[0][1]->SetInteractable(false);
    ui.events().ForgetUnreachableFocus();
    EXPECT_EQ(ui.Focused(), "B01");
    EXPECT_TRUE(ui.events().SubmitFocused());
    EXPECT_EQ(ui.clicked.size(), 1u);
    ui.events().MoveFocus(FocusMove::Down);
    EXPECT_EQ(ui.Focused(), "B11");

    // Hidden: forgotten.
    ui.cell[1][1]->gameObject().SetActive(false);
    EXPECT_EQ(ui.Focused(), "none");

    ui.events().MoveFocus(FocusMove::Next);
    ASSERT_NE(ui.Focused(), "none");
    ui.Press({5.0f, 5.0f});  // on no control at all
    EXPECT_EQ(ui.Focused(), "none");
}

TEST(Focus, ASliderInFocusTakesLeftAndRightForItsValue) {
    Grid ui;
    engine::Slider& slider = engine::UiFactory::CreateSlider(*ui.root, "Volume", 0.0f, 1.0f, 0.5f);
    RectOf(slider).Place({0.5f, 0.5f}, {0.0f, -500.0f}, {600.0f, 100.0f});
    ui.events().SetFocus(&slider);
    EXPECT_TRUE(ui.events().MoveFocus(FocusMove::Right));
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    for (int i = 0; i < 8; ++i) ui.events().MoveFocus(FocusMove::Left);
    EXPECT_NEAR(slider.value(), 0.0f, 1e-6f);
    EXPECT_FALSE(ui.events().MoveFocus(FocusMove::Left)) << "at the end nothing changes";
    EXPECT_TRUE(ui.events().MoveFocus(FocusMove::Up));
    EXPECT_EQ(ui.Focused(), "B21");
}

TEST(Focus, MovingDownAListScrollsEachRowIntoView) {
    uitest::UiTestWorld ui;
    // 30 rows of 100 units (50 px) in a 300 px high view: six show at a time.
    engine::ScrollView& list = engine::UiFactory::CreateRowList(*ui.root, "List", 100.0f);
    RectOf(list).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 600.0f});
    std::vector<engine::Button*> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(&engine::UiFactory::CreateButton(*list.content, "Row" + std::to_string(i), ""));
    list.content->gameObject().GetComponent<engine::VerticalRowLayout>()->Apply();
    ASSERT_EQ(FocusTargets::Gather(ui.world, nullptr).size(), 30u) << "rows out of view still count";
    // A button just under the list's view, nearer to its bottom row than the next row is: the list
    // is gone through first.
    engine::Button& below = engine::UiFactory::CreateButton(*ui.root, "Below", "");
    RectOf(below).Place({0.5f, 0.5f}, {0.0f, -320.0f}, {400.0f, 20.0f});

    const engine::Rect view = list.ViewScreenRect();
    ui.events().MoveFocus(FocusMove::Down);
    for (int i = 1; i <= 29; ++i) {
        ui.events().MoveFocus(FocusMove::Down);
        ASSERT_EQ(ui.events().focused(), rows[static_cast<size_t>(i)]) << i;
        const engine::Rect row = RectOf(*rows[static_cast<size_t>(i)]).screenRect();
        EXPECT_GE(row.yMin(), view.yMin() - 0.01f) << "row " << i << " shows whole";
        EXPECT_LE(row.yMax(), view.yMax() + 0.01f) << i;
        // Only as far as needed: the row focused last sits on the bottom edge.
        if (i >= 6) {
            EXPECT_NEAR(row.yMin(), view.yMin(), 0.01f) << i;
        }
    }
    ui.events().MoveFocus(FocusMove::Down);
    EXPECT_EQ(ui.events().focused(), &below) << "past the list's last row";
    ui.events().MoveFocus(FocusMove::Next);  // round to the top
    EXPECT_EQ(ui.events().focused(), rows[0]);
    EXPECT_NEAR(RectOf(*rows[0]).screenRect().yMax(), view.yMax(), 0.01f);

    // Covered by a dialog, the list and all its rows are out of reach.
    engine::Image& blocker = engine::UiFactory::CreateImage(*ui.root, "Dialog", engine::Color(0, 0, 0, 0));
    RectOf(blocker).Stretch();
    EXPECT_TRUE(FocusTargets::Gather(ui.world, nullptr).empty());
    ui.events().ForgetUnreachableFocus();
    EXPECT_EQ(ui.events().focused(), nullptr);
}

}  // namespace
