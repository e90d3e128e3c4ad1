/*
 * Carries a caption along with an arrow. Caption changes the text only when the visibility differs
 * from the caller's last value, and LateUpdate sets the text's rotation and place again each
 * frame.
 */
#include "screens/TitleArrow.h"

#include "engine/core/FieldCodecs.h"

#include <cmath>
#include <glm/geometric.hpp>

SKY_REFLECT(TitleArrow) {
    SKY_FIELD(title).Required("the caption's text");
    SKY_FIELD(horizontPosition);
    SKY_FIELD(vecticalePosition);
    SKY_FIELD(fixedRotation);
}

void TitleArrow::setText(const std::string& value) {
    if (UIText* t = title.get()) t->setText(value);
}

void TitleArrow::Caption(AObject* arrow, bool visible, bool& visibility,
                         const std::string& visibleText, const std::string& invisibleText) {
    if (visible == visibility) return;
    visibility = visible;
    TitleArrow* titled = arrow ? arrow->GetComponent<TitleArrow>() : nullptr;
    if (titled) titled->setText(visible ? invisibleText : visibleText);
}

void TitleArrow::LateUpdate() {
    UIText* t = title.get();
    if (!t) return;
    t->setRotation(engine::math::Euler(fixedRotation));
    // The dot product is the cosine of the angle to the z axis, so above 0.5 means within 60
    // degrees of it, and abs treats both directions alike. A forward of (0, 0.6, -0.8) gives 0.8
    // and is sideways; (0, 1, 0) gives 0 and is not.
    const bool sideways = std::abs(glm::dot(engine::Vec3(0, 0, 1), forward())) > 0.5f;
    t->setLocalPosition(sideways ? horizontPosition : vecticalePosition);
}
