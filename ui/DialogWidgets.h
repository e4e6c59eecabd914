// What the game's two dialogs, the modal dialog and the quest panel, do alike with their widgets:
// show and hide the ones that may be missing, set labels in the language in use, share the answer
// row among the buttons shown and raise the box into place.
#pragma once

#include <initializer_list>
#include <string>

namespace engine {
class Button;
class Component;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel::dialog {

// Both do nothing with an absent widget, which a scene may leave out.
void SetActive(engine::GameObject* object, bool active);
void SetActive(engine::Component* component, bool active);
bool IsActive(const engine::Component* component);

// The text in capitals by the rules of the language in use.
std::string Upper(const std::string& text);
// Until a language is chosen its texts are empty: the label keeps the scene's word meanwhile.
void SetLabel(engine::Text* label, const std::string& text);

// The buttons shown share their row (the first one's parent), evenly and centred, in the order
// given; hidden and absent ones take no room.
void ArrangeButtonRow(std::initializer_list<engine::Button*> buttons);

// One frame of the box rising to its rest at y = 0, a share of the distance left each second of
// real time (the dialogs also open while a video has frozen the game's clock).
void RiseContent(engine::RectTransform* content, float unscaledDeltaTime, float speed);

}  // namespace vantrel::dialog
