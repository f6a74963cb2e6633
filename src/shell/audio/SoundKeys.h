#pragma once

// The names of the game's sounds. A sound library lists its clips under keys such as "SFX.Tap".

/// The effects of a level.
enum class SFX {
    BombExplosion,
    CollectCoin,
    ContainerDrop,
    ContainerSpawn,
    DroneFly,
    DuctTape,
    ExtraDock,
    Lose,
    Match,
    StageComplete,
    Tap,
    Win,
    FireworkWhistle,
};

/// The effects of the interface.
enum class GeneralSFX {
    UIBonusAttribute,
    UIBoxShaking,
    UIDropBox,
    UIEquipAndUse,
    UIExitButton,
    UIFillUpStandardCurrency,
    UIFillUpPremiumCurrency,
    UICardFlip,
    UIIAPPurchase,
    UIOpenBox,
    UITabTransition,
    UITapButton,
    UITapPLAYButton,
    UIUpgrade,
    Confetti,
};

/// The music.
enum class BGM { LineMatch };
