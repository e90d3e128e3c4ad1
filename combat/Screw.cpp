#include "combat/Screw.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

SKY_REFLECT(Screw) {}

void Screw::OnTriggerEnter(engine::Collider& other) {
    if (!IsHitable(other) || IsOwnSide(other)) return;
    if (Hitable* hitable = other.gameObject().GetComponent<Hitable>())
        Collide(*hitable, position());
}
