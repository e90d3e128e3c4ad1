/*
 * Passes an objective's text and picture on to the card's two views; a view that is not linked is
 * skipped.
 */
#include "screens/ObjectiveInfo.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ObjectiveInfo) {
    SKY_FIELD(imageView);
    SKY_FIELD(descriptionLabel);
}

void ObjectiveInfo::setDescription(const std::string& value) {
    if (UIText* l = descriptionLabel.get()) l->setText(value);
}

void ObjectiveInfo::setImage(const std::shared_ptr<engine::Texture>& value) {
    if (UIView* v = imageView.get()) v->setTexture(value);
}
