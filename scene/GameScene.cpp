/*
 * Builds the whole game world from scene.json and closes it down again at the end. The build
 * creates the root and the main controllers, then calls the other builders in turn, and between
 * those calls it joins objects to the controllers that use them. Many steps find their objects by
 * name, so the order matters: a step moved ahead of the one that makes its objects would find
 * nothing. Leaving the game runs the end work first and only then looks at whether the save
 * succeeded.
 */
#include "scene/GameScene.h"

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Resources.h"
#include "flow/GameController.h"
#include "flow/SaveController.h"
#include "flow/StatsController.h"
#include "interaction/CarClickHandle.h"
#include "interaction/ClickToShowUI.h"
#include "interaction/TouchControl.h"
#include "scene/Adverts.h"
#include "scene/BuildingPanels.h"
#include "scene/BulkBuyToggles.h"
#include "scene/CarTapping.h"
#include "scene/Drives.h"
#include "scene/Compound.h"
#include "scene/ConsentPanel.h"
#include "scene/GameServicesScreens.h"
#include "scene/DisplayPanel.h"
#include "scene/Effects.h"
#include "scene/FocusNavigation.h"
#include "scene/HelpControls.h"
#include "scene/Hud.h"
#include "scene/Interaction.h"
#include "scene/ListSnapping.h"
#include "scene/ModalPanel.h"
#include "scene/NotificationsAndAnalytics.h"
#include "scene/Models.h"
#include "scene/OptionsPanel.h"
#include "scene/QuestsAndTutorial.h"
#include "scene/RowIcons.h"
#include "scene/SavesPanel.h"
#include "scene/SecondCar.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"
#include "scene/Snow.h"
#include "scene/Sounds.h"
#include "scene/StatsScreen.h"
#include "scene/Traffic.h"
#include "services/LanguageController.h"
#include "services/NotificationController.h"
#include "ui/GraphicsController.h"
#include "ui/SoundsController.h"
#include "ui/ModalPanelController.h"

