/*
 * Builds and runs the linkage input screen, where the user enters link geometry and initial
 * conditions, chooses a calculation mode and circuit, and steps through the computed positions.
 * Build places every control by fixed geometry under a menu bar, and Wire connects each control to
 * a handler. Box commits read their whole group back into the store, withdraw stale results and,
 * with Autocalc ticked, recalculate. Calculate chooses angle or time steps, finishes through
 * Finish_Calculation and then offers or withholds the buttons that need results. Stepping and
 * drawing go to the shared step routines of the animation module. The Activating flag keeps
 * options switched by the screen itself from reading boxes or recalculating.
 */
#include "shell/frm_Inputnew.h"

#include <QVBoxLayout>

#include "model/Mod_Main.h"
#include "model/Results.h"
#include "model/Mod_VastrelW.h"
#include "model/mod_Data_Screen.h"
#include "platform/Control_Events.h"
#include "platform/Design_Layout.h"
#include "model/Mod_Numeric.h"
#include "runtime/Number_Text.h"
#include "runtime/Report_Error.h"
#include "runtime/Ui_Port.h"
#include "shell/Formsubs_Screen.h"
#include "shell/Input_Rules.h"
#include "shell/frm_Animate.h"
#include "shell/frm_HomeScreen.h"
#include "shell/frm_Help.h"
#include "shell/mod_Animate.h"
#include "shell/mod_Animate_Screen.h"
#include "shell/mod_Common.h"

namespace {
// The designed width and height, given to the Screen base, Form_Load and both screen-size calls in
// Form_Activate.
constexpr int Input_Width = 11850, Input_Height = 8950;

// The helpers below create a child of parent at a fixed position; Qt's parent-child ownership
// deletes each widget with its parent, so callers never delete them.
QLabel* Label(QWidget* parent, const char* text, int x, int y, int w, int h = 20)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QLineEdit* Box(QWidget* parent, int x, int y, int w = 80)
{
    auto* b = new QLineEdit(parent);
    b->setGeometry(x, y, w, 22);
    return b;
}

QPushButton* Button(QWidget* parent, const char* caption, int x, int y)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setGeometry(x, y, 96, 30);
    return b;
}

// A sunken, centred caption, used for the direction and time captions under the drawing.
QLabel* Panel(QWidget* parent, const char* text, int x, int y, int w)
{
    QLabel* p = Label(parent, text, x, y, w);
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAlignment(Qt::AlignCenter);
    return p;
}

// Collects the six initial-condition boxes in txt_Initial order for the step-count checks, so
// entries 0 to 2 are the start, end and delta rows.
std::array<Entry, 6> Initial_Entries(const Linkage_Controls& S)
{
    std::array<Entry, 6> t;
    for (int i = 0; i < 6; ++i) t[i] = Box_Entry(S.txt_Initial[i]);
    return t;
}
}  // namespace

// Gives callers of the input role whatever screen Form<frm_Inputnew>() returns, the same one the
// home screen opens.
Input_Role& Input_Screen_Role() { return Form<frm_Inputnew>(); }

// Build comes first because Wire connects handlers to the pointers that Build sets.
frm_Inputnew::frm_Inputnew() : Screen("frm_Inputnew", Input_Width, Input_Height)
{
    Build();
    Wire();
}

