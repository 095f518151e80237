/*
 * Entry screen for the mass properties, external forces, torques and friction of links 2 to 5,
 * with the button that runs the force analysis on them. Track_Entry and Box_Entry make a box that
 * still holds the screen's own text read back as the model's exact value, and any edit disables
 * the solution buttons. Solve needs a completed motion. It converts every entry into an Entries
 * value first and writes the model only when all of them convert, then withdraws the old forces,
 * runs Force_Analysis and fills the matrix screen. Keep_Typed and From_Matrix carry state across
 * hides: a return from help keeps typed text, and a return from the matrix screen keeps the
 * buttons enabled.
 */
#include "dynamics/frm_MassProp.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dynamics/Force_Analysis.h"
#include "dynamics/frm_Matrix.h"
#include "model/Mod_Main.h"
#include "model/Results.h"
#include "model/Mod_Numeric.h"
#include "platform/Control_Events.h"
#include "platform/Design_Layout.h"
#include "runtime/Number_Text.h"
#include "runtime/Report_Error.h"
#include "runtime/Strict_Number.h"
#include "runtime/Ui_Port.h"
#include "shell/frm_Help.h"
#include "shell/frm_HomeScreen.h"
#include "shell/mod_Common.h"

namespace {
constexpr int MassProp_Width = 11850, MassProp_Height = 8950;
// Pixel layout: captions 8 in from a frame's edge, the first box at 204, frames at x 10, rows 28
// apart.
constexpr int Label_X = 8, Box_X = 204, Frame_X = 10, Row_Pitch = 28;
// Significant digits used to show masses and inertias.
constexpr int Mass_Digits = 6;
// The longest text of a mass or inertia (six digits, a sign, a point and a zero or an exponent),
// whose width sets the width of every box.
const char* const Longest_Entry = "-0.000888888";

// Boxes side by side, wide enough for the longest entry in the screen's font, then the units.
struct Columns {
    int box_width, box_pitch, unit_x, frame_width, button_x;

    explicit Columns(const QWidget* screen)
    {
        const int text = screen->fontMetrics().horizontalAdvance(Longest_Entry);
        box_width = std::max(70, text + 10);  // the box's frame and inner margins
        box_pitch = box_width + 3;
        // Units follow the fourth box. With a 90-pixel box the pitch is 93, so unit_x = 204 + 279
        // + 90 + 6 = 579, the frame is 639 wide and the buttons sit at x 657.
        unit_x = Box_X + 3 * box_pitch + box_width + 6;
        frame_width = unit_x + 60;
        button_x = Frame_X + frame_width + 8;
    }
};

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 22);
    return l;
}

QPushButton* Button(QWidget* parent, const char* caption, int x, int y)
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(x, y, 110, 32);
    return b;
}

// A frame of rows; each row a caption, one box per link 2..5 (those not offered hidden) and a unit label.
struct Frame_Builder {
    const Columns& c;
    QGroupBox* frame;
    int rows = 0;

    Frame_Builder(const Columns& columns, QWidget* body, const char* title, int y, int row_count)
        : c(columns), frame(new QGroupBox(title, body))
    {
        // Height is 24 plus 28 per row, so a two-row frame is 80 high; the frames placed at 28,
        // 112, 196 and 280 leave 4 pixels between them.
        frame->setGeometry(Frame_X, y, c.frame_width, 24 + row_count * Row_Pitch);
    }

