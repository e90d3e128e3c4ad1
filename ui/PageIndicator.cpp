/*
 * Selects the toggle whose index equals the page and deselects the others; a page beyond the
 * toggles leaves none selected.
 */
#include "ui/PageIndicator.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PageIndicator) {
    SKY_FIELD(indicators);
}

void PageIndicator::SetPage(int page) {
    pageIndex = page;
    for (size_t i = 0; i < indicators.size(); ++i)
        if (UIToggle* t = indicators[i].get()) t->SetSelect(static_cast<int>(i) == page);
}
