/*
 * Creates a scene object carrying the tap handler and sets its bonus start time.
 */
#include "scene/CarTapping.h"

#include "engine/core/World.h"
#include "interaction/CarClickHandle.h"
#include "scene/SceneValues.h"

namespace scene {

vantrel::CarClickHandle& BuildCarTapping(engine::World& world, const SceneValues& values) {
    auto& handle = world.scene().CreateObject("CarClickHandle").AddComponent<vantrel::CarClickHandle>();
    // The handler's current value is the fallback, so a missing key changes nothing.
    handle.BonusStartTime = values.Get<float>("/carTapping/BonusStartTime", handle.BonusStartTime);
    return handle;
}

}  // namespace scene
