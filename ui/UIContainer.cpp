#include "ui/UIContainer.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(UIContainer) {}

void UIContainer::setShow(bool value) {
    UIElement::setShow(value);
    // A copy: a child's override may re-parent things.
    const std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children)
        if (auto* e = child->gameObject().GetComponent<UIElement>()) e->setShow(value);
}
