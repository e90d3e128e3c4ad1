// The plane list: every plane the player can fly, indexed by plane type, with its price in medals
// and its display ratings. Also the per-plane "already announced as unlocked" flags of the store.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

#include <string>
#include <vector>

class AirplaneData : public engine::Behaviour {
    SKY_COMPONENT(AirplaneData, engine::Behaviour)

public:
    static constexpr const char* TAG = "AirplaneData";
    static constexpr const char* FORMAT = "Plane{0}Notifier"; // {0}: the plane type
    // The most medals a player can own: three for each of the 27 combat missions and one for
    // each of the 20 achievements. A price above it could never be paid.
    static constexpr int MAX_PRICE = 101;

    struct AirplaneInfo {
        std::string name;
        int price = 0; // medals needed to fly it
        // For display only; the plane's real values are in its template.
        int armor = 0;
        int speed = 0;
        int attack = 0;
        static void Reflect(engine::StructReflector<AirplaneInfo>& r);
    };

    std::vector<AirplaneInfo> airplaneList;

    // The list tagged in the scene, else the stored resource "AirplaneData" itself; or none.
    static AirplaneData* Find();

    // The store key of a plane's flag.
    static std::string StateKey(int planeType);
    // 0: the player has not been told that the plane is unlocked; 1: he has. 0 when absent.
    static int GetPlaneState(int planeType);
    static void SetPlaneState(int planeType, int state);
    static void ResetPlaneState(int planeType);
    void ClearPlanesState() const;
    // The highest plane type affordable with the medals whose flag equals state; -1 when none.
    int FindPlaneWithState(int medalCount, int state) const;
    int count() const { return static_cast<int>(airplaneList.size()); }
};
