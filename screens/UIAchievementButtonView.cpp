/*
 * Draws an achievement's button in one of two looks: unfinished, with a percentage and a bar, or
 * completed, with a title and a tick. SetProgress and SetComplete choose the look, Show and Press
 * set the other two flags, and each of them ends in Apply. Apply works out the visibility of the
 * parts from these three flags alone, so the calls may come in any order.
 */
#include "screens/UIAchievementButtonView.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>
#include <cmath>

SKY_REFLECT(UIAchievementButtonView) {
    SKY_FIELD(icons).Required("the badge of the achievement");
    SKY_FIELD(textProgress).Required("the percentage of an unfinished achievement");
    SKY_FIELD(textTitle).Required("the title of a completed achievement");
    SKY_FIELD(roundText);
    SKY_FIELD(textDescription);
    SKY_FIELD(progressBar);
    SKY_FIELD(tick);
    SKY_FIELD(normal);
    SKY_FIELD(pressed);
}

namespace {
void ShowIf(UIElement* e, bool value) {
    if (e) e->setShow(value);
}
} // namespace

void UIAchievementButtonView::setTitle(const std::string& value) {
    if (UIText* t = textTitle.get()) t->setText(value);
    // Applied after the new text is set, so that it works on the new title and not the former one.
    if (RoundText* r = roundText.get()) r->Apply();
}

void UIAchievementButtonView::setProgress(const std::string& value) {
    if (UIText* t = textProgress.get()) t->setText(value);
}

void UIAchievementButtonView::setIcon(int value) {
    if (UIIndicator* i = icons.get()) i->SetState(value);
}

void UIAchievementButtonView::setDescription(const std::string& value) {
    if (UIText* t = textDescription.get()) t->setText(value);
}

std::string UIAchievementButtonView::ProgressText(float p) {
    // 0.7f is 0.69999999: a thousandth of a percent is forgiven before the whole part is taken.
    const double percent = std::floor(static_cast<double>(p) * 100.0 + 1e-3);
    // A share outside the range is held at its ends: -0.2 gives 0 and 1.5 gives 100.
    int whole = static_cast<int>(std::clamp(percent, 0.0, 100.0));
    // 100 is kept for a share of at least 1. For 0.999995 the percentage is 99.9995, the added
    // thousandth lifts it past 100, and this line brings it back to 99.
    if (!(p >= 1)) whole = std::min(whole, 99);
    std::string out = PROGRESS_FORMAT;
    // The format must contain "{0}", whose three characters are replaced; without it find returns
    // npos and replace throws.
    out.replace(out.find("{0}"), 3, std::to_string(whole));
    return out;
}

void UIAchievementButtonView::SetProgress(float p) {
    isCompleted = false;
    setProgress(ProgressText(p));
    // The bar takes the share itself, not the rounded percentage, so it can move while the number
    // stands still.
    if (UIProgressBar* b = progressBar.get()) b->setProgress(std::clamp(p, 0.0f, 1.0f));
    setIcon(0);
    Apply();
}

void UIAchievementButtonView::SetComplete(const std::string& title, int icon) {
    isCompleted = true;
    setTitle(title);
    setIcon(icon);
    Apply();
}

void UIAchievementButtonView::Show(bool value) {
    isShown_ = value;
    Apply();
}

void UIAchievementButtonView::Press(bool value) {
    isPressed_ = value;
    Apply();
}

void UIAchievementButtonView::Apply() {
    // While the button is hidden each part is off, but the completed and pressed flags are kept,
    // so Show(true) brings back the same look.
    const bool v = isShown_;
    ShowIf(icons.get(), v);
    ShowIf(textProgress.get(), v && !isCompleted);
    ShowIf(progressBar.get(), v && !isCompleted);
    ShowIf(textTitle.get(), v && isCompleted);
    ShowIf(tick.get(), v && isCompleted);
    ShowIf(textDescription.get(), v);
    // The two backgrounds exclude each other, so a shown button has just one of them.
    ShowIf(normal.get(), v && !isPressed_);
    ShowIf(pressed.get(), v && isPressed_);
}
