// Serves the entries of a paged list (campaign missions, achievements) to a page controller.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "ui/UIElement.h"

class PageDataProvider : public engine::Behaviour {
    SKY_COMPONENT(PageDataProvider, engine::Behaviour)

    virtual int GetElementCount() { return 0; }
    // Fills, shows or hides `element` for entry `index` (always below GetElementCount).
    virtual void SetElementWithIndex(UIElement* element, int index) {
        (void)element;
        (void)index;
    }
};
