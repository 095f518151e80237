/*
 * Tests Apply_Initial_Conditions and Apply_Linkage_Geometry, which read box texts into the model
 * store. Each test starts from the Default_Model_Test model with a Fake_Ui_Port that records
 * message boxes in boxes and returns queued answers. The tests pin down which fields are already
 * stored when a check or an overflow stops the reading, and what texts come back in restore. They
 * also cover how typed and shown texts convert to and from stored values in millimetre units.
 */
#include <gtest/gtest.h>

#include "Fake_Ui_Port.h"
#include "Default_Model.h"
#include "model/Mod_Examples.h"
#include "model/Mod_Main.h"
#include "model/mod_Data.h"
#include "runtime/Runtime_Error.h"
#include "runtime/Ui_Port.h"

namespace {
class Input_Transfer : public Default_Model_Test {
protected:
    Fake_Ui_Port ui;
};
}  // namespace

TEST_F(Input_Transfer, NonPositiveAngleStepRestoresTheStepWithSignBlank)
{
    // Ok is queued as the answer to the expected message.
    ui.Answer(Msg::Ans_Ok);
    // "abc" fails the positive-step check, which comes after the range 10 to 20 has been stored.
    Initial_Outcome out = Apply_Initial_Conditions({"10", "20", "abc"});
    EXPECT_EQ(ui.boxes.at(0).prompt,
              "Cannot have a zero or negative step size\rTo rotate CW from max to min, use a negative Omega2.");
    EXPECT_EQ(out.restore[2], " 10");  // the example's step
    EXPECT_EQ(store().Min_Theta, 10.0f);  // read before the failing check
    EXPECT_EQ(store().Max_Theta, 20.0f);
}

TEST_F(Input_Transfer, ZeroTimeStepKeepsThePreviousStep)
{
    store().Calc_Type = 2;
    ui.Answer(Msg::Ans_Ok);
    // A zero time step keeps 0.05, so the new range 0 to 1 gives 1 / 0.05 = 20 steps.
    Initial_Outcome out = Apply_Initial_Conditions({"0", "1", "0"});
    EXPECT_EQ(out.restore[2], " .05");
    EXPECT_FLOAT_EQ(store().Delta_Time, 0.05f);
    EXPECT_EQ(store().Num_Steps, 20);
}

TEST_F(Input_Transfer, TooManyTimeStepsWarnsButGoesOnWithoutStoringTheCount)
{
    store().Calc_Type = 2;
    store().Num_Steps = 7;
    ui.Answer(Msg::Ans_Ok);
    // 0 to 100000 by 0.001 is 1e8 steps, over 1024: one warning, then the reading goes on while
    // Num_Steps keeps 7.
    Initial_Outcome out = Apply_Initial_Conditions({"0", "100000", "0.001"});
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].prompt, "Your time steps are too small - Have > 1024 Points - Increase Delta Time");
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(store().Num_Steps, 7);
}

TEST_F(Input_Transfer, StartNotBeforeEndRestoresTheTimeRange)
{
    store().Calc_Type = 2;
    ui.Answer(Msg::Ans_Ok);
    // Start 3 after end 1: restore brings back the range 0 to 5, and the reading stops.
    Initial_Outcome out = Apply_Initial_Conditions({"3", "1", "0.1"});
    EXPECT_EQ(ui.boxes.at(0).prompt, "Start time must be smaller than end time - will reset.");
    EXPECT_EQ(out.restore[0], "0");
    EXPECT_EQ(out.restore[1], "5");
    EXPECT_TRUE(out.stopped);
}

