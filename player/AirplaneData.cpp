/*
 * Checks the authored plane list and keeps one stored integer flag per plane type. The validator
 * enforces a free first plane and rising prices, and FindPlaneWithState relies on that order when
 * it searches from the top down. The flags live in the key-value store rather than in the object,
 * so they are shared by whichever list Find returns.
 */
#include "player/AirplaneData.h"

#include "engine/core/FieldCodecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Resources.h"
#include "engine/store/KeyValueStore.h"

void AirplaneData::AirplaneInfo::Reflect(engine::StructReflector<AirplaneInfo>& r) {
    SKY_FIELD(name);
    SKY_FIELD(price);
    SKY_FIELD(armor);
    SKY_FIELD(speed);
    SKY_FIELD(attack);
}

SKY_REFLECT(AirplaneData) {
    SKY_FIELD(airplaneList).Required("needs at least one plane");
    r.Validator([](const AirplaneData& d, std::vector<std::string>& problems) {
        // The stored plane type indexes this list; an empty one leaves nothing to fly.
        for (size_t i = 0; i < d.airplaneList.size(); ++i) {
            const int price = d.airplaneList[i].price;
            const std::string at = "airplaneList/" + std::to_string(i) + "/price: ";
            if (price < 0) problems.push_back(at + "must be 0 or above");
            if (i == 0 && price != 0)
                problems.push_back(at + "the first plane is free (0): a new player has one to fly");
            // Equal prices are refused too: 0, 10, 10 reports index 2. Testing i > 0 first keeps i
            // - 1 from wrapping below zero.
            if (i > 0 && price <= d.airplaneList[i - 1].price)
                problems.push_back(at + "must be above the one before; planes are bought in order");
            if (price > MAX_PRICE)
                problems.push_back(at + std::to_string(price) + " is more medals than there are (" +
                                   std::to_string(MAX_PRICE) + "): the plane could never be flown");
        }
    });
}

// A tagged object without this component does not end the search; the stored resource is used
// then, as it is when no runtime exists.
AirplaneData* AirplaneData::Find() {
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        if (engine::GameObject* o = rt->FindWithTag(TAG))
            if (auto* data = o->GetComponent<AirplaneData>()) return data;
    return engine::Resources::Load<AirplaneData>("AirplaneData");
}

std::string AirplaneData::StateKey(int planeType) {
    return "Plane" + std::to_string(planeType) + "Notifier";
}

int AirplaneData::GetPlaneState(int planeType) {
    return engine::Store().GetInt(StateKey(planeType), 0);
}

void AirplaneData::SetPlaneState(int planeType, int state) {
    engine::Store().SetInt(StateKey(planeType), state);
}

// Deleting the key makes GetPlaneState return its default of 0 again.
void AirplaneData::ResetPlaneState(int planeType) {
    std::string key = StateKey(planeType);
    if (engine::Store().HasKey(key)) engine::Store().DeleteKey(key);
}

void AirplaneData::ClearPlanesState() const {
    for (int i = 0; i < count(); ++i)
        ResetPlaneState(i);
}

// With prices 0, 10, 25, flags of 0 and 12 medals, index 2 is too dear and 1 is returned. If plane
// 1 has flag 1, the search for state 0 goes on down to plane 0.
int AirplaneData::FindPlaneWithState(int medalCount, int state) const {
    for (int i = count() - 1; i >= 0; --i)
        if (airplaneList[i].price <= medalCount && GetPlaneState(i) == state) return i;
    return -1;
}