    QLabel* Row(const char* caption, frm_MassProp::Box_Row& boxes, std::initializer_list<int> offered,
                std::initializer_list<int> hidden)
    {
        // Rows sit at y 20, 48, and so on within the frame.
        const int y = 20 + rows++ * Row_Pitch;
        Label(frame, caption, Label_X, y, Box_X - Label_X - 4);
        auto make = [&](int link, bool visible) {
            auto* b = new QLineEdit("0", frame);
            // The box of link 2 is at Box_X and that of link 5 three pitches further, under the
            // link numbers of the header.
            b->setGeometry(Box_X + (link - 2) * c.box_pitch, y, c.box_width, 22);
            b->setVisible(visible);
            // Hidden boxes are still created because they are read and written like visible ones:
            // Store_Entries reads the link-4 friction box and Fill_From_Model writes it. Links
            // named in neither list get no box, which is why the wiring loop skips null entries.
            boxes[link] = b;
        };
        for (int link : offered) make(link, true);
        for (int link : hidden) make(link, false);
        return Label(frame, "", c.unit_x, y, c.frame_width - c.unit_x - 4);
    }
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text written by the screen reads from its first character, not scrolled to its end.
void Show(QLineEdit* box, const std::string& text)
{
    box->setText(Q(text));
    box->setCursorPosition(0);
}

// The store's length in the units shown (centimetres or millimetres in those systems).
float Display_Length(float metres)
{
    switch (store().Unit_System) {
    case 4: return metres * 100;
    case 5: return metres * 1000;
    default: return metres;
    }
}

// A box whose entry cannot be used: the message names it; Solve puts the focus back on it.
struct Bad_Entry {
    QLineEdit* box;
    std::string row;
    int link;
    int error;
};

// The entries of the screen as they will be stored.
struct Entries {
    Link_Float mass, inertia, force_mag, force_angle, torque;
    float cg_dist[6] = {}, cg_angle[6] = {};
    float point_dist[6] = {}, point_angle[6] = {};
    float friction3 = 0, friction4 = 0;
};
}  // namespace

frm_MassProp::frm_MassProp() : Screen("frm_MassProp", MassProp_Width, MassProp_Height) { Build(); }

