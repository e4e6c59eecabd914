/*
 * Builds the scrolling lists of upgrade rows for parts, buildings, staff, sponsors and paint jobs,
 * and wires their buttons. The public builders make a list with RowList, fill it with framed rows,
 * and store pointers to the widgets in the UIController's arrays, through which texts and pictures
 * can be filled in later. An array index doubles as the id passed on a tap, so the order of names,
 * fields and ids has to agree. Part, building and sponsor taps go to the UIController, while staff
 * and paint taps go to the StateController instance. The part, building and sponsor listeners hold
 * the UIController by reference, so it must outlive the buttons.
 */
#include "scene/UpgradeRows.h"

#include <array>
#include <string>

#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalRowLayout.h"
#include "quests/ShowHelpUI.h"
#include "scene/CarPartArt.h"
#include "scene/UiKit.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::TextAnchor;
using engine::Vector2;
using kit::RectOf;
using vantrel::Buildings;
using vantrel::Constants;
using vantrel::UIController;

// The position in this table is the part's index in PartRows, in AddPartLevel and in the offset to
// its help, so a reordering here has to be matched there. The prefixes also start the names of the
// row's objects, such as "FTiresNameText".
constexpr std::array<const char*, Constants::PARTS_COUNT> kPartPrefixes = {
    "FTires",  "FSuspension",  "Steering", "Exhaust", "RSuspension", "Electronics", "RTires",
    "Cooling", "Chasis",       "FWing",    "Fluids",  "Brakes",      "Gearbox",     "RWing",
    "ERS",     "Aerodynamics", "Engine",   "Turbo",   "Diffuser"};
// Follows the parts' order but stops before the Diffuser, which gets no staff rows. The short
// forms "FSus" and "RSus" differ from the part prefixes, so names built from the two tables are
// not interchangeable.
constexpr std::array<const char*, Constants::PEOPLE_COUNT / 2> kStaffPrefixes = {
    "FTires", "FSus",   "Steering", "Exhaust", "RSus",  "Electronics", "RTires",       "Cooling", "Chasis",
    "FWing",  "Fluids", "Brakes",   "Gearbox", "RWing", "ERS",         "Aerodynamics", "Engine",  "Turbo"};
// Indexed by the numeric value of Buildings, so the order must be that of the enum.
constexpr std::array<const char*, Constants::BUILDINGS_COUNT> kBuildingPrefixes = {
    "Garage", "PaintGarage", "Dyno", "WindTunnel", "Office"};

// Row geometry inside a row, in canvas units from its left edge: the icon, the texts' column and
// the buy button on the right, where a right thumb rests.
constexpr float ICON_SIZE = 160.0f;
constexpr float INSET = 20.0f;
// 20 + 160 + 24 = 204 units from the row's left edge.
constexpr float TEXT_LEFT = INSET + ICON_SIZE + 24.0f;
constexpr Vector2 BUY_SIZE{300.0f, 150.0f};
// A thumb's 48 px on the phone even with the HUD fitted above the sponsor banner (96% of its size).
constexpr float HELP_SIZE = 104.0f;
constexpr float HELP_GAP = 14.0f;

const Color kRowFill = ColorFromHex(0x1B2540);
const Color kRowOutline = ColorFromHex(0x3A4B73);
const Color kBuyColour = ColorFromHex(0x27AE60);
const Color kMoneyBuyColour = ColorFromHex(0x1F8FA6);
const Color kNameColour = engine::colors::kWhite;
const Color kLevelColour = ColorFromHex(0xFFD166);
const Color kYieldColour = ColorFromHex(0xC9D6F0);
const Color kAddColour = ColorFromHex(0x7CE38B);

engine::Text& RowText(engine::RectTransform& row, const std::string& name, float size, Color colour,
                      TextAnchor alignment) {
    engine::Text& text = kit::Label(row, name.c_str(), size, alignment);
    text.color = colour;
    text.outlineWidth = 2.0f;
    // Clears the label's starting "0", so a row shows no false value before its real text is set.
    text.text = "";
    return text;
}

