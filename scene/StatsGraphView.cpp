/*
 * Builds a block of two line graphs under a row of range buttons, and wires the pieces into a
 * StatsGraphs component on the block's own object. BuildStatsGraphs adds that component first,
 * because RangeButtons and Graph store pointers to the buttons, pictures and labels in it as they
 * create them. Positions are fixed distances from the block's top, while widths follow the block.
 * The range is set last, once those pointers are in place.
 */
#include "scene/StatsGraphView.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/UiKit.h"
#include "ui/StatsGraphs.h"

namespace scene {

namespace {

using engine::Vector2;
using kit::RectOf;
using Range = vantrel::StatsGraphs::Range;
using Series = vantrel::StatsGraphs::Series;

// Canvas units from the block's top: the range buttons, then per graph its title, its picture
// and the names of its ends under it.
// The buttons are 50 px tall on a 540x960 phone: a thumb's size.
constexpr float BUTTONS_TOP = 0.0f, BUTTONS_HEIGHT = 100.0f, BUTTON_GAP = 16.0f;
constexpr float TITLE_HEIGHT = 50.0f, PLOT_HEIGHT = 300.0f, ENDS_HEIGHT = 44.0f;
// Each graph takes 402 units: title 50, gap 4, picture 300, gap 4, end names 44. The first runs
// from 116 to 518 and the second from 542 to 944, so the block needs at least 944 units of height.
// A change to any of these heights, or to the buttons' height, means working out these tops again.
constexpr std::array<float, 2> GRAPH_TOPS = {116.0f, 542.0f};
constexpr float PLOT_LEFT = 190.0f, PLOT_RIGHT = 24.0f;  // room for the value marks' labels
constexpr float LEGEND_WIDTH = 270.0f, LEGEND_DOT = 26.0f;
constexpr int TICK_LABELS = 5;

constexpr unsigned kChosen = 0xFFB020, kOther = 0x2B3A5C, kChosenLabel = 0x16213A;

// A strip of the block's full width, `top` units below its top.
engine::RectTransform& Strip(engine::RectTransform& block, const char* name, float top, float height,
                             float left = 0.0f, float right = 0.0f) {
    // Anchored to both top corners, so the width follows the block and sizeDelta.x is what to take
    // off it. With the pivot at the middle, unequal margins also shift the centre by half their
    // difference. In a block 1000 wide, margins of 190 and 24 give a width of 786 centred at 583,
    // which spans 190 to 976.
    engine::RectTransform& strip = engine::RectTransform::Create(block.gameObject().scene(), name, &block);
    strip.anchorMin = Vector2(0.0f, 1.0f);
    strip.anchorMax = Vector2(1.0f, 1.0f);
    strip.pivot = Vector2(0.5f, 1.0f);
    strip.anchoredPosition = Vector2((left - right) * 0.5f, -top);
    strip.sizeDelta = Vector2(-(left + right), height);
    return strip;
}

// A plain label filling `parent`, in the words of `key`.
engine::Text& KeyLabel(engine::RectTransform& parent, const char* name, float size, engine::TextAnchor anchor,
                       const char* key, engine::Color colour = engine::colors::kWhite) {
    engine::Text& text = kit::Label(parent, name, size, anchor);
    text.outline = false;
    text.color = colour;
    RectOf(text).Stretch();
    engine::LocalizedText::Bind(text, key);
    return text;
}

void RangeButtons(engine::RectTransform& block, vantrel::StatsGraphs& graphs) {
    engine::RectTransform& row = Strip(block, "Ranges", BUTTONS_TOP, BUTTONS_HEIGHT);
    // The index ties four things together: the key here, the Range value it is cast to, the slot
    // in rangeButtons, and the STARTS label in Graph. Keep all of them in the order of the Range
    // enumerators.
    constexpr std::array<const char*, vantrel::StatsHistory::RANGE_COUNT> KEYS = {
        "Stats.GraphHour", "Stats.GraphDay", "Stats.GraphCareer"};
    const auto count = static_cast<float>(KEYS.size());
    for (size_t i = 0; i < KEYS.size(); ++i) {
        engine::RectTransform& slot = engine::RectTransform::Create(
            block.gameObject().scene(), std::string("Range") + std::to_string(i), &row);
        // Each slot takes an equal share of the row, less BUTTON_GAP. With three keys the second
        // spans one third to two thirds.
        slot.anchorMin = Vector2(static_cast<float>(i) / count, 0.0f);
        slot.anchorMax = Vector2(static_cast<float>(i + 1) / count, 1.0f);
        slot.sizeDelta = Vector2(-BUTTON_GAP, 0.0f);
        engine::Button& button = engine::UiFactory::CreateButton(slot, "Button", "", engine::ColorFromHex(kOther));
        engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(), 24.0f);
        RectOf(button).Stretch();
        // The button was created with an empty caption, so its text is found among its children
        // and bound to the key here.
        for (engine::Transform* child : button.gameObject().transform().children())
            if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
                label->fontSize = 40.0f;
                label->bold = true;
                engine::LocalizedText::Bind(*label, KEYS[i]);
            }
        const auto range = static_cast<Range>(i);
        // Captures the component by reference, so it must live as long as the button can be
        // clicked; both sit in the block's hierarchy. The range is copied, since the loop moves
        // on.
        button.onClick.AddListener([&graphs, range] { graphs.SetRange(range); });
        graphs.rangeButtons[i] = button.gameObject().GetComponent<engine::Image>();
    }
}

