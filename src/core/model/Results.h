// Which results in the store stand for the model, and what replacing one withdraws. Each result
// is taken from the one before it: the motion, the forces solved on it, the flywheel torque from
// the crank torque, and the Fourier transform, which may be of any of them and so counts as
// taken from all three.
#pragma once

enum class Result { Motion, Forces, Flywheel, Transform };

// Whether the last calculation completed, with no error raised and no abort: only then are its
// positions offered for stepping, drawing and animating.
bool Results_Valid();

// `r` has been computed anew; it stands only when `stands` (a run that failed or was aborted is
// no result). Either way every result taken from it is withdrawn.
void Result_Replaced(Result r, bool stands = true);

// `from` and every result taken from it are withdrawn: by default all of them, for the model
// changed under its results.
void Withdraw_Results(Result from = Result::Motion);
