/*
 * Builds the career statistics as one scrolling list: a block of graphs at the head, then a
 * striped row with caption and value for each line the controller supplies. The graphs go in
 * first, over empty spacer rows, so that the data rows follow them. The value texts and some row
 * objects are then handed to the controller, matched to its fields purely by position, so the
 * order of its lines is a contract with the indices used here.
 */
#include "scene/StatsScreen.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/StatsController.h"
#include "scene/StatsGraphView.h"
#include "scene/UiKit.h"

namespace scene {

namespace {

using engine::Vector2;
using kit::RectOf;

constexpr float ROW_HEIGHT = 96.0f;  // 48 px at 540x960: a finger can start a scroll on any row
constexpr float ROW_SPACING = 4.0f;
constexpr int FIRST_PART_LINE = 18;  // where Lines puts the front tires
// The list's rows are all one height: the graphs at its head take the place of this many, laid
// over the first of them.
constexpr int GRAPH_ROWS = static_cast<int>((kStatsGraphsHeight + ROW_SPACING) / (ROW_HEIGHT + ROW_SPACING));
static_assert(GRAPH_ROWS * (ROW_HEIGHT + ROW_SPACING) - ROW_SPACING == kStatsGraphsHeight,
              "the graphs' block must span whole rows of the list");

// Empty spacers hold the room in the list, and the graph block hangs from the first one down over
// the rest: ten rows of 96 with gaps of 4 make 10 * 100 - 4 = 996 units. Must run before the data
// rows are added.
void AddGraphs(engine::ScrollView& list) {
    engine::Scene& scene = list.gameObject().scene();
    engine::RectTransform* first = nullptr;
    for (int i = 0; i < GRAPH_ROWS; ++i) {
        engine::RectTransform& spacer =
            engine::RectTransform::Create(scene, "GraphRow" + std::to_string(i), list.content);
        if (first == nullptr) first = &spacer;
    }
    engine::RectTransform& block = engine::RectTransform::Create(scene, "Graphs", first);
    // Anchored along the spacer's top edge with the pivot there too, the block takes the spacer's
    // width (a delta of 0) and extends downwards.
    block.anchorMin = Vector2(0.0f, 1.0f);
    block.anchorMax = Vector2(1.0f, 1.0f);
    block.pivot = Vector2(0.5f, 1.0f);
    block.sizeDelta = Vector2(0.0f, kStatsGraphsHeight);
    BuildStatsGraphs(block);
}

}  // namespace

void BuildStatsScreen(engine::RectTransform& panelContent, vantrel::StatsController& stats) {
    engine::ScrollView& list = engine::UiFactory::CreateRowList(panelContent, "StatsList", ROW_HEIGHT, ROW_SPACING);
    RectOf(list).Stretch();
    RectOf(list).sizeDelta = Vector2(-40.0f, -40.0f);
    AddGraphs(list);
    const std::vector<vantrel::StatsController::Line> lines = vantrel::StatsController::Lines(stats.Texts());
    std::vector<engine::GameObject*> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Image& row = engine::UiFactory::CreateImage(
            *list.content, "Row" + std::to_string(i), engine::Color(1.0f, 1.0f, 1.0f, i % 2 ? 0.04f : 0.09f));
        engine::Text& caption = kit::Label(RectOf(row), "Caption", 40.0f, engine::TextAnchor::MiddleLeft);
        // The value stays empty because the binding needs the caption alone. The lambda keeps its
        // own copy of this Line, since `lines` is gone once the function returns.
        const vantrel::StatsController::Line captionOnly{
            lines[i].captionKey, lines[i].nameKey, lines[i].number, {}};
        engine::LocalizedText::Bind(caption, [captionOnly](const engine::Localization& texts) {
            return vantrel::StatsController::Caption(captionOnly, texts);
        });
        caption.outline = false;
        RectOf(caption).Stretch();
        RectOf(caption).sizeDelta = Vector2(-60.0f, 0.0f);
        engine::Text& value = kit::Label(RectOf(row), "Value", 40.0f, engine::TextAnchor::MiddleRight);
        value.text = lines[i].value;
        value.outline = false;
        value.color = i >= static_cast<size_t>(FIRST_PART_LINE) + vantrel::Constants::PARTS_COUNT
                          ? kit::kMoneyColour
                          : kit::kRPColour;
        RectOf(value).Stretch();
        RectOf(value).sizeDelta = Vector2(-60.0f, 0.0f);
        // Pushed in row order, so these texts stay in step with `lines`; a second build would
        // append another set.
        stats.screenValues.push_back(&value);
        rows.push_back(&row.gameObject());
    }
    // The rows that wait for what they count: the lap record for a second car, each part's for
    // the part, each sponsor's for the sponsor; the load's building levels first sort them out.
    // The front tires' row always shows.
    stats.TrackRecord = rows[1];
    // Order matters: entry i is tied to row 19 + i, so RPFromFSus gets row 19 and RPFromDiffuser,
    // the eighteenth entry, row 36. A new part needs its entry at the matching place, because an
    // unfilled slot would be a null member pointer in the loop below.
    const std::array<engine::GameObject * vantrel::StatsController::*, vantrel::Constants::PARTS_COUNT - 1>
        parts = {&vantrel::StatsController::RPFromFSus,         &vantrel::StatsController::RPFromSteering,
                 &vantrel::StatsController::RPFromExhaust,      &vantrel::StatsController::RPFromRSus,
                 &vantrel::StatsController::RPFromElectronics,  &vantrel::StatsController::RPFromRTires,
                 &vantrel::StatsController::RPFromCooling,      &vantrel::StatsController::RPFromChasis,
                 &vantrel::StatsController::RPFromFWing,        &vantrel::StatsController::RPFromFluids,
                 &vantrel::StatsController::RPFromBrakes,       &vantrel::StatsController::RPFromGearbox,
                 &vantrel::StatsController::RPFromRearWing,     &vantrel::StatsController::RPFromERS,
                 &vantrel::StatsController::RPFromAerodynamics, &vantrel::StatsController::RPFromEngine,
                 &vantrel::StatsController::RPFromTurbo,        &vantrel::StatsController::RPFromDiffuser};
    for (size_t i = 0; i < parts.size(); ++i) stats.*parts[i] = rows[FIRST_PART_LINE + 1 + i];
    // Sponsor rows start right after the last part's, so the controller must supply at least
    // FIRST_PART_LINE + PARTS_COUNT lines plus one per sponsor.
    for (size_t i = 0; i < stats.RPFromSponsors.size(); ++i)
        stats.RPFromSponsors[i] = rows[FIRST_PART_LINE + vantrel::Constants::PARTS_COUNT + i];
}

}  // namespace scene
