// Engine core: the runtime owns the scenes and runs the frame. Everything runs on the main
// thread and every callback is synchronous.
//
// One frame (Frame):
//   1. clocks; after a return from the background: OnApplicationPause(false), creation order
//   2. input hooks
//   3. n physics steps, each: start point; FixedUpdate; contact test hooks (OnTriggerEnter)
//   4. start point; Update
//   5. delayed calls that are due (due order, then scheduling order)
//   6. start point; LateUpdate
//   7. render hooks
//   8. deferred destructions, then a pending scene switch
//
// A start point runs Start for every running behaviour not started yet, in creation order. A
// phase calls the running, started behaviours it had when it began, in creation order; one made
// or enabled during a phase is called from the next phase on.
//
//   situation                                   | callbacks
//   --------------------------------------------|---------------------------------------------
//   active template copied during Update        | inside the copy: Awake, OnEnable per behaviour
//                                               | (hierarchy order); Start at step 6's point
//   copy of an inactive template                | nothing until activated
//   running behaviour deactivated, reactivated  | OnDisable; OnEnable; no second Start
//   flag off, object becomes active             | Awake only; Start once the flag is set
//   Destroy(B) during Update                    | B still found in LateUpdate; at the frame's end
//                                               | OnDisable for the subtree, then OnDestroy, then
//                                               | removal; next frame a Ref to B is none
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Scene {
public:
    enum class Kind { Active, Kept, Templates };
    Scene(Kind kind, std::string name, int buildIndex)
        : kind(kind), name(std::move(name)), buildIndex(buildIndex) {}
    Kind kind;
    std::string name;
    int buildIndex;
    // In order; change it through AddRoot and RemoveRoot, which keep every root's index.
    std::vector<GameObject*> roots;
    void AddRoot(GameObject* root);    // after the others
    void RemoveRoot(GameObject* root); // the others keep their order
};

// Told when a subtree moves to another place in the hierarchy order (a new parent, another
// scene's roots), after the move and before any activation it causes. The render world keeps
// its draw order by this instead of walking the hierarchy.
class HierarchyListener {
public:
    virtual ~HierarchyListener() = default;
    virtual void OnSubtreeMoved(GameObject& root) = 0;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the engine's static facades talk to: the most recently constructed one.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // --- objects
    GameObject* CreateObject(const std::string& name);         // root of the active scene
    GameObject* CreateTemplateObject(const std::string& name); // inert, in the template store
    // Deferred: the object (or component) keeps running and is found until the frame's end.
    void Destroy(Object* target);
    // At once, for authoring operations; memory is released at the frame's end.
    void DestroyImmediate(Object* target);
    // The object's root tree survives scene switches.
    void Keep(GameObject* object);
    // Moves a root object (and its tree) to the roots of another scene or the template store.
    void MoveRoot(GameObject* root, Scene& scene);

    // Copies of templates. References inside the copied tree are remapped to the copies; the
    // copy's root is named "<name>(Copy)". With inactive set, the copy's root starts inactive so
    // no callback runs until it is activated.
    GameObject* Instantiate(const GameObject& source, std::optional<Vec3> position = {},
                            std::optional<Quat> rotation = {}, Transform* parent = nullptr,
                            bool inactive = false);
    template <class T>
    T* Instantiate(const T& source, std::optional<Vec3> position = {},
                   std::optional<Quat> rotation = {}, Transform* parent = nullptr) {
        const Component& c = source;
        Instantiate(c.gameObject(), position, rotation, parent);
        return static_cast<T*>(lastCopyOf(&c));
    }

