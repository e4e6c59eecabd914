/*
 * Builds the achievements and leaderboards screens in code and connects them to the options
 * panel's buttons. Both screens share one canvas and one controller; a common helper makes the
 * frame, and each builder then stacks its rows and gives the controller pointers to the widgets in
 * them. A button press goes to the services controller, and with the local client the way back to
 * these screens is the opener registered at the end. The options panel has to exist first, because
 * its buttons are found by path.
 */
#include "scene/GameServicesScreens.h"

#include <string>

#include "engine/core/AssetsFolder.h"
#include "engine/core/World.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/OptionsPanel.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "services/GameServicesController.h"
#include "ui/GameServicesScreenController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::PlaceFromTop;
using kit::RectOf;
using vantrel::GameServicesController;
using Screen = vantrel::GameServicesScreenController::Screen;

// Canvas units, as the options panel's: 1080 wide, about 1920 tall on the 540x960 window.
constexpr float BOX_WIDTH = 880.0f, ROW_WIDTH = 800.0f, CORNER = 36.0f;
// The title ends at 36 + 110 = 146, which leaves 30 units before the first row.
constexpr float TITLE_TOP = 36.0f, TITLE_HEIGHT = 110.0f, CLOSE_SIZE = 110.0f;
// The gap lies between rows and not after the last one, which is why the height sums below count
// one gap fewer than rows.
constexpr float ROWS_TOP = 176.0f, ROW_GAP = 14.0f, BOTTOM_MARGIN = 40.0f;
constexpr float ACHIEVEMENT_ROW = 150.0f, LEADERBOARD_ROW = 170.0f;
// The badge ends at 24 + 104 = 128, so the texts at 150 start 22 units to its right.
constexpr float BADGE_SIZE = 104.0f, TEXT_LEFT = 150.0f, PERCENT_WIDTH = 140.0f, EDGE = 24.0f;

const Color kRow = ColorFromHex(0x22304F);
const Color kTextColour = ColorFromHex(0xF4F7FA);
const Color kQuiet = ColorFromHex(0xA9B6D3);

// Makes a one-line text that starts empty and takes no touches. The anchor is the point of the row
// that the position counts from: negative x values go with the right edge, positive ones with the
// left.
engine::Text& RowText(engine::RectTransform& row, const char* name, float size, Color colour,
                      engine::TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 extent) {
    engine::Text& text = engine::UiFactory::CreateText(row, name, "", size, colour);
    text.wrap = false;
    text.raycastTarget = false;
    text.alignment = alignment;
    RectOf(text).Place(anchor, position, extent);
    return text;
}

// The screen's backdrop, box, title and close button; returns the box the rows go into.
engine::RectTransform& ScreenBox(engine::RectTransform& canvas, const char* name, const char* titleKey,
                                 float rowsHeight, const SceneValues& values,
                                 vantrel::GameServicesScreenController& controller) {
    engine::Image& panel = kit::TouchBlocker(canvas, name);
    // Shared by the backdrop and the cross, so a press beside the box closes the screen just as
    // the cross does. It holds the controller by reference, which works because the controller
    // sits on the same canvas as these buttons.
    const auto close = [&controller] { controller.Close(); };
    kit::DimmedBackdrop(RectOf(panel), "Backdrop", 0.6f).onClick.AddListener(close);
    // The box grows with its rows: three achievements need 3 * 150 + 2 * 14 = 478, so the box is
    // 176 + 478 + 40 = 694 tall.
    engine::Image& boxImage =
        kit::CentredBox(RectOf(panel), kit::ColourValue(values, "/modalPanel/boxColor", 0x16213A),
                        Vector2(BOX_WIDTH, ROWS_TOP + rowsHeight + BOTTOM_MARGIN));
    engine::UiFactory::MakeRounded(boxImage, CORNER, 4.0f, ColorFromHex(0x3C4F78));
    engine::RectTransform& box = RectOf(boxImage);
    engine::Text& title = engine::UiFactory::CreateText(
        box, "Title", "", 60.0f, kit::ColourValue(values, "/modalPanel/accentColor", 0xFFD400));
    engine::LocalizedText::Bind(title, titleKey, true);
    title.bold = true;
    title.wrap = false;
    title.raycastTarget = false;
    // Room for the cross is left on both sides to keep the title centred: 800 - 2 * 110 = 580
    // wide, it spans 150 to 730 in the box, and the cross starts at 740.
    PlaceFromTop(RectOf(title), TITLE_TOP, Vector2(ROW_WIDTH - 2.0f * CLOSE_SIZE, TITLE_HEIGHT));
    engine::Button& cross = engine::UiFactory::CreateButton(box, "Close", "X", ColorFromHex(0x2B3A5C));
    engine::UiFactory::MakeRounded(*cross.gameObject().GetComponent<engine::Image>(), 28.0f);
    RectOf(cross).Place(Vector2(1.0f, 1.0f), Vector2(-30.0f, -30.0f), Vector2(CLOSE_SIZE));
    // CreateButton puts the label in a child object, so its text is found by looking through the
    // children.
    for (engine::Transform* child : cross.gameObject().transform().children())
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
            label->fontSize = 48.0f;
            label->bold = true;
        }
    cross.onClick.AddListener(close);
    // Both screens start closed. The whole panel is switched off and not just the box, so the
    // backdrop goes with it.
    panel.gameObject().SetActive(false);
    return box;
}

