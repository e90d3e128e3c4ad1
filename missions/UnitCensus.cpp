#include "missions/UnitCensus.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Runtime.h"
#include "player/Player.h"
#include "spawning/UnitSpawner.h"

#include <algorithm>
#include <map>

namespace {

const char* ClassName(Armor::Type type) {
    switch (type) {
    case Armor::Type::Structure:
        return "Structure";
    case Armor::Type::Infantry:
        return "Infantry";
    case Armor::Type::Vehicles:
        return "Vehicles";
    case Armor::Type::Aircraft:
        return "Aircraft";
    }
    return "Other";
}

} // namespace

SKY_REFLECT(UnitCensus) {
    SKY_FIELD(playerSide).Required("the census counts the enemies of the player's side");
}

void UnitCensus::Start() {
    nlohmann::json none = nlohmann::json::object();
    for (Armor::Type t : {Armor::Type::Structure, Armor::Type::Infantry, Armor::Type::Vehicles,
                          Armor::Type::Aircraft})
        none[ClassName(t)] = 0;
    engine::RunReport::Set("destroyed", none);
    engine::RunReport::Set("destroyedByPlayer", none);
    engine::Runtime& rt = engine::Runtime::Current();
    for (Target* t : rt.FindObjectsOfType<Target>())
        Watch(*t);
    for (UnitSpawner* s : rt.FindObjectsOfType<UnitSpawner>())
        s->onUnitSpawned.Subscribe(this, &UnitCensus::OnSpawned);
    CountAlive();
}

void UnitCensus::Watch(Target& target) {
    for (Target* t : target.gameObject().GetComponentsInChildren<Target>(true)) {
        // A pooled unit sent again is followed once.
        if (std::any_of(watched_.begin(), watched_.end(),
                        [t](const engine::Ref<Target>& w) { return w.get() == t; }))
            continue;
        watched_.emplace_back(t);
        t->onHit.Subscribe(this, &UnitCensus::OnHit);
    }
}

void UnitCensus::OnSpawned(Target& unit) {
    Watch(unit);
}

std::string UnitCensus::enemyTag() const {
    const Fraction* side = playerSide.get();
    const Fraction* enemy = side ? side->enemy.get() : nullptr;
    return enemy ? enemy->gameObject().tag() : std::string();
}

// The killing hit: the armor has just run out. Read here rather than on onDestroyed, which does
// not carry the damage and so cannot say whose kill it was.
void UnitCensus::OnHit(Target& target, const Damage& damage) {
    if (target.armorRate() > 0 || target.gameObject().tag() != enemyTag()) return;
    const char* kind = ClassName(target.armor.type);
    nlohmann::json& f = engine::RunReport::fields();
    f["destroyed"][kind] = f["destroyed"][kind].get<int>() + 1;
    if (damage.weapon == Player::id)
        f["destroyedByPlayer"][kind] = f["destroyedByPlayer"][kind].get<int>() + 1;
}

void UnitCensus::CountAlive() {
    // {tag: count} over the sides in the scene and the tags of the living followed targets.
    // The entries stay (their tags keep their storage); -1 marks one not seen in this count.
    for (auto& entry : alive_)
        entry.second = -1;
    auto count = [&](const std::string& tag) -> int& {
        for (auto& [t, n] : alive_)
            if (t == tag) return n = std::max(n, 0);
        return alive_.emplace_back(tag, 0).second;
    };
    for (const Fraction* side : Fraction::existing())
        if (side->gameObject().activeInHierarchy()) count(side->gameObject().tag());
    for (const engine::Ref<Target>& ref : watched_)
        if (const Target* t = ref.get(); t && t->isAlive()) ++count(t->gameObject().tag());
    std::erase_if(alive_, [](const auto& entry) { return entry.second < 0; });
    // The counts are written in place while the report holds the same tags; the object is
    // rebuilt (and allocates) only when a tag comes or goes.
    nlohmann::json& f = engine::RunReport::fields();
    auto held = f.find("alive");
    bool sameTags = held != f.end() && held->is_object() && held->size() == alive_.size();
    for (size_t i = 0; sameTags && i < alive_.size(); ++i) {
        auto it = held->find(alive_[i].first);
        sameTags = it != held->end() && it->is_number_integer();
    }
    if (sameTags) {
        for (const auto& [tag, n] : alive_)
            if (auto it = held->find(tag); *it != n) *it = n;
        return;
    }
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [tag, n] : alive_)
        out[tag] = n;
    engine::RunReport::Set("alive", out);
}

void UnitCensus::FixedUpdate() {
    if (steps_++ % DELAY == 0) CountAlive();
}
