/*
 * Walks all the scene's objects and gives those that are one of the three upgrade lists a snapping
 * component told which panel it serves.
 */
#include "scene/ListSnapping.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"
#include "scene/UpgradeRows.h"
#include "ui/ScrollRectSnap.h"

namespace scene {

void AddListSnapping(engine::World& world) {
    struct List {
        std::string_view name;
        vantrel::ScrollablePanels panel;
    };
    static constexpr List LISTS[] = {{kCarPartsList, vantrel::ScrollablePanels::Car},
                                     {kStaffList, vantrel::ScrollablePanels::Hire},
                                     {kSponsorsList, vantrel::ScrollablePanels::Sponsors}};
    // The name alone is not enough: an object without a ScrollView is passed over. The walk goes
    // on after a match, so the lists must already be built.
    for (const auto& object : world.scene().objects())
        for (const List& list : LISTS)
            if (object->name() == list.name && object->GetComponent<engine::ScrollView>() != nullptr) {
                auto& snap = object->AddComponent<vantrel::ScrollRectSnap>();
                snap.panel = list.panel;
                snap.snapInH = false;
                snap.snapInV = true;
            }
}

}  // namespace scene
