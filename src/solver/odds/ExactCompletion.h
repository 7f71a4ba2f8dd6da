#pragma once

namespace quillimer {

class cField;

// Plays every move the mine probabilities prove, round after round, until a
// round proves nothing new: each covered unflagged cell that is certainly
// safe is opened as a left click opens it, each unflagged certain mine is
// flagged; flags already set stay. Ends with the mine count and the win test,
// like the Compute jobs. It never opens a mine.
void AutoExact(cField& field);

}  // namespace quillimer
