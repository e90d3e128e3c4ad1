// The objective card's picture and description.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "text/UIText.h"
#include "ui/UIController.h"
#include "ui/UIView.h"

#include <memory>
#include <string>

// Neither link is required, and the setters write straight to the views without keeping a copy, so
// a value set while a link is empty is lost.
class ObjectiveInfo : public UIController {
    SKY_COMPONENT(ObjectiveInfo, UIController)

public:
    engine::Ref<UIView> imageView;
    engine::Ref<UIText> descriptionLabel;

    void setDescription(const std::string& value);
    void setImage(const std::shared_ptr<engine::Texture>& value);
};