void frm_MassProp::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menu_bar = new QMenuBar(this);
    layout->setMenuBar(menu_bar);
    mnu_Help = menu_bar->addAction("Help");
    auto* body = new QWidget(this);
    layout->addWidget(body, 1);
    Lay_Out_By_Design(body);

    const Columns c(this);
    Label(body, "Link", Frame_X + Label_X, 4, 60);
    for (int i = 2; i <= 5; ++i) {
        // Header labels sit on the body, not in a frame, so they add Frame_X to line up with the
        // boxes below.
        lbl_Segment[i] = Label(body, QString::number(i), Frame_X + Box_X + (i - 2) * c.box_pitch, 4, c.box_width);
        lbl_Segment[i]->setAlignment(Qt::AlignCenter);
    }
    Label(body, "Units", Frame_X + c.unit_x, 4, 56);

    Frame_Builder mass(c, body, "Mass Properties", 28, 2);
    lbl_MassUnit = mass.Row("Mass of Link", txt_Mass, {2, 3, 4, 5}, {});
    lbl_InertiaUnit = mass.Row("Mass Mom of Inert vs CG", txt_Inertia, {2, 3, 4, 5}, {});
    fra_Mass = mass.frame;

    Frame_Builder cg(c, body, "CG Locations", 112, 2);
    Lbl_DistUnit[1] = cg.Row("Dist to CG from Pivot", txt_DistCG, {2, 3, 4, 5}, {});
    lbl_AngUnit[1] = cg.Row("Angle to CG in LRCS*", txt_AngCG, {2, 3, 4, 5}, {});
    fra_CG = cg.frame;

    Frame_Builder force(c, body, "External Forces", 196, 2);
    // Only links 3 and 4 take an external force; the boxes of links 2 and 5 exist hidden.
    lbl_ForceUnit[1] = force.Row("Force Magnitude", txt_MagForce, {3, 4}, {2, 5});
    lbl_AngUnit[2] = force.Row("Angle of Force in GCS*", txt_AngForce, {3, 4}, {2, 5});
    fra_Force = force.frame;

    Frame_Builder point(c, body, "External Force Locations", 280, 2);
    Lbl_DistUnit[2] = point.Row("Dist to Force Point vs CG", txt_DistP, {3, 4}, {2, 5});
    lbl_AngUnit[3] = point.Row("Ang to Force Pt in LRCS*", txt_AngP, {3, 4}, {2, 5});
    fra_ForcePoint = point.frame;

    Frame_Builder torque(c, body, "External Torques", 364, 1);
    lbl_TorqueUnit = torque.Row("Torque on Link", txt_Torque, {3, 4}, {5});
    fra_Torque = torque.frame;

    Frame_Builder friction(c, body, "Friction", 420, 1);
    // Only the link-3 friction box is shown; the hidden link-4 box still feeds Friction_4.
    lbl_ForceUnit[2] = friction.Row("Friction Force at Coupler Point", txt_Frict, {3}, {4, 5});
    fra_Friction = friction.frame;

    lbl_Note = Label(body, "*  LCRS = Local Rotating Coordinate System.    GCS = Global Coordinate System",
                     Frame_X + 4, 482, c.frame_width);

    cmd_Solve = Button(body, "&Solve", c.button_x, 40);
    cmd_Matrix = Button(body, "Show &Matrix", c.button_x, 80);
    cmd_Print = Button(body, "&Print Form", c.button_x, 140);
    cmd_copy = Button(body, "&Copy", c.button_x, 180);
    cmd_Cancel = Button(body, "< &Back", c.button_x, 404);
    cmd_Done = Button(body, "&Next >", c.button_x, 444);

    for (Box_Row* row : {&txt_Mass, &txt_Inertia, &txt_DistCG, &txt_AngCG, &txt_MagForce, &txt_AngForce, &txt_DistP,
                         &txt_AngP, &txt_Torque, &txt_Frict})
        for (QLineEdit* box : *row)
            if (box) {
                // Every edit disables Next, Matrix, Copy and Print, so a shown solution never
                // stands for entries changed since.
                Track_Entry(box);
                Select_All_On_Focus(box);
                On_Change(*this, box, [this] { Disable_Solution_Buttons(); });
            }
    On_Click(*this, cmd_Solve, [this] { cmd_Solve_Click(); });
    On_Click(*this, cmd_Matrix, [this] { cmd_Matrix_Click(); });
    On_Click(*this, cmd_Done, [this] { cmd_Done_Click(); });
    On_Click(*this, cmd_Cancel, [this] { Hide(); });
    On_Click(*this, cmd_Print, [this] { cmd_Print_Click(); });
    On_Click(*this, cmd_copy, [this] { cmd_copy_Click(); });
    On_Click(*this, mnu_Help, [this] { mnu_Help_Click(); });
}

void frm_MassProp::Form_Load()
{
    Set_Height(MassProp_Height);
    Set_Width(MassProp_Width);
}

void frm_MassProp::Form_Activate()
{
    const Model_Store& s = store();
    CommonDialog1.CancelError = true;
    if (s.Full_Screen) Maximize_Screen(*this, MassProp_Height, MassProp_Width);
    else Reset_Screen(*this, MassProp_Height, MassProp_Width);
    cmd_Print->setEnabled(true);
    cmd_copy->setEnabled(true);
    Set_Focus(cmd_Solve);
    {
        // Writing the model back is no entry of the user's: a return from the matrix screen keeps
        // the solution's buttons, and every other activation disables them below.
        auto quiet = Suspend_Events();
        // Keep_Typed is true only after a return from help, so only then are typed entries left in
        // place.
        Show_Model_Values(Keep_Typed);
    }
    Show_Unit_Labels();
    // From_Matrix, set when the matrix screen is opened, is used once and then cleared.
    if (!From_Matrix) Disable_Solution_Buttons();
    From_Matrix = false;
}

void frm_MassProp::Show_Unit_Labels()
{
    const Model_Store& s = store();
    lbl_MassUnit->setText(Q(s.Unit_Label(14)));
    lbl_InertiaUnit->setText(Q(s.Unit_Label(15)));
    lbl_TorqueUnit->setText(Q(s.Unit_Label(9)));
    for (int i = 1; i <= 2; ++i) {
        Lbl_DistUnit[i]->setText(Q(s.Unit_Label(6)));
        lbl_ForceUnit[i]->setText(Q(s.Unit_Label(10)));
    }
    for (int i = 1; i <= 3; ++i) lbl_AngUnit[i]->setText(Q(s.Unit_Label(1)));
}

