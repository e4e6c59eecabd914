#include "scene/Adverts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scene/Offers.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "services/AdController.h"
#include "services/LanguageController.h"
#include "services/SponsorClip.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::RectOf;

constexpr int SPONSOR_CHIPS = 3;
constexpr float BANNER_HEIGHT = 84.0f;     // canvas units: 42 px at 540x960
constexpr float BANNER_TAG_LEFT = 150.0f;  // the "Sponsor" tag's box, from the strip's left edge
constexpr float BANNER_TAG_WIDTH = 260.0f;
constexpr float BANNER_GAP = 20.0f;  // between the tag's box and the name's, and right of the name
// The sponsors' colours when the scene values name none.
constexpr unsigned kDefaultPalette[] = {0xE63946, 0x2A9D8F, 0xF4A261, 0x457B9D, 0x9B5DE5, 0xFFD166};

engine::Text& Line(engine::RectTransform& parent, const char* name, float size, Color colour, bool bold) {
    engine::Text& text = engine::UiFactory::CreateText(parent, name, "", size, colour);
    text.raycastTarget = false;
    text.bold = bold;
    text.wrap = false;
    return text;
}

void ReadConfiguration(vantrel::AdController& ads, vantrel::SponsorClip& clip, const SceneValues& values) {
    ads.appId = values.Get<std::string>("/adverts/appId", "");
    ads.rewardedAdUnitId = values.Get<std::string>("/adverts/rewardedAdUnitId", "");
    ads.interstitialId = values.Get<std::string>("/adverts/interstitialId", "");
    ads.banerAdUnitId = values.Get<std::string>("/adverts/bannerAdUnitId", "");
    ads.longWait = values.Get<float>("/adverts/longWait", ads.longWait);
    ads.shortWait = values.Get<float>("/adverts/shortWait", ads.shortWait);
    ads.interstitialInterval = values.Get<float>("/adverts/interstitialInterval", ads.interstitialInterval);
    ads.giveUpWait = values.Get<float>("/adverts/giveUpWait", ads.giveUpWait);
    clip.rewardedSeconds = values.Get<float>("/adverts/rewardedSeconds", clip.rewardedSeconds);
    clip.interstitialSeconds = values.Get<float>("/adverts/interstitialSeconds", clip.interstitialSeconds);
    clip.bannerSeconds = values.Get<float>("/adverts/bannerSeconds", clip.bannerSeconds);
    for (int i = 0; i < 6; ++i)
        clip.palette.push_back(
            kit::ColourValue(values, "/adverts/palette/" + std::to_string(i), kDefaultPalette[i]));
}

