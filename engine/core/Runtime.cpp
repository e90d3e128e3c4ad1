/*
 * Runs the life of scene objects: creation, wake-up, the callbacks of each frame, delayed calls,
 * destruction, scene switches and copies of templates. A behaviour is awoken once, joins order_
 * and pending_, is started at a StartPoint and from then on is called by Phase while it runs.
 * Callbacks may create, disable or destroy anything, so loops go by index or over copies, flags
 * are set before the callback they stand for, and removed objects stay in memory until
 * ReleaseGraveyard. A batch holds wake-ups back until its outermost end, when the objects are
 * fully built.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/FieldCodecs.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <unordered_map>

namespace engine {

namespace {
// The newest runtime. Each one remembers the one before it and puts it back when destroyed, so
// nested runtimes must end in reverse order of their making.
Runtime* g_current = nullptr;

// Pre-order list of a subtree, inactive objects included.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* c : root.transform().children())
        CollectSubtree(c->gameObject(), out);
}
} // namespace

Runtime::Runtime() : active_(std::make_unique<Scene>(Scene::Kind::Active, "", -1)) {
    previous_ = g_current;
    g_current = this;
}

// Objects go first, while the services their callbacks may use still exist. Services then go last
// made first, each taken off the list before its destructor runs.
Runtime::~Runtime() {
    DestroyAll();
    while (!services_.empty()) {
        auto last = std::move(services_.back());
        services_.pop_back();
        serviceSlots_[last.first] = nullptr; // gone before its destructor runs
        last.second.reset();
    }
    g_current = previous_;
}

// The counter is shared by all runtimes and never goes back, so a slot number means the same
// service in each of them.
size_t Runtime::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

Runtime& Runtime::Current() {
    assert(g_current && "no engine runtime exists");
    return *g_current;
}

Runtime* Runtime::CurrentOrNull() {
    return g_current;
}

// --- objects ------------------------------------------------------------------------------------

void Scene::AddRoot(GameObject* root) {
    // rootIndex_ must equal the object's position in roots; AddRoot and RemoveRoot keep it so.
    root->rootIndex_ = roots.size();
    roots.push_back(root);
}

void Scene::RemoveRoot(GameObject* root) {
    auto it = std::find(roots.begin(), roots.end(), root);
    if (it == roots.end()) return;
    // Closing the gap moves every later root down by one: with A, B, C at 0, 1, 2, removing B
    // leaves C at 1.
    for (auto later = roots.erase(it); later != roots.end(); ++later)
        --(*later)->rootIndex_;
}

void Runtime::AddHierarchyListener(HierarchyListener* listener) {
    hierarchyListeners_.push_back(listener);
}

void Runtime::RemoveHierarchyListener(HierarchyListener* listener) {
    std::erase(hierarchyListeners_, listener);
}

void Runtime::NotifySubtreeMoved(GameObject& root) {
    for (HierarchyListener* l : hierarchyListeners_)
        l->OnSubtreeMoved(root);
}

// A new root has no parent that could be inactive, so its flag is set directly. No callback is due
// yet, since it has no components; inside a batch its id is noted so that EndBatch can wake what
// is added meanwhile.
GameObject* Runtime::CreateObject(const std::string& name) {
    auto* o = new GameObject(name);
    o->scene_ = active_.get();
    active_->AddRoot(o);
    o->activeInHierarchy_ = true;
    if (batchDepth_ > 0) batchRoots_.push_back(o->id());
    return o;
}

// Templates are inactive in hierarchy, so components attached to them are not awoken. They sit in
// a scene of their own, which ForEachInHierarchyOrder does not visit.
GameObject* Runtime::CreateTemplateObject(const std::string& name) {
    auto* o = new GameObject(name);
    o->scene_ = &templates_;
    templates_.AddRoot(o);
    o->activeInHierarchy_ = false;
    return o;
}

void Runtime::Keep(GameObject* object) {
    if (!object) return;
    // Only whole trees can be kept, so asking for a child keeps its root and everything under it.
    // Templates and trees already kept are left as they are.
    GameObject& root = object->transform().root()->gameObject();
    if (root.scene_ == &kept_ || root.isTemplate()) return;
    root.scene_->RemoveRoot(&root);
    root.scene_ = &kept_;
    root.kept_ = true;
    kept_.AddRoot(&root);
    NotifySubtreeMoved(root);
}

// Does nothing for a null object, a child, or a root already in that scene. A move can change
// whether the tree is active, for example out of the templates, so the flag is compared before and
// after and callbacks run only on a real change.
void Runtime::MoveRoot(GameObject* root, Scene& scene) {
    if (!root || root->transform().parent() || root->scene_ == &scene) return;
    if (root->scene_) root->scene_->RemoveRoot(root);
    root->scene_ = &scene;
    scene.AddRoot(root);
    NotifySubtreeMoved(*root);
    bool before = root->activeInHierarchy_;
    root->RefreshActiveInHierarchy(false);
    if (before != root->activeInHierarchy_) OnActivationChanged(*root, root->activeInHierarchy_);
}

// Visits inactive objects too, each parent before its children, the active scene before the kept
// one. A false from visit ends the whole walk, not just the current branch.
void Runtime::ForEachInHierarchyOrder(const std::function<bool(GameObject&)>& visit) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        if (!visit(o)) return false;
        for (Transform* c : o.transform().children())
            if (!walk(c->gameObject())) return false;
        return true;
    };
    for (GameObject* r : active_->roots)
        if (!walk(*r)) return;
    for (GameObject* r : kept_.roots)
        if (!walk(*r)) return;
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    ForEachInHierarchyOrder([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) found = &o;
        // False once something is found, which stops the walk at the first match in hierarchy
        // order.
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Runtime::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachInHierarchyOrder([&](GameObject& o) {
        if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

GameObject* Runtime::Find(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachInHierarchyOrder([&](GameObject& o) {
        if (o.activeInHierarchy() && o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

// --- lifecycle ----------------------------------------------------------------------------------

void Runtime::BeginBatch() {
    ++batchDepth_;
}

void Runtime::EndBatch() {
    assert(batchDepth_ > 0);
    // Only the outermost end does the work; the end of a nested batch, such as an Instantiate
    // during a scene load, just lowers the depth.
    if (--batchDepth_ > 0) return;
    std::vector<ObjectId> roots;
    // The lists are emptied before any callback runs: an Awake may open a batch of its own, which
    // must start with empty lists. They hold ids, not pointers, so something removed by an earlier
    // callback resolves to null and is skipped.
    roots.swap(batchRoots_);
    std::vector<ObjectId> comps;
    comps.swap(batchComponents_);
    // Objects made in the batch may have been parented under each other since; walking an
    // object twice does nothing the second time, so parents made first cover their children.
    for (ObjectId id : roots) {
        auto* o = static_cast<GameObject*>(Object::Resolve(id));
        if (o && o->activeInHierarchy()) ActivateSubtree(*o);
    }
    // Components added in the batch to objects that existed before it.
    for (ObjectId id : comps) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c) continue;
        if (auto* b = ComponentCast<Behaviour>(c); b && c->gameObject().activeInHierarchy()) {
            if (!b->awoken_) Awaken(*b);
            if (b->enabled_ && !b->running_ && c->gameObject().activeInHierarchy())
                BecomeRunning(*b);
        }
    }
}

// The flag is set before Awake, so a callback that activates the object again cannot wake it
// twice. Being appended to order_ here fixes the behaviour's place in every later phase, and
// pending_ holds it until its Start.
void Runtime::Awaken(Behaviour& b) {
    b.awoken_ = true;
    b.creationSeq_ = nextCreationSeq_++;
    order_.push_back(&b);
    pending_.push_back(&b);
    b.Awake();
}

void Runtime::BecomeRunning(Behaviour& b) {
    b.running_ = true;
    // Phase skips behaviours whose enabledPhase_ is not below its own number. One enabled during
    // phase 12 gets 12 and is first called in phase 13; one enabled at the StartPoint before phase
    // 13 also has 12 and is called in it.
    b.enabledPhase_ = phase_;
    b.OnEnable();
}

void Runtime::StopRunning(Behaviour& b) {
    // Cleared first, so that an OnDisable which deactivates its own object does not get a second
    // OnDisable.
    b.running_ = false;
    b.OnDisable();
}

void Runtime::ActivateSubtree(GameObject& root) {
    // Pre-order over the objects that are active in hierarchy now; a callback may deactivate
    // something further down, so every step checks again.
    if (!root.activeInHierarchy() || root.removed()) return;
    // By index with the size read anew, because an Awake may add components to this same object
    // and move the list's storage.
    for (size_t i = 0; i < root.components_.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(root.components_[i].get());
        if (!b || b->removed()) continue;
        if (!root.activeInHierarchy()) return;
        if (!b->awoken_) Awaken(*b);
        // Tested again after Awake, which may have disabled, deactivated or removed the behaviour,
        // or already set it running.
        if (b->enabled_ && !b->running_ && root.activeInHierarchy() && !b->removed())
            BecomeRunning(*b);
    }
    // The children as they are now (a wake-up may add or move some), in a list kept for this
    // depth of the walk: pooled copies are activated every frame.
    if (activateDepth_ == activateLists_.size()) activateLists_.emplace_back();
    std::vector<Transform*>& children = activateLists_[activateDepth_++];
    const std::vector<Transform*>& now = root.transform().children();
    children.assign(now.begin(), now.end());
    // The list is a snapshot, so a child that a callback has moved to another parent or detached
    // is passed over here.
    for (Transform* c : children)
        if (c->parent() == &root.transform()) ActivateSubtree(c->gameObject());
    --activateDepth_;
}

void Runtime::OnComponentAttached(Component& c) {
    auto* b = ComponentCast<Behaviour>(&c);
    if (!b) return;
    // During a batch the component's fields may not be filled in yet, so it is only noted, and
    // EndBatch wakes it.
    if (batchDepth_ > 0) {
        batchComponents_.push_back(c.id());
        return;
    }
    if (!c.gameObject().activeInHierarchy()) return; // created at the first activation
    Awaken(*b);
    if (b->enabled_ && !b->running_ && c.gameObject().activeInHierarchy() && !b->removed())
        BecomeRunning(*b);
}

void Runtime::OnActivationChanged(GameObject& root, bool becameActive) {
    if (batchDepth_ > 0) return; // the batch's end walks what is active then
    if (becameActive) {
        ActivateSubtree(root);
        return;
    }
    // The flags are already cleared; disable what was running, pre-order. An OnDisable may
    // deactivate something else in turn, so each depth of that has its own list: pooled
    // objects go in and out every frame, and their lists are reused, not made anew.
    if (subtreeDepth_ == subtreeLists_.size()) subtreeLists_.emplace_back();
    std::vector<GameObject*>& objects = subtreeLists_[subtreeDepth_++];
    objects.clear();
    CollectSubtree(root, objects);
    // Both flags are read at the moment of each call: an earlier OnDisable may have stopped this
    // behaviour or made its object active again, and then it is left alone.
    for (size_t k = 0; k < objects.size(); ++k) {
        GameObject* o = objects[k];
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get());
                b && b->running_ && !o->activeInHierarchy())
                StopRunning(*b);
    }
    --subtreeDepth_;
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& b) {
    // On an inactive object only enabled_ changes, and ActivateSubtree reads it when the object
    // becomes active. In a batch EndBatch does the same.
    if (!b.gameObject().activeInHierarchy() || batchDepth_ > 0) return;
    if (b.enabled_ && !b.running_) {
        if (!b.awoken_) Awaken(b);
        BecomeRunning(b);
    } else if (!b.enabled_ && b.running_) {
        StopRunning(b);
    }
}

void Runtime::ForEachRunningBehaviour(GameObject& object,
                                      const std::function<void(Behaviour&)>& fn) {
    for (size_t i = 0; i < object.components_.size(); ++i)
        if (auto* b = ComponentCast<Behaviour>(object.components_[i].get()); b && b->running_)
            fn(*b);
}

void Runtime::StartPoint() {
    // Repeat until nothing new starts: a behaviour that becomes running during the pass is
    // started in the same pass.
    bool startedAny = true;
    while (startedAny) {
        startedAny = false;
        for (size_t i = 0; i < pending_.size(); ++i) {
            Behaviour* b = pending_[i];
            // One that is awoken but not running stays in the list and is started at the first
            // StartPoint that finds it running.
            if (!b || !b->running_ || b->started_) continue;
            b->started_ = true;
            // Blanked rather than erased, because Start may append to pending_ and the loop goes
            // by index; the blanks are removed after the pass.
            pending_[i] = nullptr;
            startedAny = true;
            b->Start();
        }
        pending_.erase(std::remove(pending_.begin(), pending_.end(), nullptr), pending_.end());
    }
}

template <class F>
void Runtime::Phase(F&& call) {
    // Each phase has a number of its own, one above the last, which is what the comparison with
    // enabledPhase_ rests on.
    const uint64_t phase = ++phase_;
    // The length is fixed before the first call, so behaviours awoken during the phase, which are
    // appended to order_, are not reached in it. Entries are not erased meanwhile:
    // ReleaseGraveyard does that after the phases, and until then a removed behaviour is skipped
    // by its cleared running_.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = order_[i];
        if (!b || !b->running_ || !b->started_ || b->enabledPhase_ >= phase) continue;
        call(*b);
    }
}

// --- the frame ----------------------------------------------------------------------------------

void Runtime::AddHook(Hook hook, std::function<void()> fn) {
    hooks_[hook].push_back(std::move(fn));
}

void Runtime::Frame(double realNow) {
    clock_.BeginFrame(realNow);
    if (resumePending_) {
        resumePending_ = false;
        DeliverPause(false);
    }
    for (auto& h : hooks_[Hook::Input])
        h();

    // There may be no step or several in one frame, so FixedUpdate and the physics hooks can run
    // any number of times before the single Update.
    const int steps = steps_.Advance(clock_.delta);
    for (int i = 0; i < steps; ++i) {
        clock_.inFixedStep = true;
        StartPoint();
        Phase([](Behaviour& b) { b.FixedUpdate(); });
        ++phase_; // contact deliveries are a phase of their own for "made during" rules
        for (auto& h : hooks_[Hook::PhysicsStep])
            h();
        clock_.inFixedStep = false;
    }

    // Also needed after the steps: physics hooks may have made behaviours, and there may have been
    // no step at all.
    StartPoint();
    Phase([](Behaviour& b) { b.Update(); });
    RunDueCalls();
    // Delayed calls may have made new behaviours. Starting them here lets them take part in this
    // frame's LateUpdate.
    StartPoint();
    Phase([](Behaviour& b) { b.LateUpdate(); });

    for (auto& h : hooks_[Hook::Render])
        h();

    // After rendering, so an object marked during the frame is still updated and drawn in it.
    FlushDestroys();
    for (auto& h : hooks_[Hook::EndOfFrame])
        h();
    // pendingScene_ stays set until the switch is over, so LoadScene called from a callback of the
    // switch is ignored.
    if (pendingScene_) {
        std::string name = *pendingScene_;
        SwitchScene(name);
        pendingScene_.reset();
    }
    if (Application::quitRequested()) DestroyAll();
}

void Runtime::DeliverPause(bool paused) {
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = order_[i]; b && b->running_) b->OnApplicationPause(paused);
}

// Pause is delivered at once, since no further frame may come while in the background. A repeated
// call does nothing.
void Runtime::EnterBackground() {
    if (background_) return;
    background_ = true;
    Application::SetFocused(false);
    DeliverPause(true);
}

void Runtime::ReturnFromBackground() {
    if (!background_) return;
    background_ = false;
    Application::SetFocused(true);
    // The resume callbacks wait for the next Frame, where they run after the clock has begun it
    // and before input.
    resumePending_ = true;
    clock_.zeroNextDelta = true;
}

// --- delayed calls ------------------------------------------------------------------------------

void Runtime::Schedule(Behaviour& target, const std::string& method, float delay) {
    scheduled_.push_back(
        {target.id(), method, static_cast<double>(Time::time()) + delay, nextScheduleSeq_++});
}

// A null method cancels every call waiting for the target.
void Runtime::CancelScheduled(const Behaviour& target, const std::string* method) {
    std::erase_if(scheduled_, [&](const Scheduled& s) {
        return s.target == target.id() && (!method || s.method == *method);
    });
}

bool Runtime::IsScheduled(const Behaviour& target, const std::string& method) const {
    for (auto& s : scheduled_)
        if (s.target == target.id() && s.method == method) return true;
    return false;
}

void Runtime::RunDueCalls() {
    if (scheduled_.empty()) return;
    // Compare in float, as the game reads time, with the tolerance of one rounding.
    const double now = static_cast<double>(Time::time());
    // A call due at 2.0 runs once now reaches 1.999999.
    auto isDue = [now](const Scheduled& s) { return now >= s.due - 1e-6; };
    // Most frames have calls pending and none due: look before moving anything.
    if (std::none_of(scheduled_.begin(), scheduled_.end(), isDue)) return;
    std::vector<Scheduled> due;
    std::vector<Scheduled> later;
    for (auto& s : scheduled_)
        (isDue(s) ? due : later).push_back(std::move(s));
    // Swapped in before any call is made, so a method that schedules itself again, even with no
    // delay, goes into the waiting list and runs in a later frame at the earliest.
    scheduled_.swap(later);
    // Earlier due times first, and equal times in the order they were scheduled: due 1.5 (seq 8),
    // 1.5 (seq 9), then 1.6 (seq 3).
    std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& s : due) {
        auto* b = static_cast<Behaviour*>(Object::Resolve(s.target));
        if (!b) continue; // destroyed: the call is gone with it
        // Whether the behaviour is running is not asked, so a disabled one still gets its call.
        if (const MethodInfo* m = b->GetType().FindMethod(s.method)) m->call(b);
        // An unknown name is dropped without a message.
    }
}

// --- destruction --------------------------------------------------------------------------------

void Runtime::Destroy(Object* target) {
    if (!target || target->destroyMarked_ || target->removed_) return;
    target->destroyMarked_ = true;
    destroyQueue_.push_back(target->id());
}

// Runs the callbacks and the removal before returning, but the memory stays until
// ReleaseGraveyard. An object queued earlier by Destroy may be given here too: its queued id then
// no longer resolves and the flush passes over it.
void Runtime::DestroyImmediate(Object* target) {
    if (!target || target->removed_) return;
    target->destroyMarked_ = true;
    DestroyNow(target);
}

void Runtime::DestroyNow(Object* target) {
    if (auto* o = dynamic_cast<GameObject*>(target))
        DestroyTree(*o);
    else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponent(*c);
}

// Works in three passes over the whole tree, so that when any OnDestroy runs, every behaviour
// collected has already been disabled and the tree is still attached to its parent or scene.
void Runtime::DestroyTree(GameObject& root) {
    if (root.removed_) return;
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    // 1. disabled, for running behaviours; everything is still found meanwhile
    for (GameObject* o : objects) {
        o->destroyMarked_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get()); b && b->running_)
                StopRunning(*b);
    }
    // 2. destroyed, for behaviours that were ever created
    for (GameObject* o : objects)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get()); b && b->awoken_) {
                b->awoken_ = false; // at most once
                b->OnDestroy();
            }
    // 3. removal
    if (root.transform().parent()) {
        root.transform().Detach();
    } else if (root.scene_) {
        root.scene_->RemoveRoot(&root);
        root.scene_ = nullptr;
    }
    for (GameObject* o : objects) {
        // From here on Resolve returns null for the object, so every Ref to it reads as none
        // although its memory is still there.
        o->removed_ = true;
        o->activeInHierarchy_ = false;
        for (auto& c : o->components_) {
            c->removed_ = true;
            if (auto* b = ComponentCast<Behaviour>(c.get())) b->running_ = false;
        }
        deadObjects_.push_back(o);
    }
}

void Runtime::DestroyComponent(Component& c) {
    if (c.removed_) return;
    auto* b = ComponentCast<Behaviour>(&c);
    if (b && b->running_) StopRunning(*b);
    if (b && b->awoken_) {
        b->awoken_ = false;
        b->OnDestroy();
    }
    c.removed_ = true;
    auto& list = c.gameObject().components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Ownership moves to the graveyard instead of ending here, because the component may
            // be the very one whose method is running and asked for this.
            deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Runtime::FlushDestroys() {
    // Callbacks may destroy more; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queue;
        // Destroy calls made by callbacks go into the now empty member queue and are taken by the
        // next round. The ids are resolved one by one, since destroying a parent also removes
        // children queued after it.
        queue.swap(destroyQueue_);
        for (ObjectId id : queue)
            if (Object* o = Object::Resolve(id)) DestroyNow(o);
    }
    ReleaseGraveyard();
}

void Runtime::ReleaseGraveyard() {
    if (deadObjects_.empty() && deadComponents_.empty()) return;
    auto isDead = [](Behaviour* b) { return b && b->removed(); };
    // Must come before anything is freed: the test reads the behaviour itself, and order_ and
    // pending_ hold plain pointers that would dangle.
    std::erase_if(order_, isDead);
    std::erase_if(pending_, isDead);
    // Freed before the dead objects, so the game objects these components belonged to still exist
    // while their destructors run.
    deadComponents_.clear();
    std::vector<GameObject*> dead;
    dead.swap(deadObjects_);
    for (GameObject* o : dead) {
        // Children were collected separately; keep the destructor from touching them.
        o->transform_.children_.clear();
        // The parent may already have been deleted earlier in this loop, so the link is cut before
        // the destructor can follow it.
        o->transform_.parent_ = nullptr;
        delete o;
    }
}

// Calling DestroyTree root by root would remove the first tree before the second had its
// callbacks. Here an OnDestroy in one tree can still find objects of the others.
void Runtime::DestroyAsOne(std::vector<GameObject*> roots) {
    // Several trees that go together (a scene's roots, taken by copy since removal edits that
    // list): every disabled callback (hierarchy
    // order), then every destroyed callback, then removal.
    std::vector<GameObject*> all;
    for (GameObject* r : roots)
        CollectSubtree(*r, all);
    for (GameObject* o : all)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get()); b && b->running_)
                StopRunning(*b);
    for (GameObject* o : all)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = ComponentCast<Behaviour>(o->components_[i].get()); b && b->awoken_) {
                b->awoken_ = false;
                b->OnDestroy();
            }
    // The callbacks have been made and their flags cleared, so DestroyTree finds none to repeat
    // and is left with the removal. It returns at once for a root that a callback has already
    // removed.
    for (GameObject* r : roots)
        DestroyTree(*r);
}

void Runtime::DestroyAll() {
    // Scene unload order for everything, kept objects last; templates too.
    DestroyAsOne(active_->roots);
    DestroyAsOne(kept_.roots);
    DestroyAsOne(templates_.roots);
    // Dropped, not flushed: what was queued has gone with its scene.
    destroyQueue_.clear();
    ReleaseGraveyard();
}

// --- scenes -------------------------------------------------------------------------------------

int Runtime::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i] == name) return static_cast<int>(i);
    return -1;
}

// Only records the wish; Frame switches at its end. The first request wins, and later ones are
// ignored until that switch is done.
void Runtime::LoadScene(const std::string& name) {
    if (pendingScene_) return;
    pendingScene_ = name;
}

void Runtime::SwitchScene(const std::string& name) {
    // The old scene's objects that are not kept go as one destruction.
    DestroyAsOne(active_->roots);
    // Whatever the callbacks queued for destruction goes too.
    FlushDestroys();
    LoadFirstScene(name);
    clock_.zeroNextDelta = true; // the time the switch took is not counted
}

bool Runtime::LoadFirstScene(const std::string& name) {
    active_->name = name;
    active_->buildIndex = BuildIndexOf(name);
    bool ok = false;
    // The batch lets the builder make and link every object before the first Awake, so an Awake
    // can find the whole scene.
    BeginBatch();
    if (sceneBuilder_) ok = sceneBuilder_(name, *this);
    EndBatch();
    if (!ok) std::fprintf(stderr, "scene \"%s\" could not be loaded\n", name.c_str());
    // Raised after Awake and OnEnable of the new objects but before their Start, which comes with
    // the next StartPoint. It is raised after a failed load too.
    sceneLoaded.Raise(name, active_->buildIndex);
    return ok;
}

// --- copies of templates ------------------------------------------------------------------------

namespace {
class MapCopyContext final : public CopyContext {
public:
    std::unordered_map<Object*, Object*> map;
    // A reference to something inside the copied tree becomes one to its copy; any other stays. A
    // gun's reference to its own muzzle child leads to the new muzzle, while one to an object
    // elsewhere is shared with the source.
    Object* Remap(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};
} // namespace

// Null when the source component was not part of the latest Instantiate to finish.
Component* Runtime::lastCopyOf(const Component* source) const {
    auto it = lastCopyMap_.find(source);
    return it == lastCopyMap_.end() ? nullptr : it->second;
}

GameObject* Runtime::Instantiate(const GameObject& source, std::optional<Vec3> position,
                                 std::optional<Quat> rotation, Transform* parent, bool inactive) {
    BeginBatch();
    MapCopyContext ctx;
    std::vector<std::pair<Component*, Component*>> pairs;

    // First pass: builds the whole tree and records each original with its copy. Fields wait for
    // the second pass, because a field may refer to an object further on in the tree that has no
    // copy yet.
    std::function<GameObject*(const GameObject&, GameObject*)> clone =
        [&](const GameObject& src, GameObject* dstParent) -> GameObject* {
        auto* dst = new GameObject(src.name_);
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        if (dstParent) {
            dst->transform_.Attach(&dstParent->transform_);
        } else {
            dst->scene_ = active_.get();
            active_->AddRoot(dst);
            // Components are put on the copy directly, without OnComponentAttached, so this entry
            // is what gets the whole tree woken at EndBatch.
            batchRoots_.push_back(dst->id());
        }
        dst->transform_.localPosition_ = src.transform_.localPosition_;
        dst->transform_.localRotation_ = src.transform_.localRotation_;
        dst->transform_.localScale_ = src.transform_.localScale_;
        ctx.map[const_cast<GameObject*>(&src)] = dst;
        for (auto& c : src.components_) {
            const TypeInfo& type = c->GetType();
            // An abstract kind cannot be made, so the copy lacks it and references to it keep
            // pointing at the original.
            if (!type.create) continue;
            Component* copy = type.create();
            copy->gameObject_ = dst;
            dst->components_.emplace_back(copy);
            ctx.map[c.get()] = copy;
            pairs.emplace_back(c.get(), copy);
        }
        for (Transform* child : src.transform_.children())
            clone(child->gameObject(), dst);
        return dst;
    };

    GameObject* root = clone(source, nullptr);
    // (A pair, not a structured binding: clang 14 cannot capture bindings in a lambda.)
    for (auto& pair : pairs) {
        Component* src = pair.first;
        Component* dst = pair.second;
        src->GetType().ForEachField(
            [&](const FieldInfo& f) { f.codec->Copy(f.access(src), f.access(dst), ctx); });
    }

    root->name_ = source.name_ + "(Copy)";
    if (inactive) root->activeSelf_ = false;
    if (parent) root->transform_.SetParent(parent, false);
    // The local values were written straight into the fields, so the transform is marked before
    // its position is worked out from them.
    root->transform_.MarkDirty();
    // Set after parenting, in world space. A source at local (1, 0, 0) under an unturned, unscaled
    // parent at (5, 0, 0) gives a copy at (6, 0, 0) unless a position is passed.
    root->transform_.setPosition(position ? *position : source.transform_.position());
    root->transform_.setRotation(rotation ? *rotation : source.transform_.rotation());
    // Done with the batch still open: the flags become right for the new place, and the wake-ups
    // follow in EndBatch, or later if an enclosing batch is open.
    root->RefreshActiveInHierarchy(false);

    EndBatch();
    // After the batch: a copy's wake-up may make copies of its own (a pool filling itself), and
    // the component form of Instantiate asks for this copy's components, not theirs.
    lastCopyMap_.clear();
    for (auto& [src, dst] : pairs)
        lastCopyMap_[src] = dst;
    return root;
}

} // namespace engine
