// The look of one achievement button of the achievements screen: a card (at rest or pressed),
// the badge, and either the progress of an unfinished achievement (its percentage and a bar,
// the badge's state 0) or the title of a completed one, bent along a gentle arc, with its own
// badge and a tick. The description shows in both. A hidden or disabled button shows nothing.
#pragma once

#include "engine/core/Ref.h"
#include "text/RoundText.h"
#include "text/UIText.h"
#include "ui/UIButtonView.h"
#include "ui/UIElement.h"
#include "ui/UIIndicator.h"
#include "ui/UIProgressBar.h"

#include <string>

class UIAchievementButtonView : public UIButtonView {
    SKY_COMPONENT(UIAchievementButtonView, UIButtonView)

public:
    static constexpr const char* PROGRESS_FORMAT = "{0}%";

    // State 0: the badge of an unfinished achievement; state n: the badge of icon n.
    engine::Ref<UIIndicator> icons;
    engine::Ref<UIText> textProgress;
    engine::Ref<UIText> textTitle;
    // Bends textTitle's mesh after each change of the title; none leaves it straight.
    engine::Ref<RoundText> roundText;
    engine::Ref<UIText> textDescription;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<UIElement> tick;
    engine::Ref<UIElement> normal;
    engine::Ref<UIElement> pressed;
    bool isCompleted = false;

    void setTitle(const std::string& value);
    void setProgress(const std::string& value);
    void setIcon(int value);
    void setDescription(const std::string& value);

    // An unfinished achievement at share p: the whole percent below it ("99%" at 0.999; never
    // "100%" short of 1), the bar at p, the badge's state 0.
    void SetProgress(float p);
    // A completed one: its title, bent, and its badge.
    void SetComplete(const std::string& title, int icon);
    // The percentage text of a share: the whole percent, read so that a share stored as a
    // float a hair under n / 100 still shows n; at most 99 below 1.
    static std::string ProgressText(float p);

    void Disable(bool value) override { Show(!value); }
    void Show(bool value) override;
    void Press(bool value) override;

    bool shown() const { return isShown_; }

private:
    void Apply();

    bool isShown_ = true;
    bool isPressed_ = false;
};
