#include "player/PlayerControl.h"

SKY_REFLECT(PlayerControl) {
    r.Abstract();
}
