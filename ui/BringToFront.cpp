/*
 * Makes the object its parent's last child each time it is enabled.
 */
#include "ui/BringToFront.h"

#include "engine/core/Transform.h"

namespace vantrel {

void BringToFront::OnEnable() { transform().SetAsLastSibling(); }

}  // namespace vantrel
