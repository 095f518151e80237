// The plot-selection screens over the calculated unity example (a crank-angle sweep of 36 steps).
#include <QtTest>

#include "output/frm_MyPlot3.h"
#include "output/frm_MyPlot4.h"
#include "output/frm_Myplot2.h"
#include "output/frm_Plot1.h"
#include "output/frm_Plot2.h"
#include "output/frm_Plot3.h"
#include "selection/Plot_Selection.h"
#include "selection/frm_PlotSelect1.h"
#include "selection/frm_PlotSelect2.h"
#include "selection/frm_PlotSelect3.h"
#include "selection/frm_PlotSelect4.h"
#include "selection/frm_PlotType.h"
#include "shell/Shell_Test_Support.h"
#include "shell/frm_Help.h"
#include "shell/frm_Inputnew.h"
#include <QListWidget>
#include "model/Mod_Plotsubs.h"
#include "support/Scripted_User.h"

namespace {
// Selects the entry whose text findText matches exactly. When there is no such entry, QVERIFY2
// fails with the item as its message and returns from this helper only, so the box keeps its
// previous index.
void Choose(Combo_Box* box, const char* item)
{
    const int index = box->findText(item);
    QVERIFY2(index >= 0, item);
    box->setCurrentIndex(index);
}

// Shown as the plot-type screen's Next shows it, without the modal loop.
template <class S>
S& Open()
{
    // Form<S>() hands back the same screen object on every call. A later Open in a test reshows
    // the object that earlier references still name. Making it the active window lets Has_Focus
    // and typed keys reach its controls.
    S& s = Form<S>();
    s.Show_Modeless();
    QApplication::setActiveWindow(&s);
    return s;
}

// The second print-set option switches the screen from presets to choosing slot by slot. Tests
// switch back with opt_PrintSet[0]. The choice is kept from one visit to the next.
void Mix_And_Match(Plot_Select_Screen& s) { s.opt_PrintSet[1]->setChecked(true); }

// Variable and component into slot k, then its OK; a null variable keeps the typed text.
void Accept(Plot_Select_Screen& s, int k, const char* variable, const char* component = nullptr)
{
    if (variable) Choose(s.Var_Box(k), variable);
    if (component) Choose(s.Com_Box(k), component);
    // The OK check fails when the variable or component is not yet accepted, rather than clicking
    // a disabled button, which would do nothing.
    QVERIFY(s.OK_Button(k)->isEnabled());
    s.OK_Button(k)->click();
}

// Runs the action and returns the screen it brought up modally, which is then hidden again.
Screen* Modal_From(const std::function<void()>& action)
{
    Screen* shown = nullptr;
    // The callback is queued before action() runs, so it sees the screen the action brought up.
    // shown stays null when Screen::Active() finds none.
    Later([&shown] {
        shown = Screen::Active();
        if (shown) shown->Hide();
    });
    action();
    return shown;
}

Screen* Next_Opens(Plot_Select_Screen& s)
{
    // cmd_Done is the screen's Next.
    return Modal_From([&s] { s.cmd_Done->click(); });
}

void Choose_Preset(Simple_Combo* box, const std::string& title)
{
    // Scans the titles in order and picks the first exact match, as if the user chose it. The
    // return passes on Set_List_Index's void result.
    for (int i = 0; i < box->List_Count(); ++i)
        if (box->List(i) == title) return box->Set_List_Index(i);
    QFAIL(("no preset " + title).c_str());
}

// Also counts focus held by the widget's focus proxy, so a box that hands focus to an inner editor
// still passes.
bool Has_Focus(QWidget* w) { return QApplication::focusWidget() == w || (w->focusProxy() && QApplication::focusWidget() == w->focusProxy()); }

// Checks only the first expected.size() slots, with 0-based indices, against the accepted arrays
// and the function label. Accept's k is 1-based, so Accept(p, 3, ...) shows up at expected[2].
// Components have no label check here.
void Expect_Accepted(const Plot_Select_Screen& s, std::vector<std::pair<std::string, std::string>> expected)
{
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(s.Accepted.Function[i], expected[i].first);
        QCOMPARE(s.Accepted.Component[i], expected[i].second);
        QCOMPARE(s.lbl_Function[i]->text().toStdString(), expected[i].first);
    }
}
}  // namespace

