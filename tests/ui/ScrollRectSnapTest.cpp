// List snapping on a small list of rows: the snap points for N entries, a gentle release settling
// on the nearest point, a flick moving one point on in its direction, and the recount of entries.
#include "ui/ScrollRectSnap.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/Part.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"

namespace {

using vantrel::ScrollRectSnap;

// A list of `rows` rows, each a third of the view's height, scrolling up and down and snapping so.
struct List {
    explicit List(int rows) {
        engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
        scroll = &engine::UiFactory::CreateRowList(*canvas.gameObject().GetComponent<engine::RectTransform>(),
                                                   "List", 100.0f, 0.0f);
        scroll->gameObject().GetComponent<engine::RectTransform>()->sizeDelta =
            engine::Vector2(400.0f, 300.0f);
        for (int i = 0; i < rows; ++i)
            entries.push_back(
                &engine::RectTransform::Create(world.scene(), "Row", scroll->content).gameObject());
        snap = &scroll->gameObject().AddComponent<ScrollRectSnap>();
        snap->snapInH = false;
        snap->snapInV = true;
        world.Frame(1.0f / 60.0f);
    }
    // A drag of the given frame deltas, let go; then frames until the snap settles.
    void Release(float at, std::vector<float> deltas) {
        scroll->SetVerticalNormalizedPosition(at);
        for (float d : deltas) snap->OnDrag(engine::Vector2(0.0f, d));
        snap->DragEnd();
        for (int i = 0; i < 600 && snap->LerpV; ++i) world.Frame(1.0f / 60.0f);
    }
    float position() const { return scroll->verticalNormalizedPosition(); }

    engine::World world;
    engine::ScrollView* scroll = nullptr;
    ScrollRectSnap* snap = nullptr;
    std::vector<engine::GameObject*> entries;
};

TEST(ScrollRectSnap, NEntriesGiveNEvenlySpreadPointsAndOneOrNoneTheSinglePointZero) {
    ScrollRectSnap snap;
    const struct {
        int screens;
        std::vector<float> points;
    } cases[] = {{0, {0.0f}}, {1, {0.0f}}, {2, {0.0f, 1.0f}}, {5, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}}};
    for (const auto& c : cases) {
        snap.SetScreens(c.screens);
        EXPECT_EQ(snap.points, c.points) << c.screens;
        EXPECT_EQ(snap.screens(), c.screens);
    }
    EXPECT_FLOAT_EQ(snap.stepSize, 0.25f);
}

TEST(ScrollRectSnap, AListOfOneEntrySnapsToZero) {
    List list(1);
    list.Release(0.6f, {-5.0f});
    EXPECT_EQ(list.snap->targetV, 0.0f);
}

// Five rows: points 0, 0.25, 0.5, 0.75 and 1. Released at 0.6, nearest is 0.5.
TEST(ScrollRectSnap, AGentleReleaseSnapsToTheNearestAndAFlickToTheNeighbourInItsDirection) {
    const struct {
        const char* name;
        float at;
        std::vector<float> deltas;
        float target;
    } cases[] = {
        {"no move", 0.6f, {}, 0.5f},
        {"gentle, strongest exactly 1", 0.6f, {0.4f, 1.0f, 0.2f}, 0.5f},
        {"gentle, strongest exactly -1", 0.6f, {-1.0f}, 0.5f},
        {"flick up the screen: further down the list", 0.6f, {0.5f, 3.0f, 1.0f}, 0.25f},
        {"flick down the screen: back up the list", 0.6f, {-2.0f, -0.5f}, 0.75f},
        {"the first direction holds: a later opposite flick is ignored", 0.6f, {0.5f, -8.0f}, 0.5f},
        {"a flick past the last point stays on it", 0.95f, {-6.0f}, 1.0f},
        {"a flick past the first point stays on it", 0.05f, {6.0f}, 0.0f},
        {"halfway between two: the first", 0.375f, {}, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List list(5);
        list.Release(c.at, c.deltas);
        EXPECT_EQ(list.snap->targetV, c.target);
        EXPECT_FALSE(list.snap->LerpV) << "settled";
        EXPECT_NEAR(list.position(), c.target, 1e-5f);
        EXPECT_EQ(list.snap->addV, 0.0f) << "the next drag starts afresh";
    }
}

TEST(ScrollRectSnap, ADragStopsTheSnappingAndAnAxisThatDoesNotSnapIsLeftWhereItIs) {
    List list(5);
    list.scroll->SetVerticalNormalizedPosition(0.6f);
    list.snap->DragEnd();
    list.world.Frame(1.0f / 60.0f);
    list.snap->OnDrag(engine::Vector2(0.0f, 0.5f));
    EXPECT_FALSE(list.snap->LerpV);
    list.snap->snapInV = false;
    list.Release(0.6f, {});
    EXPECT_FALSE(list.snap->LerpV);
    EXPECT_FLOAT_EQ(list.position(), 0.6f);
}

// Rows the UI hides or shows are counted again after a part's level changes, once the frame's
// handlers have run.
TEST(ScrollRectSnap, TheEntriesAreCountedAgainAfterAPartLevelChange) {
    List list(5);
    EXPECT_EQ(list.snap->screens(), 5);
    list.entries[4]->SetActive(false);
    list.entries[3]->SetActive(false);
    vantrel::Part::OnPartLevelChanged.Invoke(vantrel::Parts::FrontTires);
    list.world.Frame(1.0f / 60.0f);
    EXPECT_EQ(list.snap->screens(), 3);
    EXPECT_EQ(list.snap->points, (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

}  // namespace