void frm_MassProp::Show_Model_Values(bool keep_typed)
{
    const Model_Store& s = store();
    auto show = [keep_typed](QLineEdit* box, const std::string& text) {
        // A box is skipped only when typed text is being kept and this box holds an entry of the
        // user's.
        if (!(keep_typed && Box_Entry(box))) Show(box, text);
    };
    auto plain = [&](QLineEdit* box, float v) { show(box, Plain(v)); };
    auto mass = [&](QLineEdit* box, float v) { show(box, Plain_Digits(v, Mass_Digits)); };
    auto length = [&](QLineEdit* box, float metres) {
        show(box, FNRoundStr(Display_Length(metres), s.Dec_Length_Show));
    };
    for (int i = 2; i <= 5; ++i) {
        mass(txt_Mass[i], s.Link_Mass(i));
        mass(txt_Inertia[i], s.Link_Inertia(i));
        length(txt_DistCG[i], s.Link_CG(i, 0));
        // The CG angle is stored in radians and shown in degrees to 2 decimals; the force and
        // force-point angles are shown and stored as typed.
        show(txt_AngCG[i], FNRoundStr(s.Link_CG(i, 1) * Rad_To_Deg, 2));
    }
    plain(txt_MagForce[3], s.Ext_Force_Mag(3));
    plain(txt_AngForce[3], s.Ext_Force_Angle(3));
    plain(txt_MagForce[4], s.Ext_Force_Mag(4));
    plain(txt_AngForce[4], s.Ext_Force_Angle(4));
    length(txt_DistP[3], s.Force_Point3_Dist);
    length(txt_DistP[4], s.Force_Point4_Dist);
    plain(txt_AngP[3], s.Force_Point3_Angle);
    plain(txt_AngP[4], s.Force_Point4_Angle);
    plain(txt_Torque[3], s.Ext_Torque(3));
    plain(txt_Torque[4], s.Ext_Torque(4));
    plain(txt_Frict[3], s.Friction_3);
}

void frm_MassProp::Fill_From_Model()
{
    Show_Model_Values();
    // The hidden link-4 friction box is written here, always from the model, with no regard to
    // typed text.
    Show(txt_Frict[4], Plain(store().Friction_4));
    Show_Unit_Labels();
    Disable_Solution_Buttons();
}

void frm_MassProp::Disable_Solution_Buttons()
{
    for (QPushButton* b : {cmd_Done, cmd_Matrix, cmd_copy, cmd_Print}) b->setEnabled(false);
}