namespace scene {

namespace {

// Loads the file afresh on each call and keeps nothing, so the scene and the save tools each read
// their own copy.
SceneValues LoadSceneValues() { return SceneValues::Load(engine::AssetsFolder() / "scene.json"); }

// The one place where these two values are read, so the game and the save tools get the same key
// and paint, and the same 0 when an entry is absent.
SaveSettings SaveSettingsFrom(const SceneValues& values) {
    SaveSettings settings;
    // Read as an int and cut to 16 bits: 70000 would become 70000 - 65536 = 4464.
    settings.scrambleKey = static_cast<char16_t>(values.Get<int>("/save/scrambleKey", 0));
    settings.defaultPaint = values.Get<int>("/save/defaultPaint", 0);
    return settings;
}

}  // namespace

SaveSettings ReadSaveSettings() { return SaveSettingsFrom(LoadSceneValues()); }

bool EndGame(engine::World& world) {
    // Runs before the save controller is asked below, since the flag read there has to tell of
    // this last save.
    if (auto* game = world.FindInstance<vantrel::GameController>()) game->DoEndStuff();
    // Quitting is leaving too: the notifications wait in the store for the desktop, or the next start.
    if (auto* notifications = world.FindInstance<vantrel::NotificationController>())
        notifications->ScheduleNotifications();
    const auto* save = world.FindInstance<vantrel::SaveController>();
    // A world without a save controller counts as a good end, as there was nothing to save.
    if (save == nullptr || !save->lastSaveFailed) return true;
    // The last word the player gets: there is no later save point to try again at.
    const std::string since = save->lastSavedAt.ToIso8601().substr(0, 19);
    // The 19 characters kept are the date and time down to the second, in the form
    // YYYY-MM-DDThh:mm:ss.
    engine::Log::Warning("vantrel: the game ended without being saved; what was played since " + since +
                         " is not kept");
    return false;
}

void BuildGameScene(engine::World& world) {
    // Lives until this function returns. Builders get it by reference, so whatever they need
    // later, in a button's handler for example, must be copied out of it.
    const SceneValues values = LoadSceneValues();
    // The root every controller of the game hangs under; the subsystems add theirs as they land.
    engine::Scene& objects = world.scene();
    // Later steps find this root by its name, among them BuildEffects and AddFocusNavigation, so
    // renaming it here alone would break them.
    engine::Transform& root = objects.CreateObject("Game").transform();
    auto& game = objects.CreateObject("GameController", &root).AddComponent<vantrel::GameController>();
    objects.CreateObject("MoneyController", &root).AddComponent<vantrel::MoneyController>();
    objects.CreateObject("StateController", &root).AddComponent<vantrel::StateController>();
    auto& stats = objects.CreateObject("StatsController", &root).AddComponent<vantrel::StatsController>();
    objects.CreateObject("TouchControl", &root).AddComponent<vantrel::TouchControl>();

    auto& save = objects.CreateObject("SaveController", &root).AddComponent<vantrel::SaveController>();
    const SaveSettings settings = SaveSettingsFrom(values);
    save.scrambleKey = settings.scrambleKey;
    save.defaultPaint = settings.defaultPaint;

    auto& language =
        objects.CreateObject("LanguageController", &root).AddComponent<vantrel::LanguageController>();
    language.defaultLanguage = values.Get<std::string>("/language/defaultLanguage", "en");
    // True ignores the player's system language.
    language.startWithDefaultLanguage = values.Get<bool>("/language/startWithDefaultLanguage", false);

    auto& sounds = objects.CreateObject("SoundsController", &root).AddComponent<vantrel::SoundsController>();
    auto& graphics =
        objects.CreateObject("GraphicsController", &root).AddComponent<vantrel::GraphicsController>();
    // The controller's own default is the fallback, so a scene file without this entry changes
    // nothing.
    graphics.shadowDistance = values.Get<float>("/graphics/shadowDistance", graphics.shadowDistance);
    BuildSounds(world, sounds);

    // Before the HUD, so that its rows start with their pictures.
    RegisterRowIcons(engine::Resources::Of(world));
    BuildHud(world, values);
    BuildBulkBuyToggles(world);
    // The advert button's handler below captures this reference and the game controller's. Both
    // are components of the world's objects, so they outlast this function.
    vantrel::ModalPanelController& dialog = BuildModalPanel(world, values);
    BuildOptionsPanel(world, values, sounds, graphics);
    // Follows the options panel because it looks up two of that panel's buttons by path.
    BuildGameServicesScreens(world, values);
    BuildSavesPanel(world, values);
    BuildDisplayPanel(world, values);
    // The dialog's advert button doubles the welcome-back earnings.
    dialog.AdButton->onClick.AddListener([&dialog, &game] {
        dialog.ClosePanel();
        game.GetStartAdReward();
    });
    // If the HUD has no panel at this path, the stats screen is left out and the build goes on.
    if (engine::GameObject* statsPanel =
            objects.Find(std::string(kHudCanvas) + "/" + kBuildingPanels + "/" + kDynoPanel + "/StatsPanel/Content"))
        BuildStatsScreen(*statsPanel->GetComponent<engine::RectTransform>(), stats);
    save.privacyPolicyUrl = values.Get<std::string>("/web/privacyPolicy", "");
    BuildConsentPanel(world, save);
    game.ratePageUrl = values.Get<std::string>("/web/ratePage", "");
    // Made before the car exists, so its car and its moving parts are filled in further down,
    // after the compound.
    auto& carTaps = BuildCarTapping(world, values);

    // The lookups by name that follow, for the daily reward, the year hand, the rollers and the
    // car, need what this builds.
    BuildCompound(world, values);
    BuildSnow(world, values, graphics);
    // The game controller shows the daily reward and the year hand, and turns the dyno's rollers.
    game.everyDayBonus = objects.Find(names::kDailyReward);
    if (game.everyDayBonus != nullptr) game.everyDayBonus->AddComponent<vantrel::ClickToShowUI>();
    game.Hand3D = objects.Find(names::kYearHand);
    // Adds one entry per name in the order of kDynoRollers.
    for (const char* roller : names::kDynoRollers) game.rollers.push_back(objects.Find(roller));
    stats.carRight = objects.Find(names::kCarTap);
    // Taps land on the car's tap box; what shakes is the car's drawn parts, not its moving object.
    carTaps.car = objects.Find(names::kCarTap);
    // Takes the car's direct children, and parts nested deeper move with them. BuildEffects hangs
    // the smoke emitters on the car later, so they are not among the parts that shake.
    for (engine::Transform* part : objects.Find(names::kCarR)->transform().children())
        if (&part->gameObject() != carTaps.car) carTaps.objectsToMove.push_back(&part->gameObject());
    AddInteraction(world, values);
    BuildModelControllers(world, values);
    // Must come after the compound: the bursts are attached to buildings found by name, and a
    // missing one gets none.
    BuildEffects(world, values);
    // Needs the compound for its help spots and the HUD for the icons of the two counters.
    AddHelpControls(world);
    AddListSnapping(world);
    BuildDrives(world, values);
    AddSecondCar(world);
    BuildTraffic(world, values);
    BuildNotificationsAndAnalytics(world);
    BuildAdverts(world, values);
    AddFocusNavigation(world);
    BuildQuestsAndTutorial(world, values);
    // Last: the clips may still be in the making.
    GiveSoundClips(sounds);
}

}  // namespace scene