void frm_Inputnew::Build()
{
    // The menu bar takes the layout's menu slot and the body takes the rest of the space with
    // stretch 1; everything inside the body is placed by fixed geometry.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_bar = new QMenuBar(this);
    layout->setMenuBar(menu_bar);
    mnu_Help = menu_bar->addMenu("Help");
    mnu_Linkage = mnu_Help->addAction("Linkage Data");
    mnu_Calculations = mnu_Help->addAction("Calculations");
    mnu_Zoomcontrol = menu_bar->addMenu("Zoom");
    mnu_ZoomIn = mnu_Zoomcontrol->addAction("Zoom In");
    mnu_Normal = mnu_Zoomcontrol->addAction("Normal");
    mnu_ZoomOut = mnu_Zoomcontrol->addAction("Zoom Out");
    mnu_Redraw = menu_bar->addAction("Redraw");
    auto* body = new QWidget(this);
    layout->addWidget(body, 1);
    Lay_Out_By_Design(body);

    fra_Links = new QGroupBox("Linkage Data", body);
    fra_Links->setGeometry(8, 4, 324, 262);
    static const char* const link_names[9] = {"Link 1 (Ground)", "Link 2 (Crank)", "Link 3 (Coupler)",
                                              "Link 4 (Rocker)", "Link 5 (Crank)", "Gear Ratio",
                                              "Phase Angle", " Dist I23 to Coup Pt",
                                              "Angle from Link 3 to Coupler Pt"};
    static const char* const link_units[9] = {"", "", "", "", "", "", "deg", "", "deg"};
    // Nine rows, 26 pixels apart from y 20, so row 8 sits at 20 + 8 * 26 = 228. Only rows 0 to 4
    // and row 7 go into lbl_Units, because Form_Activate overwrites those labels with the length
    // unit; the degree labels of rows 6 and 8 stay as built.
    for (int i = 0; i < 9; ++i) {
        int y = 20 + i * 26;
        lbl_Link[i] = Label(fra_Links, link_names[i], 6, y, 196);
        txt_Linkout[i] = Box(fra_Links, 200, y, 64);
        QLabel* unit = Label(fra_Links, link_units[i], 268, y, 54);
        if (i <= 4) lbl_Units[i] = unit;
        if (i == 7) lbl_Units[5] = unit;  // the coupler-point distance is a length too
    }

    fra_Initial = new QGroupBox("Initial Conditions", body);
    fra_Initial->setGeometry(8, 270, 324, 180);
    static const char* const initial_names[6] = {"Start Theta", "End Theta", "Delta Theta",
                                                 "Omega2",      "Alpha2",    "Theta Zero"};
    static const char* const initial_units[6] = {"deg", "deg", "deg", "rad/s", "rad/s^2", "deg"};
    for (int i = 0; i < 6; ++i) {
        int y = 20 + i * 26;
        lbl_Initial[i] = Label(fra_Initial, initial_names[i], 6, y, 150);
        txt_Initial[i] = Box(fra_Initial, 200, y, 64);
        lbl_Unit[i] = Label(fra_Initial, initial_units[i], 268, y, 54);
    }

    Picture1 = new Picture_Box(body);
    // Square, so that both axes of the square drawing window get the same scale.
    Picture1->setGeometry(370, 4, 380, 380);
    // Clear of the initial conditions' frame, whose units reach its right edge.
    hsc_step = new QScrollBar(Qt::Horizontal, body);
    hsc_step->setGeometry(338, 388, 444, 18);
    // The range stays 0 to 0 until Form_Activate or Calculate sets the maximum to the last
    // drawable step.
    hsc_step->setRange(0, 0);
    hsc_step->setPageStep(1);  // arrows and track clicks both move one step
    pnl_cw = Panel(body, "<-- Start", 338, 410, 90);
    pnl_ccw = Panel(body, "End -->", 692, 410, 90);
    pnl_time = Panel(body, "Time ---->", 515, 410, 90);

    fra_Calctype = new QGroupBox("Calculation Mode", body);
    fra_Calctype->setGeometry(338, 436, 140, 90);
    // Index 0 is an unused placeholder, so opt_Calctype[i] matches Calc_Type code i: 1 is one
    // position, 2 time steps and 3 angle steps.
    static const char* const calc_names[4] = {"", "&One Position", "&Time Steps", "&Angle Steps"};
    for (int i = 1; i <= 3; ++i) {
        opt_Calctype[i] = new QRadioButton(calc_names[i], fra_Calctype);
        opt_Calctype[i]->setGeometry(8, 18 + (i - 1) * 22, 128, 20);
    }
    // Angle steps and the open circuit are checked until a model fills the screen.
    opt_Calctype[3]->setChecked(true);

    fra_Circuit = new QGroupBox("Circuit", body);
    fra_Circuit->setGeometry(484, 436, 92, 90);
    opt_OpenCross[0] = new QRadioButton("Open", fra_Circuit);
    opt_OpenCross[0]->setGeometry(8, 24, 80, 20);
    opt_OpenCross[1] = new QRadioButton("Crossed", fra_Circuit);
    opt_OpenCross[1]->setGeometry(8, 50, 80, 20);
    opt_OpenCross[0]->setChecked(true);

    fra_Grashof = new QGroupBox("Grashof Condition", body);
    fra_Grashof->setGeometry(580, 436, 202, 46);
    lbl_Grashof = Label(fra_Grashof, "Grashof", 8, 18, 186);
    lbl_Grashof->setAlignment(Qt::AlignCenter);

    chk_autocalc = new QCheckBox("Autocalc On", body);
    chk_autocalc->setGeometry(584, 486, 110, 20);
    chk_autoscale = new QCheckBox("Autoscale", body);
    chk_autoscale->setGeometry(584, 506, 110, 20);
    // Animate_Setup reads this box to decide whether the drawing window is scaled to the linkage.
    chk_autoscale->setChecked(true);

    cmd_Calc = Button(body, "&Calculate", 8, 540);
    cmd_Step = Button(body, "&Step", 110, 540);
    cmd_Reset = Button(body, "Rese&t", 212, 540);
    cmd_Animate = Button(body, "&Animate", 314, 540);
    cmd_PlotPrint = Button(body, "&Print", 416, 540);
    cmd_Cancel = Button(body, "&< Back", 580, 540);
    cmd_Done = Button(body, "&Next >", 682, 540);
}

