/*
 * Opens the modal dialog with all its parts on three portrait screen sizes and measures the result
 * in screen pixels. Each pass builds its own game, sets the screen size, starts the game, opens
 * the dialog and lets time run before it reads any rectangle. The helpers turn widgets into
 * rectangles and compare them, so the checks rest on where things end up on screen.
 */
#include "scene/ModalPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"

namespace {

engine::Rect RectOf(const engine::Component* widget) {
    // The widget's own object must carry a RectTransform, as the result is used without a null
    // check.
    return widget->gameObject().GetComponent<engine::RectTransform>()->screenRect();
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Edges that coincide still count as inside.
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so parts that only share an edge do not overlap: spans 0..10 and
    // 10..20 pass.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The fullest dialog on the phone size and on a tall screen: the box inside the screen, every
// part inside the box and clear of the others, buttons a thumb can hit.
TEST(ModalPanelLayout, EveryPartFitsItsBoxAndTheButtonsSuitAThumb) {
    struct Screen {
        int width, height;
        // Grows in step with the width: 48/540, 64/720 and 96/1080 are the same fraction.
        float minButtonPixels;
    };
    for (const Screen s : {Screen{540, 960, 48.0f}, Screen{1080, 2400, 96.0f}, Screen{720, 1280, 64.0f}}) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        testsupport::GameWorld game;
        engine::Screen::Of(game.world).SetSize(s.width, s.height);
        game.StartUp();
        testsupport::Fingers fingers(game.world, game.clock);
        auto& dialog = *vantrel::ModalPanelController::Instance();
        dialog.Choice(
            "Title", "Question", [] {}, [] {}, [] {}, 100.0, 200.0, "Thanks!", -1.0, true);
        // Rectangles are read only after this wait, once the box has had time to rise.
        fingers.Idle(0.6f);

        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
        const engine::Rect box = dialog.modalPanelContent->screenRect();
        EXPECT_TRUE(Inside(box, screen));
        // Only the left edge is measured, at least 21.6 pixels in on a 540 wide screen. The centre
        // check below holds the right margin to within 2 pixels of it.
        EXPECT_GE(box.xMin(), s.width * 0.04f) << "a margin either side";
        EXPECT_NEAR(box.center().x, s.width / 2.0f, 1.0f);
        EXPECT_NEAR(box.center().y, s.height / 2.0f, 1.0f);

        const std::vector<const engine::Component*> parts = {
            dialog.title,     dialog.noButtonCross, dialog.question, dialog.RPText,
            dialog.MoneyText, dialog.yesButton,     dialog.OKButton, dialog.AdButton};
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(RectOf(parts[i]), box)) << parts[i]->gameObject().name();
            // Starting at i + 1 compares each pair once and no part with itself.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(Overlap(RectOf(parts[i]), RectOf(parts[j])))
                    << parts[i]->gameObject().name() << " and " << parts[j]->gameObject().name();
        }
        for (const engine::Component* button :
             {static_cast<const engine::Component*>(dialog.yesButton),
              static_cast<const engine::Component*>(dialog.OKButton),
              static_cast<const engine::Component*>(dialog.AdButton),
              static_cast<const engine::Component*>(dialog.noButtonCross)}) {
            EXPECT_GE(RectOf(button).height, s.minButtonPixels) << button->gameObject().name();
            EXPECT_GE(RectOf(button).width, s.minButtonPixels) << button->gameObject().name();
        }
        EXPECT_TRUE(dialog.question->wrap) << "a long message breaks into lines inside its box";
        // However long, the title stays half a cross's width from the cross: it never touches it.
        const engine::Rect title = RectOf(dialog.title), cross = RectOf(dialog.noButtonCross);
        // The gap is signed, so a title running under the cross fails too. A cross 48 pixels wide
        // needs at least 23.5, the half pixel allowing for rounding.
        EXPECT_GE(cross.xMin() - title.xMax(), cross.width / 2.0f - 0.5f);
        EXPECT_NEAR(title.center().x, box.center().x, 1.0f) << "centred";
    }
}

}  // namespace
