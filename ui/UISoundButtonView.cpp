#include "ui/UISoundButtonView.h"

SKY_REFLECT(UISoundButtonView) {
    r.Field("onStateView", &UISoundButtonView::onStateView);
    r.Field("offStateView", &UISoundButtonView::offStateView);
    r.Field("onState", &UISoundButtonView::onState);
    r.Validator([](const UISoundButtonView& v, std::vector<std::string>& problems) {
        if (!v.onStateView) problems.push_back("onStateView: the sound view needs its on picture");
        if (!v.offStateView)
            problems.push_back("offStateView: the sound view needs its off picture");
    });
}

void UISoundButtonView::SetState(bool on) {
    onState = on;
    if (UIView* v = onStateView.get()) v->setShow(on);
    if (UIView* v = offStateView.get()) v->setShow(!on);
}

void UISoundButtonView::Show(bool value) {
    if (UIView* v = onStateView.get()) v->setShow(value && onState);
    if (UIView* v = offStateView.get()) v->setShow(value && !onState);
}