class Plot_Select_Test : public QObject {
    Q_OBJECT
    int exits = 0;

private slots:
    void init()
    {
        // Each test starts from a fresh program, at the home screen, with the first example
        // calculated.
        Fresh_Program(exits);
        Start_To_Home();
        Calculate_First_Example();
        // Later tests rely on Calc_Type 3 here: the "Aligned" style is offered, and only setting
        // it to 2 turns the run into a time run.
        QCOMPARE(store().Calc_Type, int16_t(3));
    }

    // One chart fills its slots from the first on; a gap is named and keeps Next off.
    void single_window_slots_leave_no_gaps()
    {
        Model_Store& s = store();
        auto& p = Open<frm_PlotSelect1>();
        Scripted_User user;
        // In slot mode the first variable box takes the focus, while Next and OK1 stay off until
        // something is chosen.
        Mix_And_Match(p);
        QVERIFY(Has_Focus(p.cmb_Var1) && !p.cmd_Done->isEnabled() && !p.cmd_OK1->isEnabled());

        Accept(p, 1, "Theta2");  // a scalar: its component is "Mag", and its box is off
        QVERIFY(!p.cmb_Com1->isEnabled() && p.cmb_Com1->Text() == "Mag");
        Expect_Accepted(p, {{"Theta2", "Mag"}, {"", ""}});
        QVERIFY(p.cmd_Done->isEnabled());
        // The store counts accepted slots in Num_Functions and indexes them from 1, like the
        // buttons.
        QVERIFY(s.Num_Functions == 1 && s.Comp_Code(1) == 2);

        p.cmd_Clear1->click();  // the only slot: Next goes off without a word, the box stays off
        QVERIFY(!p.cmd_Done->isEnabled() && user.boxes.empty());
        QVERIFY(!p.cmb_Com1->isEnabled() && !p.cmd_OK1->isEnabled());
        QVERIFY(p.cmb_Var1->Text().empty() && p.cmb_Com1->Text().empty());
        QCOMPARE(s.Num_Functions, int16_t(0));
        Expect_Accepted(p, {{"", ""}});

        Accept(p, 1, "Theta2");
        // Answer queues the reply for the next message box: accepting slot 3 while slot 2 is empty
        // raises the gap message.
        user.Answer(Msg::Ans_Ok);
        Accept(p, 3, "Coupler Pt", "Y");
        QCOMPARE(user.boxes.size(), size_t(1));
        QCOMPARE(user.boxes[0].prompt, Gap_Message);
        QCOMPARE(user.boxes[0].style, Msg::Exclamation);
        QVERIFY(!p.cmd_Done->isEnabled());

        p.cmd_Clear3->click();  // the gap closes from above
        QVERIFY(p.cmd_Done->isEnabled());
        // Clearing slot 3 removes the gap, so the count drops back to 1.
        QCOMPARE(s.Num_Functions, int16_t(1));
        user.Answer(Msg::Ans_Ok);
        Accept(p, 3, "Coupler Pt", "Y");
        QVERIFY(!p.cmd_Done->isEnabled());
        Accept(p, 2, "Veloc CP", "Ang");  // ... or from below; a local-frame variable offers the frame
        // The second box is the gap message raised when slot 3 was accepted again over an empty
        // slot 2.
        QCOMPARE(user.boxes.size(), size_t(2));
        QVERIFY(p.cmd_Done->isEnabled() && s.Num_Functions == 3);
        Expect_Accepted(p, {{"Theta2", "Mag"}, {"Veloc CP", "Ang"}, {"Coupler Pt", "Y"}, {"", ""}});
        // The frame options open because "Veloc CP" offers a local frame.
        QVERIFY(p.fra_Coord->isEnabled() && p.opt_Coord[1]->isEnabled());

        p.opt_Coord[1]->setChecked(true);
        QCOMPARE(Next_Opens(p), static_cast<Screen*>(&Form<frm_Plot1>()));
        QCOMPARE(Form<frm_Plot1>().Charted.Function[1], std::string("Veloc CP"));
        QVERIFY(!p.isVisible());
        // Choosing opt_Coord[1] stored Coord_System 1 on this screen.
        QVERIFY(s.Coord_System == 1 && s.Num_Plots == 1 && s.Num_Functions == 3);
        // After Next the frame is back to "Global" and disabled for the next visit.
        QVERIFY(p.opt_Coord[0]->isChecked() && !p.fra_Coord->isEnabled());

        // a new visit starts afresh
        Open<frm_PlotSelect1>();
        Expect_Accepted(p, {{"", ""}, {"", ""}, {"", ""}, {"", ""}});
        // Slots and frame are reset, but the slot-by-slot print-set choice survives.
        QVERIFY(!p.cmd_Done->isEnabled() && s.Coord_System == 0 && p.Mix_And_Match());
        QVERIFY(!p.cmd_OK2->isEnabled() && p.cmb_Var2->Text().empty());
        // All_Used checks that every queued answer was consumed.
        QVERIFY(user.All_Used());
    }

