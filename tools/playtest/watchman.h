#pragma once

#include "engine/storage/storage.h"
#include "playtest/playthrough.h"

// What random play must never break: a balance below nothing, a purchase lost to a kill, a part or a player
// fallen out of the world, a player left with nothing to do. Each breach is a GameFault.
class Watchman {
public:
    explicit Watchman(Playthrough& game) : game_(game) {}

    // After every act.
    void Check();
    // Kills the game or quits it, and holds it to what it had stored.
    void End(bool kill);
    // After the last end, as the game comes back.
    void CheckPurchasesKept();

private:
    void CheckBalance() const;
    void CheckWorld() const;
    void CheckStranded();

    Playthrough& game_;
    std::optional<Storage::Values> beforeKill_;
    double helplessSince_ = -1;
};
