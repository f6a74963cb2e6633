#pragma once

#include "engine/base/Enum.h"

/// How hard a bot is to beat. Only even numbers are members.
enum class DifficultyType {
    Noob = 0,
    VeryEasy = 2,
    Easy = 4,
    Medium = 6,
    Hard = 8,
    VeryHard = 10,
    Insane = 12
};

inline void Describe(Engine::Enum<DifficultyType>& type) {
    type.Members<DifficultyType::Noob, DifficultyType::VeryEasy, DifficultyType::Easy, DifficultyType::Medium,
                 DifficultyType::Hard, DifficultyType::VeryHard, DifficultyType::Insane>();
}
