/*
 * Runs a countdown in fixed steps and shells the front entry of its target list each time it runs
 * out. Start subscribes to the targets' onDestroyed, and that event takes them off the list, so
 * the next entry moves to the front.
 */
#include "combat/BigCannon.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

SKY_REFLECT(BigCannon) {
    SKY_FIELD(point).Required("a big cannon needs its muzzle");
    SKY_FIELD(aimShell).Required("a big cannon needs the aimed shell it fires");
    SKY_FIELD(cooldown);
    SKY_FIELD(targets);
    SKY_FIELD(deactivate);
    r.Validator([](const BigCannon& c, std::vector<std::string>& problems) {
        if (!c.view.get())
            problems.push_back("view: a big cannon needs its view, which plays every shot");
        // The template itself is the root of its file and learns its targets where a mission
        // places it, under the mission's scenario.
        if (c.targets.empty() && c.gameObject().transform().parent())
            problems.push_back("targets: a big cannon placed with nothing to shell never fires");
        // Messages carry the entry's index, so one empty reference can be found in a long list.
        for (size_t i = 0; i < c.targets.size(); ++i)
            if (!c.targets[i].get())
                problems.push_back("targets/" + std::to_string(i) + ": no Target given");
    });
}

void BigCannon::Start() {
    Structure::Start();
    // Follows only the targets listed at this moment; empty references are passed over.
    for (const engine::Ref<Target>& ref : targets)
        if (Target* t = ref.get()) t->onDestroyed.Subscribe(this, &BigCannon::OnTargetDestroyed);
    timer = cooldown;
}

void BigCannon::OnTargetDestroyed(Target& target) {
    target.onDestroyed.Unsubscribe(this, &BigCannon::OnTargetDestroyed);
    // Removes every entry that refers to this target, so a duplicate goes too.
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [&](const engine::Ref<Target>& t) { return t.get() == &target; }),
                  targets.end());
}

void BigCannon::FixedUpdate() {
    if (deactivate) return;
    timer -= engine::Time::fixedDeltaTime();
    // Strictly below 0: with a cooldown of 1 and steps of 0.25 the timer reads 0 after four steps
    // and the shot falls on the fifth.
    if (timer < 0) Fire();
}

void BigCannon::Fire() {
    // Reset before the list is looked at, so an empty list is tried again only after a full
    // cooldown.
    timer = cooldown;
    // A target destroyed behind the list's back (its object gone) reads as none: skip it.
    while (!targets.empty() && !targets.front().get())
        targets.erase(targets.begin());
    if (targets.empty()) return;
    AimShell* shell = aimShell.get();
    engine::Transform* muzzle = point.get();
    if (shell && muzzle)
        shell->Instantiate(muzzle->position(), muzzle->rotation(), targets.front()->position(), 0);
    if (UnitView* v = view.get()) v->Fire();
}
