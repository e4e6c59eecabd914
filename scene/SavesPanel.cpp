/*
 * Builds the saves box inside the options panel and connects it to its controller. BuildSavesPanel
 * first looks up the objects it depends on, then creates the widgets and stores pointers to them
 * in SavesPanelController, which does the copying, pasting and refreshing when the buttons call
 * it. The saves box and the options box share one place, and a small closure shows one while
 * hiding the other. The options panel and the modal dialog have to exist beforehand, because the
 * box and the extra tick are added to them.
 */
#include "scene/SavesPanel.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "flow/SaveBackups.h"
#include "scene/OptionsKit.h"
#include "scene/OptionsPanel.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "ui/ModalPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/SavesPanelController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::PlaceFromTop;
using kit::RectOf;

// Canvas units, as the kit's options box; rows from the box's top.
constexpr float BOX_HEIGHT = 1640.0f;
constexpr float ROW_WIDTH = kit::OPTIONS_ROW_WIDTH;
// Each block starts just below the one before: copy ends at 290, paste runs from 310 to 430, and
// the status from 446 to 566, above the list's label at 586.
constexpr float COPY_TOP = 170.0f, PASTE_TOP = 310.0f, BUTTON_HEIGHT = 120.0f;
constexpr float STATUS_TOP = 446.0f, STATUS_HEIGHT = 120.0f;
constexpr float LIST_LABEL_TOP = 586.0f;
// The step is the row's height plus a gap of 8.
constexpr float ROWS_TOP = 660.0f, ROW_HEIGHT = 100.0f, ROW_STEP = 108.0f;
constexpr float RESTORE_WIDTH = 280.0f;
// Follows from the number of rows, as does the ask-again row below it. With these sizes the
// assertion holds for up to six rows: six end at 1626 with the margin, seven would need 1734.
constexpr float PAGES_TOP = ROWS_TOP + vantrel::SavesPanelController::ROWS * ROW_STEP + 8.0f,
                PAGE_SIZE = 110.0f;
constexpr float ASK_TOP = PAGES_TOP + PAGE_SIZE + 40.0f, ASK_HEIGHT = 120.0f;
static_assert(ASK_TOP + ASK_HEIGHT + 40.0f <= BOX_HEIGHT, "the ask-again row must fit in the box");
// The dialog's tick sits where its amounts would: a confirmation that offers it shows none.
constexpr float TICK_TOP = 590.0f, TICK_HEIGHT = 110.0f, TICK_WIDTH = 560.0f;

// Dark when off, green when on.
const kit::ChipLook kChip{ColorFromHex(0x27AE60), ColorFromHex(0xB8F5CF), 44.0f, 1.0f,
                          Vector2(-24.0f, -8.0f)};
const Color kMuted = ColorFromHex(0xB8C4DA);

// Without a key the text starts empty and waits for code to fill it, as the status, dates and page
// number do. It takes no ray casts, so a tap on it isn't caught by the label.
engine::Text& BoxText(engine::RectTransform& parent, const char* name, const char* key, float size,
                      Color colour) {
    engine::Text& text = engine::UiFactory::CreateText(parent, name, "", size, colour);
    if (key != nullptr) engine::LocalizedText::Bind(text, key);
    text.raycastTarget = false;
    return text;
}

// The box's buttons, their labels 46 units tall.
engine::Button& BoxButton(engine::RectTransform& parent, const char* name, const char* text, Color colour,
                          Vector2 size, const char* key = nullptr) {
    return kit::OptionsButton(parent, name, text, colour, size, 46.0f, key);
}

engine::Toggle& Chip(engine::RectTransform& parent, const char* name, const char* key, Vector2 size) {
    return kit::Chip(parent, name, "", key, size, kChip);
}

