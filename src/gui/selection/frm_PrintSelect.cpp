/*
 * Runs the print selection screen, where the user fills four column slots from a preset or by mix
 * and match, then picks the print step, decimal places, coordinate frame and destination. Wire
 * routes the slot boxes to the shared Variable_Picked and Component_Picked, while Select_OK and
 * Count_Check track how many columns are accepted. Form_Load fills the step and decimal lists once
 * with events suspended, and Form_Activate resets the screen each time it is shown. Next is
 * enabled only when all four columns hold a function. cmd_Done_Click checks the step, stores the
 * choices, hides the screen and sends Accepted to the screen, the printer or a data file.
 */
#include "selection/frm_PrintSelect.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dynamics/frm_FFT.h"
#include "model/Mod_Main.h"
#include "output/Report_Output.h"
#include "output/frm_PrintData.h"
#include "platform/Control_Events.h"
#include "platform/Printer.h"
#include "platform/Qt_Text.h"
#include "runtime/Report_Error.h"
#include "runtime/Ui_Port.h"
#include "shell/frm_Help.h"
#include "shell/Output_Layout.h"
#include "shell/Shell_Support.h"
#include "shell/mod_Common.h"

namespace {
constexpr int Select_Width = 11850, Select_Height = 8950;

// Builds names such as opt_Coord_1 for the controls kept in arrays.
QString Indexed(const char* name, int i) { return QString("%1_%2").arg(name).arg(i); }

// Reads a step or decimal box's text as an int16_t through Print_Box_Value.
int16_t Whole_Number(const Combo_Box& box) { return Print_Box_Value(box.Text()); }

const char* const Step_Refused = "Print Every must be a whole number of 1 or more.";
}  // namespace

frm_PrintSelect::frm_PrintSelect() : Screen("frm_PrintSelect", Select_Width, Select_Height)
{
    Build();
    Wire();
}

