/*
 * Moves values between a linkage screen's boxes and the model. Each Get_ function snapshots
 * Current_Linkage_Inputs, passes the box entries to an Apply_ function inside Trap_Errors, writes
 * back any texts it returns, disables the input screen's next-step buttons, and compares the
 * inputs afterwards to report whether they changed. The Put_ functions fill the geometry boxes
 * first, then the range boxes and captions for angle or time mode, including captions on the input
 * and animation screens.
 */
#include "model/mod_Data_Screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/Mod_Main.h"
#include "platform/Control_Events.h"
#include "runtime/Number_Text.h"
#include "runtime/Report_Error.h"
#include "shell/Formsubs_Screen.h"
#include "shell/mod_Animate_Screen.h"

namespace {
// A null box is never read; it yields an Entry built from an empty string.
Entry Entry_Of(QLineEdit* box) { return box ? Box_Entry(box) : std::string(); }

void Set_Text(QLineEdit* box, const std::string& text)
{
    if (box) box->setText(QString::fromStdString(text));
}

void Set_Caption(QLabel* label, const char* text)
{
    if (label) label->setText(QString::fromUtf8(text));
}

bool Is_On(QRadioButton* option) { return option && option->isChecked(); }

// Animate and Done stay disabled after any reading that reaches this step, whichever screen was
// read.
void Disable_Next_Buttons()
{
    Input_Role& input = Input_Screen_Role();
    if (input.cmd_Animate) input.cmd_Animate->setEnabled(false);
    if (input.cmd_Done) input.cmd_Done->setEnabled(false);
}

// Circuit 1 checks the first option and 2 the second; any other value leaves both options as they
// were.
void Put_Circuit(Linkage_Controls& Form)
{
    const int16_t circuit = store().Circuit;
    if (circuit == 1 && Form.opt_OpenCross[0]) Form.opt_OpenCross[0]->setChecked(true);
    if (circuit == 2 && Form.opt_OpenCross[1]) Form.opt_OpenCross[1]->setChecked(true);
}

void Put_Range(Linkage_Controls& Form, const std::array<std::string, 3>& texts, const char* const names[3],
               const char* unit)
{
    for (int i = 0; i < 3; ++i) {
        Set_Text(Form.txt_Initial[i], texts[i]);
        Set_Caption(Form.lbl_Initial[i], names[i]);
        Set_Caption(Form.lbl_Unit[i], unit);
    }
}
}  // namespace

bool Get_Linkage_Geometry(Linkage_Controls& Form)
{
    // The comparison runs after Trap_Errors returns, so an error part-way still reports values
    // that were already changed.
    const Linkage_Inputs before = Current_Linkage_Inputs();
    Trap_Errors("Get_Linkage_Geometry", [&] {
        std::array<Entry, 9> entries;
        for (int i = 0; i < 9; ++i) entries[i] = Entry_Of(Form.txt_Linkout[i]);
        const Linkage_Texts shown =
            Apply_Linkage_Geometry(entries, Is_On(Form.opt_OpenCross[0]), Is_On(Form.opt_OpenCross[1]));
        // Only boxes with a returned text are rewritten; the rest keep what the user typed.
        for (int i = 0; i < 9; ++i)
            if (shown[i]) Set_Text(Form.txt_Linkout[i], *shown[i]);
        Disable_Next_Buttons();
    });
    return !(Current_Linkage_Inputs() == before);
}

bool Get_Initial_Conditions(Linkage_Controls& Form)
{
    const Linkage_Inputs before = Current_Linkage_Inputs();
    Trap_Errors("Get_Initial_Conditions", [&] {
        std::array<Entry, 3> entries;
        for (int i = 0; i < 3; ++i) entries[i] = Entry_Of(Form.txt_Initial[i]);
        // One position: the crank angle comes from the box that shows it, where the screen has one.
        if (store().Calc_Type == 1 && Form.txt_Initial[5]) entries[0] = Entry_Of(Form.txt_Initial[5]);
        Initial_Outcome out = Apply_Initial_Conditions(entries);
        for (int i = 0; i < 3; ++i)
            if (out.restore[i]) Set_Text(Form.txt_Initial[i], *out.restore[i]);
        // Focus goes to the step box even when the outcome stops the reading.
        if (out.focus_step_box) Set_Focus(Form.txt_Initial[2]);
        // Stopping skips relabelling and leaves the next-step buttons as they were.
        if (out.stopped) return;
        // A relabel value of 3 switches every screen to angle captions and 2 to time captions; any
        // other value relabels nothing.
        if (out.relabel == 3) {
            Put_Angle_Initial_Conditions(Animation_Screen());
            for (Output_Label_Panel* panel : Output_Label_Panels()) Put_Angle_Labels(*panel);
        } else if (out.relabel == 2) {
            Put_Time_Initial_Conditions(Animation_Screen());
            for (Output_Label_Panel* panel : Output_Label_Panels()) Put_Time_Labels(*panel);
        }
        Disable_Next_Buttons();
    });
    return !(Current_Linkage_Inputs() == before);
}

void Put_Linkage_Geometry(Linkage_Controls& Form)
{
    Trap_Errors("Put_Linkage_Geometry", [&] {
        std::array<std::string, 9> texts = Linkage_Geometry_Texts();
        for (int i = 0; i < 9; ++i) Set_Text(Form.txt_Linkout[i], texts[i]);
        const QString unit = QString::fromStdString(store().Unit_Label(6));
        // Indices 0 to 4 all get the same length unit, taken from Unit_Label(6).
        for (int i = 0; i <= 4; ++i)
            if (Form.lbl_Units[i]) Form.lbl_Units[i]->setText(unit);
    });
}

void Put_Angle_Initial_Conditions(Linkage_Controls& Form)
{
    // Geometry is filled in its own trap, so it still shows if the range step fails.
    Put_Linkage_Geometry(Form);
    Trap_Errors("Put_Angle_Initial_Conditions", [&] {
        const Model_Store& s = store();
        Put_Circuit(Form);
        static const char* const names[3] = {"Min Theta", "Max Theta", "Delta Theta"};
        // Angle limits are shown as their stored texts, while time limits pass through Plain.
        Put_Range(Form, {s.Min_Theta_Text, s.Max_Theta_Text, s.Delta_Theta_Text}, names, "deg");
        Input_Role& input = Input_Screen_Role();
        Set_Caption(input.lbl_Unit[5], "deg");
        Set_Caption(input.lbl_Initial[5], "Theta2");
        Animation_Role& anim = Animation_Screen();
        Set_Caption(anim.lbl_StepUnit, "deg");
        Set_Caption(anim.lbl_StepLabel, "Theta2");
    });
}

void Put_Time_Initial_Conditions(Linkage_Controls& Form)
{
    Put_Linkage_Geometry(Form);
    Trap_Errors("Put_Time_Initial_Conditions", [&] {
        const Model_Store& s = store();
        Put_Circuit(Form);
        static const char* const names[3] = {"Start Time", "End Time", "Delta Time"};
        Put_Range(Form, {Plain(s.Start_Time), Plain(s.End_Time), Plain(s.Delta_Time)}, names, "sec");
        Animation_Role& anim = Animation_Screen();
        Set_Caption(anim.lbl_StepLabel, "Time");
        Set_Caption(anim.lbl_StepUnit, "sec");
        // Only the caption of slot 5 changes here; its unit label keeps whatever it last showed.
        Set_Caption(Input_Screen_Role().lbl_Initial[5], "ThetaZero");
    });
}