void frm_Inputnew::Wire()
{
    // Each box selects its text on focus and reports a commit with whether its text changed; every
    // box in a group reaches the same handler, which reads the whole group.
    for (int i = 0; i < 9; ++i) {
        Select_All_On_Focus(txt_Linkout[i]);
        On_Commit(*this, txt_Linkout[i], [this](bool changed) { Linkout_Commit(changed); });
    }
    for (int i = 0; i < 6; ++i) {
        Select_All_On_Focus(txt_Initial[i]);
        On_Commit(*this, txt_Initial[i], [this](bool changed) { Initial_Commit(changed); });
    }
    for (int i = 1; i <= 3; ++i) On_Click(*this, opt_Calctype[i], [this] { Calctype_Click(); });
    for (QRadioButton* o : opt_OpenCross) On_Click(*this, o, [this] { Circuit_Click(); });
    // The tick is only recorded here; the commit handlers and Form_Activate read Autocalc later.
    On_Click(*this, chk_autocalc, [this](bool ticked) { Autocalc = ticked; });
    On_Click(*this, cmd_Calc, [this] { Calculate(); });
    // A value set by code passes false and is ignored while Step_Busy is set, so Step_Setup moving
    // the bar does not draw the step a second time; a drag passes true and always draws.
    On_Change(*this, hsc_step, [this] { Step_Bar_Change(false); });
    On_Scroll(*this, hsc_step, [this] { Step_Bar_Change(true); });
    On_Click(*this, cmd_Step, [this] { Step_Click(); });
    On_Click(*this, cmd_Reset, [this] { Reset_Click(); });
    On_Click(*this, cmd_Animate, [this] { Animate_Click(); });
    On_Click(*this, cmd_Done, [this] { Next_Click(); });
    On_Click(*this, cmd_Cancel, [this] { Hide(); });
    On_Click(*this, cmd_PlotPrint, [this] { Print_Click(); });
    // Zoom In divides the factor by 1.1 and Zoom Out multiplies it, so 1.0 becomes about 0.909 or
    // 1.1; Normal sets it back to 1. Each of the three recalculates.
    On_Click(*this, mnu_ZoomIn, [this] { Zoom([](float z) { return static_cast<float>(z / 1.1); }); });
    On_Click(*this, mnu_Normal, [this] { Zoom([](float) { return 1.0f; }); });
    On_Click(*this, mnu_ZoomOut, [this] { Zoom([](float z) { return static_cast<float>(z * 1.1); }); });
    On_Click(*this, mnu_Redraw, [this] { Redraw_Click(); });
    On_Click(*this, mnu_Linkage,
             [this] { Help("vastrel/vsr_input_help.pdf", "frm_input.mnu_Linkage_Click"); });
    On_Click(*this, mnu_Calculations,
             [this] { Help("linkages/linkage_calc_help.pdf", "frm_input.mnu_Calculations_Click"); });
    Timer1.On_Redraw([this] { Picture1->Cls(); });
}

void frm_Inputnew::Form_Load()
{
    Set_Width(Input_Width);
    Set_Height(Input_Height);
}

void frm_Inputnew::Show_Row(int i, bool visible)
{
    lbl_Initial[i]->setVisible(visible);
    lbl_Unit[i]->setVisible(visible);
    txt_Initial[i]->setVisible(visible);
}

