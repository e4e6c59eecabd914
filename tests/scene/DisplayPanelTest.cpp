// The display options through the player's fingers: the panel opened from the options panel and
// closed by the back key alone, the notation, text size and palette chosen by touch, stored at once
// and applied again after a restart; the defaults the game as it was; the palette undone exactly.
#include "scene/DisplayPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/OptionsPanel.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchTargets.h"
#include "ui/DisplayOptionsController.h"
#include "ui/UIController.h"

namespace {

using vantrel::DisplayOptionsController;
using vantrel::DisplayPalette;
using vantrel::NumberNotation;

// The object must have a RectTransform: the component is used without a check for null.
engine::Rect ScreenRectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect();
}
// Touching edges count as inside, so a control may lie flush with its box.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}
// The comparisons are strict, so neighbours that share an edge do not overlap: with a ending at x
// 10 and b starting at x 10, b.xMin() < a.xMax() is 10 < 10, false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}
// Compares red, green and blue and leaves alpha out. The tolerance is about half of one step in
// 255 (0.0039), enough for rounding but not for the next hex value.
bool SameColour(engine::Color a, unsigned rgb) {
    const engine::Color b = engine::ColorFromHex(rgb);
    return std::abs(a.r - b.r) < 0.002f && std::abs(a.g - b.g) < 0.002f && std::abs(a.b - b.b) < 0.002f;
}

// A store that fails to open is recorded as a test failure with its message, and the caller then
// gets a null pointer.
std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    return std::move(opened.store);
}

// A game on a screen of the given size with the player's hands on it, past the privacy consent.
struct Session {
    // Called while the constructor hands the store to the game, so the consent is already there at
    // start-up. Without it the consent panel would come up and take the touches meant for the
    // options.
    static std::unique_ptr<engine::PreferenceStore> Consented(
        std::unique_ptr<engine::PreferenceStore> store) {
        testsupport::GiveConsent(*store);
        return store;
    }
    explicit Session(
        std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::MemoryPreferenceStore>(),
        int width = 540, int height = 960)
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), Consented(std::move(store))),
          fingers(game.world, game.clock) {
        // The size is set before StartUp, so the scene starts on the screen under test.
        engine::Screen::Of(game.world).SetSize(width, height);
        game.StartUp();
        fingers.Idle(1.2f);  // the language is chosen within the first second
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = game.world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    void Press(const std::string& path) { fingers.Tap(ScreenRectOf(Find(path)).center()); }
    // Taps at a fraction of the track's width from its left edge, at mid-height: on a track from x
    // 100 that is 200 wide, 0.8 taps at x 260.
    void PressSliderAt(const std::string& path, float fraction) {
        const engine::Rect track = ScreenRectOf(Find(path));
        fingers.Tap(engine::Vector2(track.xMin() + track.width * fraction, track.center().y));
    }
    // The order matters: the display button is pressed in the options panel, which has to be open
    // first. Both panels stay open afterwards.
    void OpenDisplayPanel() {
        Press(scene::kOptionsButton);
        Press(scene::kDisplayButton);
    }
    bool Open(const char* panel) { return Find(panel).activeInHierarchy(); }
    bool IsOn(const std::string& path) { return Find(path).GetComponent<engine::Toggle>()->isOn(); }
    // The toggle's path ends in the name NotationName gives, so the scene's toggles have to carry
    // exactly those names.
    std::string Notation(NumberNotation notation) {
        return std::string(scene::kNotations) + "/" + std::string(vantrel::NotationName(notation));
    }
    const engine::Text& TextAt(const std::string& path) { return *Find(path).GetComponent<engine::Text>(); }
    // The first part's buy button stands for the recoloured buttons wherever a test needs just
    // one.
    const engine::Button& PartButton() { return *vantrel::UIController::Instance()->PartRows[0].button; }
    engine::Color PartButtonColour() {
        return PartButton().gameObject().GetComponent<engine::Image>()->color;
    }
    // Gathers the text scale of each object in the scene that has a canvas, so a test can check
    // that a new size reached them all and not just the display panel's own canvas.
    std::vector<float> TextScales() {
        std::vector<float> scales;
        for (const auto& object : game.world.scene().objects())
            if (const auto* canvas = object->GetComponent<engine::Canvas>())
                scales.push_back(canvas->textScale);
        return scales;
    }

    // The game is declared before the fingers because they are built from its world and clock.
    // Members are made in this order and destroyed in reverse, so the fingers do not outlive what
    // they use.
    testsupport::GameWorld game;
    testsupport::Fingers fingers;
};