// Makes a fixed set of rows and the page buttons, and hands the pointers to the controller without
// adding any click listeners here. Call it once per controller, since the rows are appended.
void BuildBackupList(engine::RectTransform& box, vantrel::SavesPanelController& controller) {
    kit::SectionLabel(box, "BackupsLabel", "Saves.Backups", LIST_LABEL_TOP);

    engine::RectTransform& list = engine::RectTransform::Create(box.gameObject().scene(), "Backups", &box);
    PlaceFromTop(list, ROWS_TOP, Vector2(ROW_WIDTH, vantrel::SavesPanelController::ROWS * ROW_STEP));
    // Lies in the same area as the first two rows.
    engine::Text& none = BoxText(list, "None", "Saves.NoBackups", 42.0f, kMuted);
    PlaceFromTop(RectOf(none), 0.0f, Vector2(ROW_WIDTH, 2.0f * ROW_HEIGHT));
    controller.noBackups = &none;
    for (int i = 0; i < vantrel::SavesPanelController::ROWS; ++i) {
        engine::Image& row =
            engine::UiFactory::CreateImage(list, "Row" + std::to_string(i), kit::kOptionsControl);
        engine::UiFactory::MakeRounded(row, 24.0f);
        row.raycastTarget = false;
        PlaceFromTop(RectOf(row), static_cast<float>(i) * ROW_STEP, Vector2(ROW_WIDTH, ROW_HEIGHT));
        engine::Text& date = BoxText(RectOf(row), "Date", nullptr, 44.0f, kit::kOptionsText);
        date.alignment = engine::TextAnchor::MiddleLeft;
        date.wrap = false;
        // The 50 taken off with the button's width is the inset of 30 on the left plus a gap of 20
        // before the button.
        RectOf(date).Place(Vector2(0.0f, 0.5f), Vector2(30.0f, 0.0f),
                           Vector2(ROW_WIDTH - RESTORE_WIDTH - 50.0f, ROW_HEIGHT));
        engine::Button& restore = BoxButton(RectOf(row), "Restore", "", ColorFromHex(0xE67E22),
                                            Vector2(RESTORE_WIDTH, ROW_HEIGHT), "Saves.Restore");
        RectOf(restore).Place(Vector2(1.0f, 0.5f), Vector2(0.0f), Vector2(RESTORE_WIDTH, ROW_HEIGHT));
        // Added from top to bottom, so the index in the controller's rows matches the number in
        // the object's name.
        controller.rows.push_back({&row.gameObject(), &date, &restore});
    }

    engine::RectTransform& pages = engine::RectTransform::Create(box.gameObject().scene(), "Pages", &box);
    PlaceFromTop(pages, PAGES_TOP, Vector2(ROW_WIDTH, PAGE_SIZE));
    engine::Button& previous =
        BoxButton(pages, "Previous", "\u2039", kit::kOptionsControl, Vector2(PAGE_SIZE * 1.6f, PAGE_SIZE));
    RectOf(previous).Place(Vector2(0.0f, 0.5f), Vector2(0.0f), Vector2(PAGE_SIZE * 1.6f, PAGE_SIZE));
    engine::Button& next =
        BoxButton(pages, "Next", "\u203A", kit::kOptionsControl, Vector2(PAGE_SIZE * 1.6f, PAGE_SIZE));
    RectOf(next).Place(Vector2(1.0f, 0.5f), Vector2(0.0f), Vector2(PAGE_SIZE * 1.6f, PAGE_SIZE));
    engine::Text& page = BoxText(pages, "Page", nullptr, 44.0f, kMuted);
    RectOf(page).Stretch();
    controller.previousPage = &previous;
    controller.nextPage = &next;
    controller.pageText = &page;
}

// The tick of the modal dialog's reset confirmations.
void BuildDontAskAgain(engine::World& world) {
    // Without a dialog or its content the tick is left out, and the saves panel still works.
    vantrel::ModalPanelController* dialog = world.FindInstance<vantrel::ModalPanelController>();
    if (dialog == nullptr || dialog->modalPanelContent == nullptr) return;
    engine::Toggle& tick = Chip(*dialog->modalPanelContent, "DontAskAgain", "Saves.DontAskAgain",
                                Vector2(TICK_WIDTH, TICK_HEIGHT));
    PlaceFromTop(RectOf(tick), TICK_TOP, Vector2(TICK_WIDTH, TICK_HEIGHT));
    // Starts hidden, so a dialog shows it only once something turns it on.
    tick.gameObject().SetActive(false);
    dialog->dontAskAgain = &tick;
}

}  // namespace

