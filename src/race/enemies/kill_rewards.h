#pragma once

/// Pays money, experience and perhaps scrap metal for an enemy of that kill value and those hit points, and counts
/// the kill. It pays however the stage stands.
void payForKill(int value, float hitPoints);

/// Wins the stage and pays for its boss, unless the stage is already over.
void winBossFight(bool tank);

/// On the level with a kill quota, takes the kill's money off it, and wins when it is met.
void countTowardsQuota(int value);
/// At the end of the endless challenge: the distance is paid like a kill, and kept if it is a record.
void payForChallenge(int distance);
