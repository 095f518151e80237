/*
 * Tracks which results stand, through one flag each in the store. Result_Replaced sets the
 * replaced result's flag to whether it stands and clears the flag of every result after it in
 * In_Order. It compares by enum order, which matches In_Order.
 */
#include "model/Results.h"

#include "model/Mod_Main.h"
#include "runtime/Ui_Port.h"

namespace {
constexpr Result In_Order[] = {Result::Motion, Result::Forces, Result::Flywheel, Result::Transform};

bool& Flag(Model_Store& s, Result r)
{
    switch (r) {
    case Result::Motion: return s.Calc_Done;
    case Result::Forces: return s.Dynamics_Done;
    case Result::Flywheel: return s.Flywheel_Done;
    case Result::Transform: break;
    }
    return s.FFT_Done;
}
}  // namespace

bool Results_Valid() { return store().Calc_Done; }

void Result_Replaced(Result r, bool stands)
{
    Model_Store& s = store();
    bool changed = false;
    for (Result later : In_Order) {
        if (later < r) continue;
        bool& flag = Flag(s, later);
        const bool valid = later == r && stands;
        changed = changed || flag != valid;
        flag = valid;
    }
    // A solver run replaces its result at every step; the home screen hears of a change once.
    if (changed) ui().Refresh_Home_Screen();
}

void Withdraw_Results(Result from) { Result_Replaced(from, false); }