TEST_F(Input_Transfer, OnePositionChangesOnlyThetaZero)
{
    store().Calc_Type = 1;
    const Model_Store before = store();
    // Calc_Type 1 reads only the first text, as Theta_Zero; "x" and "-3" are never checked, so no
    // box appears and nothing else changes.
    Initial_Outcome out = Apply_Initial_Conditions({"45", "x", "-3"});
    EXPECT_EQ(store().Theta_Zero, 45.0f);
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(out.relabel, 0);
    EXPECT_EQ(store().Min_Theta, before.Min_Theta);
    EXPECT_EQ(store().Num_Steps, before.Num_Steps);
    EXPECT_EQ(store().Delta_Time, before.Delta_Time);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Input_Transfer, BoxTextsRoundTripThroughTheModelInMillimetres)
{
    // In system 5 the model stores a thousandth of what is typed, so 12.34 in the link 2 box
    // becomes 12.34 / 1000.
    Use_Units(5);
    Apply_Linkage_Geometry({"400", "100", "250", "250", "100", "-1", "12.34", "150", "30"}, true, false);
    auto t = Linkage_Geometry_Texts();
    EXPECT_EQ(t[0], "400");
    EXPECT_EQ(t[2], "250");
    EXPECT_EQ(t[7], "150");
    // Boxes differ in format: the gear ratio shows as "-1.0" and the last box as "30.00".
    EXPECT_EQ(t[5], "-1.0");
    EXPECT_EQ(t[6], "12.34");
    EXPECT_EQ(t[8], "30.00");

    // A box left as shown gives no entry, and the model keeps every value to its last bit,
    // however few digits the box shows; an entry is read as typed.
    Model_Store& s = store();
    s.Link2_Length = 0.01234f;
    s.Link3_Length = 1.0f / 3;
    s.Coupler_Dist = 0.0123457f;
    s.Coupler_Angle_Deg = 12.345f;
    s.Gear_Ratio = 1.0f / 3;
    s.Phase_Angle_Deg = -0.425f;
    Load_Link_Lengths();
    t = Linkage_Geometry_Texts();
    // The gear ratio 1/3 shows as "0.333333"; retyping that text stores 0.333333f, unlike a box
    // left as shown.
    EXPECT_EQ(t[5], "0.333333");
    const Model_Store before = s;
    Apply_Linkage_Geometry({}, true, false);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(s.Link_Lengths(k), before.Link_Lengths(k));
    EXPECT_EQ(s.Coupler_Angle_Deg, 12.345f);
    EXPECT_EQ(s.Gear_Ratio, 1.0f / 3);
    EXPECT_EQ(s.Phase_Angle_Deg, -0.425f);
    // nullopt and empty entries leave boxes 0, 2, 3 and 4 unread, so only link 2 and the gear
    // ratio change.
    Apply_Linkage_Geometry({std::nullopt, "12.34", {}, {}, {}, "0.333333"}, true, false);
    EXPECT_EQ(s.Gear_Ratio, 0.333333f);
    EXPECT_EQ(s.Link2_Length, static_cast<float>(12.34f / 1000.0));
    EXPECT_EQ(s.Link3_Length, 1.0f / 3);
}

TEST_F(Input_Transfer, ANumberBeyondSinglePrecisionOverflowsAndStopsTheReading)
{
    Model_Store& s = store();
    const float link3 = s.Link3_Length, link4 = s.Link4_Length;
    try {
        // "-1e39" in the third box, link 3, is beyond float range.
        Apply_Linkage_Geometry({"3", "1", "-1e39", "7", "1", "-1", "0", "2", "30"}, true, false);
        FAIL() << "no overflow";
    } catch (const Runtime_Error& e) {
        EXPECT_EQ(e.number, Err::Overflow);
    }
    EXPECT_EQ(s.Link1_Length, 3.0f);  // read before the failing box
    EXPECT_EQ(s.Link3_Length, link3);
    EXPECT_EQ(s.Link4_Length, link4);
    EXPECT_TRUE(ui.boxes.empty());  // the overflow comes before the sign check

    const float min_theta = s.Min_Theta;
    const std::string min_text = s.Min_Theta_Text;
    // The same overflow in the first initial-condition text leaves Min_Theta and its text as they
    // were.
    EXPECT_THROW(Apply_Initial_Conditions({"-4e38", "10", "5"}), Runtime_Error);
    EXPECT_EQ(s.Min_Theta, min_theta);
    EXPECT_EQ(s.Min_Theta_Text, min_text);
}
