// A help control: a button or a scene spot that explains one thing of the game (a currency, a
// building, the drive, a car part, the racing year) in the modal dialog.
#pragma once

#include <optional>
#include <string>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

namespace vantrel {

// On the object of each help control; the scene (or Attach) says which help it shows. Lives as
// long as its control. The year help is also where the player confirms the move to the next year.
class ShowHelpUI final : public engine::Behaviour {
public:
    HelpUIs helpUI = HelpUIs::RP;

    // What one help shows: the dialog's title and text, and whether its OK confirms the year reset.
    struct Content {
        std::string title;
        std::string text;
        bool confirmsYearReset = false;
    };

    // Raised by the OK of the year help that offers the next year. The year reset listens to it
    // (GameController's ConfirmReset(true)); until then a confirmation only closes the dialog.
    using OnYearResetConfirmedEvent = engine::Event<>;
    static OnYearResetConfirmedEvent OnYearResetConfirmed;

    // Gives `button` a ShowHelpUI for `help` that opens it on every click; the rows and counters
    // built elsewhere wire their help buttons with this one line. Returns the behaviour.
    static ShowHelpUI& Attach(engine::Button& button, HelpUIs help);

    // The help of `help` in the current language and game; nullopt for a value outside HelpUIs
    // and for the year help while the car is racing or on its way to the race. Changes nothing.
    static std::optional<Content> ContentOf(HelpUIs help);

    // Opens the help in the modal dialog; a dialog already showing keeps the screen. The year
    // help notes that the player has opened it.
    void ShowUI();
};

}  // namespace vantrel
