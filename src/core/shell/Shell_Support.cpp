/*
 * Small screen-free helpers for the shell screens: the command-line text, dialog file names, the
 * design-number parse, placement on small displays and the Help menu table.
 */
#include "shell/Shell_Support.h"

#include <cmath>
#include <limits>

#include "runtime/Number_Text.h"

std::string Command_Line_Text(const std::vector<std::string>& args)
{
    std::string text;
    // Starts at index 1 to skip the program name; with no arguments the text is empty.
    for (size_t i = 1; i < args.size(); ++i) {
        if (i > 1) text += ' ';
        text += args[i];
    }
    return text;
}

std::string Beside_Model_File(const std::string& file_path, const std::string& name)
{
    // Only '/' counts as a separator. A path without one gives the bare name; "models/a.dat" with
    // "b.pdf" gives "models/b.pdf".
    const size_t sep = file_path.rfind('/');
    return sep == std::string::npos ? name : file_path.substr(0, sep + 1) + name;
}

int16_t Design_Number_From_Text(const std::string& text)
{
    // A value that is not a number fails the first test and yields the minimum. "40000" gives
    // 32767, and "12.5" rounds to 12.
    double v = Val(text);
    // Out-of-range numbers are held at the 16-bit limits rather than failing the screen.
    if (!(v > std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (!(v < std::numeric_limits<int16_t>::max())) return std::numeric_limits<int16_t>::max();
    return CInt(v);
}

Small_Display_Placement Place_On_Small_Display(int32_t display_width, int32_t display_height)
{
    Small_Display_Placement p;
    // The screens fit when the display height less 400 reaches 8950. A display 8000 high and 12000
    // wide gets height 7600, width round(7600 × 11850 / 8950) = 10063 (design aspect kept), left
    // (12000 − 10063) / 2 = 968 by integer division, and top 0.
    if (display_height - 400 >= 8950) return p;
    p.fits = false;
    p.height = display_height - 400;
    p.width = static_cast<int32_t>(std::lround(static_cast<double>(p.height) * 11850.0 / 8950.0));
    p.left = (display_width - p.width) / 2;
    p.top = 0;
    return p;
}

const std::vector<Help_Document>& Home_Help_Documents()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the
    // program, and the listed order is kept.
    static const std::vector<Help_Document> docs = {
        {"mnu_Manual", "helpfiles/Program_Manual.pdf", "frm_Homescreen.mnu_Manual_Click"},
        {"mnu_CopyHelp", "helpfiles/general/CopyHelp.pdf", "frm_Homescreen.mnu_Copyhelp_Click"},
        {"mnu_UnitsHelp", "helpfiles/general/UnitsHelp.pdf", "frm_Homescreen.mnu_UnitsHelp_Click"},
        {"mnu_PrintHelp", "helpfiles/general/PrintHelp.pdf", "frm_Homescreen.mnu_PrintHelp_Click"},
        {"mnu_FileHelp", "helpfiles/general/Filemenu_help.pdf", "frm_Homescreen.mnu_FileGeneral_Click"},
        {"mnu_LinkCalc", "helpfiles/linkages/linkage_calc_help.pdf", "frm_Homescreen.mnu_Linkdata_Click"},
        {"mnu_ExampleHelp", "helpfiles/linkages/linkage_examples_help.pdf", "frm_Homescreen.mnu_ExampleHelp_Click"},
        {"mnu_FFTHelp", "helpfiles/linkages/linkage_fft_help.pdf", "frm_Homescreen.mnu_FFThelp_Click"},
        {"mnu_FlywheelHelp", "helpfiles/linkages/linkage_flywheel_help.pdf",
         "frm_Homescreen.mnu_FlywheelHelp_Click"},
        {"mnu_PlotHelp", "helpfiles/linkages/linkage_plot_help.pdf", "frm_Homescreen.mnu_Plothelp_Click"},
        {"mnu_Linkdata", "helpfiles/vastrel/vsr_input_help.pdf", "frm_Homescreen.mnu_Linkdata_Click"},
        {"mnu_AnimateHelp", "helpfiles/vastrel/vsr_animate_help.pdf", "frm_homescreen.mnu_AnimateHelp_Click"},
        {"mnu_DynamicsHelp", "helpfiles/vastrel/vsr_dynamics_help.pdf", "frm_homescreen.mnu_DynamicsHelp_Click"},
    };
    return docs;
}
