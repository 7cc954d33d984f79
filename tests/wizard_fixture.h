// The wizards opened with their demonstration data ("tracauto d"), messages
// recorded and graphs opened and closed at once; either wizard by kind.
#pragma once

#include "gui_fixture.h"

#include <ostream>
#include <string>

enum class WizardKind { Tractor, Automobile };

inline void PrintTo(WizardKind kind, std::ostream* os)
{
    *os << (kind == WizardKind::Tractor ? "Tractor" : "Automobile");
}

// A parameterised test's name by the wizard's kind.
inline std::string WizardKindName(const ::testing::TestParamInfo<WizardKind>& info)
{
    return ::testing::PrintToString(info.param);
}

class DemoWizardTest : public WindowTest {
protected:
    QStringList arguments() const override { return {"tracauto", "d"}; }

    void SetUp() override
    {
        WindowTest::SetUp();
        Seam::setRecording(true);
        onModal([](QDialog*) {}); // graphs open and close at once
    }

    void TearDown() override
    {
        Seam::setRecording(false);
        WindowTest::TearDown();
    }
};
