#pragma once

#include "meta/arenas/PvPArenaSO.h"

/// An arena of the drone league, whose points per fight are authored.
class DroneArenaSO : public PvPArenaSO {
public:
    static void Describe(Engine::Type<DroneArenaSO>& type);

    float WonNumOfPoints() const override { return wonNumOfPoints; }
    float LostNumOfPoints() const override { return lostNumOfPoints; }

private:
    float wonNumOfPoints = 20;
    float lostNumOfPoints = -10;
};
