/*
 * Turns its object by speed scaled with frame time, whatever the frame rate.
 */
#include "ui/RotateScript.h"

#include "engine/core/World.h"

namespace vantrel {

void RotateScript::Update() { transform().Rotate(speed * world().time().deltaTime); }

}  // namespace vantrel
