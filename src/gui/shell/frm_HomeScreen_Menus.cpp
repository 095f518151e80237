// The home screen's units, examples, user, screen-size and help menus.
#include "dynamics/frm_MassProp.h"
#include "model/Mod_Examples.h"
#include "model/Mod_VastrelW.h"
#include "model/Results.h"
#include "platform/Screen.h"
#include "runtime/Report_Error.h"
#include "runtime/Ui_Port.h"
#include "shell/Shell_Support.h"
#include "shell/frm_Help.h"
#include "shell/frm_HomeScreen.h"
#include "shell/frm_Inputnew.h"

namespace {
// The designed height and width of the home screen, given to both screen-size commands so that the
// standard and full-screen sizes are worked out from the same design; height goes before width in
// those calls.
constexpr int32_t Home_Design_Width = 11850;
constexpr int32_t Home_Design_Height = 9480;
}  // namespace

// Only the chosen entry among items 1 to 5 stays ticked. The store takes the new system before the
// comparison, so picking the system already in force changes nothing else. Any other pick converts
// the labels, decimals and stored values from the old system to the new one, withdraws the
// results, refills the dynamics screen and shows the input screen centred and modeless.
void frm_HomeScreen::mnu_pick_Click(int16_t Index)
{
    for (int i = 1; i <= 5; ++i) mnu_pick[i]->setChecked(false);
    mnu_pick[Index]->setChecked(true);
    Model_Store& s = store();
    int16_t Old = s.Unit_System;
    s.Unit_System = Index;
    if (Index == Old) return;
    // One label more than Num_Units is set, so a Num_Units of 6 gives a count of 7.
    int16_t count = static_cast<int16_t>(s.Num_Units + 1);
    Set_Unit_Labels(Index, s.Unit_Label, count);
    Set_Decimals(s.Unit_System);
    Convert_Units(Old, s.Unit_System);
    Withdraw_Results();
    // The dynamics screen may be open, and Solve reads its hidden friction box back.
    Form<frm_MassProp>().Fill_From_Model();
    Update_Status();
    frm_Inputnew& input = Form<frm_Inputnew>();
    Centerform(input);
    input.Show_Modeless();
}

void frm_HomeScreen::mnu_Examples_Click()
{
    Update_Status();
    store().Disk_File = false;
}

// Loads one of the two built-in examples and runs it in angle-step mode (Calc_Type 3) with the
// Retry choice. The motion result is then marked as replaced and the input screen is opened before
// the home buttons are refreshed.
void frm_HomeScreen::Load_Example(bool unity)
{
    if (unity) Load_Unity_Example();
    else Load_Nonunity_Example();
    Model_Store& s = store();
    s.Calc_Type = 3;
    int16_t Choice = Choice_Code::Retry;
    Calculate_Angle_Steps(Choice);
    Result_Replaced(Result::Motion);
    cmd_Input_Click();
    Set_Home_Buttons();
}

void frm_HomeScreen::mnu_UserName_Click()
{
    MsgBox("User Name is " + store().Login_Name, Msg::Ok_Only | Msg::Information);
}

void frm_HomeScreen::mnu_FilePath_Click()
{
    MsgBox("Path for saved files is " + store().File_Path, Msg::Ok_Only | Msg::Information);
}

void frm_HomeScreen::mnu_AppPath_Click()
{
    MsgBox("The application path is " + store().App_Path, Msg::Ok_Only | Msg::Information);
}

void frm_HomeScreen::mnu_Standardsize_Click()
{
    store().Full_Screen = false;
    Reset_Screen(*this, Home_Design_Height, Home_Design_Width);
}

void frm_HomeScreen::mnu_Fullscreen_Click()
{
    store().Full_Screen = true;
    Maximize_Screen(*this, Home_Design_Height, Home_Design_Width);
}

// Only the first document whose menu name matches is shown; a name with no match shows nothing.
void frm_HomeScreen::Help_Command(const std::string& menu)
{
    for (const Help_Document& doc : Home_Help_Documents()) {
        if (doc.menu != menu) continue;
        // These two hide the home screen while the help window comes up.
        if (menu == "mnu_AnimateHelp" || menu == "mnu_DynamicsHelp")
            Show_Help_Over(*this, doc.path, doc.error_name);
        else
            Trap_Errors(doc.error_name, [&] { Show_Help_Document(doc.path); });
        return;
    }
}
