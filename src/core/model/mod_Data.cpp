/*
 * Moves the model's inputs between the entry boxes and the store. An empty Entry keeps the stored
 * value; otherwise its text is read as a 32-bit number. Apply_Initial_Conditions dispatches on
 * Calc_Type and returns an Initial_Outcome naming the texts to restore, a box to focus, a relabel
 * code and whether input stopped. The *_Texts functions go the other way and format stored values
 * for the boxes.
 */
#include "model/mod_Data.h"

#include <cmath>

#include "model/Mod_Examples.h"
#include "model/Mod_Main.h"
#include "model/Mod_Numeric.h"
#include "runtime/Number_Text.h"
#include "runtime/Ui_Port.h"

namespace {
// Angle sweeps run from max to min when Omega_Zero is negative, so a reversed range is asked for
// that way.
const char* const Rotate_Hint = "To rotate CW from max to min, use a negative Omega2.";

// A number beyond single precision overflows, as storing it in a 32-bit field does.
float Read(const std::string& text) { return CSng(Val(text)); }

// A length box's value in metres; `shown` gets the box's new text when the length was made positive.
float Length_From(const Entry& entry, float model, std::optional<std::string>& shown)
{
    if (!entry) return model;
    float v = Read(*entry);
    const bool negative = v < 0;
    Make_Positive(v);
    // The shown text is the positive value in the box's own unit, before conversion: -250 in the
    // millimetre system shows 250 and stores 0.25.
    if (negative) shown = Plain(v);
    int16_t u = store().Unit_System;
    if (u == 4) v = static_cast<float>(v / 100.0);
    if (u == 5) v = static_cast<float>(v / 1000.0);
    return v;
}

Initial_Outcome Angle_Steps(const std::array<Entry, 3>& entries)
{
    Model_Store& s = store();
    Initial_Outcome out;
    float mn = Entry_Value(entries[0], s.Min_Theta), mx = Entry_Value(entries[1], s.Max_Theta);
    // Nothing is stored when this check fails, and both boxes get the stored values back.
    if (mn >= mx) {
        MsgBox(std::string("Minimum angle must be smaller than maximum angle.") + "\r" + Rotate_Hint, Msg::Exclamation);
        out.restore[0] = Plain(s.Min_Theta);
        out.restore[1] = Plain(s.Max_Theta);
        out.stopped = true;
        return out;
    }
    s.Min_Theta = mn;
    s.Max_Theta = mx;
    float step = Entry_Value(entries[2], s.Delta_Theta);
    if (step <= 0) {
        MsgBox(std::string("Cannot have a zero or negative step size") + "\r" + Rotate_Hint, Msg::Exclamation);
        out.restore[2] = Str(s.Delta_Theta);
        out.stopped = true;
        return out;
    }
    s.Delta_Theta = step;
    Derive_Crank_Range();
    // The step must stay below 98% of the span. A 0 to 360 range accepts a step of 360 (6.158 <
    // 6.283 rad) but refuses 370.
    float lhs = static_cast<float>(0.98 * s.Delta_Theta_Rad);
    float rhs = std::fabs(s.Max_Theta_Rad - s.Min_Theta_Rad);
    if (lhs >= rhs) {
        MsgBox(std::string("Something is wrong. ") + "\r" + "Start and end theta are too close together" + "\r" +
                   " or delta theta is too large.",
               Msg::Exclamation);
        out.stopped = true;
        return out;
    }
    // Nearest whole count: 0 to 360 by 5 gives floor(72 + 0.5) = 72.
    long long n = Step_Count(Step_Ratio(s.Max_Theta_Rad, s.Min_Theta_Rad, s.Delta_Theta_Rad) + 0.5);
    s.Alpha_Zero = 0;
    if (n > Max_Steps) {
        // The refused count is not kept: nothing may reach past the last result step.
        MsgBox("Your angle steps are too small - Have > 1024 Points - Increase Delta Theta", Msg::Ok_Only);
        out.focus_step_box = true;
        out.stopped = true;
        return out;
    }
    s.Num_Steps = static_cast<int16_t>(n);
    out.relabel = 3;
    return out;
}

Initial_Outcome Time_Steps(const std::array<Entry, 3>& entries)
{
    Model_Store& s = store();
    Initial_Outcome out;
    float start = Entry_Value(entries[0], s.Start_Time), end = Entry_Value(entries[1], s.End_Time);
    // Written as a negation so that a NaN start or end is refused too.
    if (!(start < end)) {
        MsgBox("Start time must be smaller than end time - will reset.", Msg::Exclamation);
        out.restore[0] = Plain(s.Start_Time);
        out.restore[1] = Plain(s.End_Time);
        out.stopped = true;
        return out;
    }
    s.Start_Time = start;
    s.End_Time = end;
    s.Min_Theta_Text = Str(s.Start_Time);
    s.Max_Theta_Text = Str(s.End_Time);
    float dt = Entry_Value(entries[2], s.Delta_Time);
    if (dt <= 0) {
        MsgBox("Time steps must be positive - will reset", Msg::Ok_Only);
        // A negative step is taken by its size. A zero step keeps the previous Delta_Time, and
        // either way the box is reset to the kept value.
        if (dt < 0) s.Delta_Time = -dt;
        out.restore[2] = Str(s.Delta_Time);
    } else {
        s.Delta_Time = dt;
    }
    s.Delta_Theta_Text = Str(s.Delta_Time);
    bool accepted = false;
    if (s.Delta_Time > 0) {
        long long n = Step_Count(Step_Ratio(s.End_Time, s.Start_Time, s.Delta_Time) + 0.5);
        if (n <= Max_Steps) {
            s.Num_Steps = static_cast<int16_t>(n);
            accepted = true;
        }
    }
    // A refused count leaves Num_Steps as it was, while the times and step are already stored.
    if (!accepted) MsgBox("Your time steps are too small - Have > 1024 Points - Increase Delta Time", Msg::Ok_Only);
    out.relabel = 2;
    return out;
}
}  // namespace

