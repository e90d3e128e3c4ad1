// The growth load of the probe: more of the Dogfight's units, the same field.
#pragma once

namespace engine {
class Runtime;
}

namespace probe {
// `perSide` more planes on each side (enemy Wasps and friendly wingmen), spread over the field
// and commanded by their side's general; they never die, so every frame has them all.
void AddGrowthLoad(engine::Runtime& rt, int perSide);
} // namespace probe