    // --- lookups across the scene (objects active in hierarchy, in hierarchy order)
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachInHierarchyOrder([&](GameObject& o) {
            if (!o.activeInHierarchy()) return true;
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        ForEachInHierarchyOrder([&](GameObject& o) {
            if (o.activeInHierarchy())
                for (auto& c : o.components())
                    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // Every object of the active scene's roots, then of the kept roots, depth-first pre-order,
    // inactive ones included. The visitor returns false to stop.
    void ForEachInHierarchyOrder(const std::function<bool(GameObject&)>& visit) const;

    Scene& activeScene() { return *active_; }
    Scene& keptScene() { return kept_; }
    Scene& templateStore() { return templates_; }

    // --- scenes
    // Builds a scene's objects into the active scene; returns false when there is no such scene.
    using SceneBuilder = std::function<bool(const std::string& name, Runtime& runtime)>;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    std::vector<std::string> buildList;
    int BuildIndexOf(const std::string& name) const;
    // Asynchronous: the switch happens at the end of this frame; requests while one is pending
    // are ignored.
    void LoadScene(const std::string& name);
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    // Start-up: loads a scene as a switch does, at once.
    bool LoadFirstScene(const std::string& name);
    Event<const std::string&, int> sceneLoaded;

    // --- the frame
    void Frame(double realNow);
    Clock& clock() { return clock_; }
    // Counts the frame's phases (each physics step's FixedUpdate and its contacts, Update,
    // LateUpdate) from start-up: a cache of positions taken in one phase can tell it is stale.
    uint64_t phaseNumber() const { return phase_; }
    const Clock& clock() const { return clock_; }
    // Background and return. Going away delivers OnApplicationPause(true) at once; the next
    // frame delivers OnApplicationPause(false) and counts no time.
    void EnterBackground();
    void ReturnFromBackground();
    bool inBackground() const { return background_; }

    // --- services: per-runtime subsystems (physics world, render world, audio) made on first
    // use. They outlive every object, so components may unregister from them when destroyed.
    template <class S>
    S& Service() {
        const size_t slot = ServiceSlot<S>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot])
            return *static_cast<S*>(serviceSlots_[slot]);
        auto* s = new S(*this);
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = s;
        services_.push_back(
            {slot, std::shared_ptr<void>(s, [](void* p) { delete static_cast<S*>(p); })});
        return *s;
    }
    template <class S>
    S* FindService() const {
        const size_t slot = ServiceSlot<S>();
        return slot < serviceSlots_.size() ? static_cast<S*>(serviceSlots_[slot]) : nullptr;
    }

private:
    // The plumbing the engine's own modules reach through RuntimeHooks
    // (engine/core/RuntimeHooks.h).
    friend class RuntimeHooks;
    enum class Hook { Input, PhysicsStep, Render, EndOfFrame };
    void AddHook(Hook hook, std::function<void()> fn);
    void Schedule(Behaviour& target, const std::string& method, float delay);
    void CancelScheduled(const Behaviour& target, const std::string* method);
    bool IsScheduled(const Behaviour& target, const std::string& method) const;
    void AddHierarchyListener(HierarchyListener* listener);
    void RemoveHierarchyListener(HierarchyListener* listener);
    void NotifySubtreeMoved(GameObject& root);
    void ForEachRunningBehaviour(GameObject& object, const std::function<void(Behaviour&)>& fn);
    void OnComponentAttached(Component& c);
    void OnActivationChanged(GameObject& root, bool becameActive);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void BeginBatch();
    void EndBatch();

    void Awaken(Behaviour& b);
    void BecomeRunning(Behaviour& b);
    void StopRunning(Behaviour& b);
    void ActivateSubtree(GameObject& root);
    void StartPoint();
    template <class F>
    void Phase(F&& call);
    void RunDueCalls();
    void FlushDestroys();
    void DestroyNow(Object* target);
    void DestroyTree(GameObject& root);
    void DestroyComponent(Component& c);
    void ReleaseGraveyard();
    void SwitchScene(const std::string& name);
    void DeliverPause(bool paused);
    Component* lastCopyOf(const Component* source) const;
    void DestroyAll();
    void DestroyAsOne(std::vector<GameObject*> roots); // a copy: removal edits the scene's list

    Clock clock_;
    StepCounter steps_;
    std::unique_ptr<Scene> active_;
    Scene kept_{Scene::Kind::Kept, "DontDestroyOnLoad", -1};
    Scene templates_{Scene::Kind::Templates, "Templates", -1};

    std::vector<Behaviour*> order_;   // creation order; null where removed, compacted per frame
    std::vector<Behaviour*> pending_; // awoken, not started yet (creation order)
    uint64_t nextCreationSeq_ = 1;
    uint64_t phase_ = 0;
    // OnActivationChanged's subtree lists, one per depth of nested deactivations. A deque, so a
    // deeper list made meanwhile never moves the ones in use.
    std::deque<std::vector<GameObject*>> subtreeLists_;
    size_t subtreeDepth_ = 0;
    std::deque<std::vector<Transform*>> activateLists_; // ActivateSubtree's, one per depth
    size_t activateDepth_ = 0;

    std::vector<ObjectId> destroyQueue_;
    std::vector<GameObject*> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;

    struct Scheduled {
        ObjectId target;
        std::string method;
        double due;
        uint64_t seq;
    };
    std::vector<Scheduled> scheduled_;
    uint64_t nextScheduleSeq_ = 0;

    int batchDepth_ = 0;
    std::vector<ObjectId> batchRoots_;
    std::vector<ObjectId> batchComponents_;

    std::optional<std::string> pendingScene_;
    SceneBuilder sceneBuilder_;
    bool background_ = false;
    bool resumePending_ = false;
    std::map<Hook, std::vector<std::function<void()>>> hooks_;
    std::vector<HierarchyListener*> hierarchyListeners_;
    std::map<const Component*, Component*> lastCopyMap_;
    // A service is found by its kind's slot (one per kind for the process, so no lookup by
    // type name on the way); kept in the order made, and destroyed in the reverse order.
    static size_t NextServiceSlot();
    template <class S>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    std::vector<void*> serviceSlots_;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> services_;
    Runtime* previous_ = nullptr;
};

// Free-standing conveniences mirroring the runtime, for game code.
inline void Destroy(Object* target) {
    Runtime::Current().Destroy(target);
}
template <class T>
T* FindObjectOfType() {
    return Runtime::Current().FindObjectOfType<T>();
}

} // namespace engine