float Step_Ratio(float hi, float lo, float step)
{
    // Span and quotient are both rounded to 32 bits. Callers add 0.5 before Step_Count floors the
    // result, so a quotient a rounding away from a whole number still gives that number.
    float span = hi - lo;
    return span / step;
}

// Floors, then clamps to plus or minus 1e9, so the conversion to long long is defined for every
// input.
long long Step_Count(double x)
{
    double f = std::floor(x);
    if (!(f < 1e9)) return 1000000000LL;  // also NaN: far beyond any accepted count
    if (f < -1e9) return -1000000000LL;
    return static_cast<long long>(f);
}

void Make_Positive(float& Value)
{
    if (Value < 0) {
        MsgBox("Link lengths must be positive - Have changed to positive value - Please check your data",
               Msg::Exclamation);
        Value = -Value;
    }
}

float Entry_Value(const Entry& entry, float model) { return entry ? Read(*entry) : model; }

Linkage_Texts Apply_Linkage_Geometry(const std::array<Entry, 9>& entries, bool open_on, bool crossed_on)
{
    Model_Store& s = store();
    Linkage_Texts shown;
    // Only lengths go through Length_From, so shown gets texts at indices 0 to 4 and 7 only; the
    // gear, phase and angle slots stay empty.
    s.Link1_Length = Length_From(entries[0], s.Link1_Length, shown[0]);
    s.Link2_Length = Length_From(entries[1], s.Link2_Length, shown[1]);
    s.Link3_Length = Length_From(entries[2], s.Link3_Length, shown[2]);
    s.Link4_Length = Length_From(entries[3], s.Link4_Length, shown[3]);
    s.Link5_Length = Length_From(entries[4], s.Link5_Length, shown[4]);
    s.Gear_Ratio = Entry_Value(entries[5], s.Gear_Ratio);
    s.Phase_Angle_Deg = Entry_Value(entries[6], s.Phase_Angle_Deg);
    s.Phase_Angle = static_cast<float>(s.Phase_Angle_Deg * Deg_To_Rad);
    s.Coupler_Dist = Length_From(entries[7], s.Coupler_Dist, shown[7]);
    s.Coupler_Angle_Deg = Entry_Value(entries[8], s.Coupler_Angle_Deg);
    Angle_From_Degrees(s.Coupler_Angle_Deg, s.Coupler_Angle, s.Coupler_Angle_Text);
    // Must follow the length updates, because Check_Grashof and Linkage_Geometry_Texts read the
    // indexed Link_Lengths, not the named fields.
    Load_Link_Lengths();
    if (open_on) s.Circuit = 1;
    // With both options on, crossed wins; with neither on, the circuit is kept.
    if (crossed_on) s.Circuit = 2;
    s.Step_Flag.assign(1, 'Y');  // assign(): avoids a false -Wrestrict of GCC 12
    return shown;
}

