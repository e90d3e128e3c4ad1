// Two score labels side by side: this run's score and the best one, in plain decimal.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "text/UIText.h"

class ScoresView : public engine::Behaviour {
    SKY_COMPONENT(ScoresView, engine::Behaviour)

public:
    engine::Ref<UIText> playerScoreLabel;
    engine::Ref<UIText> bestScoreLabel;

    void SetScores(int playerScore, int bestScore);
};
