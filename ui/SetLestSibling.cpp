/*
 * Moves the object among its siblings again each time it is enabled.
 */
#include "ui/SetLestSibling.h"

#include "engine/core/Transform.h"

namespace vantrel {

void SetLestSibling::OnEnable() {
    if (last)
        transform().SetAsLastSibling();
    else
        transform().SetAsFirstSibling();
}

}  // namespace vantrel