// Brings the screen into line with the store. Activating stays true throughout, so the radio
// buttons switched here do not start Circuit_Click's recalculation.
void frm_Inputnew::Form_Activate()
{
    Model_Store& s = store();
    Activating = true;
    CommonDialog1.CancelError = true;
    if (s.Full_Screen)
        Maximize_Screen(*this, Input_Height, Input_Width);
    else
        Reset_Screen(*this, Input_Height, Input_Width);
    Start_Timer(*this, 0);
    Set_Focus(cmd_Calc);
    s.Show_Coupler_Path = "Y";
    s.Reserved_Flag_1 = "N";
    Picture1->Cls();
    // The bar's maximum follows the last drawable step of the results that stand, and the bar
    // starts at step 0.
    hsc_step->setMaximum(Last_Drawable_Step());
    hsc_step->setValue(0);
    // Every length label takes unit label 6 of the current units system.
    const QString unit = QString::fromStdString(s.Unit_Label(6));
    for (QLabel* l : lbl_Units) l->setText(unit);
    txt_Initial[1]->setEnabled(true);
    txt_Initial[2]->setEnabled(true);
    // Calctype_Click takes the mode from the radio buttons and relabels the rows before the switch
    // below fills the values.
    Calctype_Click();
    // Mode 2 shows only the time caption, mode 3 the start and end captions and mode 1 none; any
    // other code leaves the captions as Calctype_Click set them.
    switch (s.Calc_Type) {
    case 2:
        Put_Time_Initial_Conditions(*this);
        pnl_cw->hide();
        pnl_ccw->hide();
        pnl_time->show();
        break;
    case 3:
        Put_Angle_Initial_Conditions(*this);
        pnl_cw->show();
        pnl_ccw->show();
        pnl_time->hide();
        break;
    case 1:
        Put_Angle_Initial_Conditions(*this);
        pnl_cw->hide();
        pnl_ccw->hide();
        pnl_time->hide();
        break;
    default: break;
    }
    // The three range boxes and the crank speed box are then written again from the store.
    Put_Initial_Values(*this);
    // Step_Setup wraps this 5 to 0 when the last drawable step is below 5, and sets it to 0 in
    // mode 1.
    s.Step_Number = 5;
    Step_Click();
    if (Autocalc)
        Calculate();
    else
        Picture1->Cls();
    Set_Focus(cmd_Calc);
    // Cleared after the automatic calculation, so only edits made after activation raise the
    // design number in Leave_For_Animation.
    s.Data_Changed = false;
    Activating = false;
    Withdraw_Results();
}

// Each checked test overwrites Calc_Type, so the last checked button tested wins.
// View_Of_Calc_Type supplies the captions and which rows, panels and the Step button show; an
// empty caption or unit keeps the text already there.
void frm_Inputnew::Calctype_Click()
{
    Model_Store& s = store();
    if (opt_Calctype[3]->isChecked()) s.Calc_Type = 3;
    if (opt_Calctype[2]->isChecked()) s.Calc_Type = 2;
    if (opt_Calctype[1]->isChecked()) s.Calc_Type = 1;
    const Calc_Type_View view = View_Of_Calc_Type(s.Calc_Type);
    for (int i = 0; i < 4; ++i)
        if (!view.Initial[i].empty()) lbl_Initial[i]->setText(QString::fromStdString(view.Initial[i]));
    if (!view.Unit.empty())
        for (int i = 0; i < 3; ++i) lbl_Unit[i]->setText(QString::fromStdString(view.Unit));
    // Mode 2 writes its start values into boxes 3 to 5, while mode 3 rebuilds the theta range
    // texts from the stored numbers.
    if (s.Calc_Type == 2) {
        txt_Initial[3]->setText(QString::fromStdString(Plain(s.Omega_Zero)));
        txt_Initial[4]->setText(QString::fromStdString(Plain(s.Alpha_Zero)));
        txt_Initial[5]->setText(QString::fromStdString(Plain(s.Theta_Zero)));
    }
    if (s.Calc_Type == 3) {
        s.Min_Theta_Text = Str(s.Min_Theta);
        s.Max_Theta_Text = Str(s.Max_Theta);
        s.Delta_Theta_Text = Str(s.Delta_Theta);
        opt_Calctype[3]->setEnabled(true);
    }
    // One position has no steps, so the step counter returns to 0.
    if (s.Calc_Type == 1) s.Step_Number = 0;
    for (int i = 0; i < 3; ++i) Show_Row(i, view.Range_Rows);
    for (int i = 4; i < 6; ++i) Show_Row(i, view.Start_Rows);
    // Row 3, the crank speed, is visible in every mode.
    Show_Row(3, true);
    cmd_Step->setEnabled(view.Step_Enabled);
    pnl_cw->setVisible(view.Direction_Panels);
    pnl_ccw->setVisible(view.Direction_Panels);
    pnl_time->setVisible(view.Time_Panel);
    if (s.Calc_Type == 2)
        Put_Time_Initial_Conditions(*this);
    else
        Put_Angle_Initial_Conditions(*this);
    // A change of mode makes the standing results stale: they are withdrawn and the buttons that
    // need them are disabled.
    Withdraw_Results();
    Offer_Results(false);
}

