/*
 * Tests model setup and unit conversion: Initialize loading the first example, Clear_Results
 * zeroing the kinematic tables, the two example loaders, and conversion of stored lengths, masses,
 * inertias, forces, torques and frictions among the five unit systems. Switch_Units stands for a
 * change of system. It sets Unit_System, relabels, sets the decimals, and then converts stored
 * values from the old system to the new. The Units fixture starts each test from the first example
 * in system 1, whose lengths are in inches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "Fake_Ui_Port.h"
#include "model/Mod_Examples.h"
#include "model/Mod_Main.h"

namespace {
void Switch_Units(int16_t to)
{
    Model_Store& s = store();
    int16_t old = s.Unit_System;
    s.Unit_System = to;
    int16_t count = static_cast<int16_t>(s.Num_Units + 1);
    Set_Unit_Labels(to, s.Unit_Label, count);
    Set_Decimals(to);
    Convert_Units(old, to);
}

class Units : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_store();
        Initialize();
        store().Unit_System = 1;
        int16_t one = 1;
        Set_Decimals(one);
    }
};
}  // namespace

TEST(Initialize, GivesTheFirstExampleAsAnAngleSweep)
{
    reset_store();
    Model_Store& s = store();
    s.Calc_Done = s.Dynamics_Done = s.Flywheel_Done = true;  // a New after a full analysis
    s.Design_Number = 7;
    // Initialize must clear the flags and the Design_Number set above, and load the first
    // example's sweep: 0 to 360 by 10, which is 36 steps.
    Initialize();
    EXPECT_EQ(s.Min_Theta, 0);
    EXPECT_EQ(s.Max_Theta, 360);
    EXPECT_EQ(s.Delta_Theta, 10);
    EXPECT_EQ(s.Max_Theta_Rad, 6.283185308f);
    // This is 10 degrees in radians, taken with the factor 0.0174532925222... and compared as a
    // float.
    EXPECT_EQ(s.Delta_Theta_Rad, 0.17453292522222222f);
    EXPECT_EQ(s.Design_Number, 1);
    EXPECT_FALSE(s.Dynamics_Done);
    EXPECT_FALSE(s.Flywheel_Done);
    EXPECT_EQ(s.Circuit_Name, "OPEN");
    EXPECT_EQ(s.Omega_Zero, 10);
    EXPECT_EQ(s.Alpha_Zero, -5);
    EXPECT_EQ(s.End_Time, 5.0f);
    EXPECT_EQ(s.Delta_Time, 0.05f);
    EXPECT_EQ(s.Link1_Length, 2.5f);
    EXPECT_EQ(s.Link2_Length, 1);
    EXPECT_EQ(s.Link3_Length, 2.5f);
    EXPECT_EQ(s.Link4_Length, 2.5f);
    EXPECT_EQ(s.Link5_Length, 1);
    EXPECT_EQ(s.Coupler_Dist, 2.5f);
    EXPECT_EQ(s.Coupler_Angle_Deg, 20);
    EXPECT_EQ(s.Coupler_Angle_Text, " 20");
    EXPECT_EQ(s.Gear_Ratio, -1);
    EXPECT_EQ(s.Calc_Type, 3);
    EXPECT_EQ(s.Num_Steps, 36);
    EXPECT_EQ(s.Delta_Theta_Text, " 10");
    EXPECT_EQ(s.Min_Theta_Text, "0");
    EXPECT_EQ(s.Max_Theta_Text, "360");
    EXPECT_EQ(s.Model_Name, "Model_1");
    EXPECT_EQ(s.Angle_Mode, "abs");
    EXPECT_EQ(s.Circuit, 1);
    EXPECT_FALSE(s.Calc_Done);
    EXPECT_TRUE(s.Reset_Selections);
    // The Link_Lengths, Link_Inertia and Link_CG tables are filled alongside the named fields;
    // entry 0 matches Link1_Length, and Link_CG(3, 1) matches the coupler angle in radians.
    EXPECT_EQ(s.Link_Lengths(0), 2.5f);
    EXPECT_EQ(s.Link_Lengths(5), 1);
    EXPECT_EQ(s.Link_Inertia(5), 0.04f);
    EXPECT_EQ(s.Link_CG(2, 0), 0.5f);
    EXPECT_EQ(s.Link_CG(3, 0), 2.5f);
    EXPECT_EQ(s.Link_CG(3, 1), s.Coupler_Angle);
    EXPECT_EQ(s.Model_Title, "A Grashof Geared Vastrel with Negative One Gear Ratio");
}

TEST(ClearResults, ZeroesEveryKinematicRowOfTheUsedSteps)
{
    reset_store();
    Model_Store& s = store();
    // With 1024 steps, the clear must reach both step 1024 and step 0 of each kinematic table and
    // leave Step_Valid and Torque_Data as they were.
    s.Num_Steps = 1024;
    s.Theta_Data(1024, 4) = 1;
    s.Accel_Data(1024, 8, 1) = 1;
    s.Position_Data(0, 4, 0) = 1;
    s.Step_Valid(3) = -1;
    s.Torque_Data(3, 0) = 2;
    Clear_Results();
    EXPECT_EQ(s.Theta_Data(1024, 4), 0);
    EXPECT_EQ(s.Accel_Data(1024, 8, 1), 0);
    EXPECT_EQ(s.Position_Data(0, 4, 0), 0);
    EXPECT_EQ(s.Step_Valid(3), -1);
    EXPECT_EQ(s.Torque_Data(3, 0), 2);
    // A negative step count clears nothing, not even row 0.
    s.Num_Steps = -1;
    s.Theta_Data(0, 0) = 5;
    Clear_Results();
    EXPECT_EQ(s.Theta_Data(0, 0), 5);
}

TEST(Examples, SecondExampleAndMetricLengthsStayPlainNumbers)
{
    reset_store();
    Initialize();
    // Setting system 3 and a previous range before the load checks that the loader keeps the
    // system, does not convert its lengths (6.4 stays 6.4), and replaces the old range.
    store().Unit_System = 3;
    store().Min_Theta = 0.425f;  // a previous model's range
    store().Max_Theta = 360.425f;
    Load_Nonunity_Example();
    const Model_Store& s = store();
    // The example's range holds in degrees as in its texts and radians.
    EXPECT_EQ(s.Min_Theta, 0);
    EXPECT_EQ(s.Max_Theta, 360);
    EXPECT_EQ(s.Link1_Length, 6.4f);
    EXPECT_EQ(s.Gear_Ratio, 3);
    // Example texts carry a leading space, as " 10" does in the first example.
    EXPECT_EQ(s.Delta_Theta_Text, " 5");
    EXPECT_EQ(s.Coupler_Angle_Text, " 45");
    EXPECT_EQ(s.Unit_System, 3);
    Load_Unity_Example();
    EXPECT_EQ(store().Link1_Length, 2.5f);
}

TEST_F(Units, InchToMetreKeepsSixDigits)
{
    store().Link_Mass(3) = 0.01f;
    Switch_Units(3);
    const Model_Store& s = store();
    // 2.5 in x 0.0254 = 0.0635 m, and the mass 0.01 x 175.087 = 1.75087, each kept to six
    // significant digits.
    EXPECT_EQ(s.Link1_Length, 0.0635f);
    EXPECT_EQ(s.Link_Mass(3), 1.75087f);
    EXPECT_EQ(s.Link_Lengths(1), 0.0635f);
    EXPECT_EQ(s.Unit_Label(6), "m");
    EXPECT_EQ(s.Unit_Label(9), "N-m");
    // System 3 shows lengths with 4 decimals.
    EXPECT_EQ(s.Dec_Length, 4);
}

// Hand-converted: 1 lb = 4.448222 N, 1 in-lb = 0.1129848388 N-m, 1 in-lb-s^2 = 0.11295818 kg-m^2.
TEST_F(Units, InchToMetreConvertsLoadsTorquesAndInertias)
{
    Model_Store& s = store();
    s.Ext_Force_Mag(3) = 10;
    s.Ext_Force3_X = -2;
    s.Ext_Torque(4) = 10;
    s.Friction_3 = 1;
    s.Friction_4 = 0.004f;  // under the two decimals of a force in pounds
    s.Link_Inertia(5) = 0.04f;
    s.Link_CG(2, 0) = 0.5f;
    s.Force_Point4_Dist = 1;
    Switch_Units(3);
    // 10 lb gives 44.4822 N and -2 lb gives -8.89644 N; the friction of 0.004 lb becomes 0.0177929
    // N and is not cut to the decimals of a force in pounds.
    EXPECT_EQ(s.Ext_Force_Mag(3), 44.4822f);
    EXPECT_EQ(s.Ext_Force3_X, -8.89644f);
    EXPECT_EQ(s.Ext_Torque(4), 1.12985f);
    EXPECT_EQ(s.Friction_3, 4.44822f);
    EXPECT_EQ(s.Friction_4, 0.0177929f);
    EXPECT_EQ(s.Link_Inertia(5), 0.00451836f);
    EXPECT_EQ(s.Link_CG(2, 0), 0.0127f);
    EXPECT_EQ(s.Force_Point4_Dist, 0.0254f);
    Switch_Units(1);
    // Converting back must restore the exact floats, including the small friction.
    EXPECT_EQ(s.Ext_Force_Mag(3), 10.0f);
    EXPECT_EQ(s.Ext_Torque(4), 10.0f);
    EXPECT_EQ(s.Friction_4, 0.004f);
}

// Every converted value goes from any system to any other and back within 1e-5 of itself;
// rounded to the systems' decimals, 0.425 N came back as 0.44 N through inches and 0.006
// in-lb-s^2 as 0.012 through feet.
TEST_F(Units, EveryValueComesBackFromARoundTripBetweenAnyTwoSystems)
{
    // converted collects pointers to all 37 converted fields: 14 single values, CG, mass and
    // inertia for links 1 to 5, and Ext_Force_Mag and Ext_Torque for 1 to 4.
    auto converted = [] {
        Model_Store& s = store();
        std::vector<float*> v = {&s.Link1_Length, &s.Link2_Length, &s.Link3_Length, &s.Link4_Length,
                                 &s.Link5_Length, &s.Coupler_Dist, &s.Force_Point3_Dist, &s.Force_Point4_Dist,
                                 &s.Ext_Force3_X, &s.Ext_Force3_Y, &s.Ext_Force4_X, &s.Ext_Force4_Y,
                                 &s.Friction_3, &s.Friction_4};
        for (int j = 1; j <= 5; ++j) v.insert(v.end(), {&s.Link_CG(j, 0), &s.Link_Mass(j), &s.Link_Inertia(j)});
        for (int k = 1; k <= 4; ++k) v.insert(v.end(), {&s.Ext_Force_Mag(k), &s.Ext_Torque(k)});
        return v;
    };
    // Long and short decimal tails, a tiny and a large value, a negative value and thirds.
    const float awkward[] = {0.425f, 12.345f, 1e-5f, 123456.7f, 1.0f / 3, -0.425f, 0.0833333f};
    const size_t n = std::size(awkward);
    for (int16_t from = 1; from <= 5; ++from)
        for (int16_t to = 1; to <= 5; ++to)
            for (size_t shift = 0; shift < n && from != to; ++shift) {
                SetUp();  // a fresh store each time
                Switch_Units(from);
                const std::vector<float*> fields = converted();
                // shift rotates the values, so each field gets every one of the 7 values across
                // the shifts.
                for (size_t f = 0; f < fields.size(); ++f) *fields[f] = awkward[(f + shift) % n];
                Switch_Units(to);
                Switch_Units(from);
                for (size_t f = 0; f < fields.size(); ++f) {
                    const float was = awkward[(f + shift) % n];
                    // The tolerance is relative to the value itself, so 1e-5 must survive as well
                    // as 123456.7.
                    EXPECT_LE(std::fabs(*fields[f] - was), 1e-5f * std::fabs(was))
                        << "field " << f << ", " << was << " from " << from << " through " << to;
                }
            }
    Model_Store& s = store();
    // by hand: 1 in-lb-s^2 = 0.0254^2 m x 175.0867 kg = 0.11295891 kg-m^2, 1 bl = 175.0867 kg
    Switch_Units(1);
    // 0.006 in-lb-s^2 x 0.11295891 = 0.000677753 kg-m^2, and 0.02 x 175.0867 = 3.50173 kg.
    s.Link_Inertia(2) = 0.006f;
    s.Link_Mass(5) = 0.02f;
    Switch_Units(3);
    EXPECT_EQ(s.Link_Inertia(2), 0.000677753f);
    EXPECT_EQ(s.Link_Mass(5), 3.50173f);
    // A metric force sent through inches and back checks that no rounding to the inch system's
    // decimals happens on the way.
    s.Ext_Force_Mag(4) = 0.425f;
    Switch_Units(1);
    Switch_Units(3);
    EXPECT_EQ(s.Ext_Force_Mag(4), 0.425f);  // the same float, not merely close
}

TEST_F(Units, InchToFootKeepsSixDigits)
{
    store().Link2_Length = 1;
    Switch_Units(2);
    // 1 in / 12 = 0.0833333 ft to six digits, and it comes back as exactly 1.
    EXPECT_EQ(store().Link2_Length, 0.0833333f);
    EXPECT_EQ(store().Unit_Label(15), "ft-lb-^2");
    Switch_Units(1);
    EXPECT_EQ(store().Link2_Length, 1.0f);
}

TEST_F(Units, MetricSystemsShareStoredValuesAndDifferInLabels)
{
    Switch_Units(3);
    // The values in system 3 are the reference: switching to 4 and then 5 must leave them
    // untouched while the labels and Dec_Length_Show change.
    float l1 = store().Link1_Length, m3 = store().Link_Mass(3);
    Switch_Units(4);
    EXPECT_EQ(store().Link1_Length, l1);
    EXPECT_EQ(store().Link_Mass(3), m3);
    EXPECT_EQ(store().Unit_Label(9), "N- m");
    EXPECT_EQ(store().Unit_Label(12), "N- m");
    EXPECT_EQ(store().Unit_Label(18), "N- m");
    EXPECT_EQ(store().Unit_Label(4), "cm/sec");
    EXPECT_EQ(store().Dec_Length_Show, 3);
    Switch_Units(5);
    EXPECT_EQ(store().Link1_Length, l1);
    EXPECT_EQ(store().Unit_Label(18), "N- m");
    EXPECT_EQ(store().Dec_Length_Show, 2);
}

// A foot is 12 x 0.0254 m, converted in one step: rounded in inches on the way, a length would lose
// its six digits twice.
TEST_F(Units, FootToMetreIsTwelveInchesOfAMetreEach)
{
    Switch_Units(2);  // 2.5 in -> 0.208333 ft
    EXPECT_EQ(store().Link1_Length, 0.208333f);
    Switch_Units(3);  // 0.208333 x 0.3048
    EXPECT_EQ(store().Link1_Length, 0.0634999f);
}

TEST(Decimals, UnknownSystemChangesNothing)
{
    reset_store();
    int16_t one = 1;
    // The decimals of system 1 (Dec_Length 3, Dec_Mass 4) must survive a call for the unknown
    // system 9.
    Set_Decimals(one);
    int16_t nine = 9;
    Set_Decimals(nine);
    EXPECT_EQ(store().Dec_Length, 3);
    EXPECT_EQ(store().Dec_Mass, 4);
    Array1<std::string, 0, 20> labels;
    int16_t count = 18;
    // For system 9, label 1 is still set to "degrees" while label 6 stays empty.
    Set_Unit_Labels(9, labels, count);
    EXPECT_EQ(labels(6), "");
    EXPECT_EQ(labels(1), "degrees");
}