// One graph: its title and legend, its picture with the value marks' labels, and the names of the
// range's two ends under it.
void Graph(engine::RectTransform& block, vantrel::StatsGraphs& graphs, size_t index, const char* titleKey,
           std::array<const char*, 2> seriesKeys, std::array<Series, 2> series) {
    // `index` picks both the place on the block and the entry of graphs.graphs to fill. Element s
    // of seriesKeys, series and colours describes the same line, so a swap in one needs the same
    // swap in the others.
    const float top = GRAPH_TOPS[index];
    const std::string name = "Graph" + std::to_string(index);
    engine::RectTransform& heading = Strip(block, (name + "Title").c_str(), top, TITLE_HEIGHT, PLOT_LEFT, PLOT_RIGHT);
    KeyLabel(heading, "Title", 40.0f, engine::TextAnchor::MiddleLeft, titleKey);
    const std::array<engine::Color, 2> colours = {kit::kRPColour, kit::kMoneyColour};
    for (size_t s = 0; s < 2; ++s) {
        // The legend along the right edge, the first series left of the second: a dot of the
        // line's colour, then the series' name.
        engine::RectTransform& slot =
            engine::RectTransform::Create(block.gameObject().scene(), "Legend" + std::to_string(s), &heading);
        slot.anchorMin = slot.anchorMax = slot.pivot = Vector2(1.0f, 0.5f);
        // Slots hang from the heading's right edge: the first series sits at -270 and the second
        // at 0, so together they take the last 540 units and the title has what remains.
        slot.anchoredPosition = Vector2(-LEGEND_WIDTH * static_cast<float>(1 - s), 0.0f);
        slot.sizeDelta = Vector2(LEGEND_WIDTH, TITLE_HEIGHT);
        engine::Image& dot = engine::UiFactory::CreateImage(slot, "Dot", colours[s]);
        engine::UiFactory::MakeRounded(dot, LEGEND_DOT * 0.5f);
        dot.raycastTarget = false;
        RectOf(dot).Place(Vector2(0.0f, 0.5f), Vector2(8.0f, 0.0f), Vector2(LEGEND_DOT));
        engine::RectTransform& caption = engine::RectTransform::Create(block.gameObject().scene(), "Name", &slot);
        caption.Stretch();
        // Narrowed by 46 and moved right by 23, half of that, so the left edge moves in by 46
        // while the right edge stays put.
        caption.sizeDelta.x = -(LEGEND_DOT + 20.0f);  // the dot's room on the left
        caption.anchoredPosition.x = (LEGEND_DOT + 20.0f) * 0.5f;
        KeyLabel(caption, "Text", 36.0f, engine::TextAnchor::MiddleLeft, seriesKeys[s], colours[s]);
    }

    engine::RectTransform& frame = Strip(block, (name + "Plot").c_str(), top + TITLE_HEIGHT + 4.0f, PLOT_HEIGHT,
                                         PLOT_LEFT, PLOT_RIGHT);
    engine::Image& plot = engine::UiFactory::CreateImage(frame, "Picture", engine::colors::kWhite);
    plot.raycastTarget = false;  // a finger on the graph scrolls the list
    RectOf(plot).Stretch();
    // A reference, so the picture, series, colours and mark labels are written into the component
    // itself and not into a copy.
    vantrel::StatsGraphs::Graph& graph = graphs.graphs[index];
    graph.plot = &plot;
    graph.series = series;
    graph.colours = colours;
    // The labels start empty and all in one spot, halfway up the picture's left edge; the
    // component gets them through tickLabels. Each is 174 wide and ends 12 units left of the
    // picture, reaching 186 out, which fits in the 190 kept free by PLOT_LEFT. Widen that margin
    // if the labels need more room.
    for (int i = 0; i < TICK_LABELS; ++i) {
        engine::Text& label = kit::Label(RectOf(plot), ("Mark" + std::to_string(i)).c_str(), 30.0f,
                                         engine::TextAnchor::MiddleRight);
        label.outline = false;
        label.text.clear();
        label.color = engine::Color(1.0f, 1.0f, 1.0f, 0.75f);
        engine::RectTransform& rect = RectOf(label);
        rect.anchorMin = rect.anchorMax = Vector2(0.0f, 0.5f);
        rect.pivot = Vector2(1.0f, 0.5f);
        rect.anchoredPosition = Vector2(-12.0f, 0.0f);
        rect.sizeDelta = Vector2(PLOT_LEFT - 16.0f, 40.0f);
        graph.tickLabels.push_back(&label);
    }

    // The 8 is the 4 above the picture plus 4 below it. For the first graph the picture spans 170
    // to 470 and this strip 474 to 518.
    engine::RectTransform& ends = Strip(block, (name + "Ends").c_str(), top + TITLE_HEIGHT + 8.0f + PLOT_HEIGHT,
                                        ENDS_HEIGHT, PLOT_LEFT, PLOT_RIGHT);
    const engine::Color faint(1.0f, 1.0f, 1.0f, 0.75f);
    // Where the graph starts, one label per range, shown while its range is chosen.
    constexpr std::array<const char*, vantrel::StatsHistory::RANGE_COUNT> STARTS = {
        "Stats.GraphHourAgo", "Stats.GraphDayAgo", "Stats.GraphFirstStart"};
    // The start labels lie on top of each other in the same strip, so no more than one should be
    // active at a time. Both graphs append here, which leaves each range with two labels, one per
    // graph.
    for (size_t i = 0; i < STARTS.size(); ++i)
        graphs.rangeLabels[i].push_back(
            &KeyLabel(ends, "Start", 30.0f, engine::TextAnchor::MiddleLeft, STARTS[i], faint).gameObject());
    KeyLabel(ends, "Now", 30.0f, engine::TextAnchor::MiddleRight, "Stats.GraphNow", faint);
}

}  // namespace