    void single_window_presets()
    {
        Model_Store& s = store();
        auto& p = Open<frm_PlotSelect1>();
        Scripted_User user;
        // Without Fourier data there are 12 titles; 13 once FFT_Done is set.
        QCOMPARE(p.cmb_Preset->List_Count(), 12);
        // In preset mode the focus starts on the preset box, and the slot boxes stay off.
        QVERIFY(Has_Focus(p.cmb_Preset) && !p.cmb_Var1->isEnabled());

        Choose_Preset(p.cmb_Preset, "Omega magnitudes for all output links");
        Expect_Accepted(p, {{"Omega2", "Mag"}, {"Omega3", "Mag"}, {"Omega4", "Mag"}, {"Omega5", "Mag"}});
        QVERIFY(p.cmd_Done->isEnabled() && Has_Focus(p.cmd_Done));
        // A preset fills all four slots but leaves the slot boxes and OK buttons disabled.
        QVERIFY(s.Num_Functions == 4 && !p.cmb_Var2->isEnabled() && !p.cmd_OK4->isEnabled());

        // typed text is no preset
        QTest::keyClicks(p.cmb_Preset->Edit(), "Theta");
        QVERIFY(p.cmb_Preset->Text().empty() && Has_Focus(p.cmb_Preset));

        p.cmd_ClearPreset->click();
        Expect_Accepted(p, {{"", ""}, {"", ""}, {"", ""}, {"", ""}});
        QVERIFY(!p.cmd_Done->isEnabled() && p.cmb_Var1->Text().empty());

        // a double click on a title plots at once
        QListWidget* list = p.cmb_Preset->List_View();
        // Row 2 is clicked once, then double-clicked. The fourth accepted slot then reads
        // "Alpha5".
        const QRect item = list->visualItemRect(list->item(2));
        Screen* shown = Modal_From([&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        });
        QCOMPARE(shown, static_cast<Screen*>(&Form<frm_Plot1>()));
        QCOMPARE(p.Accepted.Function[3], std::string("Alpha5"));
        QVERIFY(!p.isVisible() && s.Num_Functions == 4 && user.All_Used());
    }