// A text on one line of a row: `top` below the row's top edge, from `left` across `width`.
void PlaceLine(engine::Text& text, float left, float top, float width, float height) {
    engine::RectTransform& rect = RectOf(text);
    // Both anchors and the pivot are on the top left corner, so left and top measure straight from
    // the row's corner; top is negated below because y grows upwards.
    rect.anchorMin = rect.anchorMax = Vector2(0.0f, 1.0f);
    rect.pivot = Vector2(0.0f, 1.0f);
    rect.anchoredPosition = Vector2(left, -top);
    rect.sizeDelta = Vector2(width, height);
}

// The row's frame: rounded, opaque enough to read over the scene; it lets touches through to the
// list, so a drag that starts on it scrolls.
engine::RectTransform& RowFrame(engine::RectTransform& list, const std::string& name) {
    engine::Image& frame = engine::UiFactory::CreateImage(list, name, kRowFill);
    engine::UiFactory::MakeRounded(frame, 26.0f, 3.0f, kRowOutline);
    frame.raycastTarget = false;
    return RectOf(frame);
}

// Only the frame for a picture is made here; the picture itself is set through the returned image.
// preserveAspect keeps one that is not square undistorted within the square.
engine::Image& RowIcon(engine::RectTransform& row, const std::string& name, float size) {
    engine::Image& icon = engine::UiFactory::CreateImage(row, name, engine::colors::kWhite);
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    RectOf(icon).Place(Vector2(0.0f, 0.5f), Vector2(INSET, 0.0f), Vector2(size));
    return icon;
}

// The buy button on the right, its label the cost text.
engine::Button& BuyButton(engine::RectTransform& row, const std::string& name, Color colour,
                          engine::Text*& label, Vector2 size = BUY_SIZE) {
    // The caption is created empty, and the loop below finds the text among the button's children
    // to style it and hand it out through label. Without a text child label would stay unset, and
    // callers use it without a check.
    engine::Button& button = engine::UiFactory::CreateButton(row, name, "", colour);
    engine::Image& image = *button.gameObject().GetComponent<engine::Image>();
    engine::UiFactory::MakeRounded(image, 24.0f);
    RectOf(button).Place(Vector2(1.0f, 0.5f), Vector2(-INSET, 0.0f), size);
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
            text->fontSize = 34.0f;
            text->bold = true;
            text->outline = true;
            text->wrap = false;
            // A margin each side, which a cost grown by a larger text size shrinks to keep.
            RectOf(*text).sizeDelta = Vector2(-32.0f, 0.0f);
            // Drops the last six characters, the length of "Button", so the name passed in must
            // end with that word: "FTiresButton" gives the label "FTiresCostText".
            text->gameObject().SetName(name.substr(0, name.size() - 6) + "CostText");
            label = text;
        }
    return button;
}

// Fills content with a scrolling list, leaving a strip of `top` units free above it for other
// controls.
engine::ScrollView& RowList(engine::RectTransform& content, const char* name, float rowHeight,
                            float top = 0.0f) {
    engine::ScrollView& list = engine::UiFactory::CreateRowList(content, name, rowHeight, kRowSpacing);
    engine::RectTransform& rect = RectOf(list);
    rect.Stretch();
    // On a stretched rectangle sizeDelta is added to the parent's size, so this takes `top` off
    // the height. Moving the centre down by half of that keeps the bottom edge in place: with a
    // top of 200 in a content 1000 high, the list is 800 high, its centre sits 100 lower, and its
    // upper edge is 200 below the content's.
    rect.sizeDelta = Vector2(0.0f, -top);
    rect.anchoredPosition = Vector2(0.0f, -top / 2.0f);
    // Only the colour is made clear; the image component stays on the list, which has to receive
    // the drags that the row frames let through.
    list.gameObject().GetComponent<engine::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto* layout = list.content->gameObject().GetComponent<engine::VerticalRowLayout>();
    layout->paddingTop = layout->paddingBottom = layout->paddingSides = kListPadding;
    return list;
}

// The column between the icon and the buttons on the right.
float TextWidth(float rowWidth, float rightReserve) { return rowWidth - TEXT_LEFT - rightReserve; }

// The rows are as wide as the panel minus the list's padding.
constexpr float ROW_WIDTH = 1040.0f - 2.0f * kListPadding;

}  // namespace

