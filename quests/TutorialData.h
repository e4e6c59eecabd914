// The persisted progress of the guided tutorial.
#pragma once

#include "economy/Constants.h"

namespace vantrel {

struct TutorialData {
    bool driveSucceededOnce = false;
    bool driveFailedOnce = false;
    NewTutorialSteps currentTutorialStep = NewTutorialSteps::Greetings;

    // Self deduces as const or mutable, so one list of members serves a visitor that reads them
    // and one that assigns; each string must keep naming its own member.
    template <class Self, class Visitor>
    static void Visit(Self& t, Visitor&& v) {
        v("driveSucceededOnce", t.driveSucceededOnce);
        v("driveFailedOnce", t.driveFailedOnce);
        v("currentTutorialStep", t.currentTutorialStep);
    }
};

}  // namespace vantrel
