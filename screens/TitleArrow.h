// A mark's arrow with a caption ("Target", "Crate"): the caption keeps its own rotation
// (fixedRotation, so it reads upright whichever way the arrow points) and sits beside a sideways
// arrow (horizontPosition) or beside one pointing up or down (vecticalePosition).
#pragma once

#include "core/AObject.h"
#include "engine/core/Ref.h"
#include "text/UIText.h"

#include <string>

class TitleArrow : public AObject {
    SKY_COMPONENT(TitleArrow, AObject)

public:
    engine::Ref<UIText> title;
    engine::Vec3 horizontPosition{0, 0, 0};
    engine::Vec3 vecticalePosition{0, 0, 0};
    engine::Vec3 fixedRotation{0, 0, 0}; // Euler degrees

    void setText(const std::string& value);

    // The title kinds' caption rule: on a change of `visible` the arrow's caption becomes
    // invisibleText (off screen) or visibleText (on screen), and `visibility` takes it.
    static void Caption(AObject* arrow, bool visible, bool& visibility,
                        const std::string& visibleText, const std::string& invisibleText);

    void LateUpdate() override;
};
