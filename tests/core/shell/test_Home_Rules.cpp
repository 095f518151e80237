/*
 * Tests the home-screen rules: the status panel built from the store's flags and unit system, the
 * result buttons and menus enabled for each calculation type, resetting the store, and how a new
 * result withdraws the results taken from it. Each test starts from a reset and initialized store,
 * then sets store fields directly and calls the free rule functions. The fixture's panel persists
 * between calls within a test, so a later update can leave text from an earlier one in place.
 */
#include <gtest/gtest.h>

#include "Fake_Ui_Port.h"
#include "dynamics/Mod_Flywheel.h"
#include "model/Mod_Main.h"
#include "model/Mod_VastrelW.h"
#include "shell/Home_Rules.h"

namespace {
class Home_Rules : public ::testing::Test {
protected:
    // The store is reset before Initialize runs, and Unit_System is then set to 1, so an untouched
    // model reports "in-lb-bl-s".
    void SetUp() override
    {
        reset_store();
        Initialize();
        store().Unit_System = 1;
    }
    // Reused across Update_Status_Panel calls in one test: with Unit_System 9, text[10] still
    // reads "m-kg-N-s" from the earlier call made with 3.
    Status_Panel panel;
};

TEST_F(Home_Rules, Uncalculated_Model_Shows_Only_The_Units)
{
    Update_Status_Panel(panel);
    EXPECT_EQ(panel.text[9], "Units are:");
    EXPECT_EQ(panel.text[10], "in-lb-bl-s");
    // Slots 0 to 8 are the status labels and 9 and 10 the units caption and value, so only the
    // units show here.
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(panel.visible[i]) << i;
    EXPECT_TRUE(panel.visible[9] && panel.visible[10]);

    Result_Buttons b = Home_Result_Buttons();
    EXPECT_FALSE(b.Dynamics || b.Animate || b.Plot || b.Print);
    Home_Menus m = Home_Activation_Enables();
    EXPECT_FALSE(m.New || m.Save || m.Saveas || m.CalcFFT || m.Flywheel);
}

TEST_F(Home_Rules, Status_Labels_Follow_The_Flags)
{
    Model_Store& s = store();
    // The chained assignment sets all three flags true in one statement.
    s.Calc_Done = s.Disk_File = s.FFT_Done = true;
    s.Unit_System = 3;
    Update_Status_Panel(panel);
    EXPECT_EQ(panel.text[0], "DiskFile");
    EXPECT_TRUE(panel.visible[0]);
    EXPECT_FALSE(panel.visible[1]);
    EXPECT_FALSE(panel.visible[2]);
    EXPECT_TRUE(panel.visible[3]);
    EXPECT_EQ(panel.text[3], "FFT Done");
    EXPECT_FALSE(panel.visible[4]);
    EXPECT_EQ(panel.text[10], "m-kg-N-s");

    s.Disk_File = false;
    s.Dynamics_Done = s.Flywheel_Done = s.Model_Saved = true;
    s.Unit_System = 9;  // unknown: the units label keeps its text
    Update_Status_Panel(panel);
    EXPECT_EQ(panel.text[0], "Calculated");
    EXPECT_TRUE(panel.visible[1] && panel.visible[2] && panel.visible[4]);
    EXPECT_EQ(panel.text[4], "Saved");
    EXPECT_EQ(panel.text[10], "m-kg-N-s");

    s.Calc_Done = false;  // losing the results hides everything but the units again
    Update_Status_Panel(panel);
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(panel.visible[i]) << i;
}

TEST_F(Home_Rules, Buttons_And_Menus_By_Calculation_Type)
{
    Model_Store& s = store();
    s.Calc_Done = true;

    // With Calc_Type 3 and Calc_Done, all four buttons and the New, Save, Saveas and CalcFFT menus
    // are on, but Flywheel stays off until Dynamics_Done.
    s.Calc_Type = 3;
    Result_Buttons b = Home_Result_Buttons();
    EXPECT_TRUE(b.Print && b.Dynamics && b.Animate && b.Plot);
    Home_Menus m = Home_Activation_Enables();
    EXPECT_TRUE(m.New && m.Save && m.Saveas && m.CalcFFT);
    EXPECT_FALSE(m.Flywheel);

    s.Calc_Type = 1;  // one position: no plot, no Fourier transform
    b = Home_Result_Buttons();
    EXPECT_TRUE(b.Animate && b.Print && b.Dynamics);
    EXPECT_FALSE(b.Plot);
    EXPECT_FALSE(Home_Activation_Enables().CalcFFT);

    s.Calc_Type = 2;  // time steps: plots, still no Fourier transform
    EXPECT_TRUE(Home_Result_Buttons().Plot);
    EXPECT_FALSE(Home_Activation_Enables().CalcFFT);

    s.Dynamics_Done = true;
    // Dynamics_Done alone does not enable Flywheel under type 2; it needs type 3 as well.
    EXPECT_FALSE(Home_Activation_Enables().Flywheel);
    s.Calc_Type = 3;
    EXPECT_TRUE(Home_Activation_Enables().Flywheel);
}

TEST_F(Home_Rules, Reset_Returns_To_The_Defaults)
{
    Model_Store& s = store();
    s.Calc_Done = s.Dynamics_Done = s.Flywheel_Done = s.FFT_Done = s.Disk_File = s.Model_Saved = true;
    s.Link1_Length = 7;
    s.Model_Name = "Other";
    s.Theta_Data(3, 1) = 42;
    // With every result done but Model_Saved true, nothing counts as unsaved.
    EXPECT_FALSE(Unsaved_Results());
    s.Model_Saved = false;
    EXPECT_TRUE(Unsaved_Results());

    Reset_Model_Store();
    EXPECT_FLOAT_EQ(s.Link1_Length, 2.5f);
    EXPECT_EQ(s.Model_Name, "Model_1");
    EXPECT_EQ(s.Model_Title, "");
    EXPECT_EQ(s.Num_Steps, 36);
    EXPECT_EQ(s.Theta_Data(3, 1), 0.0f);
    EXPECT_FALSE(s.Calc_Done || s.Dynamics_Done || s.Flywheel_Done || s.FFT_Done || s.Disk_File || s.Model_Saved);
    EXPECT_FALSE(Unsaved_Results());
}

// Each result is taken from the one before it, the transform from any of them: replacing one
// withdraws every later one, and the home screen hears of each change once, not at every step.
TEST_F(Home_Rules, A_Replaced_Result_Withdraws_Those_Taken_From_It)
{
    // Counts home-screen refreshes: one each after the motion, the forces and the flywheel gives
    // three in all.
    struct Refresh_Port : Fake_Ui_Port {
        void Refresh_Home_Screen() override { ++refreshed; }
        int refreshed = 0;
    } port;
    Model_Store& s = store();
    s.Calc_Done = s.Dynamics_Done = s.Flywheel_Done = s.FFT_Done = true;
    // The choice goes to Calculate_Motion as a variable, starting at 0.
    int16_t choice = 0;
    Calculate_Motion(3, choice);
    EXPECT_TRUE(s.Calc_Done);
    EXPECT_FALSE(s.Dynamics_Done || s.Flywheel_Done || s.FFT_Done);
    EXPECT_EQ(port.refreshed, 1);

    s.FFT_Done = true;
    // Forces come from the motion, so Calc_Done stays set while the flywheel and transform flags
    // are cleared.
    Force_Analysis(s.Link_Mass, s.Link_Inertia, s.Link_CG, s.Force_Data, s.Torque_Data);
    EXPECT_TRUE(s.Calc_Done && s.Dynamics_Done);
    EXPECT_FALSE(s.Flywheel_Done || s.FFT_Done);

    s.FFT_Done = true;  // of the flywheel torque, say
    // A flywheel result is built from the forces, so it keeps motion and forces but clears the
    // transform set just above.
    EXPECT_TRUE(Fly(0.5f, s.Torque_Data).Done);
    EXPECT_TRUE(s.Calc_Done && s.Dynamics_Done && s.Flywheel_Done);
    EXPECT_FALSE(s.FFT_Done);
    EXPECT_EQ(port.refreshed, 3);
}
}  // namespace
