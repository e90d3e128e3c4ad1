// The scene's object pool. Everything that comes and goes during a mission (units,
// projectiles, effects, marks, messages) is taken from here and given back instead of being
// made and destroyed. Queues are keyed by template name, first in first out, so pooled
// templates need distinct names: two templates of one name would share a queue.
//
// Every copy the pool makes is inactive and named exactly as its template, so a new copy and a
// reused one reach the caller in the same state: the caller moves it, activates it and sets it
// up; to give it back it deactivates it and pushes it.
//
// Spares: copies made at load (AddSpares) and kept out of the scene, in the template store, until
// a template's queue runs empty in play. Then a spare is taken in place of a new copy, so a fight
// that outgrows its queues makes no copy mid-play. A spare waiting is in no hierarchy walk and no
// update order and has never run anything; taken, it joins the scene's roots last, its colliders
// take new ids, and it is counted in copiesMade, exactly as a copy made at that moment would be.
// So only templates that play never edits may have spares: a spare is the template as it was at
// load.
#pragma once

#include "core/RingQueue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

class SceneResources : public engine::Behaviour {
    SKY_COMPONENT(SceneResources, engine::Behaviour)

public:
    std::unordered_map<std::string, RingQueue<engine::Ref<engine::GameObject>>> resources;

    // The pool of the current scene: the last one created, none once it is destroyed.
    static SceneResources* current();

    // A queued object of the template's name moved to the pose, or a new inactive copy there.
    // With no pool in the scene every pop is a new copy.
    static engine::GameObject* Pop(const engine::GameObject& original, engine::Vec3 position,
                                   engine::Quat rotation);
    // Pops the template component's object and returns the matching component of the result.
    template <class T>
    static T* Pop(const T& original, engine::Vec3 position, engine::Quat rotation) {
        engine::GameObject* o = Pop(original.gameObject(), position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // To the back of its name's queue. With no pool in the scene the object is destroyed, as
    // nothing could ever take it again.
    static void Push(engine::GameObject* object);
    // A new inactive copy, queued at once and prepared (Component::PrepareAhead), as it is made
    // ahead of play. With no pool there is nothing to fill: returns none.
    static engine::GameObject* Buffer(const engine::GameObject& original, engine::Vec3 position,
                                      engine::Quat rotation);

    // Makes count spares of a template (an object of the template store) for this scene's pool.
    // Returns the number made: none without a pool or for an object that is no template.
    static int AddSpares(const engine::GameObject& original, int count);
    // The spares of the template still waiting.
    size_t sparesLeft(const engine::GameObject& original) const;

    void Awake() override;
    void OnDestroy() override;

    // The copies this pool has made of each template: a pool is bounded when it stops making
    // them once its queue holds what a fight needs, however long the fight goes on.
    // The run report's "largestPool" ({"name", "copies"}) follows the largest of these counts
    // over every pool of the run (since RunReport::Clear).
    std::unordered_map<std::string, int> copiesMade;

private:
    struct Spares {
        engine::ObjectId original;
        std::vector<engine::Ref<engine::GameObject>> copies; // taken from the back
    };
    Spares* SparesOf(const engine::GameObject& original);
    engine::GameObject* TakeSpare(const engine::GameObject& original);
    // What the copy's first wake-up would make, made now (Component::PrepareAhead).
    static void PrepareAhead(engine::GameObject& copy);
    std::vector<Spares> spares_;

    static engine::GameObject* MakeCopy(const engine::GameObject& original, engine::Vec3 position,
                                        engine::Quat rotation);
};