void frm_Inputnew::Circuit_Click()
{
    // Switched on by the screen to show the model's circuit: nothing is read.
    if (Activating) return;
    Get_Linkage_Geometry(*this);
    Calculate();
}

// Reads all nine geometry boxes. Results are withdrawn when the committed box changed or the read
// moved a stored value, and Data_Changed is set on every commit, even one that changed nothing.
void frm_Inputnew::Linkout_Commit(bool changed)
{
    const bool moved = Get_Linkage_Geometry(*this);
    store().Data_Changed = true;
    if (changed || moved) Withdraw();
    if (Autocalc)
        Calculate();
    else
        Picture1->Cls();
}

// Works like Linkout_Commit for the six initial-condition boxes, but leaves Data_Changed alone.
void frm_Inputnew::Initial_Commit(bool changed)
{
    const bool moved = Get_Initial_Conditions(*this);
    if (changed || moved) Withdraw();
    if (Autocalc)
        Calculate();
    else
        Picture1->Cls();
}

// Runs inside an error trap and reads the initial conditions before the geometry. Mode 3 takes the
// angle-step path, and modes 1 and 2 the time-step path. The motion result stands only when the
// run went ahead and its answer was not Abort.
void frm_Inputnew::Calculate()
{
    const bool completed = Trap_Errors("frm_Input.cmd_Calc_Click", [&] {
        Model_Store& s = store();
        ui().Set_Mouse_Pointer(Pointer::Hourglass);
        hsc_step->setValue(0);
        Get_Initial_Conditions(*this);
        Get_Linkage_Geometry(*this);
        Withdraw_Results();
        int16_t answer = 0;
        const bool ran = s.Calc_Type == 3 ? AngleStepDone(answer) : TimeStepDone(answer);
        Result_Replaced(Result::Motion, ran && answer != Choice_Code::Abort);
        s.Step_Number = 0;
        // A run that was refused, raised or was aborted offers nothing that needs its results.
        Offer_Results(Results_Valid());
        // Mode 2 draws step 0. Mode 3 draws step 0 and then step 1, leaving the counter at 2. In
        // mode 1 Step_Click only zeroes the counter, so Reset_Click draws position 0.
        if (Results_Valid()) {
            Step_Click();
            if (s.Calc_Type == 3) Step_Click();
            if (s.Calc_Type == 1) Reset_Click();
        }
        // Every run marks the model as unsaved and not read from disk, whether or not it produced
        // results.
        s.Model_Saved = s.Disk_File = false;
        s.Reset_Selections = true;
        hsc_step->setMaximum(Last_Drawable_Step());
        Update_Status();
        Set_Home_Buttons();
    });
    if (!completed) Withdraw();  // raised on the way: whatever the run stored is not a result
    ui().Set_Mouse_Pointer(Pointer::Default);
}

// Disables the result buttons, clears the drawing and withdraws the stored results.
void frm_Inputnew::Withdraw()
{
    Offer_Results(false);
    Withdraw_Results();
}

// Animate and Step need stepped results, so mode 1 offers only Next, Reset and Redraw; withholding
// the results also clears the drawing.
void frm_Inputnew::Offer_Results(bool offered)
{
    const bool stepped = store().Calc_Type != 1;
    cmd_Done->setEnabled(offered);
    cmd_Animate->setEnabled(offered && stepped);
    cmd_Step->setEnabled(offered && stepped);
    cmd_Reset->setEnabled(offered);
    mnu_Redraw->setEnabled(offered);
    if (!offered) Picture1->Cls();
}

// The shared end of both step paths: checks the Grashof condition, computes the motion for the
// current mode, then copies the initial conditions to the animation screen and relabels every
// output panel for angle or time.
void frm_Inputnew::Finish_Calculation(int16_t& answer)
{
    Model_Store& s = store();
    ui().Set_Mouse_Pointer(Pointer::Hourglass);
    Check_Grashof();
    Calculate_Motion(s.Calc_Type, answer);
    if (s.Calc_Type == 3) {
        Put_Angle_Initial_Conditions(Animation_Screen());
        for (Output_Label_Panel* panel : Output_Label_Panels()) Put_Angle_Labels(*panel);
    } else {
        Put_Time_Initial_Conditions(Animation_Screen());
        for (Output_Label_Panel* panel : Output_Label_Panels()) Put_Time_Labels(*panel);
    }
    // The motion result is valid unless the run's answer was Abort.
    Result_Replaced(Result::Motion, answer != Choice_Code::Abort);
}