bool frm_MassProp::Store_Entries()
{
    Model_Store& s = store();
    // The same factors as Display_Length, undone: 250 cm becomes 2.5 m.
    const double length_divisor = s.Unit_System == 4 ? 100.0 : s.Unit_System == 5 ? 1000.0 : 1.0;
    Entries e;
    try {
        // A box left as the screen wrote it gives back the model's value, every digit of it.
        auto read = [](QLineEdit* box, const char* row, int link, float model, auto convert) {
            const std::optional<std::string> entry = Box_Entry(box);
            // No entry of the user's means the model's value returns unchanged, without any loss
            // from the text shown.
            if (!entry) return model;
            try {
                return static_cast<float>(convert(*entry));
            } catch (const Runtime_Error& err) {
                // Any conversion error becomes a Bad_Entry naming the box, row and link, which
                // ends all conversion at the first failing box.
                throw Bad_Entry{box, row, link, err.number};
            }
        };
        auto strict = [&](QLineEdit* box, const char* row, int link, float model) {
            // Strict_Single converts the whole text, unlike the distance boxes, which take the
            // leading number.
            return read(box, row, link, model, [](const std::string& t) { return Strict_Single(t); });
        };
        // The distance boxes take the leading number of their text; only a value beyond range fails.
        // Sound behaviour: the thousands commas this screen itself writes (2,500.00 mm) belong to
        // that number; a typed 2,500 is 2500, not 2.
        auto length = [&](QLineEdit* box, const char* row, int link, float model) {
            // In millimetres the screen's own "2,500.00" loses its comma and becomes 2500 / 1000 =
            // 2.5 m.
            return read(box, row, link, model,
                        [&](const std::string& t) { return CSng(Val(Without_Thousands(t)) / length_divisor); });
        };
        auto radians = [&](QLineEdit* box, const char* row, int link, float model) {
            // Angles typed in degrees are stored in radians.
            return read(box, row, link, model,
                        [](const std::string& t) { return CSng(Strict_Double(t) * Deg_To_Rad); });
        };
        // The first box to fail in this order of reading is the one reported and given focus.
        for (int i = 2; i <= 5; ++i) {
            e.mass(i) = strict(txt_Mass[i], "Mass of Link", i, s.Link_Mass(i));
            e.inertia(i) = strict(txt_Inertia[i], "Mass Mom of Inert vs CG", i, s.Link_Inertia(i));
            e.cg_dist[i] = length(txt_DistCG[i], "Dist to CG from Pivot", i, s.Link_CG(i, 0));
            e.cg_angle[i] = radians(txt_AngCG[i], "Angle to CG in LRCS*", i, s.Link_CG(i, 1));
        }
        for (int i = 3; i <= 4; ++i) {
            e.force_mag(i) = strict(txt_MagForce[i], "Force Magnitude", i, s.Ext_Force_Mag(i));
            e.force_angle(i) = strict(txt_AngForce[i], "Angle of Force in GCS*", i, s.Ext_Force_Angle(i));
        }
        e.point_dist[3] = length(txt_DistP[3], "Dist to Force Point vs CG", 3, s.Force_Point3_Dist);
        e.point_dist[4] = length(txt_DistP[4], "Dist to Force Point vs CG", 4, s.Force_Point4_Dist);
        e.point_angle[3] = strict(txt_AngP[3], "Ang to Force Pt in LRCS*", 3, s.Force_Point3_Angle);
        e.point_angle[4] = strict(txt_AngP[4], "Ang to Force Pt in LRCS*", 4, s.Force_Point4_Angle);
        for (int i = 3; i <= 4; ++i) e.torque(i) = strict(txt_Torque[i], "Torque on Link", i, s.Ext_Torque(i));
        e.friction3 = strict(txt_Frict[3], "Friction Force at Coupler Point", 3, s.Friction_3);
        e.friction4 = strict(txt_Frict[4], "Friction Force at Coupler Point", 4, s.Friction_4);
    } catch (const Bad_Entry& bad) {
        ui().Set_Mouse_Pointer(Pointer::Default);
        const std::string what = bad.error == Err::Overflow ? " holds a number too large to be used."
                                                            : " does not hold a number.";
        MsgBox("The box \"" + bad.row + "\" of link " + std::to_string(bad.link) + what,
               Msg::Ok_Only | Msg::Exclamation);
        Set_Focus(bad.box);
        return false;
    }

    // Every entry converted: only now does the model change.
    for (int i = 2; i <= 5; ++i) {
        s.Link_Mass(i) = e.mass(i);
        s.Link_Inertia(i) = e.inertia(i);
        s.Link_CG(i, 0) = e.cg_dist[i];
        s.Link_CG(i, 1) = e.cg_angle[i];
    }
    s.Ext_Force_Mag(3) = e.force_mag(3);
    s.Ext_Force_Angle(3) = e.force_angle(3);
    // Force components come from the magnitude and an angle in degrees: 10 at 90 degrees gives X
    // near 0 and Y = 10.
    s.Ext_Force3_X = CSng(s.Ext_Force_Mag(3) * std::cos(s.Ext_Force_Angle(3) * Deg_To_Rad));
    s.Ext_Force3_Y = CSng(s.Ext_Force_Mag(3) * std::sin(s.Ext_Force_Angle(3) * Deg_To_Rad));
    s.Ext_Force_Mag(4) = e.force_mag(4);
    s.Ext_Force_Angle(4) = e.force_angle(4);
    s.Ext_Force4_X = CSng(s.Ext_Force_Mag(4) * std::cos(s.Ext_Force_Angle(4) * Deg_To_Rad));
    s.Ext_Force4_Y = CSng(s.Ext_Force_Mag(4) * std::sin(s.Ext_Force_Angle(4) * Deg_To_Rad));
    s.Force_Point3_Dist = e.point_dist[3];
    s.Force_Point4_Dist = e.point_dist[4];
    s.Force_Point3_Angle = e.point_angle[3];
    s.Force_Point4_Angle = e.point_angle[4];
    s.Ext_Torque(3) = e.torque(3);
    s.Ext_Torque(4) = e.torque(4);
    s.Friction_3 = e.friction3;
    s.Friction_4 = e.friction4;
    return true;
}