void BuildPartRows(engine::RectTransform& content, UIController& ui) {
    engine::ScrollView& list = RowList(content, kCarPartsList, kUpgradeRowHeight);
    // Room kept on the right for both buttons and their gaps: 20 + 300 + 14 + 104 + 14 = 452
    // units.
    const float right = INSET + BUY_SIZE.x + HELP_GAP + HELP_SIZE + HELP_GAP;
    const float width = TextWidth(ROW_WIDTH, right);
    for (size_t i = 0; i < kPartPrefixes.size(); ++i) {
        const std::string prefix = kPartPrefixes[i];
        engine::RectTransform& row = RowFrame(*list.content, prefix);
        // A reference into the controller's own array, so each assignment below fills the
        // controller directly.
        UIController::PartRow& fields = ui.PartRows[i];
        fields.row = &row.gameObject();
        fields.image = &RowIcon(row, prefix + "Image", ICON_SIZE);
        fields.nameText = &RowText(row, prefix + "NameText", 38.0f, kNameColour, TextAnchor::MiddleLeft);
        // Three lines share the row's height: the name from 14 to 70, level and gain from 74 to
        // 124, and the current yield from 130 to 180.
        PlaceLine(*fields.nameText, TEXT_LEFT, 14.0f, width, 56.0f);
        fields.lvlText = &RowText(row, prefix + "LvlText", 38.0f, kLevelColour, TextAnchor::MiddleLeft);
        PlaceLine(*fields.lvlText, TEXT_LEFT, 74.0f, width * 0.45f, 50.0f);
        fields.addRPPSText =
            &RowText(row, prefix + "AddRPPSText", 38.0f, kAddColour, TextAnchor::MiddleRight);
        PlaceLine(*fields.addRPPSText, TEXT_LEFT + width * 0.45f, 74.0f, width * 0.55f, 50.0f);
        fields.currentRPPSText =
            &RowText(row, prefix + "CurrentRPPSText", 38.0f, kYieldColour, TextAnchor::MiddleLeft);
        PlaceLine(*fields.currentRPPSText, TEXT_LEFT, 130.0f, width, 50.0f);
        // BuyButton fills costText through its reference parameter, so this one call sets two
        // fields.
        fields.button = &BuyButton(row, prefix + "Button", kBuyColour, fields.costText);
        // The index is captured by value because the loop variable is gone by the time of a tap.
        fields.button->onClick.AddListener([&ui, i] { ui.AddPartLevel(static_cast<int>(i)); });

        // Opens the part's explanation; the part helps follow the parts' order from FTires on.
        engine::Button& help = engine::UiFactory::CreateButton(row, kHelpButton, "?", ColorFromHex(0x34466E));
        engine::UiFactory::MakeRounded(*help.gameObject().GetComponent<engine::Image>(), HELP_SIZE / 2.0f);
        // The offset is -(20 + 300 + 14) = -334 from the row's right edge, 14 units left of the
        // buy button, whose left edge is at -320. A radius of half the size makes the button a
        // circle.
        RectOf(help).Place(Vector2(1.0f, 0.5f), Vector2(-INSET - BUY_SIZE.x - HELP_GAP, 0.0f),
                           Vector2(HELP_SIZE));
        for (engine::Transform* child : help.gameObject().transform().children())
            if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
                text->fontSize = 56.0f;
                text->bold = true;
            }
        // Compares only the distance from the first help to the last with the Diffuser's index. A
        // help added or removed between them stops the build, but two swapped in between would
        // not, so keep their order by hand.
        static_assert(static_cast<int>(vantrel::HelpUIs::Diffuser) - static_cast<int>(vantrel::HelpUIs::FTires) ==
                          static_cast<int>(vantrel::Parts::Diffuser),
                      "the part helps must follow the parts' order");
        // The loop index is the offset from the first part help: index 2, Steering, opens FTires +
        // 2.
        vantrel::ShowHelpUI::Attach(
            help, static_cast<vantrel::HelpUIs>(static_cast<int>(vantrel::HelpUIs::FTires) + static_cast<int>(i)));
    }
}