// The full-screen clip: a countdown and a close cross at the top, the featured sponsor's card
// sliding through the middle, the progress bar and the other sponsors along the bottom.
void BuildClip(engine::RectTransform& root, vantrel::SponsorClip& clip) {
    engine::Image& backdrop = kit::TouchBlocker(root, "SponsorClip");  // swallows every touch
    backdrop.color = ColorFromHex(0x101522);
    engine::RectTransform& panel = RectOf(backdrop);
    clip.clipRoot = &backdrop.gameObject();
    clip.backdrop = &backdrop;

    engine::Text& tag = Line(panel, "Sponsored", 40.0f, ColorFromHex(0xB8C4DC), true);
    engine::LocalizedText::Bind(tag, "Adverts.Sponsored", true);
    kit::PlaceFromTop(RectOf(tag), 70.0f, Vector2(600.0f, 80.0f));

    engine::Image& timer = engine::UiFactory::CreateImage(panel, "Timer", ColorFromHex(0x000000));
    timer.color.a = 0.45f;
    engine::UiFactory::MakeRounded(timer, 55.0f);
    RectOf(timer).Place(Vector2(0.0f, 1.0f), Vector2(100.0f, -110.0f), Vector2(110.0f));
    timer.raycastTarget = false;
    engine::Text& countdown = Line(RectOf(timer), "Countdown", 56.0f, engine::colors::kWhite, true);
    RectOf(countdown).Stretch();
    clip.countdownText = &countdown;

    engine::Button& close = engine::UiFactory::CreateButton(panel, "Close", "X", ColorFromHex(0x2B3A5C));
    engine::UiFactory::MakeRounded(*close.gameObject().GetComponent<engine::Image>(), 55.0f);
    RectOf(close).Place(Vector2(1.0f, 1.0f), Vector2(-100.0f, -110.0f), Vector2(110.0f));
    clip.closeButton = &close;

    engine::Text& headline = Line(panel, "Headline", 52.0f, engine::colors::kWhite, true);
    engine::LocalizedText::Bind(headline, "Adverts.BroughtToYouBy");
    headline.wrap = true;
    kit::PlaceFromTop(RectOf(headline), 330.0f, Vector2(900.0f, 160.0f));

    // The card moves along x only; its name fills it in bold, the partner line below.
    engine::Image& card = engine::UiFactory::CreateImage(panel, "Feature", engine::colors::kWhite);
    engine::UiFactory::MakeRounded(card, 48.0f);
    card.raycastTarget = false;
    RectOf(card).Place(Vector2(0.5f), Vector2(0.0f, 60.0f), Vector2(900.0f, 480.0f));
    clip.feature = &RectOf(card);
    clip.featureImage = &card;
    engine::Text& name = Line(RectOf(card), "Name", 104.0f, engine::colors::kWhite, true);
    name.outline = true;
    name.outlineWidth = 4.0f;
    name.wrap = true;
    RectOf(name).Place(Vector2(0.5f), Vector2(0.0f, 40.0f), Vector2(840.0f, 260.0f));
    clip.featureName = &name;
    engine::Text& partner = Line(RectOf(card), "Partner", 44.0f, ColorFromHex(0xFFFFFF), false);
    engine::LocalizedText::Bind(partner, "Adverts.OfficialPartner");
    RectOf(partner).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 80.0f), Vector2(840.0f, 70.0f));

    engine::Text& hint = Line(panel, "RewardHint", 44.0f, kit::kRPColour, true);
    engine::LocalizedText::Bind(hint, "Adverts.WatchToTheEnd");
    hint.wrap = true;
    RectOf(hint).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 560.0f), Vector2(900.0f, 120.0f));
    clip.rewardHint = &hint.gameObject();

    engine::Image& track = engine::UiFactory::CreateImage(panel, "Progress", ColorFromHex(0x2B3A5C));
    track.raycastTarget = false;
    engine::UiFactory::MakeRounded(track, 14.0f);
    RectOf(track).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 460.0f), Vector2(880.0f, 28.0f));
    engine::Image& fill = engine::UiFactory::CreateImage(RectOf(track), "Fill", kit::kRPColour);
    fill.raycastTarget = false;
    RectOf(fill).Stretch();
    clip.progressFill = &fill;

    engine::Text& also = Line(panel, "AlsoWith", 38.0f, ColorFromHex(0xB8C4DC), false);
    engine::LocalizedText::Bind(also, "Adverts.AlsoWith");
    RectOf(also).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 340.0f), Vector2(900.0f, 70.0f));
    for (int i = 0; i < SPONSOR_CHIPS; ++i) {
        engine::Text& chip =
            Line(panel, ("Chip" + std::to_string(i)).c_str(), 40.0f, engine::colors::kWhite, true);
        chip.wrap = true;
        RectOf(chip).Place(Vector2(0.5f, 0.0f), Vector2((static_cast<float>(i) - 1.0f) * 320.0f, 230.0f),
                           Vector2(300.0f, 130.0f));
        clip.chips.push_back(&chip);
    }
}

