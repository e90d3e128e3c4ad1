/*
 * Lays out one page of a provider's list on a fixed row of buttons and turns button clicks into
 * list indices. ViewWillAppear works out pageCount first, and ViewDidAppear depends on it to clamp
 * the stored page before handing it to SetPage, which fills the row and stores the page again. The
 * current page is held in the key-value store rather than in a member, so the arrow and entry
 * clicks subscribed in Start read it back from there.
 */
#include "ui/PageController.h"

#include "engine/core/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "ui/UIStatesController.h"

#include <algorithm>

SKY_REFLECT(PageController) {
    SKY_FIELD(id);
    SKY_FIELD(buttons).Required("a page controller needs at least one entry button");
    SKY_FIELD(leftButton);
    SKY_FIELD(rightButton);
    SKY_FIELD(backButton);
    SKY_FIELD(dataProvider).Required("a page controller needs one");
    SKY_FIELD(pageIndicator);
}

int PageController::page() const {
    return engine::Store().GetInt(id, 0);
}

void PageController::setPage(int value) {
    engine::Store().SetInt(id, value);
}

// A missing provider and a negative count both read as 0, so the page arithmetic works on a total
// of at least zero.
int PageController::EntryCount() const {
    PageDataProvider* p = dataProvider.get();
    return p ? std::max(0, p->GetElementCount()) : 0;
}

void PageController::Start() {
    if (UIButton* b = backButton.get()) b->onClicked.Subscribe(this, &PageController::OnBack);
    if (UIButton* b = leftButton.get()) b->onClicked.Subscribe(this, &PageController::OnLeft);
    if (UIButton* b = rightButton.get()) b->onClicked.Subscribe(this, &PageController::OnRight);
    for (auto& ref : buttons)
        if (UIButton* b = ref.get()) b->onClicked.Subscribe(this, &PageController::OnButtonClicked);
}

void PageController::OnButtonClicked(UIButton* button) {
    if (onElementClicked.empty()) return;
    auto it = std::find_if(buttons.begin(), buttons.end(),
                           [&](const engine::Ref<UIButton>& b) { return b.get() == button; });
    if (it == buttons.end()) return;
    // Page offset plus place in the row: with 6 buttons, the third one on page 2 gives 2 * 6 + 2 =
    // 14.
    const int index = page() * elementCount() + static_cast<int>(it - buttons.begin());
    if (index < 0 || index >= EntryCount()) return; // a button past the end of the list
    onElementClicked.Raise(this, index);
}

void PageController::ViewWillAppear() {
    // The division rounds up: 13 entries on 6 buttons give (13 + 5) / 6 = 3 pages, and 0 entries
    // give 5 / 6 = 0.
    const int n = elementCount();
    // No entry buttons: no pages (and no division by zero).
    pageCount = n > 0 ? (EntryCount() + n - 1) / n : 0;
}

void PageController::ViewDidAppear() {
    if (pageCount <= 0) {
        // No entries at all: every button is past the end of the list.
        for (auto& ref : buttons)
            if (UIButton* b = ref.get()) b->setShow(false);
        if (UIButton* l = leftButton.get()) l->setShow(false);
        if (UIButton* r = rightButton.get()) r->setShow(false);
        return;
    }
    // The early return above guarantees pageCount - 1 >= 0; std::clamp needs its low bound not to
    // exceed its high one.
    SetPage(std::clamp(page(), 0, pageCount - 1));
}

void PageController::SetPage(int p) {
    // OnLeft and OnRight pass page() - 1 and page() + 1 unchecked; this test makes a step past
    // either end do nothing.
    if (p < 0 || p >= pageCount) return;
    const int n = elementCount();
    const int count = EntryCount();
    PageDataProvider* provider = dataProvider.get();
    for (int i = 0; i < n; ++i) {
        UIButton* b = buttons[static_cast<size_t>(i)].get();
        if (!b) continue;
        const int index = i + p * n;
        // With 13 entries and 6 buttons, page 2 covers indices 12 to 17: the first button gets
        // entry 12 and the other five are hidden. A button hidden by an earlier page is not shown
        // again here; that is up to the provider.
        if (index < count) {
            if (provider) provider->SetElementWithIndex(b, index);
        } else {
            b->setShow(false);
        }
    }
    if (UIButton* l = leftButton.get()) l->setShow(p > 0);
    if (UIButton* r = rightButton.get()) r->setShow(p < pageCount - 1);
    if (PageIndicator* ind = pageIndicator.get()) ind->SetPage(p);
    // Stored before the event is raised, so a listener that calls page() already gets the new
    // page.
    setPage(p);
    onPageSet.Raise(this, p);
}

UIStatesController* PageController::States() const {
    // Before its first showing no states controller has shown it yet: the scene's own then.
    if (auto* root = dynamic_cast<UIStatesController*>(rootControler.get())) return root;
    // A root that is set but is not a states controller gives null, and then Show and Back do
    // nothing.
    return rootControler.get() ? nullptr : UIStatesController::Find();
}

void PageController::Show() {
    if (UIStatesController* root = States()) root->Show(id);
}

void PageController::Back() {
    if (UIStatesController* root = States()) root->Back();
}

void PageController::Update() {
    if (!show()) return;
    // The back key: Escape, or a game controller's Back; a press made while a dialog is over the
    // page is the dialog's.
    const engine::InputState& in = engine::Input::state();
    if ((in.GetKeyDown(engine::KeyCode::Escape) || in.GetPadButtonDown(engine::PadButton::Back)) &&
        !ModalShown())
        isFocused = true;
    // Tested after the press, so a press and release seen in the same frame still goes back.
    if ((in.GetKeyUp(engine::KeyCode::Escape) || in.GetPadButtonUp(engine::PadButton::Back)) &&
        isFocused) {
        isFocused = false;
        Back();
    }
}
