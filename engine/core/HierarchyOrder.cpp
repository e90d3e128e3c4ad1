/*
 * Orders two objects by climbing from both until they are siblings, roots or the same node, so the
 * cost depends on their depth and sibling count.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Smaller ranks come first; an object without a scene ranks after all others.
int SceneRank(const GameObject& root) {
    const Scene* s = root.scene();
    if (!s) return 3;
    return s->kind == Scene::Kind::Active ? 0 : s->kind == Scene::Kind::Kept ? 1 : 2;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent())
        ++d;
    return d;
}

} // namespace

bool HierarchyOrderBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    const Transform* ta = &a.transform();
    const Transform* tb = &b.transform();
    int da = Depth(ta), db = Depth(tb);
    // An ancestor comes before its descendants.
    for (; da > db; --da)
        ta = ta->parent();
    for (; db > da; --db)
        tb = tb->parent();
    // One contains the other. With a at depth 1 and b at depth 3, b climbs two levels to meet a,
    // and 1 < 3 puts a first.
    if (ta == tb) return Depth(&a.transform()) < Depth(&b.transform());
    // Depths are equal here, so both reach their roots together, where the null parents match and
    // end the loop.
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    if (ta->parent()) {
        // Siblings: the earlier child first.
        for (const Transform* c : ta->parent()->children()) {
            if (c == ta) return true;
            if (c == tb) return false;
        }
        return false;
    }
    // Two roots: the active scene's first, then the kept ones, each in their order.
    const int ra = SceneRank(ta->gameObject()), rb = SceneRank(tb->gameObject());
    if (ra != rb) return ra < rb;
    return ta->gameObject().rootIndex() < tb->gameObject().rootIndex();
}

} // namespace engine