// The banner: a strip along the bottom edge naming one sponsor at a time. It lets touches through,
// so it never takes a tap meant for the panels beneath.
void BuildBanner(engine::World& world, vantrel::SponsorClip& clip) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "BannerCanvas", 0.5f);
    canvas.sortingOrder = 15;  // above the HUD, below the options and the dialog
    engine::Image& strip = engine::UiFactory::CreateImage(RectOf(canvas), "Banner", ColorFromHex(0x0B0F1A));
    strip.color.a = 0.85f;
    strip.raycastTarget = false;
    RectOf(strip).anchorMin = Vector2(0.0f, 0.0f);
    RectOf(strip).anchorMax = Vector2(1.0f, 0.0f);
    RectOf(strip).pivot = Vector2(0.5f, 0.0f);
    RectOf(strip).sizeDelta = Vector2(0.0f, BANNER_HEIGHT);
    engine::Text& tag = Line(RectOf(strip), "Tag", 30.0f, ColorFromHex(0xB8C4DC), true);
    engine::LocalizedText::Bind(tag, "Adverts.Sponsor", true);
    tag.alignment = engine::TextAnchor::MiddleLeft;
    RectOf(tag).Place(Vector2(0.0f, 0.5f), Vector2(BANNER_TAG_LEFT, 0.0f),
                      Vector2(BANNER_TAG_WIDTH, BANNER_HEIGHT));
    // The name has the strip right of the tag's box to itself, so that a long name in a language
    // with a long tag ("Patrocinador") shrinks instead of running over it.
    engine::Text& name = Line(RectOf(strip), "Name", 46.0f, engine::colors::kWhite, true);
    constexpr float nameLeft = BANNER_TAG_LEFT + BANNER_TAG_WIDTH + BANNER_GAP;
    RectOf(name).anchorMin = Vector2(0.0f, 0.5f);
    RectOf(name).anchorMax = Vector2(1.0f, 0.5f);
    RectOf(name).pivot = Vector2(0.5f, 0.5f);
    RectOf(name).anchoredPosition = Vector2((nameLeft - BANNER_GAP) / 2.0f, 0.0f);
    RectOf(name).sizeDelta = Vector2(-(nameLeft + BANNER_GAP), BANNER_HEIGHT);
    clip.bannerRoot = &strip.gameObject();
    clip.bannerText = &name;
}

// The badge asks first: watch the clip for the amount, or not now (a longer wait for the next).
void WireOfferBadge(engine::World& world, vantrel::AdController& ads) {
    engine::GameObject* badge = world.scene().Find(kAdOfferBadge);
    if (badge == nullptr) return;
    engine::Text& amount = Line(RectOf(*badge), "AdRewardText", 34.0f, kit::kRPColour, true);
    amount.outline = true;
    RectOf(amount).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, -30.0f), Vector2(260.0f, 56.0f));
    ads.AdRewardText = &amount;
    auto* button = badge->GetComponent<engine::Button>();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    vantrel::AdController* owner = &ads;
    button->onClick.AddListener([owner] {
        vantrel::ModalPanelController* dialog = vantrel::ModalPanelController::Instance();
        const vantrel::LanguageController* language = vantrel::LanguageController::Instance();
        vantrel::UIController* ui = vantrel::UIController::Instance();
        if (dialog == nullptr || language == nullptr || ui == nullptr || dialog->IsShowing()) return;
        ui->SlideAdOffer(false);
        dialog->Choice(
            language->ADVERTS_OFFER_TITLE, language->ADVERTS_OFFER_TEXT, [owner] { owner->ShowVideoAd(); },
            [owner] { owner->CancelAd(); }, nullptr, owner->adReward);
    });
}

}  // namespace

vantrel::AdController& BuildAdverts(engine::World& world, const SceneValues& values) {
    auto& ads = world.scene().CreateObject("AdController").AddComponent<vantrel::AdController>();
    WireOfferBadge(world, ads);
    // An advert-free game installs no service: no badge, banner nor interstitial, and every request
    // for a video ends at once with the plain amounts.
    if (!values.Get<bool>("/adverts/enabled", true)) return ads;
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kAdvertCanvas, 0.5f);
    canvas.sortingOrder = 40;  // over everything, the dialog included
    auto& clip = canvas.gameObject().AddComponent<vantrel::SponsorClip>();
    ReadConfiguration(ads, clip, values);
    BuildClip(RectOf(canvas), clip);
    BuildBanner(world, clip);
    return ads;
}

}  // namespace scene