void frm_MassProp::cmd_Solve_Click()
{
    Model_Store& s = store();
    // The force solution reads the kinematic results of a completed run; without one it would
    // solve old or cleared motion and report it as done.
    if (!s.Calc_Done) {
        MsgBox("There is no calculated motion to solve: please calculate the linkage first.",
               Msg::Ok_Only | Msg::Exclamation);
        return;
    }
    // The hourglass is set before the entries are read; Store_Entries restores the default pointer
    // itself when it refuses an entry.
    ui().Set_Mouse_Pointer(Pointer::Hourglass);
    if (!Store_Entries()) return;
    // The results are being replaced: they count as solved only when every step solves.
    Withdraw_Results(Result::Forces);
    Force_Analysis(s.Link_Mass, s.Link_Inertia, s.Link_CG, s.Force_Data, s.Torque_Data);
    // The matrix screen gets the store's A0 and B0 matrices after the analysis has run.
    Form<frm_Matrix>().Fill(s.Matrix_A0, s.Matrix_B0);
    for (QPushButton* b : {cmd_Matrix, cmd_Print, cmd_copy}) b->setEnabled(true);
    // Next is offered only when the store reports the dynamics done after the analysis; Matrix,
    // Print and Copy are offered either way.
    if (s.Dynamics_Done) {
        cmd_Done->setEnabled(true);
        Set_Focus(cmd_Done);
    }
    ui().Set_Mouse_Pointer(Pointer::Default);
    s.Model_Saved = false;
    Update_Status();
}

void frm_MassProp::cmd_Matrix_Click()
{
    // Marked so that the activation on return from the matrix screen leaves the solution buttons
    // enabled.
    From_Matrix = true;
    frm_Matrix& matrix = Form<frm_Matrix>();
    Centerform(matrix);
    matrix.Show_Modeless();
}

void frm_MassProp::cmd_Done_Click()
{
    Hide();
    // Only Solve stands a solution up: one withdrawn since by another screen is not brought back.
    store().Reset_Selections = true;
    // The home screen's buttons are refreshed to reflect the solved state.
    Set_Home_Buttons();
}

void frm_MassProp::cmd_Print_Click()
{
    Print_Screen_Image(*this, CommonDialog1, Print_Question::Direct_Print, "frm_MassProp.PrintForm");
}

void frm_MassProp::cmd_copy_Click() { Copy_Advice(); }

// Keep_Typed ends true only when the screen is visible again once the help returns, so the
// activation that follows keeps what was typed.
void frm_MassProp::mnu_Help_Click()
{
    Show_Help_Over(*this, "vastrel/vsr_dynamics_help.pdf", "frm_MassProp.mnu_Help_Click");
    Keep_Typed = isVisible();  // set after: the help hides the screen on its way up
}

void frm_MassProp::hideEvent(QHideEvent* event)
{
    // Any other hide drops typed text, so the next activation rewrites every box from the model.
    Keep_Typed = false;
    Screen::hideEvent(event);
}