// Builds a list holding the single row of one building, so it has to be called once for each
// building whose row is wanted; BuildingRows entries of the others are not touched.
void BuildBuildingRow(engine::RectTransform& content, UIController& ui, Buildings building) {
    const auto index = static_cast<size_t>(building);
    const std::string prefix = kBuildingPrefixes[index];
    engine::ScrollView& list = RowList(content, (prefix + "List").c_str(), kUpgradeRowHeight);
    // Clamped movement stops at the content's edges without an elastic pull, which suits a list of
    // one row.
    list.movementType = engine::ScrollView::MovementType::Clamped;
    // Not the prefix alone: the buildings' scene objects carry those names.
    engine::RectTransform& row = RowFrame(*list.content, prefix + "Row");
    UIController::BuildingRow& fields = ui.BuildingRows[index];
    // With no help button the reserve is only 20 + 300 + 14 = 334 units, which leaves the texts
    // 118 more than in a part row.
    const float width = TextWidth(ROW_WIDTH, INSET + BUY_SIZE.x + HELP_GAP);
    fields.row = &row.gameObject();
    fields.image = &RowIcon(row, prefix + "Image", ICON_SIZE);
    fields.nameText = &RowText(row, prefix + "NameText", 40.0f, kNameColour, TextAnchor::MiddleLeft);
    // Name and level share the top line, 70 to 30, with the level aligned right against the end of
    // the column.
    PlaceLine(*fields.nameText, TEXT_LEFT, 10.0f, width * 0.7f, 50.0f);
    fields.lvlText = &RowText(row, prefix + "LvlText", 36.0f, kLevelColour, TextAnchor::MiddleRight);
    PlaceLine(*fields.lvlText, TEXT_LEFT + width * 0.7f, 10.0f, width * 0.3f, 50.0f);
    const bool garage = building == Buildings::Garage;
    // The garage's two value texts get names of their own, "GarageCurrentRPPTText" where the Dyno
    // has "DynoCurrentBonusText", although both go into the same fields. Code that looks these
    // objects up by name has to make the same distinction.
    fields.currentText = &RowText(row, prefix + (garage ? "CurrentRPPTText" : "CurrentBonusText"), 30.0f,
                                  kYieldColour, TextAnchor::MiddleLeft);
    PlaceLine(*fields.currentText, TEXT_LEFT, 72.0f, width, 46.0f);
    fields.nextText = &RowText(row, prefix + (garage ? "AddRPPTText" : "NextBonusText"), 30.0f, kAddColour,
                               TextAnchor::MiddleLeft);
    PlaceLine(*fields.nextText, TEXT_LEFT, 128.0f, width, 46.0f);
    // The garage and office are paid in RP, the others in money.
    const bool money = building != Buildings::Garage && building != Buildings::Office;
    fields.button = &BuyButton(row, prefix + "Button", money ? kMoneyBuyColour : kBuyColour, fields.costText);
    fields.button->onClick.AddListener([&ui, index] { ui.AddBuildingLevel(static_cast<int>(index)); });
}

