#pragma once
// --headless --agents N --seconds S: N agents walk between random points of a furnished room
// for S simulated seconds; one JSON line with the outcome goes to stdout.

// Returns the process exit code: 0 when the run was clean (nobody stuck for 5 s or more,
// nobody off the surface), 1 when it was not, 2 for arguments out of range.
int RunAgentsDemo(int agents, double seconds, unsigned seed);
