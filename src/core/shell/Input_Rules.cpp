/*
 * Reads the input screen's initial-condition entries into the store and turns each range into a
 * step count, refusing a zero step or more than Max_Steps. It also chooses the captions and rows
 * that each calculation type shows.
 */
#include "shell/Input_Rules.h"

#include "model/Mod_Main.h"
#include "model/Mod_Numeric.h"
#include "model/mod_Data.h"
#include "runtime/Number_Text.h"
#include "runtime/Ui_Port.h"

// Only boxes 0 to 3 are read; a box left unchanged keeps the store's value. Derive_Crank_Range
// supplies the radian values that the checks use.
bool Angle_Step_Count(const std::array<Entry, 6>& entries)
{
    Model_Store& s = store();
    s.Min_Theta = Entry_Value(entries[0], s.Min_Theta);
    s.Max_Theta = Entry_Value(entries[1], s.Max_Theta);
    s.Delta_Theta = Entry_Value(entries[2], s.Delta_Theta);
    s.Omega_Zero = Entry_Value(entries[3], s.Omega_Zero);
    Derive_Crank_Range();
    if (s.Delta_Theta_Rad == 0) {
        MsgBox("Cannot have a zero step size - Please check your data.", Msg::Exclamation);
        return false;
    }
    // Adding 0.5 and flooring rounds the ratio to the nearest count. For 0 to 360 degrees in steps
    // of 10: 36 + 0.5 floors to 36. A reversed range of 10 to 0 gives -0.5, which floors to -1.
    long long n = Step_Count(Step_Ratio(s.Max_Theta_Rad, s.Min_Theta_Rad, s.Delta_Theta_Rad) + 0.5);
    // An angle-step run always starts with zero crank acceleration.
    s.Alpha_Zero = 0;
    if (n > Max_Steps) {
        // The refused count is not kept: nothing may reach past the last result step.
        MsgBox("Your angle steps are too small - Have > 1024 Points - Increase Delta Theta", Msg::Ok_Only);
        return false;
    }
    // A reversed range counts no steps; the sweep then solves none.
    s.Num_Steps = static_cast<int16_t>(n < -1 ? -1 : n);
    return true;
}

// The three initial conditions are read for every type; the time range only for Calc_Type 2.
bool Time_Step_Count(const std::array<Entry, 6>& entries)
{
    Model_Store& s = store();
    s.Theta_Zero = Entry_Value(entries[5], s.Theta_Zero);
    s.Omega_Zero = Entry_Value(entries[3], s.Omega_Zero);
    s.Alpha_Zero = Entry_Value(entries[4], s.Alpha_Zero);
    if (s.Calc_Type == 2) {
        s.Start_Time = Entry_Value(entries[0], s.Start_Time);
        s.End_Time = Entry_Value(entries[1], s.End_Time);
        s.Delta_Time = Entry_Value(entries[2], s.Delta_Time);
        // The crank-range texts take the times, so a saved time run stores its range in those
        // fields.
        s.Min_Theta_Text = Str(s.Start_Time);
        s.Max_Theta_Text = Str(s.End_Time);
        s.Delta_Theta_Text = Str(s.Delta_Time);
    }
    // A Delta_Time that is zero, negative or not a number skips the count and ends at the same
    // message as too many steps. For 0 to 1 second in steps of 0.01: 100.5 floors to 100 steps.
    if (s.Delta_Time > 0) {
        long long n = Step_Count(Step_Ratio(s.End_Time, s.Start_Time, s.Delta_Time) + 0.5);
        if (n <= Max_Steps) {
            s.Num_Steps = static_cast<int16_t>(n < -1 ? -1 : n);
            return true;
        }
    }
    MsgBox("Your time steps are too small - Have > 1024 Points - Increase Delta Time or Reduce Finish Time",
           Msg::Ok_Only);
    return false;
}

// Unlisted types, and anything a case leaves alone, keep the struct defaults; empty captions and
// unit leave the screen unchanged.
Calc_Type_View View_Of_Calc_Type(int calc_type)
{
    Calc_Type_View v;
    switch (calc_type) {
    case 2:
        v.Initial = {"Start Time", "End Time", "Delta Time", "Omega Zero"};
        v.Unit = "sec";
        v.Time_Panel = true;
        break;
    case 3:
        v.Initial = {"Min Theta", "Max Theta", "Delta Theta", "Omega2"};
        v.Unit = "deg";
        v.Start_Rows = false;
        v.Direction_Panels = true;
        break;
    case 1:
        // Type 1 hides the range rows and disables the step box.
        v.Range_Rows = false;
        v.Step_Enabled = false;
        break;
    default: break;
    }
    return v;
}