void frm_PrintSelect::Build()
{
    menu_bar = new QMenuBar(this);
    mnu_Help = Named_Control(menu_bar->addAction("Help"), "mnu_Help");

    SSFrame3 = Named_Control(new QGroupBox("Choose Setup Method", this), "SSFrame3");
    auto* method = new QVBoxLayout(SSFrame3);
    const char* const methods[] = {"Preset Formats", "Mix and Match"};
    // Option 0 is Preset Formats and option 1 is Mix and Match; Wire passes this index to
    // opt_PrintSet_Click.
    for (int i = 0; i < 2; ++i) {
        opt_PrintSet[i] = Named_Control(new QRadioButton(methods[i], SSFrame3), Indexed("opt_PrintSet", i));
        method->addWidget(opt_PrintSet[i]);
    }
    opt_PrintSet[0]->setChecked(true);
    method->addStretch(1);

    fra_Preset = Named_Control(new QGroupBox("Select from Preset Formats", this), "fra_Preset");
    cmb_Preset = Named_Control(new Simple_Combo(fra_Preset), "cmb_Preset");
    cmd_ClearPreset = Named_Control(new QPushButton("&Clear", fra_Preset), "cmd_ClearPreset");
    auto* preset = new QHBoxLayout(fra_Preset);
    preset->addWidget(cmb_Preset, 1);
    preset->addWidget(cmd_ClearPreset, 0, Qt::AlignBottom);

    auto* top = new QHBoxLayout;
    top->addWidget(SSFrame3);
    top->addWidget(fra_Preset, 1);

    // The four slots, side by side.
    std::array<QGroupBox**, 4> frames{&fra_Function1, &fra_Function2, &fra_Function3, &fra_Function4};
    std::array<Combo_Box**, 4> vars{&cmb_Var1, &cmb_Var2, &cmb_Var3, &cmb_Var4}, coms{&cmb_Com1, &cmb_Com2, &cmb_Com3, &cmb_Com4};
    std::array<QPushButton**, 4> oks{&cmd_OK1, &cmd_OK2, &cmd_OK3, &cmd_OK4}, clears{&cmd_Clear1, &cmd_Clear2, &cmd_Clear3, &cmd_Clear4};
    auto* slots_row = new QHBoxLayout;
    auto* columns_row = new QHBoxLayout;
    // k is the 1-based slot number used in control names and titles, while the arrays are indexed
    // by k - 1.
    for (int k = 1; k <= 4; ++k) {
        QGroupBox* f = *frames[k - 1] = Named_Control(new QGroupBox(QString("Function %1").arg(k), this), QString("fra_Function%1").arg(k));
        lbl_Var[k - 1] = Named_Control(new QLabel("Variable", f), Indexed("lbl_Var", k - 1));
        *vars[k - 1] = Named_Control(new Combo_Box(false, f), QString("cmb_Var%1").arg(k));
        lbl_Comp[k - 1] = Named_Control(new QLabel("Component", f), Indexed("lbl_Comp", k - 1));
        *coms[k - 1] = Named_Control(new Combo_Box(false, f), QString("cmb_Com%1").arg(k));
        *oks[k - 1] = Named_Control(new QPushButton("&OK", f), QString("cmd_OK%1").arg(k));
        *clears[k - 1] = Named_Control(new QPushButton("&Clear", f), QString("cmd_Clear%1").arg(k));
        // The style's wide default for buttons would push four slots past the design width.
        for (QPushButton* b : {*oks[k - 1], *clears[k - 1]}) b->setMinimumWidth(60);
        auto* g = new QGridLayout(f);
        g->addWidget(lbl_Var[k - 1], 0, 0, 1, 2);
        g->addWidget(*vars[k - 1], 1, 0, 1, 2);
        g->addWidget(lbl_Comp[k - 1], 2, 0, 1, 2);
        g->addWidget(*coms[k - 1], 3, 0, 1, 2);
        g->addWidget(*oks[k - 1], 4, 0);
        g->addWidget(*clears[k - 1], 4, 1);
        g->setRowStretch(5, 1);
        slots_row->addWidget(f, 1);

        // Each slot's column frame holds two centred labels that show the function and component
        // it accepted.
        QGroupBox* column = fra_Plot[k - 1] = Named_Control(new QGroupBox(QString("Column %1").arg(k), this), Indexed("fra_Plot", k - 1));
        lbl_Function[k - 1] = Named_Control(new QLabel(column), Indexed("lbl_Function", k - 1));
        lbl_Component[k - 1] = Named_Control(new QLabel(column), Indexed("lbl_Component", k - 1));
        auto* c = new QVBoxLayout(column);
        for (QLabel* l : {lbl_Function[k - 1], lbl_Component[k - 1]}) {
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumHeight(22);
            c->addWidget(l);
        }
        c->addStretch(1);
        columns_row->addWidget(column, 1);
    }

    fra_Coord = Named_Control(new QGroupBox("Coordinate System", this), "fra_Coord");
    auto* coord = new QVBoxLayout(fra_Coord);
    const char* const frames_of_reference[] = {"Global", "Local Rotating"};
    for (int i = 0; i < 2; ++i) {
        opt_Coord[i] = Named_Control(new QRadioButton(frames_of_reference[i], fra_Coord), Indexed("opt_Coord", i));
        coord->addWidget(opt_Coord[i]);
    }
    opt_Coord[0]->setChecked(true);

    // Fills the frame and box pointers passed to it by reference, so each call sets two members.
    auto small_frame = [this](QGroupBox*& frame, Combo_Box*& box, const char* title, const char* frame_name, const char* box_name) {
        frame = Named_Control(new QGroupBox(title, this), frame_name);
        box = Named_Control(new Combo_Box(true, frame), box_name);
        auto* l = new QVBoxLayout(frame);
        l->addWidget(box);
        l->addStretch(1);
    };
    small_frame(SSFrame1, cmb_Step, "Print Every", "SSFrame1", "cmb_Step");
    small_frame(SSFrame2, cmb_Decimal, "Decimal Plcs", "SSFrame2", "cmb_Decimal");

    fra_Whereto = Named_Control(new QGroupBox("Direct Output to:", this), "fra_Whereto");
    auto* whereto = new QVBoxLayout(fra_Whereto);
    const char* const places[] = {"Screen", "Printer", "Disk File"};
    for (int i = 0; i < 3; ++i) {
        opt_Whereto[i] = Named_Control(new QRadioButton(places[i], fra_Whereto), Indexed("opt_Whereto", i));
        whereto->addWidget(opt_Whereto[i]);
    }
    opt_Whereto[0]->setChecked(true);

    cmd_Cancel = Named_Control(new QPushButton("< &Back", this), "cmd_Cancel");
    cmd_Done = Named_Control(new QPushButton("&Next >", this), "cmd_Done");
    auto* commands = new QVBoxLayout;
    commands->addStretch(1);
    commands->addWidget(cmd_Cancel);
    commands->addWidget(cmd_Done);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fra_Coord);
    bottom->addWidget(SSFrame1);
    bottom->addWidget(SSFrame2);
    bottom->addWidget(fra_Whereto);
    // The stretch pushes the Back and Next buttons to the right edge.
    bottom->addStretch(1);
    bottom->addLayout(commands);

    auto* root = new QVBoxLayout(this);
    root->setMenuBar(menu_bar);
    root->setContentsMargins(10, 6, 10, 10);
    // A larger screen gives its room to the preset list.
    root->addLayout(top, 1);
    root->addLayout(slots_row);
    root->addLayout(columns_row);
    root->addLayout(bottom);
}

