/*
 * Writes both scores as text in one call; a label that is not set is skipped without holding up
 * the other.
 */
#include "screens/ScoresView.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(ScoresView) {
    SKY_FIELD(playerScoreLabel);
    SKY_FIELD(bestScoreLabel);
}

void ScoresView::SetScores(int playerScore, int bestScore) {
    if (UIText* l = playerScoreLabel.get()) l->setText(std::to_string(playerScore));
    if (UIText* l = bestScoreLabel.get()) l->setText(std::to_string(bestScore));
}