void BuildStaffRows(engine::RectTransform& content, UIController& ui) {
    engine::ScrollView& list = RowList(content, kStaffList, kStaffRowHeight);
    const Vector2 buttonSize(BUY_SIZE.x, 130.0f);
    // The badge is 120 wide rather than ICON_SIZE, so TextWidth does not fit here. The name starts
    // at 20 + 120 + 24 = 164 and gives up 334 on the right, 498 units in all.
    const float width = ROW_WIDTH - (INSET + 120.0f + 24.0f) - (INSET + buttonSize.x + HELP_GAP);

    // Created before the staff rows, so it comes first in the list. It is neither hidden nor shown
    // here; the controller gets the row and its text to do so.
    engine::RectTransform& none = RowFrame(*list.content, "NoOneToShow");
    ui.NoOneToShow = &none.gameObject();
    kit::Icon(none, "NoOneToShowIcon", "\u263A", ColorFromHex(0x5B6B82), Vector2(0.0f, 0.5f),
              Vector2(INSET, 0.0f), 120.0f);
    ui.NoOneToShowText = &RowText(none, "NoOneToShowText", 36.0f, kYieldColour, TextAnchor::MiddleLeft);
    // Label turns wrapping off, but this message may need several lines.
    ui.NoOneToShowText->wrap = true;
    // Having no button, the text runs from 164 to INSET short of the row's right edge.
    PlaceLine(*ui.NoOneToShowText, INSET + 144.0f, 10.0f, ROW_WIDTH - INSET * 2 - 144.0f,
              kStaffRowHeight - 20.0f);

    // Each part's two specialists together, in the order of the parts.
    constexpr int staffed = Constants::PEOPLE_COUNT / 2;
    for (int part = 0; part < staffed; ++part)
        for (int second = 0; second < 2; ++second) {
            // Ids run through all first specialists and then all second ones, while the rows pair
            // them by part. Were staffed 18, part 3 would have ids 3 and 21, and the list would
            // begin with ids 0, 18, 1, 19. Fields and purchases go by id, not by the row's place
            // in the list.
            const int id = part + second * staffed;
            const std::string prefix =
                std::string(kStaffPrefixes[static_cast<size_t>(part)]) + (second ? "2Man" : "1Man");
            engine::RectTransform& row = RowFrame(*list.content, prefix);
            UIController::StaffRow& fields = ui.StaffRows[static_cast<size_t>(id)];
            fields.row = &row.gameObject();
            engine::GameObject& badge = kit::Icon(row, (prefix + "Icon").c_str(), second ? "x10" : "x2",
                                                  second ? ColorFromHex(0xE07A1F) : ColorFromHex(0x2F6FD6),
                                                  Vector2(0.0f, 0.5f), Vector2(INSET, 0.0f), 120.0f);
            // Icon would draw the glyph at 0.6 of 120, which is 72; the smaller size leaves room
            // for the three characters of "x10".
            for (engine::Transform* child : badge.transform().children())
                if (auto* glyph = child->gameObject().GetComponent<engine::Text>()) glyph->fontSize = 50.0f;
            fields.nameText = &RowText(row, prefix + "NameText", 40.0f, kNameColour, TextAnchor::MiddleLeft);
            // The text box is as high as the row, so the middle alignment centres the name
            // vertically.
            PlaceLine(*fields.nameText, INSET + 144.0f, 0.0f, width, kStaffRowHeight);
            fields.button = &BuyButton(row, prefix + "Button", kMoneyBuyColour, fields.cost, buttonSize);
            // Replaces the name given by BuyButton, so "FTires1ManCostText" becomes
            // "FTires1ManCost".
            fields.cost->gameObject().SetName(prefix + "Cost");
            fields.button->onClick.AddListener([id] {
                // The instance is looked up at each tap rather than captured, so the rows can be
                // built before it exists; a tap while there is none does nothing.
                if (vantrel::StateController* registry = vantrel::StateController::Instance())
                    registry->BuyPerson(id);
            });
        }
}

void BuildSponsorRows(engine::RectTransform& content, UIController& ui) {
    engine::ScrollView& list = RowList(content, kSponsorsList, kUpgradeRowHeight);
    const float width = TextWidth(ROW_WIDTH, INSET + BUY_SIZE.x + HELP_GAP);
    for (size_t id = 0; id < ui.S.size(); ++id) {
        // Names count from one and ids from zero: id 0 is row "S1", and its button passes 0 to
        // AddSponsorLevel.
        const std::string prefix = "S" + std::to_string(id + 1);
        engine::RectTransform& row = RowFrame(*list.content, prefix);
        UIController::SponsorRow& fields = ui.S[id];
        fields.row = &row.gameObject();
        kit::Icon(row, (prefix + "Icon").c_str(), "$", kit::kMoneyColour, Vector2(0.0f, 0.5f),
                  Vector2(INSET, 0.0f), ICON_SIZE);
        fields.nameText = &RowText(row, prefix + "NameText", 42.0f, kNameColour, TextAnchor::MiddleLeft);
        PlaceLine(*fields.nameText, TEXT_LEFT, 14.0f, width, 56.0f);
        fields.lvlText = &RowText(row, prefix + "LvlText", 38.0f, kLevelColour, TextAnchor::MiddleLeft);
        // The same three text lines as in a part row, in a column made wider by the missing help
        // button.
        PlaceLine(*fields.lvlText, TEXT_LEFT, 74.0f, width * 0.45f, 50.0f);
        fields.addMPSText = &RowText(row, prefix + "AddMPSText", 38.0f, kAddColour, TextAnchor::MiddleRight);
        PlaceLine(*fields.addMPSText, TEXT_LEFT + width * 0.45f, 74.0f, width * 0.55f, 50.0f);
        fields.currentMPSText =
            &RowText(row, prefix + "CurrentMPSPSText", 38.0f, kYieldColour, TextAnchor::MiddleLeft);
        PlaceLine(*fields.currentMPSText, TEXT_LEFT, 130.0f, width, 50.0f);
        fields.button = &BuyButton(row, prefix + "Button", kBuyColour, fields.costText);
        const int sponsor = static_cast<int>(id);
        fields.button->onClick.AddListener([&ui, sponsor] { ui.AddSponsorLevel(sponsor); });
    }
}