void frm_PrintSelect::Wire()
{
    Screen& s = *this;
    // Each option reports its own index, and a click runs only for the option that becomes
    // selected.
    for (int i = 0; i < 2; ++i) On_Click(s, opt_PrintSet[i], [this, i] { opt_PrintSet_Click(i); });
    On_Click(s, cmb_Preset, [this] { cmb_Preset_Click(); });
    On_Double_Click(s, cmb_Preset, [this] { cmb_Preset_DblClick(); });
    On_Change(s, cmb_Preset, [this] { cmb_Preset_Change(); });
    Select_All_On_Focus(cmb_Preset);
    On_Click(s, cmd_ClearPreset, [this] { cmd_ClearPreset_Click(); });
    for (int16_t k = 1; k <= 4; ++k) {
        Combo_Box* var = Var_Box(k);
        Combo_Box* com = Com_Box(k);
        QPushButton* ok = OK_Button(k);
        // A list choice and typing in the edit part both run the same shared handling, so a typed
        // variable or component is taken up like one chosen from the list.
        auto variable = [this, var, com, ok, k] { Variable_Picked(*this, var, com, ok, k); };
        auto component = [this, com, ok, k] { Component_Picked(*this, com, ok, k); };
        On_Click(s, var, variable);
        On_Change(s, var, variable);
        On_Click(s, com, component);
        On_Change(s, com, component);
        Select_All_On_Focus(var);
        Select_All_On_Focus(com);
        On_Click(s, ok, [this, k] { cmd_OK_Click(k); });
        On_Click(s, Clear_Button(k), [this, k] { cmd_Clear_Click(k); });
    }
    // The decimal places follow both list choices and typing, so the store tracks the box. The
    // step has only a click handler, so a typed step is read at Next.
    On_Click(s, cmb_Decimal, [this] { cmb_Decimal_Click(); });
    On_Change(s, cmb_Decimal, [this] { cmb_Decimal_Click(); });
    On_Click(s, cmb_Step, [this] { cmb_Step_Click(); });
    On_Click(s, cmd_Done, [this] { cmd_Done_Click(); });
    On_Click(s, cmd_Cancel, [this] { cmd_Cancel_Click(); });
    On_Click(s, mnu_Help, [this] { mnu_Help_Click(); });
}

void frm_PrintSelect::Form_Load()
{
    // The guard holds until the function returns, so filling the lists and setting the default
    // texts runs no handlers. This means Print_Decimals is not stored here but only at Next.
    auto quiet = Suspend_Events();
    Enable_Functions(*this, false, 4);
    Toggle_Coordinate(*this, false);
    // The step choices are 1, 2, 3, 5 and 10, and the decimal places run from 0 to 6; the defaults
    // are 1 and 3.
    for (const char* step : {"1", "2", "3", "5", "10"}) cmb_Step->Add_Item(step);
    for (int d = 0; d <= 6; ++d) cmb_Decimal->Add_Item(std::to_string(d));
    cmb_Step->Set_Text("1");
    cmb_Decimal->Set_Text("3");
}

void frm_PrintSelect::Form_Activate()
{
    Model_Store& s = store();
    CommonDialog1.CancelError = true;
    if (s.Full_Screen) Maximize_Screen(*this, Select_Height, Select_Width);
    else Reset_Screen(*this, Select_Height, Select_Width);
    // Each showing starts with Next disabled and the column labels empty. The lists and presets
    // are reloaded only when the store's Reset_Selections is set.
    cmd_Done->setEnabled(false);
    Clear_Labels(*this, 4);
    if (s.Reset_Selections) {
        for (int k = 1; k <= 4; ++k) Load_Lists(*this, Var_Box(k), Com_Box(k));
        Load_Presets(cmb_Preset, 4);
    }
    s.Plot_Type = 3;
    Setup();
    if (cmb_Preset->isEnabled()) Set_Focus(cmb_Preset);
    // The destination goes back to Screen on every showing.
    opt_Whereto[0]->setChecked(true);
}