// The top counts down from the box's upper edge. The row takes no touches itself, as there is
// nothing in it to press.
engine::RectTransform& Row(engine::RectTransform& box, const std::string& name, float top, float height) {
    engine::Image& row = engine::UiFactory::CreateImage(box, name, kRow);
    engine::UiFactory::MakeRounded(row, 24.0f);
    row.raycastTarget = false;
    PlaceFromTop(RectOf(row), top, Vector2(ROW_WIDTH, height));
    return RectOf(row);
}

void BuildAchievements(engine::RectTransform& canvas, const SceneValues& values,
                       vantrel::GameServicesScreenController& controller) {
    const auto count = static_cast<float>(GameServicesController::ACHIEVEMENTS.size());
    engine::RectTransform& box =
        ScreenBox(canvas, "Achievements", "Interface.Achievements",
                  count * ACHIEVEMENT_ROW + (count - 1.0f) * ROW_GAP, values, controller);
    // ScreenBox returns the box, whose parent is the full screen with its backdrop; that is the
    // object to show and hide.
    controller.achievementsPanel = &box.gameObject().transform().parent()->gameObject();
    // Rows start at 176, 340, 504 and so on, a step of 150 + 14. ScreenBox got its height from the
    // same constants, so the last row ends 40 above the box's lower edge.
    float top = ROWS_TOP;
    for (const auto& rule : GameServicesController::ACHIEVEMENTS) {
        engine::RectTransform& row = Row(box, rule.key, top, ACHIEVEMENT_ROW);
        vantrel::GameServicesScreenController::AchievementRow widgets;
        engine::Image& badge = engine::UiFactory::CreateImage(row, "Badge", kQuiet);
        // A radius of half the side turns the square into a disc.
        engine::UiFactory::MakeRounded(badge, BADGE_SIZE / 2.0f);
        badge.raycastTarget = false;
        RectOf(badge).Place(Vector2(0.0f, 0.5f), Vector2(EDGE, 0.0f), Vector2(BADGE_SIZE));
        // The star is a child of the badge and never changes, so no pointer to it is kept.
        RowText(RectOf(badge), "Star", 64.0f, ColorFromHex(0x16213A), engine::TextAnchor::MiddleCenter,
                Vector2(0.5f), Vector2(0.0f), Vector2(BADGE_SIZE))
            .text = "\u2605";
        widgets.badge = &badge;
        // The name has the row's whole width (the longest is long); the percent shares the second line.
        const Vector2 nameSize(ROW_WIDTH - TEXT_LEFT - EDGE, 64.0f);
        // The name is 800 - 150 - 24 = 626 wide and the status 626 - 140 = 486. The status thus
        // ends at 150 + 486 = 636, just where the percent begins, at 800 - 24 - 140.
        const Vector2 statusSize(nameSize.x - PERCENT_WIDTH, 56.0f);
        // The name's middle is 30 above the row's and the status's 34 below, so with heights of 64
        // and 56 the two lines stay 4 units apart.
        engine::Text& name = RowText(row, "Name", 44.0f, kTextColour, engine::TextAnchor::MiddleLeft,
                                     Vector2(0.0f, 0.5f), Vector2(TEXT_LEFT, 30.0f), nameSize);
        name.bold = true;
        // The rule's key names the row's object and also ends the text's key, so a renamed rule
        // needs its translations renamed too.
        engine::LocalizedText::Bind(name, std::string("GameServices.") + rule.key);
        widgets.status = &RowText(row, "Status", 34.0f, kQuiet, engine::TextAnchor::MiddleLeft,
                                  Vector2(0.0f, 0.5f), Vector2(TEXT_LEFT, -34.0f), statusSize);
        widgets.percent =
            &RowText(row, "Percent", 40.0f, kit::kRPColour, engine::TextAnchor::MiddleRight,
                     Vector2(1.0f, 0.5f), Vector2(-EDGE, -34.0f), Vector2(PERCENT_WIDTH, 56.0f));
        widgets.percent->bold = true;
        // Rows are added in the order of ACHIEVEMENTS, so row i shows rule i; sorting one without
        // the other would mix them up.
        controller.achievementRows.push_back(widgets);
        top += ACHIEVEMENT_ROW + ROW_GAP;
    }
}

