#pragma once

// Everything that the game can play. Those that end in Loop have no seam. All but the music are in one
// channel, and all are balanced against each other, so a volume of 1 is a good start.
enum class Sound {
    StepConcrete,
    StepAsphalt,
    StepGrass,
    StepMetal,
    StepWood,
    StepWater,
    Jump,
    Land,
    Dash,
    LadderGrab,
    LadderLoop,

    Splash,
    DeepSplash,
    DiveIn,
    DiveOut,
    SwimLoop,
    UnderwaterLoop,

    Switch,
    LiftLoop,
    JumpPad,
    TeleportOut,
    TeleportIn,

    Take,
    Drop,
    Fit,
    DoorOpen,
    DoorClose,
    CarDoorOpen,
    CarDoorClose,
    Shutter,
    ConveyorLoop,
    Weld,
    SprayLoop,
    Wrench,

    EngineStart,
    EngineIdleLoop,
    EngineLowLoop,
    EngineHighLoop,
    TyreSquealLoop,
    Bump,
    Crash,

    Click,
    Error,
    Coins,
    Purchase,
    MinigameTick,
    MinigameHit,
    MinigameMiss,
    MinigameWin,
    MinigameLose,

    MusicMorningShift,
    MusicRingRoad,
    MusicQuayside,

    Count
};

// The revs a minute of the three engine loops. To follow an engine, play a loop at the pitch revs / these.
inline constexpr float kIdleLoopRevs = 900;
inline constexpr float kLowLoopRevs = 2400;
inline constexpr float kHighLoopRevs = 4800;