Initial_Outcome Apply_Initial_Conditions(const std::array<Entry, 3>& entries)
{
    Model_Store& s = store();
    switch (s.Calc_Type) {
    // A single position needs only the start angle, and it is stored unchecked.
    case 1: s.Theta_Zero = Entry_Value(entries[0], s.Theta_Zero); return {};
    case 2: return Time_Steps(entries);
    case 3: return Angle_Steps(entries);
    default: return {};
    }
}

Linkage_Inputs Current_Linkage_Inputs()
{
    const Model_Store& s = store();
    return {{s.Link1_Length, s.Link2_Length, s.Link3_Length, s.Link4_Length, s.Link5_Length, s.Gear_Ratio,
             s.Phase_Angle_Deg, s.Coupler_Dist, s.Coupler_Angle_Deg, s.Min_Theta, s.Max_Theta, s.Delta_Theta,
             s.Start_Time, s.End_Time, s.Delta_Time, s.Theta_Zero, s.Omega_Zero},
            s.Circuit,
            s.Num_Steps};
}

void Start_Up_Initial_Conditions()
{
    Model_Store& s = store();
    s.Theta_Zero = 0;
    s.Step_Alpha2 = 0;
}

int Length_Display_Factor()
{
    int16_t u = store().Unit_System;
    return u == 4 ? 100 : u == 5 ? 1000 : 1;
}

std::array<std::string, 3> Range_Box_Texts()
{
    const Model_Store& s = store();
    // Time runs read the stored numbers. Angle and single-position runs reparse the crank texts,
    // so the boxes show them in Plain's form.
    if (s.Calc_Type == 2) return {Plain(s.Start_Time), Plain(s.End_Time), Plain(s.Delta_Time)};
    return {Plain(Val(s.Min_Theta_Text)), Plain(Val(s.Max_Theta_Text)), Plain(Val(s.Delta_Theta_Text))};
}

std::array<std::string, 9> Linkage_Geometry_Texts()
{
    const Model_Store& s = store();
    const int f = Length_Display_Factor();
    const int n = s.Dec_Length_Show;
    // Scaled to the display unit before rounding to Dec_Length_Show places: 0.25 m in the
    // millimetre system shows 250.
    auto length = [&](int k) { return Plain(FNRound(static_cast<float>(s.Link_Lengths(k) * f), n)); };
    // Same order as the entries of Apply_Linkage_Geometry, so the coupler distance, slot 0, comes
    // eighth.
    return {length(1), length(2), length(3), length(4), length(5),
            Needed_Digits_Str(s.Gear_Ratio), Needed_Digits_Str(s.Phase_Angle_Deg), length(0),
            FNRoundStr(s.Coupler_Angle_Deg, 2)};
}

// Texts and radians both follow the degrees. Angle_Steps calls this before its span check, which
// works in radians.
void Derive_Crank_Range()
{
    Model_Store& s = store();
    s.Min_Theta_Text = Str(s.Min_Theta);
    s.Max_Theta_Text = Str(s.Max_Theta);
    s.Delta_Theta_Text = Str(s.Delta_Theta);
    s.Min_Theta_Rad = static_cast<float>(s.Min_Theta * Deg_To_Rad);
    s.Max_Theta_Rad = static_cast<float>(s.Max_Theta * Deg_To_Rad);
    s.Delta_Theta_Rad = static_cast<float>(s.Delta_Theta * Deg_To_Rad);
}