void BuildSavesPanel(engine::World& world, const SceneValues& values) {
    engine::GameObject* panelObject = world.scene().Find("Options/Panel");
    engine::GameObject* optionsBox = world.scene().Find(kOptionsBox);
    engine::GameObject* open = world.scene().Find(kSavesButton);
    auto* options = world.FindInstance<vantrel::OptionsPanelController>();
    engine::GameObject* game = world.scene().Find("Game");
    // Checked before anything is created, so a scene lacking one of these is left unchanged rather
    // than given half a panel.
    if (panelObject == nullptr || optionsBox == nullptr || open == nullptr || options == nullptr ||
        game == nullptr)
        return;
    world.scene().CreateObject("SaveBackups", &game->transform()).AddComponent<vantrel::SaveBackups>();
    // Sits on the game object rather than in the box, so hiding the box doesn't deactivate the
    // controller.
    auto& controller = game->AddComponent<vantrel::SavesPanelController>();
    engine::RectTransform& box = kit::OptionsBox(RectOf(*panelObject), values, BOX_HEIGHT, "Saves.Title");
    // The paths in the header, such as kSavesCopy, go through this name, so the two must change
    // together.
    box.gameObject().SetName("SavesBox");
    engine::Button& back = kit::CornerButton(box, "Back", "\u2039", false, 46.0f);

    engine::Button& copy =
        BoxButton(box, "Copy", "", ColorFromHex(0x2F80ED), Vector2(ROW_WIDTH, BUTTON_HEIGHT), "Saves.Copy");
    PlaceFromTop(RectOf(copy), COPY_TOP, Vector2(ROW_WIDTH, BUTTON_HEIGHT));
    engine::Button& paste =
        BoxButton(box, "Paste", "", ColorFromHex(0x9B51E0), Vector2(ROW_WIDTH, BUTTON_HEIGHT), "Saves.Paste");
    PlaceFromTop(RectOf(paste), PASTE_TOP, Vector2(ROW_WIDTH, BUTTON_HEIGHT));
    engine::Text& status = BoxText(box, "Status", nullptr, 40.0f, kMuted);
    PlaceFromTop(RectOf(status), STATUS_TOP, Vector2(ROW_WIDTH, STATUS_HEIGHT));
    controller.status = &status;

    BuildBackupList(box, controller);
    engine::Toggle& ask =
        Chip(box, "AskBeforeResets", "Saves.AskBeforeResets", Vector2(ROW_WIDTH, ASK_HEIGHT));
    PlaceFromTop(RectOf(ask), ASK_TOP, Vector2(ROW_WIDTH, ASK_HEIGHT));
    controller.askBeforeResets = &ask;
    BuildDontAskAgain(world);

    // The saves box takes the options box's place while it shows; the options always open on theirs.
    engine::GameObject* savesBox = &box.gameObject();
    // Holds the pointers by value because the listeners run long after this function has returned.
    const auto showSaves = [optionsBox, savesBox](bool saves) {
        optionsBox->SetActive(!saves);
        savesBox->SetActive(saves);
    };
    // The object found under kSavesButton must carry a Button, as the result is used unchecked.
    // The list is refreshed on each opening, so it doesn't show what was there the last time. The
    // controller is captured as the component itself, not as a local, and must outlive the
    // listener.
    open->GetComponent<engine::Button>()->onClick.AddListener([showSaves, &controller] {
        showSaves(true);
        controller.Refresh();
    });
    back.onClick.AddListener([showSaves] { showSaves(false); });
    copy.onClick.AddListener([&controller] { controller.CopyToClipboard(); });
    paste.onClick.AddListener([&controller] { controller.PasteFromClipboard(); });
    // Wraps the handler already set instead of replacing it, and copes with there being none. The
    // boxes are switched first, so the earlier handler runs with the options box showing. Code
    // that assigns onOpen later has to chain in the same way or this reset is lost.
    options->onOpen = [previous = options->onOpen, showSaves] {
        showSaves(false);
        if (previous) previous();
    };
    // The box is built active, so it is hidden last, leaving the options box as the one on show.
    savesBox->SetActive(false);
}

}  // namespace scene
