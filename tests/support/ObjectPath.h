// An object's path in the scene, from its root down ("Options/Panel/Box/Languages/pl"): the form
// Scene::Find takes, for failure messages that say where a thing is.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace testsupport {

inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

}  // namespace testsupport