// The count check can refuse the entries, which leaves ran false; an error raised inside is
// reported by the trap and also leaves ran false.
bool frm_Inputnew::AngleStepDone(int16_t& answer)
{
    bool ran = false;
    Trap_Errors("frm_Input.AngleStepDone", [&] {
        if (!Angle_Step_Count(Initial_Entries(*this))) return;
        Finish_Calculation(answer);
        ran = true;  // not when the run raised
    });
    return ran;
}

// Errors raised here are not trapped in this method; they reach Calculate's trap, which then
// withdraws the results.
bool frm_Inputnew::TimeStepDone(int16_t& answer)
{
    if (!Time_Step_Count(Initial_Entries(*this))) return false;
    Finish_Calculation(answer);
    return true;
}

// Does nothing until a calculation is done (see Wire for the busy rule); otherwise the bar's value
// becomes the step number, and that step is drawn.
void frm_Inputnew::Step_Bar_Change(bool scrolling)
{
    Model_Store& s = store();
    if (!s.Calc_Done || (!scrolling && Step_Busy)) return;
    s.Step_Number = static_cast<int16_t>(hsc_step->value());
    Step(*this, s.Step_Number);
}

void frm_Inputnew::Step_Click() { Step_Setup(*this, Step_Busy); }

void frm_Inputnew::Reset_Click() { Step_Reset(*this); }

// When the data changed, the design number is raised by one, computed in 64 bits and passed
// through To_Int16. The step counter restarts at 0, and the animation screen opens modally only
// when show is true.
void frm_Inputnew::Leave_For_Animation(bool show)
{
    Model_Store& s = store();
    if (s.Data_Changed) s.Design_Number = To_Int16(s.Design_Number + 1LL);
    Hide();
    s.Step_Number = 0;
    if (show) {
        frm_Animate& anim = Form<frm_Animate>();
        Centerform(anim);
        anim.Show_Modal();
    }
}

void frm_Inputnew::Animate_Click()
{
    Trap_Errors("frm_Input.Animate", [&] { Leave_For_Animation(true); });
}

// Next opens the animation screen except in mode 1, where it only hides this screen.
void frm_Inputnew::Next_Click() { Leave_For_Animation(store().Calc_Type != 1); }

void frm_Inputnew::Print_Click()
{
    Print_Screen_Image(*this, CommonDialog1, Print_Question::Image_Print, "frm_Animate.Print");
}

// Applies the zoom rule to the stored factor and recalculates, so the drawing is rebuilt at the
// new scale.
void frm_Inputnew::Zoom(float (*change)(float))
{
    store().Zoom_Factor = change(store().Zoom_Factor);
    Calculate();
}

// Redraws from step 0; in modes 2 and 3 the counter then stands at 1.
void frm_Inputnew::Redraw_Click()
{
    store().Step_Number = 0;
    Step_Click();
}

void frm_Inputnew::Help(const char* path, const char* error_name)
{
    Show_Help_Over(*this, path, error_name);
}

// Writes the model into the boxes and options. Activating is saved and restored, so a fill made
// during Form_Activate leaves it set. A Calc_Type outside 1 to 3 leaves the mode buttons as they
// were; a Circuit of 1 selects Open, any other value Crossed.
void frm_Inputnew::Fill_From_Model()
{
    // Filling is not a user's click: the options switched on here read no box and recalculate nothing.
    const bool was_activating = Activating;
    Activating = true;
    const Model_Store& s = store();
    Put_Linkage_Geometry(*this);
    Put_Initial_Values(*this);
    txt_Initial[4]->setText(QString::fromStdString(Plain(s.Alpha_Zero)));
    txt_Initial[5]->setText(QString::fromStdString(Plain(s.Theta_Zero)));
    if (s.Calc_Type >= 1 && s.Calc_Type <= 3) opt_Calctype[s.Calc_Type]->setChecked(true);
    opt_OpenCross[s.Circuit == 1 ? 0 : 1]->setChecked(true);
    Activating = was_activating;
}