    // Two and four charts need every slot; a time run or Fourier data take the graph screen.
    void two_and_four_window_screens()
    {
        Model_Store& s = store();
        auto& two = Open<frm_PlotSelect2>();
        Scripted_User user;
        // For a non-time run (Calc_Type 3) the first style is offered and chosen.
        QVERIFY(two.opt_Plotstyle[0]->isChecked() && two.opt_Plotstyle[0]->isEnabled());
        Mix_And_Match(two);
        Accept(two, 1, "Theta3");
        // After each OK the focus moves to the next slot's variable box.
        QVERIFY(!two.cmd_Done->isEnabled() && Has_Focus(two.cmb_Var2));
        Accept(two, 2, "Accel I 3,4", "X");
        QVERIFY(two.cmd_Done->isEnabled() && Has_Focus(two.cmd_Done));
        QCOMPARE(s.Num_Functions, int16_t(2));
        QCOMPARE(Next_Opens(two), static_cast<Screen*>(&Form<frm_Myplot2>()));
        // Plot_Style is the chosen style's index plus one: opt_Plotstyle[0] gives 1,
        // opt_Plotstyle[1] gives 2.
        QVERIFY(s.Plot_Style == 1 && s.Num_Plots == 2);
        QCOMPARE(Form<frm_Myplot2>().Chart[1]->pnl_LeftTitle->text(), QString("Accel I 3,4"));

        // presets fill both slots; their Clear empties them again
        Open<frm_PlotSelect2>();
        // The print-set choice persisted from Mix_And_Match, so presets are switched back on
        // explicitly.
        two.opt_PrintSet[0]->setChecked(true);
        QCOMPARE(two.cmb_Preset->List_Count(), 12);
        Choose_Preset(two.cmb_Preset, "Velocity of Coupler Point  -  X, Y components");
        Expect_Accepted(two, {{"Veloc CP", "X"}, {"Veloc CP", "Y"}});
        QVERIFY(two.cmd_Done->isEnabled() && s.Num_Columns == 2 && s.Num_Functions == 2);
        two.cmd_ClearPreset->click();
        Expect_Accepted(two, {{"", ""}, {"", ""}});
        QVERIFY(!two.cmd_Done->isEnabled() && two.cmb_Preset->Text().empty());

        // Fourier data go to the graph screen even with "Aligned" chosen
        two.Hide();
        // Hidden first, so the reopened screen rebuilds its preset list with the Fourier titles.
        s.FFT_Done = true;
        Open<frm_PlotSelect2>();
        QVERIFY(two.opt_Plotstyle[0]->isChecked());
        Choose_Preset(two.cmb_Preset, "Current FFT - Mag, Phase");
        QCOMPARE(Next_Opens(two), static_cast<Screen*>(&Form<frm_Plot2>()));
        // Next moved the choice to the graph style itself: style 2 with opt_Plotstyle[1] checked.
        QVERIFY(s.Plot_Style == 2 && two.opt_Plotstyle[1]->isChecked());
        // ... but only while a slot of this visit holds them
        Open<frm_PlotSelect2>();
        two.opt_Plotstyle[0]->click();
        // Before any Fourier slot is chosen, "Aligned" can still be picked.
        QVERIFY(two.opt_Plotstyle[0]->isChecked() && s.Plot_Style == 1);
        Choose_Preset(two.cmb_Preset, "Current FFT - Real, Imag");
        two.opt_Plotstyle[1]->click();
        two.opt_Plotstyle[0]->click();
        // Once a Fourier preset fills the slots, clicking "Aligned" leaves the graph style in
        // place.
        QVERIFY(two.opt_Plotstyle[1]->isChecked() && s.Plot_Style == 2);
        two.Hide();

        // a time run offers "Annotated" only; four charts need all four slots
        s.Calc_Type = 2;
        auto& four = Open<frm_PlotSelect3>();
        // With Calc_Type 2 the first style is disabled and the graph style is chosen on opening.
        QVERIFY(!four.opt_Plotstyle[0]->isEnabled() && four.opt_Plotstyle[1]->isChecked() && s.Plot_Style == 2);
        // FFT_Done is still set from above, which adds the 13th title.
        QCOMPARE(four.cmb_Preset->List_Count(), 13);  // with the Fourier title
        four.opt_PrintSet[1]->setChecked(true);
        QVERIFY(!four.cmd_OK2->isEnabled());
        Accept(four, 1, "Theta2");
        Accept(four, 2, "Theta3");
        Accept(four, 3, "Coupler Pt", "X");
        // Three slots are not enough; Next stays off and the focus waits at slot 4.
        QVERIFY(!four.cmd_Done->isEnabled() && Has_Focus(four.cmb_Var4));
        Accept(four, 4, "Coupler Pt", "Y");
        QVERIFY(four.cmd_Done->isEnabled() && s.Num_Functions == 4);
        // Clearing any one of the four slots turns Next off again.
        four.cmd_Clear2->click();
        QVERIFY(!four.cmd_Done->isEnabled());
        // Back in preset mode, a preset overwrites all four slots at once.
        four.opt_PrintSet[0]->setChecked(true);
        Choose_Preset(four.cmb_Preset, "Theta magnitudes for all output links");
        Expect_Accepted(four, {{"Theta2", "Mag"}, {"Theta3", "Mag"}, {"Theta4", "Mag"}, {"Theta5", "Mag"}});
        QVERIFY(four.cmd_Done->isEnabled());
        QCOMPARE(Next_Opens(four), static_cast<Screen*>(&Form<frm_Plot3>()));
        QVERIFY(Form<frm_Plot3>().grf_Plot[3]->GraphTitle().starts_with("Theta5"));
        QVERIFY(s.Num_Plots == 4 && s.Num_Functions == 4 && user.All_Used());
    }

