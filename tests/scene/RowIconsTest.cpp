// The row pictures are painted on first use, each model's tile with its first picture: what a
// picture looks like must not depend on which pictures a run happened to show before it.
#include "scene/RowIcons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "ui/UIController.h"

namespace {

std::vector<std::uint8_t> Pixels(engine::Resources& resources, const std::string& path) {
    const auto sprite = resources.Get<engine::Sprite>(path);
    if (!sprite || !sprite->texture) return {};
    return sprite->texture->pixels();
}

TEST(RowIconsTest, APictureIsTheSameWhicheverPicturesWerePaintedBeforeIt) {
    using vantrel::UIController;
    const std::string tire = std::string(vantrel::Constants::TIRE_NAME);
    const std::string later = UIController::PartIconPath(tire, 5, 0, 0, false);
    const std::string wing = std::string(vantrel::Constants::FRONT_WING_NAME);
    const std::string painted = UIController::PartIconPath(wing, 5, 2017, 1, true);
    // One run shows a model 2 picture and a painted one first; the other asks for these alone.
    engine::World afterOthers, alone;
    scene::RegisterRowIcons(engine::Resources::Of(afterOthers));
    scene::RegisterRowIcons(engine::Resources::Of(alone));
    const auto first = Pixels(engine::Resources::Of(afterOthers), UIController::PartIconPath(tire, 2, 0, 0, false));
    Pixels(engine::Resources::Of(afterOthers), UIController::PartIconPath(wing, 2, 2016, 0, true));
    for (const std::string& path : {later, painted}) {
        SCOPED_TRACE(path);
        const auto shown = Pixels(engine::Resources::Of(afterOthers), path);
        ASSERT_EQ(shown.size(), static_cast<size_t>(scene::kRowIconSize * scene::kRowIconSize * 4));
        EXPECT_EQ(shown, Pixels(engine::Resources::Of(alone), path));
        // The models' tiles differ: a picture drawn on the wrong one would not match.
        EXPECT_NE(shown, first);
    }
}

}  // namespace
