/*
 * Marks the listener as abstract for reflection, since its methods are pure virtual.
 */
#include "achievements/AchievementsControllerListener.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(AchievementsControllerListener) {
    r.Abstract();
}
