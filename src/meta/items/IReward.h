#pragma once

/// Something that gives the player something when asked.
class IReward {
public:
    virtual ~IReward() = default;

    virtual void GrantReward() = 0;
};

/// Something that takes something from the player when asked.
class IPunishment {
public:
    virtual ~IPunishment() = default;

    virtual void TakePunishment() = 0;
};