void BuildLeaderboards(engine::RectTransform& canvas, const SceneValues& values,
                       vantrel::GameServicesScreenController& controller) {
    const auto count = static_cast<float>(GameServicesController::LEADERBOARDS.size());
    engine::RectTransform& box =
        ScreenBox(canvas, "Leaderboards", "Interface.Leaderboards",
                  count * LEADERBOARD_ROW + (count - 1.0f) * ROW_GAP, values, controller);
    // As with the achievements, the box's parent is the screen itself.
    controller.leaderboardsPanel = &box.gameObject().transform().parent()->gameObject();
    float top = ROWS_TOP;
    for (const char* key : GameServicesController::LEADERBOARDS) {
        engine::RectTransform& row = Row(box, key, top, LEADERBOARD_ROW);
        // Each lower text is 800 / 2 - 30 = 370 wide: the time runs from 30 to 400 and the best
        // value from 400 to 770, so they meet in the middle.
        const Vector2 half(ROW_WIDTH / 2.0f - 30.0f, 64.0f);
        engine::Text& name =
            RowText(row, "Name", 44.0f, kTextColour, engine::TextAnchor::MiddleLeft, Vector2(0.0f, 0.5f),
                    Vector2(30.0f, 36.0f), Vector2(ROW_WIDTH - 60.0f, 64.0f));
        name.bold = true;
        engine::LocalizedText::Bind(name, std::string("GameServices.") + key);
        vantrel::GameServicesScreenController::LeaderboardRow widgets;
        widgets.when = &RowText(row, "When", 34.0f, kQuiet, engine::TextAnchor::MiddleLeft,
                                Vector2(0.0f, 0.5f), Vector2(30.0f, -36.0f), half);
        widgets.best = &RowText(row, "Best", 54.0f, kit::kRPColour, engine::TextAnchor::MiddleRight,
                                Vector2(1.0f, 0.5f), Vector2(-30.0f, -32.0f), half);
        widgets.best->bold = true;
        // Row i belongs to LEADERBOARDS[i], as the rows are added in that order.
        controller.leaderboardRows.push_back(widgets);
        top += LEADERBOARD_ROW + ROW_GAP;
    }
}

// Does nothing when the path leads to no object or to one without a button, so a mistyped path
// shows up only as a button that doesn't react.
void WireButton(engine::World& world, const char* path, std::function<void()> action) {
    if (engine::GameObject* object = world.scene().Find(path))
        if (auto* button = object->GetComponent<engine::Button>())
            button->onClick.AddListener(std::move(action));
}

}  // namespace

void BuildGameServicesScreens(engine::World& world, const SceneValues& values) {
    auto& services =
        world.scene().CreateObject("GameServicesController").AddComponent<GameServicesController>();
    services.ids = vantrel::GameServicesIds::Load(engine::AssetsFolder());

    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kServicesCanvas, 0.5f);
    canvas.sortingOrder = 22;  // above the options panel it is opened from, below the modal dialog
    auto& controller = canvas.gameObject().AddComponent<vantrel::GameServicesScreenController>();
    BuildAchievements(RectOf(canvas), values, controller);
    BuildLeaderboards(RectOf(canvas), values, controller);

    // The cast gives null for any other kind of client, and then no opener is set. The opener
    // keeps a reference to the controller, so it must not be called once the canvas is gone.
    if (auto* local = dynamic_cast<engine::LocalGameServices*>(&engine::GameServices::Of(world).client()))
        local->SetScreenOpener([&controller](Screen screen) { controller.Open(screen); });
    // The handlers go through the services controller and do not open the screen directly, so the
    // client decides what is shown.
    WireButton(world, kAchievementsButton, [&services] { services.ShowAchievements(); });
    WireButton(world, kLeaderboardsButton, [&services] { services.ShowLeaderboards(); });
    ShowServiceButtons(world, true);
}

}  // namespace scene