void frm_PrintSelect::Setup()
{
    // In Preset mode only the preset list is usable. In Mix and Match, all slots are enabled and
    // then slot 1's variable box, labels and Clear are enabled explicitly.
    if (opt_PrintSet[0]->isChecked()) {
        Enable_Preset(*this, true);
        Enable_Functions(*this, false, 4);
        Set_Focus(cmb_Preset);
    } else {
        Enable_Preset(*this, false);
        Enable_Functions(*this, true, 4);
        for (QWidget* w : std::initializer_list<QWidget*>{cmb_Var1, lbl_Var[0], lbl_Comp[0], cmd_Clear1}) w->setEnabled(true);
        // Slot 1's OK is enabled and focused only when both of its lists already hold a choice;
        // otherwise the variable box gets the focus.
        if (cmb_Var1->List_Index() >= 0 && cmb_Com1->List_Index() >= 0) {
            cmd_OK1->setEnabled(true);
            Set_Focus(cmd_OK1);
        } else {
            Set_Focus(cmb_Var1);
        }
    }
    // The labels are cleared either way, so switching method drops the accepted columns shown.
    Clear_Labels(*this, 4);
}

void frm_PrintSelect::opt_PrintSet_Click(int Index)
{
    Setup();
    // Switching to presets clears the mix-and-match choices in all four slots, while switching to
    // Mix and Match returns the frame to Global. Next is disabled in both cases until Count_Check
    // sees four columns again.
    if (Index == 0) {
        Set_Focus(cmb_Preset);
        Clear_Variables(*this, 4);
        Clear_Components(*this, 4);
    } else {
        Toggle_Coordinate(*this, false);
        opt_Coord[0]->setChecked(true);
        Set_Focus(cmb_Var1);
    }
    cmd_Done->setEnabled(false);
}

void frm_PrintSelect::cmb_Preset_Click()
{
    Clear_Labels(*this, 4);
    // A preset fills all four columns, starting from empty labels, and Count_Check then enables
    // Next if all four are accepted.
    store().Num_Columns = 4;
    Apply_Preset(*this, 4);
    Count_Check();
}

void frm_PrintSelect::cmb_Preset_DblClick()
{
    // A double click applies the preset and goes straight on as Next would; cmd_Done_Click still
    // refuses a bad step.
    cmb_Preset_Click();
    cmd_Done_Click();
}

void frm_PrintSelect::cmb_Preset_Change()
{
    // A preset comes from the list only: typed text goes again at once.
    cmb_Preset->Set_Text("");
    // Clearing the text raises Change once more, because text set by code raises it. That second
    // run finds the text already empty, so it changes nothing and the chain stops there.
    if (opt_PrintSet[0]->isChecked()) Set_Focus(cmb_Preset);
}

void frm_PrintSelect::cmd_ClearPreset_Click() { Clear_Preset(*this, 4); }

void frm_PrintSelect::cmd_OK_Click(int16_t Slot)
{
    Select_OK(*this, Var_Box(Slot), Com_Box(Slot), OK_Button(Slot), Slot);
    // For example, with Slot 2 in Mix and Match, slot 3's variable box and Clear are enabled and
    // its box focused, along with lbl_Var[2] and lbl_Comp[2], which are slot 3's labels. Its OK is
    // enabled only if both of its lists hold a choice. Slot 4 and Preset mode open nothing.
    if (Slot < 4 && Mix_And_Match()) {
        const int16_t next = static_cast<int16_t>(Slot + 1);
        Var_Box(next)->setEnabled(true);
        Set_Focus(Var_Box(next));
        lbl_Var[Slot]->setEnabled(true);
        lbl_Comp[Slot]->setEnabled(true);
        Clear_Button(next)->setEnabled(true);
        if (Var_Box(next)->List_Index() >= 0 && Com_Box(next)->List_Index() >= 0) OK_Button(next)->setEnabled(true);
    }
    Count_Check();
}

void frm_PrintSelect::Count_Check()
{
    int accepted = 0;
    // Counts the non-empty function names in Accepted. Exactly 4 enables and focuses Next; three
    // leaves it disabled.
    for (const std::string& f : Accepted.Function) accepted += f.empty() ? 0 : 1;
    if (accepted == 4) {
        cmd_Done->setEnabled(true);
        Set_Focus(cmd_Done);
    } else {
        cmd_Done->setEnabled(false);
    }
    // Num_Columns is stored as 4 whatever the count.
    store().Num_Columns = 4;
}

