/*
 * Lists the presets in an order that PresetOf relies on, as it casts by number and takes
 * everything from Selection up to None as real.
 */
#pragma once

/// The preset vibrations.
enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};