    void back_and_help()
    {
        auto& two = Open<frm_PlotSelect2>();
        Mix_And_Match(two);
        // "Accel CP" offers a local frame, so the frame options open.
        Accept(two, 1, "Accel CP", "X");
        QVERIFY(two.fra_Coord->isEnabled());
        // cmd_CancelPlotData brings up the plot-type screen and leaves this screen hidden with its
        // frame disabled.
        QCOMPARE(Modal_From([&] { two.cmd_CancelPlotData->click(); }), static_cast<Screen*>(&Form<frm_PlotType>()));
        QVERIFY(!two.isVisible() && !two.fra_Coord->isEnabled());

        auto& four = Open<frm_PlotSelect3>();
        four.mnu_Help->trigger();
        QVERIFY(QString::fromStdString(Form<frm_Help>().WebBrowser1->Location()).endsWith("linkages/linkage_plot_help.pdf"));
        // Help opens beside the selection screen; both stay visible.
        QVERIFY(four.isVisible() && Form<frm_Help>().isVisible());
        Form<frm_Help>().Hide();

        // the same over a screen that a plot screen's Back brought up again
        four.Hide();
        Scripted_User user;
        // two is the same object as before, so presets are switched on while it is hidden, before
        // reopening.
        two.opt_PrintSet[0]->setChecked(true);
        Open<frm_PlotSelect2>();
        Choose_Preset(two.cmb_Preset, "Velocity of Coupler Point  -  X, Y components");
        // The outer call runs once Next has brought up frm_Myplot2 and presses its Back. The inner
        // one then runs over the selection screen that Back showed again, and opens its help.
        Later([&two] {
            Later([&two] { two.mnu_Help->trigger(); });
            Form<frm_Myplot2>().cmd_Back->click();
        });
        two.cmd_Done->click();
        QVERIFY(two.isVisible() && Form<frm_Help>().isVisible() && !Form<frm_Myplot2>().isVisible());
        Form<frm_Help>().Hide();
    }

    // A name typed into a slot is looked up in its open list: Enter takes the item the keys reach
    // and the focus moves on once; keys that begin no item choose nothing, so OK stays off.
    // "Current FFT" reaches a slot through its presets only.
    void typed_names_choose_list_items_only()
    {
        Model_Store& s = store();
        s.FFT_Done = true;
        // 18 harmonics give 19 points, numbered 0 to 18, on the FFT chart below.
        s.FFT_Harmonics = 18;
        auto& p = Open<frm_PlotSelect1>();
        Scripted_User user;
        Mix_And_Match(p);
        QVERIFY(Has_Focus(p.cmb_Var1));
        // Type_Keys sends to the focused control. "Theta3" is a scalar, so its component fills
        // itself and the focus moves to OK1.
        Type_Keys("Theta3\r");
        QVERIFY(p.cmb_Var1->Text() == "Theta3" && p.cmb_Com1->Text() == "Mag" && Has_Focus(p.cmd_OK1));
        // Enter on OK1 accepts slot 1 and moves the focus to the second variable box.
        Type_Keys("\r");
        Type_Keys("Accel CP\r");
        // A vector variable moves the focus to its component box, and OK stays off until a
        // component is chosen.
        QVERIFY(p.cmb_Var2->Text() == "Accel CP" && Has_Focus(p.cmb_Com2) && !p.cmd_OK2->isEnabled());
        // "A" plus Enter takes "Ang"; the second Enter presses OK2.
        Type_Keys("A\r\r");
        Expect_Accepted(p, {{"Theta3", "Mag"}, {"Accel CP", "Ang"}});
        // The store records slot 2 as an acceleration with component code 3.
        QVERIFY(Has_Focus(p.cmb_Var3) && s.Var_Type(2) == Qty::Acceleration && s.Comp_Code(2) == 3);

        Type_Keys("Current FFT\r");  // the keys stop at the last item they begin
        QCOMPARE(p.cmb_Var3->Text(), std::string("Coupler Pt"));
        // No FFT variable is set, because the slot list holds no "Current FFT".
        QVERIFY(!s.FFT_Variable && Has_Focus(p.cmb_Com3));
        p.cmd_Clear3->click();
        p.cmb_Var3->setFocus();
        // "xyz" begins no item, so Enter and Escape leave the box empty with no list index.
        Type_Keys("xyz\r\x1b");
        QVERIFY(p.cmb_Var3->Text().empty() && p.cmb_Var3->List_Index() == -1 && !p.cmd_OK3->isEnabled());
        Expect_Accepted(p, {{"Theta3", "Mag"}, {"Accel CP", "Ang"}, {"", ""}});

        p.Hide();
        // The print set is changed while the screen is hidden and takes effect on reopening.
        p.opt_PrintSet[0]->setChecked(true);
        Open<frm_PlotSelect1>();
        Choose_Preset(p.cmb_Preset, "Current FFT - Real, Imag, Mag, Phase");
        // The preset places a name that the slot's list does not hold, hence list index -1.
        QVERIFY(p.cmb_Var4->Text() == "Current FFT" && p.cmb_Var4->List_Index() == -1);
        Expect_Accepted(p, {{"Current FFT", "X"}, {"Current FFT", "Y"}, {"Current FFT", "Mag"}, {"Current FFT", "Ang"}});
        QCOMPARE(Next_Opens(p), static_cast<Screen*>(&Form<frm_Plot1>()));
        // With 18 harmonics the chart holds 18 + 1 = 19 points.
        QCOMPARE(Form<frm_Plot1>().grf_Plot[0]->NumPoints(), int16_t(s.FFT_Harmonics + 1));
        QVERIFY(user.boxes.empty());
    }

