/*
 * Shows the UIElement on its own object at Start; without one it does nothing.
 */
#include "screens/ShowAtStart.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "ui/UIElement.h"

SKY_REFLECT(ShowAtStart) {}

void ShowAtStart::Start() {
    if (auto* element = GetComponent<UIElement>()) element->setShow(true);
}
