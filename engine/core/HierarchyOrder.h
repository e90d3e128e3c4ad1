// Engine core: the hierarchy order of two objects, as a walk of the scene meets them (the active
// scene's roots, then the kept ones, each depth-first, pre-order), without walking the scene.
#pragma once

namespace engine {

class GameObject;

// Whether a comes before b; an ancestor comes before its descendants; false for a itself.
bool HierarchyOrderBefore(const GameObject& a, const GameObject& b);

} // namespace engine
