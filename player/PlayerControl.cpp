#include "player/PlayerControl.h"

#include "engine/core/FieldCodecs.h"

SKY_REFLECT(PlayerControl) {
    r.Abstract();
}
