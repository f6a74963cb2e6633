#pragma once

/// A record that can be drawn from a list by weight.
class IRandomizable {
public:
    virtual ~IRandomizable() = default;

    virtual float Probability() const = 0;
    /// One whose weight is computed may refuse, by throwing.
    virtual void SetProbability(float value) = 0;
};