void BuildPaintJobRows(engine::RectTransform& content, UIController& ui) {
    // The accept button on top, the paint jobs to try on under it.
    constexpr float ACCEPT_HEIGHT = 150.0f;
    engine::Text* acceptLabel = nullptr;
    // The name passed here must still end in "Button" for BuyButton's cut. The button gets its
    // final name just below, while its label remains "PaintCarAcceptCostText".
    engine::Button& accept = BuyButton(content, "PaintCarAcceptButton", kMoneyBuyColour, acceptLabel,
                                       Vector2(ROW_WIDTH, ACCEPT_HEIGHT));
    accept.gameObject().SetName("PaintCarButton");
    // Overrides the place BuyButton chose at the right edge: the button now hangs from the top
    // centre, one padding below the edge and as wide as the rows.
    RectOf(accept).Place(Vector2(0.5f, 1.0f), Vector2(0.0f, -kListPadding),
                         Vector2(ROW_WIDTH, ACCEPT_HEIGHT));
    acceptLabel->text = "\u2714";
    acceptLabel->fontSize = 80.0f;
    ui.PaintCarButton = &accept;
    // AcceptPaint takes no paint job, so the choice has to have reached the StateController
    // before, through SetTempPaintJob from one of the rows below.
    accept.onClick.AddListener([] {
        if (vantrel::StateController* registry = vantrel::StateController::Instance())
            registry->AcceptPaint();
    });

    // The space kept free is the button's 150 units plus one padding above it and one below. The
    // list's own top padding then comes on top of that before the first row.
    engine::ScrollView& list =
        RowList(content, kPaintJobsList, kStaffRowHeight, ACCEPT_HEIGHT + kListPadding * 2.0f);
    const Vector2 buttonSize(BUY_SIZE.x, 130.0f);
    // The count comes from PaintCarButtons, so kPaintColours and PaintCarPriceTexts must have at
    // least as many entries.
    for (size_t i = 0; i < ui.PaintCarButtons.size(); ++i) {
        const std::string prefix = "PaintJob" + std::to_string(i);
        engine::RectTransform& row = RowFrame(*list.content, prefix);
        engine::Image& swatch =
            engine::UiFactory::CreateImage(row, prefix + "Swatch", ColorFromHex(kPaintColours[i]));
        engine::UiFactory::MakeRounded(swatch, 20.0f, 4.0f, engine::colors::kWhite);
        swatch.raycastTarget = false;
        RectOf(swatch).Place(Vector2(0.0f, 0.5f), Vector2(INSET, 0.0f), Vector2(200.0f, 110.0f));
        // From left to right the swatch takes 20 to 220, the money badge 250 to 330, and the price
        // starts at 340.
        kit::Icon(row, (prefix + "Money").c_str(), "$", kit::kMoneyColour, Vector2(0.0f, 0.5f),
                  Vector2(INSET + 230.0f, 0.0f), 80.0f);
        engine::Text& price =
            RowText(row, "PaintCarPriceText" + std::to_string(i), 44.0f, kNameColour, TextAnchor::MiddleLeft);
        // The width comes to ROW_WIDTH - 660, so the price's box ends exactly at the button's left
        // edge, 320 units from the row's right.
        PlaceLine(price, INSET + 320.0f, 0.0f, ROW_WIDTH - INSET * 2 - 320.0f - buttonSize.x,
                  kStaffRowHeight);
        ui.PaintCarPriceTexts[i] = &price;
        engine::Text* label = nullptr;
        engine::Button& tryOn = BuyButton(row, prefix + "Button", kBuyColour, label, buttonSize);
        // Renamed to carry the index at the end, as in "PaintCarButton0"; this has to follow
        // BuyButton, which needs the "Button" ending.
        tryOn.gameObject().SetName("PaintCarButton" + std::to_string(i));
        label->text = "\u270E";
        label->fontSize = 64.0f;
        ui.PaintCarButtons[i] = &tryOn;
        const int job = static_cast<int>(i);
        // Passes the job on as a temporary choice only; nothing is accepted until the button above
        // the list is tapped.
        tryOn.onClick.AddListener([job] {
            if (vantrel::StateController* registry = vantrel::StateController::Instance())
                registry->SetTempPaintJob(job);
        });
    }
}

}  // namespace scene
