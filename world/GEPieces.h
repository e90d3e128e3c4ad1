// The pieces a debris component drives: every marker of a kind on the component's descendants,
// hidden ones included (a piece hidden at the end of its life is still part of the set).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GEPieces {

template <class T>
std::vector<engine::Ref<T>> Collect(const engine::GameObject& owner) {
    std::vector<engine::Ref<T>> pieces;
    for (engine::Transform* child : owner.transform().children())
        for (T* piece : child->gameObject().GetComponentsInChildren<T>(true))
            pieces.emplace_back(piece);
    return pieces;
}

} // namespace GEPieces
