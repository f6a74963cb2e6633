#pragma once

/// The leaderboard's codes on the event bus.
enum class LeaderboardEventCode {
    /// [the milestone rank, an int]: the player has climbed past a tracked rank better than any before.
    OnTopMilestoneRankPassed,
};