TEST(DisplayPanel, OpensAboveTheOptionsAndTheBackKeyClosesItAlone) {
    Session s;
    const auto& application = engine::Application::Of(s.game.world);
    s.OpenDisplayPanel();
    ASSERT_TRUE(s.Open(scene::kDisplayPanel));
    EXPECT_TRUE(s.Open(scene::kOptionsPanel)) << "beneath it";
    s.fingers.Back();
    EXPECT_FALSE(s.Open(scene::kDisplayPanel));
    EXPECT_TRUE(s.Open(scene::kOptionsPanel));
    // Opened a second time, the panel is closed by its own button, which has to leave the options
    // beneath it open just as the back key did.
    s.Press(scene::kDisplayButton);
    s.Press(scene::kDisplayClose);
    EXPECT_FALSE(s.Open(scene::kDisplayPanel));
    s.fingers.Back();
    EXPECT_FALSE(s.Open(scene::kOptionsPanel));
    // Both back presses had a panel to close, so neither may count as a request to quit.
    EXPECT_FALSE(application.quitRequested()) << "each press closed one panel";
}

// On the phone and on the tall screen, at the largest text: the box inside the screen, every
// control inside it and clear of the others, each big enough for a thumb.
TEST(DisplayPanel, EveryControlFitsTheBoxAndSuitsAThumb) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Session s(std::make_unique<engine::MemoryPreferenceStore>(), width, height);
        s.OpenDisplayPanel();
        // Just short of the right end, so the tap still lands on the track and the slider goes to
        // its last notch.
        s.PressSliderAt(scene::kTextSizeSlider, 0.99f);
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        // Measured after the text size has changed, so this is the box as the largest text leaves
        // it.
        const engine::Rect box = ScreenRectOf(s.Find(scene::kDisplayBox));
        EXPECT_TRUE(Inside(box, screen));
        // The example and the percentage take no touch but are listed too, since larger text could
        // push them into a neighbour.
        const std::vector<std::string> controls = {scene::kDisplayClose,
                                                   s.Notation(NumberNotation::Suffix),
                                                   s.Notation(NumberNotation::Scientific),
                                                   s.Notation(NumberNotation::Engineering),
                                                   scene::kNotationExample,
                                                   scene::kTextSizeSlider,
                                                   scene::kTextSizeValue,
                                                   scene::kStandardPalette,
                                                   scene::kColourBlindPalette};
        for (size_t i = 0; i < controls.size(); ++i) {
            const engine::Rect rect = ScreenRectOf(s.Find(controls[i]));
            EXPECT_TRUE(Inside(rect, box)) << controls[i];
            // Starting at i + 1 tests each pair once and no control against itself: nine controls
            // make 36 pairs.
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(rect, ScreenRectOf(s.Find(controls[j]))))
                    << controls[i] << " and " << controls[j];
        }
        // Compared with an empty list and not by its size, so a failure prints the targets that
        // are too small.
        EXPECT_EQ(testsupport::SmallTouchTargets(s.game.world), std::vector<std::string>{});
    }
}

// A player who never opened the panel sees the game as it always was, and nothing is stored.
TEST(DisplayPanel, TheDefaultsAreTheGameAsItWas) {
    Session s;
    vantrel::MoneyController::Instance()->SetResearchPoints(1.5e13);
    s.fingers.Idle(0.1f);
    // 1.5e13 is 15 times 1e12, which the suffix notation writes as T with two decimals.
    EXPECT_EQ(vantrel::UIController::Instance()->ResearchPointsText->text, "15.00T");
    for (float scale : s.TextScales()) EXPECT_EQ(scale, 1.0f);
    EXPECT_TRUE(SameColour(s.PartButtonColour(), 0x27AE60));
    EXPECT_TRUE(SameColour(vantrel::UIController::Instance()->flashColor, 0xFFD400));
    const engine::PreferenceStore& store = s.game.world.prefs();
    // Checked before the panel is opened: start-up must not write the defaults, or a player who
    // chose nothing could not be told from one who did.
    for (auto key : {DisplayOptionsController::NOTATION_KEY, DisplayOptionsController::TEXT_SIZE_KEY,
                     DisplayOptionsController::PALETTE_KEY})
        EXPECT_FALSE(store.HasKey(key));
    s.OpenDisplayPanel();
    EXPECT_TRUE(s.IsOn(s.Notation(NumberNotation::Suffix)));
    EXPECT_TRUE(s.IsOn(scene::kStandardPalette));
    EXPECT_EQ(s.TextAt(scene::kTextSizeValue).text, "100%");
    // AA stands for 1e15 here; the same number reads 123e15 in the engineering notation.
    EXPECT_EQ(s.TextAt(scene::kNotationExample).text, "Example: 123.46AA");
}

