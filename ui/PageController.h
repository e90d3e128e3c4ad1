// A screen that shows a long list of entries a page at a time on a fixed row of entry buttons,
// with previous / next / back buttons, a page indicator and a page remembered in the store
// under `id` (which is also the name of its state in the root states controller).
//
// The remembered page is a stored value, so it is not trusted: when the view appears it is
// clamped to [0, pageCount - 1] (a list that became shorter reopens on its last page). Entries
// past the end of the list are never handed to the provider: their buttons are hidden, and
// clicks on them are ignored.
#pragma once

#include "engine/core/Event.h"
#include "ui/PageDataProvider.h"
#include "ui/PageIndicator.h"
#include "ui/UIButton.h"
#include "ui/UIController.h"

class UIStatesController;

#include <string>
#include <vector>

class PageController : public UIController {
    SKY_COMPONENT(PageController, UIController)

    engine::Event<PageController*, int> onPageSet;
    // The entry's index in the whole list.
    engine::Event<PageController*, int> onElementClicked;
    std::string id = "PageController";
    std::vector<engine::Ref<UIButton>> buttons;
    engine::Ref<UIButton> leftButton, rightButton, backButton;
    engine::Ref<PageDataProvider> dataProvider;
    engine::Ref<PageIndicator> pageIndicator;
    int pageCount = 0;
    bool isFocused = false;

    // The remembered page (0 when the key is absent); writing stores it.
    int page() const;
    void setPage(int value);
    // The number of entry buttons.
    int elementCount() const { return static_cast<int>(buttons.size()); }

    void SetPage(int page);
    void OnButtonClicked(UIButton* button);
    // Asks the root states controller (before any showing, the scene's first one) to show the
    // state named `id`.
    void Show();
    void Back();

    void ViewWillAppear() override;
    void ViewDidAppear() override;
    void Start() override;
    void Update() override;

private:
    int EntryCount() const;
    // The controller that showed it; before that, the scene's first states controller.
    UIStatesController* States() const;
    void OnBack(UIButton*) { Back(); }
    void OnLeft(UIButton*) { SetPage(page() - 1); }
    void OnRight(UIButton*) { SetPage(page() + 1); }
};
