// The inputs of the thermal calculation: the engine kind, the input record,
// the order in which a window reads them, their limits and the
// demonstration engines.
#pragma once

#include "shell/report_table.h"

#include <array>
#include <optional>
#include <string>

// The three switches of the window (and the chamber and unit choice).
struct ThermalSwitches {
    bool diesel = false;  // rgMotor item 1 "Дизельный"
    bool nadduv = false;  // cbNadduv "Турбонаддув"
    bool ohl = false;     // cbOhl "Промежуточное охлаждение"
    int kamera = 0;       // rgKamera: 0 undivided, 1 divided
    int Measure = 0;      // 1: nnMot is an angular speed in rad/s
};

// What TipMotor derives from the switches.
struct ThermalKind {
    int MotorKind = 1;   // 1 petrol, 2 diesel, 3 turbocharged diesel
    bool bDieselMotor = false;
    bool bNadduv = false;
    bool bOhl = false;
};

ThermalKind TipMotor(const ThermalSwitches& switches);

// The value of a table that differs by kind, or only by fuel.
template <class T>
T ByKind(const ThermalKind& kind, T petrol, T diesel, T turbo)
{
    return kind.MotorKind == 1 ? petrol : kind.MotorKind == 2 ? diesel : turbo;
}

template <class T>
T ByFuel(const ThermalKind& kind, T petrol, T diesel)
{
    return kind.bDieselMotor ? diesel : petrol;
}

struct ThermalInputs {
    // Taken as typed, without limits.
    double Nen = 0;   // kW
    double takt = 0;  // strokes per cycle
    double i = 0;     // cylinders
    double E = 0;     // compression ratio ε
    double Vp = 0;    // mean piston speed, m/s
    double SD = 0;    // S/D
    double nnMot = 0; // rated speed, min⁻¹ (rad/s when Measure = 1)
    double RL = 0;    // λ = R/L
    // Checked against the limits of the kind.
    double T0 = 0;    // K
    double dT = 0;    // K
    double P0 = 0;    // MPa
    double Pg = 0;    // MPa
    double Tg = 0;    // K
    double Kvn = 0;   // ηv
    double B2Q = 0;   // β²+ζ
    double Vzar = 0;  // m/s
    double nk = 0;    // turbocharged only
    double Pk = 0;    // MPa, turbocharged only
    double Hn = 0;    // kJ/kg
    double a = 0;     // α
    double ksi = 0;   // ξ
    double Lp = 0;    // λp
    double n2 = 0;
    double nu = 0;    // ν
};

struct ThermalInputField {
    const char* name;
    double ThermalInputs::*member;
    const char* caption; // as the window labels it
    bool limited;      // checked against InputLimits
    bool turbo;        // read only when turbocharged
    int demoDecimals;  // decimals of the demonstration text
};

// Every input in reading order: plain ones first, then the limited ones.
const std::array<ThermalInputField, 24>& ThermalInputFields();

// The field of that name, or nullptr.
const ThermalInputField* FindThermalInput(const std::string& name);

struct Range {
    double min = 0;
    double max = 0;
};

// Limits of a limited input for the kind; Pg and Pk are multiples of the
// ambient pressure P0 of the same reading pass.
Range InputLimits(const ThermalInputField& field, const ThermalKind& kind, double P0);

// The limits of the plain inputs, each with its message: what the cycle's
// arithmetic and its physics need. The wizards refuse a piston speed
// outside them with the same message.
struct ThermalDesignRanges {
    InputRange Nen, takt, i, E, Vp, SD, nnMot[2], RL; // nnMot by Measure
};
const ThermalDesignRanges& ThermalDesignInputRanges();

// The range of a plain input under the unit switch; nullptr for a limited one.
const InputRange* DesignRange(const ThermalInputField& field, int Measure);

// Reads every input of the kind in reading order (the turbocharger's only
// when turbocharged). `read(field, limits)` gets the limits of a limited
// input, nullptr for a plain one, and returns the value. Pg and Pk are
// limited by the P0 of this pass, or by labelsP0 while the pass has none.
template <class Read>
ThermalInputs ReadThermalInputs(const ThermalKind& kind, double labelsP0, Read read)
{
    ThermalInputs in;
    for (const ThermalInputField& field : ThermalInputFields()) {
        if (field.turbo && !kind.bNadduv)
            continue;
        const Range limits = InputLimits(field, kind, in.P0 > 0 ? in.P0 : labelsP0);
        in.*field.member = read(field, field.limited ? &limits : nullptr);
    }
    return in;
}

// The demonstration engine of the kind (a turbocharged petrol engine takes
// the petrol column).
ThermalInputs ThermalDemo(const ThermalKind& kind);

// The quantity whose unit follows Measure: the rated speed; Plain for the rest.
ReportQuantity ThermalQuantity(const ThermalInputField& field);

// An input as the window writes it into its edit (StrFix with the demo
// decimals); the rated speed in the unit of Measure.
std::string DemoText(const ThermalInputField& field, const ThermalInputs& values, int Measure = 0);
