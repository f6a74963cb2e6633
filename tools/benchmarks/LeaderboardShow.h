#pragma once

/// What showing the leaderboard costs after a week away, with about 250 bots: their fights and the refill of
/// the board, and the frame that lays it out. Milliseconds.
struct ShowCost {
    double medianMs = 0;
    double slowestMs = 0;
};

ShowCost MeasureLeaderboardShow();
