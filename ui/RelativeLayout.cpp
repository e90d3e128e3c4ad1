/*
 * Positions an object by running its rules against the current UI manager's screen or safe area.
 * Each rule reads the object's position, replaces one coordinate and writes the whole position
 * back, which is how rules on different axes add up. A safe-area rule also leaves a handler with
 * the manager that repeats the placement later.
 */
#include "ui/RelativeLayout.h"

#include "engine/core/FieldCodecs.h"

#include <algorithm>

SKY_REFLECT(RelativeLayout) {
    SKY_FIELD(rules);
}

void RelativeLayout::Rule::Apply(engine::Transform& element,
                                 const UIManager::ScreenSize& size) const {
    engine::Vec3 p = element.position();
    // An unset target falls back to the screen edge. A set one is read at this moment, so its
    // later moves are not followed until the rule is applied again.
    engine::Transform* t = target.get();
    switch (alignment) {
    case Alignment::Left:
        p.x = (t ? t->position().x : size.left) + offset;
        break;
    case Alignment::Right:
        // With the right edge at 568 and an offset of 20, x becomes 548 and y stays.
        p.x = (t ? t->position().x : size.right) - offset;
        break;
    case Alignment::Top:
        p.y = (t ? t->position().y : size.top) - offset;
        break;
    case Alignment::Bottom:
        p.y = (t ? t->position().y : size.bottom) + offset;
        break;
    }
    element.setPosition(p);
}

void RelativeLayout::Rule::Init(engine::Transform& element, UIManager* manager,
                                engine::Object* owner) const {
    if (!manager) return;
    if (!useSafeArea) {
        Apply(element, manager->screenSize());
        return;
    }
    Apply(element, manager->safeScreenSize());
    // The handler keeps its own copy of the rule: later edits of the list do not reach it, and
    // it never points into a list that may have grown.
    Rule copy = *this;
    engine::Ref<engine::GameObject> object = &element.gameObject();
    manager->onSafeAreaUpdated.Subscribe(owner, reinterpret_cast<uintptr_t>(this),
                                         [copy, object](UIManager*, UIManager::ScreenSize size) {
                                             if (engine::GameObject* o = object.get())
                                                 copy.Apply(o->transform(), size);
                                         });
}

void RelativeLayout::ApplyRules() {
    UIManager* manager = UIManager::current();
    for (const Rule& rule : rules)
        rule.Init(transform(), manager, this);
}

// Only the list changes: the object stays where the rule put it, and a safe-area handler already
// subscribed keeps running on its own copy.
void RelativeLayout::RemoveRule(const Rule& rule) {
    auto it = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) {
        return r.alignment == rule.alignment && r.target == rule.target &&
               r.offset == rule.offset && r.useSafeArea == rule.useSafeArea;
    });
    if (it != rules.end()) rules.erase(it);
}

void RelativeLayout::RemoveRule() {
    if (!rules.empty()) rules.pop_back();
}
