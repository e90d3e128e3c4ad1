// Behaviours under a mission's scenario object that are told when the mission starts (the player
// pressed start) and when it finishes (won, lost or the player's plane destroyed). The scenario
// calls every one it finds; the mission spawners begin and end their work here.
#pragma once

class MissionListener {
public:
    virtual ~MissionListener() = default;
    virtual void MissionStarted() = 0;
    virtual void MissionFinished() = 0;
};