// Chosen by touch, stored at once (no save of the game needed), on the screen at once, and back
// before the first rows are filled after a restart.
TEST(DisplayPanel, OptionsChosenByTouchAreStoredAndAppliedAfterARestart) {
    testsupport::TempFolder folder;
    {
        // The session owns the store, so the end of this block closes both before the folder is
        // opened again below.
        Session s(OpenStore(folder.path()));
        vantrel::MoneyController::Instance()->SetResearchPoints(1.5e13);
        s.OpenDisplayPanel();
        s.Press(s.Notation(NumberNotation::Engineering));
        EXPECT_EQ(s.TextAt(scene::kNotationExample).text, "Example: 123e15");
        s.PressSliderAt(scene::kTextSizeSlider, 0.8f);  // the fourth of five notches: 140 %
        EXPECT_EQ(s.TextAt(scene::kTextSizeValue).text, "140%");
        s.Press(scene::kColourBlindPalette);
        s.fingers.Idle(0.1f);
        // The same 1.5e13 as in the defaults test: engineering keeps the exponent a multiple of
        // three, here 12, and shows three digits.
        EXPECT_EQ(vantrel::UIController::Instance()->ResearchPointsText->text, "15.0e12");
        // 1.4 has no exact binary value, so it is compared within rounding, unlike the exact 1.0
        // of the defaults.
        for (float scale : s.TextScales()) EXPECT_FLOAT_EQ(scale, 1.4f);
        EXPECT_TRUE(SameColour(s.PartButtonColour(), 0x0072B2));
        EXPECT_TRUE(SameColour(vantrel::UIController::Instance()->flashColor, 0xE69F00));
        // Left without closing anything or saving the game.
    }
    auto store = OpenStore(folder.path());
    // Read straight from the reopened store before a new session takes it, so these are the values
    // the first session left: names for the notation and palette, a plain percentage for the size.
    EXPECT_EQ(store->GetString(DisplayOptionsController::NOTATION_KEY), u"engineering");
    EXPECT_EQ(store->GetString(DisplayOptionsController::TEXT_SIZE_KEY), u"140");
    EXPECT_EQ(store->GetString(DisplayOptionsController::PALETTE_KEY), u"colourBlind");
    // The store moves into the session here, so it must not be used again under its old name.
    Session s(std::move(store));
    const auto& options = *DisplayOptionsController::Instance();
    EXPECT_EQ(options.notation(), NumberNotation::Engineering);
    EXPECT_EQ(options.textPercent(), 140);
    EXPECT_EQ(options.palette(), DisplayPalette::ColourBlind);
    // A sponsor's cost above a million, written once at start-up and not since.
    vantrel::Sponsor& sponsor = *vantrel::StateController::Instance()->AllSponsors[0];
    sponsor.SetLevel(300);
    // The search below needs a cost large enough for the notation to show, so the test stops here
    // if level 300 does not give one.
    ASSERT_GT(sponsor.CurrentCost(), 1e6);
    const std::string cost = vantrel::UIController::Instance()->S[0].costText->text;
    // Searched for and not compared whole, so the label may hold other text around the number.
    EXPECT_NE(
        cost.find(vantrel::Extensions::ToNotationString(sponsor.CurrentCost(), NumberNotation::Engineering)),
        std::string::npos)
        << cost;
    // No option has been touched in this session, so the scale and colours can come from nowhere
    // but the store.
    for (float scale : s.TextScales()) EXPECT_FLOAT_EQ(scale, 1.4f);
    EXPECT_TRUE(SameColour(s.PartButtonColour(), 0x0072B2));
    // The palette changes the tint of a button that can't be pressed as well as its picture's
    // colour, and both have to come back after a restart.
    EXPECT_EQ(s.PartButton().disabledColor, options.colourBlindDisabledTint);
    s.OpenDisplayPanel();
    EXPECT_TRUE(s.IsOn(s.Notation(NumberNotation::Engineering)));
    EXPECT_FALSE(s.IsOn(s.Notation(NumberNotation::Suffix)));
    EXPECT_TRUE(s.IsOn(scene::kColourBlindPalette));
    // The slider counts in tens of a percent, so 14 is the stored 140.
    EXPECT_EQ(s.Find(scene::kTextSizeSlider).GetComponent<engine::Slider>()->value(), 14.0f);
}