void frm_PrintSelect::cmd_Clear_Click(int16_t Slot)
{
    // Clearing the choices runs the boxes' click handling, which would enable a component box
    // that a scalar variable had disabled: it stays as it was.
    Combo_Box* com = Com_Box(Slot);
    const bool com_enabled = com->isEnabled();
    Var_Box(Slot)->Set_List_Index(-1);
    com->Set_List_Index(-1);
    com->setEnabled(com_enabled);
    // A slot with no choice cannot be accepted.
    OK_Button(Slot)->setEnabled(false);
}

void frm_PrintSelect::cmb_Decimal_Click() { store().Print_Decimals = Whole_Number(*cmb_Decimal); }

void frm_PrintSelect::cmb_Step_Click()
{
    Model_Store& s = store();
    // With an FFT variable the step is always 1, whatever the box says.
    s.Print_Step = s.FFT_Variable ? int16_t(1) : Whole_Number(*cmb_Step);
}

void frm_PrintSelect::Show_Print_Step()
{
    // The box shows the store's step without its text change running the handlers.
    auto quiet = Suspend_Events();
    cmb_Step->Set_Text(std::to_string(store().Print_Step));
}

void frm_PrintSelect::cmd_Done_Click()
{
    Model_Store& s = store();
    // Before the screen goes or a dialog comes up, so the step can be put right at once.
    if (!s.FFT_Variable && Whole_Number(*cmb_Step) < 1) {
        MsgBox(Step_Refused, Msg::Ok_Only | Msg::Exclamation);
        Set_Focus(cmb_Step);
        return;
    }
    // The destination is the index of the checked option: 0 Screen, 1 Printer, 2 Disk File. If
    // none is checked, the stored destination stays.
    for (int16_t i = 0; i < 3; ++i)
        if (opt_Whereto[i]->isChecked()) s.Print_Destination = i;
    s.Coord_System = opt_Coord[1]->isChecked() ? 1 : 0;
    // The frame is stored before this point, so the options can go back to Global once the screen
    // is hidden.
    Hide();
    Toggle_Coordinate(*this, false);
    opt_Coord[0]->setChecked(true);
    // The step is read again here because typing in its box runs no handler.
    s.Print_Step = s.FFT_Variable ? int16_t(1) : Whole_Number(*cmb_Step);
    s.Print_Decimals = Whole_Number(*cmb_Decimal);
    // Case 0 fills frm_PrintData. The printer and file cases each run inside Trap_Dialog_Errors
    // under their own name.
    switch (s.Print_Destination) {
    case 0:
        Multiprint(Form<frm_PrintData>(), Accepted);
        break;
    case 1:
        Trap_Dialog_Errors("frm_PrintSelect.PrintForm", [this] {
            CommonDialog1.ShowPrinter();
            // The report titles come from the variable chosen on frm_FFT. They are set after the
            // printer dialog and before printing.
            Set_Report_Titles(Form<frm_FFT>().Chosen_Variable());
            Print_to_Printer(Printer(), Accepted);
        });
        break;
    case 2:
        Trap_Dialog_Errors("frm_PrintSelect.SaveData", [this, &s] {
            CommonDialog1.DialogTitle = "Save the Data";
            CommonDialog1.Filter = "(*.dat)|*.dat";
            // The suggested file sits beside the model file and takes the model's name with .dat.
            CommonDialog1.FileName = Beside_Model_File(s.File_Path, s.Model_Name + ".dat");
            CommonDialog1.Flags = Cdl::Overwrite_Prompt;
            CommonDialog1.DefaultExt = "dat";  // so that the header can name the file
            CommonDialog1.ShowSave();
            Set_Report_Titles(Form<frm_FFT>().Chosen_Variable());
            // The data file's name goes to the writer: the model keeps its own name and path.
            Print_to_File(CommonDialog1.FileName, StripFilename(CommonDialog1.FileName), Accepted);
        });
        break;
    default:
        break;
    }
    // This runs after every destination, including an unmatched one.
    ui().Set_Mouse_Pointer(Pointer::Default);
}

void frm_PrintSelect::cmd_Cancel_Click()
{
    // Unlike Next, Back neither stores the choices nor resets the coordinate options.
    Hide();
    Toggle_Coordinate(*this, false);
}

void frm_PrintSelect::mnu_Help_Click()
{
    Show_Help_Over(*this, "general/PrintHelp.pdf", "frm_plotselect1.mnu_Help_Click");
}