// Call it once per block: a second call would add another component and a second set of children.
void BuildStatsGraphs(engine::RectTransform& block) {
    auto& graphs = block.gameObject().AddComponent<vantrel::StatsGraphs>();
    graphs.chosenColour = engine::ColorFromHex(kChosen);
    graphs.otherColour = engine::ColorFromHex(kOther);
    graphs.chosenLabelColour = engine::ColorFromHex(kChosenLabel);
    graphs.otherLabelColour = engine::colors::kWhite;
    graphs.background = engine::ColorFromHex(0x0B1120);
    graphs.gridColour = engine::Color(1.0f, 1.0f, 1.0f, 0.14f);
    RangeButtons(block, graphs);
    Graph(block, graphs, 0, "Stats.GraphRates", {"Stats.GraphRPPerSecond", "Stats.GraphMoneyPerSecond"},
          {Series::RPPS, Series::MPS});
    Graph(block, graphs, 1, "Stats.GraphBalances", {"Stats.GraphRPHeld", "Stats.GraphMoneyHeld"},
          {Series::RP, Series::Money});

    // Over the pictures while the range has nothing to show.
    engine::RectTransform& note = engine::RectTransform::Create(block.gameObject().scene(), "Empty", &block);
    // One parent over the whole block holds both messages, so switching this single object shows
    // or hides the two together.
    note.Stretch();
    for (float top : GRAPH_TOPS) {
        // Uses the same top, height and margins as the picture frame in Graph, so the message is
        // centred on the picture. Change the two places together.
        engine::RectTransform& over =
            Strip(note, "Note", top + TITLE_HEIGHT + 4.0f, PLOT_HEIGHT, PLOT_LEFT, PLOT_RIGHT);
        KeyLabel(over, "Text", 34.0f, engine::TextAnchor::MiddleCenter, "Stats.GraphEmpty",
                 engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
    }
    graphs.emptyNote = &note.gameObject();
    // Has to stay after the building above: by now the buttons, the start labels and the empty
    // note are all registered, so the first choice of range can reach them.
    graphs.SetRange(Range::Hour);
}

}  // namespace scene
