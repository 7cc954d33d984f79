// Window tests of the engine dynamics pages: the demonstration engines put
// into the shared state the way the wizards leave it.
#pragma once

#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "dynamics_support.h"
#include "gui_fixture.h"

#include <QApplication>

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

    static void show(QWidget* window)
    {
        window->show();
        QApplication::processEvents();
    }
};
