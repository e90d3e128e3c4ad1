// Pins an object to an edge of the screen, of its safe area or of another object, once before
// its first frame. Rules apply in list order, each changing one world coordinate: a horizontal
// and a vertical rule put the object in a corner; of two rules on one axis the later wins.
// Rules on the safe area also follow every later safe-area change; full-screen rules do not.
//
//   alignment  new coordinate
//   Left       x = (target x or screen left)   + offset
//   Right      x = (target x or screen right)  - offset
//   Top        y = (target y or screen top)    - offset
//   Bottom     y = (target y or screen bottom) + offset
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "ui/UIManager.h"

#include <vector>

class RelativeLayout : public engine::Behaviour {
    SKY_COMPONENT(RelativeLayout, engine::Behaviour)

    enum class Alignment { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    struct Rule {
        Alignment alignment = Alignment::Left;
        // When set, the edge is this object's world x or y instead of the screen's.
        engine::Ref<engine::Transform> target;
        // Distance from the edge towards the inside, UI units.
        float offset = 0;
        // Edges from the safe area, re-applied on each of its changes.
        bool useSafeArea = false;

        // Applies it now; a safe-area rule also subscribes (for good) on behalf of `owner`, so
        // the subscription ends only with the owner's destruction.
        void Init(engine::Transform& element, UIManager* manager, engine::Object* owner) const;
        void Apply(engine::Transform& element, const UIManager::ScreenSize& size) const;

        static void Reflect(engine::StructReflector<Rule>& r) {
            SKY_FIELD(alignment);
            SKY_FIELD(target);
            SKY_FIELD(offset);
            SKY_FIELD(useSafeArea);
        }
    };

    std::vector<Rule> rules;

    engine::Transform& goTransform() const { return transform(); }

    // Every rule in list order against UIManager::current(); nothing without a manager.
    void ApplyRules();
    void AddRule(const Rule& rule) { rules.push_back(rule); }
    // Removes the first rule equal in every field to `rule`.
    void RemoveRule(const Rule& rule);
    // Removes the last rule, if any.
    void RemoveRule();

    void Start() override { ApplyRules(); }
};

template <>
struct engine::EnumNames<RelativeLayout::Alignment> {
    static const std::vector<std::pair<const char*, int>>& Get() {
        static const std::vector<std::pair<const char*, int>> names = {
            {"Left", 0}, {"Top", 1}, {"Right", 2}, {"Bottom", 3}};
        return names;
    }
};
