#pragma once
// The casual player: opens the game for a few minutes, taps in bursts,
// buys and merges now and then, takes some offers and not others, then
// closes the game and comes back after a while, from minutes to most of a
// day. Each absence is a real one: the session quits (the game stores the
// time of leaving), and the game starts again on the same data directory
// with the device clock moved on by the absence, so it pays offline
// earnings as on a phone. Its own draws come from the run's seed, apart
// from the game's random source: the same seed plays the same game.
namespace App {

class GameSession;

// `hours` of the device clock: the sessions and the absences between them.
// The run ends in a session or in an absence, whichever holds the end.
void PlayCasual(GameSession& session, double hours);

}  // namespace App
