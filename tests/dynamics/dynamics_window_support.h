// Window tests of the engine dynamics pages: the demonstration engines put
// into the shared state the way the wizards leave it.
#pragma once

#include "dynamics/indicator_model.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/tsum_model.h"
#include "dynamics_support.h"
#include "gui_fixture.h"

#include <QApplication>

// The layouts of the ΣT graph: in-line and V engines of several cylinders,
// a V's sums drawn apart, alternately or alone.
struct TsumLayout {
    const char* name;
    bool vee;
    int cylinders;
    bool only, alternate;
};

inline const TsumLayout kTsumLayouts[] = {
    {"inline4", false, 4, false, false}, {"v8_alternate", true, 8, false, true}, {"v8_separate", true, 8, false, false},
    {"v8_only", true, 8, true, true},    {"v2", true, 2, false, false},          {"inline2", false, 2, false, false},
};

class DynamicsWindowTest : public WindowTest {
protected:
    // The engine of that kind in the state, every picture switch on.
    void useEngine(bool diesel)
    {
        SharedState st = dynamics_test::Engine(diesel);
        st.bAntiAliasing = true;
        st.bColorLines = true;
        st.bDevMode = state().bDevMode;
        st.DecSep = state().DecSep;
        state() = st;
    }

    // The three pages computed without showing them.
    static void computeAll()
    {
        ASSERT_TRUE(IndicatorShow(state()).ok);
        ASSERT_TRUE(sgTsumFill(state()).ok);
    }

    // The layout on the engine in the state: its ΣT computed, the graph's
    // switches set.
    static void useTsumLayout(const TsumLayout& l)
    {
        state().bVobr = l.vee;
        state().icil = l.cylinders;
        ASSERT_TRUE(sgTsumFill(state()).ok);
        fmGrMotorTsum->OnlySum = l.only;
        fmGrMotorTsum->AlternateChecked = l.alternate;
        fmGrMotorTsum->AlternateEnabled = !l.only;
    }

    static void show(QWidget* window)
    {
        window->show();
        QApplication::processEvents();
    }
};
