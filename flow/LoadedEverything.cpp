/*
 * Looks up the controller and its flag afresh on each call.
 */
#include "flow/LoadedEverything.h"

#include "flow/SaveController.h"

namespace vantrel {

bool LoadedEverything() {
    const SaveController* save = SaveController::Instance();
    // The null test must come first: it guards the dereference.
    return save != nullptr && save->loadedEverything;
}

}  // namespace vantrel