// The colour-blind palette recolours the buy buttons, the added yields and the reset; going back
// gives every picture, text and button exactly what it had.
TEST(DisplayPanel, TheStandardPaletteComesBackExactly) {
    Session s;
    struct Look {
        engine::Color colour;
        engine::Color disabled;
    };
    // Takes a snapshot of the graphics in the scene, keyed by object so that two snapshots can be
    // matched. A graphic without a Selectable gets a default disabled colour, which is the same in
    // each snapshot and so compares equal.
    const auto looks = [&s] {
        std::map<const engine::GameObject*, Look> found;
        for (const auto& object : s.game.world.scene().objects())
            if (const auto* graphic = object->GetComponent<engine::Graphic>()) {
                const auto* button = object->GetComponent<engine::Selectable>();
                found[object.get()] = {graphic->color,
                                       button != nullptr ? button->disabledColor : engine::Color()};
            }
        return found;
    };
    const auto before = looks();
    auto& options = *DisplayOptionsController::Instance();
    // Set on the controller and not by touch, with no frame run before the next snapshot, so
    // SetPalette itself has to do the recolouring.
    options.SetPalette(DisplayPalette::ColourBlind);
    const auto colourBlind = looks();
    std::map<unsigned, int> recoloured;
    // Counts an object under a palette colour if it has that colour now and did not before, so
    // pictures that had it all along are left out. The lookup with at() throws if the palette
    // change added a graphic.
    for (const auto& [object, look] : colourBlind)
        for (unsigned rgb : {0x0072B2u, 0xC47000u, 0x56B4E9u, 0xD55E00u})
            if (SameColour(look.colour, rgb) && !SameColour(before.at(object).colour, rgb)) ++recoloured[rgb];
    // Lower bounds, because other controls may share these colours; an exact count would break
    // when one is added.
    EXPECT_GE(recoloured[0x0072B2], vantrel::Constants::PARTS_COUNT) << "every part's buy button and more";
    EXPECT_GE(recoloured[0xC47000], vantrel::Constants::PEOPLE_COUNT) << "every specialist's buy button";
    EXPECT_GE(recoloured[0x56B4E9], vantrel::Constants::PARTS_COUNT) << "the added yields";
    EXPECT_GE(recoloured[0xD55E00], 1) << "the reset";
    options.SetPalette(DisplayPalette::Standard);
    const auto after = looks();
    // Catches a graphic added in between, which the loop over the first snapshot would not notice.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [object, look] : before) {
        // Compared exactly and not with SameColour, so a colour that is merely close, or differs
        // in alpha, fails.
        EXPECT_EQ(after.at(object).colour, look.colour) << object->name();
        EXPECT_EQ(after.at(object).disabled, look.disabled) << object->name();
    }
    // The flash colour is a field of the UI controller and not a graphic's colour, so the
    // snapshots do not cover it.
    EXPECT_TRUE(SameColour(vantrel::UIController::Instance()->flashColor, 0xFFD400));
}

// A stored value this game cannot use (a later version's, a hand-edited store) gives the default,
// says so in the log, and stays in the store until the player chooses.
TEST(DisplayPanel, AStoredValueThatIsNoOptionGivesTheDefault) {
    struct Case {
        std::u16string_view key;
        const char16_t* value;
    };
    // Each row fails in its own way: an unknown name, a size past the largest, a size off the
    // notches, a fraction where a percentage belongs, and an unknown palette.
    const Case cases[] = {
        {DisplayOptionsController::NOTATION_KEY, u"roman"}, {DisplayOptionsController::TEXT_SIZE_KEY, u"175"},
        {DisplayOptionsController::TEXT_SIZE_KEY, u"125"},  // between two notches
        {DisplayOptionsController::TEXT_SIZE_KEY, u"1.4"},  {DisplayOptionsController::PALETTE_KEY, u"sepia"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::Utf16ToUtf8(c.value));
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        // Stored before the session starts, since the options are read at start-up.
        store->SetString(c.key, c.value);
        // The capture has to be in place before the session, because the message is logged while
        // the game starts.
        testsupport::LogCapture log;
        Session s(std::move(store));
        const auto& options = *DisplayOptionsController::Instance();
        // All three options are checked though one value is bad, so a bad value in one must not
        // disturb the others.
        EXPECT_EQ(options.notation(), NumberNotation::Suffix);
        EXPECT_EQ(options.textPercent(), 100);
        EXPECT_EQ(options.palette(), DisplayPalette::Standard);
        EXPECT_EQ(s.game.world.prefs().GetString(c.key), c.value);
        int said = 0;
        // starts_with adds 1 for a matching line and 0 for another. The total has to be one: a
        // line for the bad value and none for the two options with nothing stored.
        for (const std::string& line : log.lines) said += line.starts_with("DISPLAY OPTIONS - ");
        EXPECT_EQ(said, 1);
    }
}

}  // namespace