    // The polar selection takes one vector variable, at once.
    void polar_screen()
    {
        Model_Store& s = store();
        // All three results are set, so the variable list is at its fullest: 27 names.
        s.Dynamics_Done = s.Flywheel_Done = s.FFT_Done = true;
        auto& polar = Open<frm_PlotSelect4>();
        Scripted_User user;
        QCOMPARE(polar.cmb_Var1->List_Count(), 27);
        QVERIFY(Has_Focus(polar.cmb_Var1) && !polar.cmd_Done->isEnabled() && !polar.fra_Coord->isEnabled());
        for (int i = 0; i < polar.cmb_Var1->List_Count(); ++i) {
            const std::string name = polar.cmb_Var1->List(i);
            QVERIFY(name != "Flywl Torque" && name != "Current FFT");
            // Every listed name is set in turn as variable 1. None may be a scalar, so the polar
            // list offers vectors only.
            Set_Variable(name, 1);
            QVERIFY2(!s.Scalar_Variable, name.c_str());
        }

        // Choosing alone accepts the variable; there is no OK to press.
        Choose(polar.cmb_Var1, "Accel CP");
        QVERIFY(polar.cmd_Done->isEnabled() && polar.fra_Coord->isEnabled());
        QCOMPARE(polar.Accepted.Function[0], std::string("Accel CP"));
        polar.opt_Coord[1]->setChecked(true);
        QCOMPARE(Next_Opens(polar), static_cast<Screen*>(&Form<frm_MyPlot4>()));
        QVERIFY(Form<frm_MyPlot4>().lbl_Header2->text().contains("Accel CP"));
        // On this screen the local frame stores Coord_System 2, where the single-chart screen
        // stored 1.
        QVERIFY(s.Coord_System == 2 && s.Num_Functions == 1 && s.Num_Plots == 1);
        // After Next the frame is back to "Global" and the screen is hidden.
        QVERIFY(polar.opt_Coord[0]->isChecked() && !polar.isVisible());

        Open<frm_PlotSelect4>();
        // A new visit forgets the earlier choice.
        QVERIFY(polar.Accepted.Function[0].empty() && !polar.cmd_Done->isEnabled());
        Choose(polar.cmb_Var1, "Veloc CP");
        polar.opt_Coord[1]->setChecked(true);
        Choose(polar.cmb_Var1, "Coupler Pt");  // no local frame: back to "Global"
        QVERIFY(!polar.fra_Coord->isEnabled() && polar.opt_Coord[0]->isChecked());
        // The label follows the latest choice, replacing "Veloc CP".
        QCOMPARE(polar.lbl_Function[0]->text(), QString("Coupler Pt"));
        polar.cmd_Clear1->click();
        QVERIFY(polar.Accepted.Function[0].empty() && !polar.cmd_Done->isEnabled() && polar.cmb_Var1->Text().empty());
        QVERIFY(user.boxes.empty());
    }

    void cleanup()
    {
        // Hides any of the four selection screens still showing when a test ends, whether it
        // passed or failed.
        for (Screen* s : std::initializer_list<Screen*>{&Form<frm_PlotSelect1>(), &Form<frm_PlotSelect2>(), &Form<frm_PlotSelect3>(),
                                                       &Form<frm_PlotSelect4>()})
            if (s->isVisible()) s->Hide();
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(Plot_Select_Test)
#include "test_plot_select.moc"
