#include "speed/speed_results.h"

namespace {

// A regime's shaft speed: its label is the symbol, its row the regime.
ResultQuantity regimeSpeed(const char* name, const char* regime, const char* index)
{
    ResultQuantity r = Speed(FieldResult(name, std::string("n") + index, std::string("n") + index, "", 0),
                             ReportQuantity::ShaftSpeed, std::string("ω") + index);
    r.meaning = regime;
    return r;
}

ResultQuantity value(const char* name, const char* caption, const char* unit, int decimals, const char* meaning)
{
    ResultQuantity r = FieldResult(name, caption, caption, unit, decimals);
    r.meaning = meaning;
    return r;
}

} // namespace

const std::vector<ResultQuantity>& SkorResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        regimeSpeed("txtno", "Минимальный режим", "о"),
        regimeSpeed("txtnMmax", "Режим максимального момента", "м"),
        value("txtMmax", "Mmax", "Н·м", 1, "Максимальный крутящий момент"),
        regimeSpeed("txtngemin", "Экономичный режим", "э"),
        value("txtgemin", "gemin", "г/кВт·ч", 1, "Наименьший удельный расход топлива"),
        regimeSpeed("txtnn", "Номинальный режим", "н"),
        value("txtNen", "Nен", "кВт", 1, "Номинальная мощность"),
        value("txtGtn", "Gтн", "кг/ч", 1, "Часовой расход топлива на номинальном режиме"),
        value("txtMn", "Mн", "Н·м", 1, "Крутящий момент на номинальном режиме"),
        value("txtgen", "geн", "г/кВт·ч", 0, "Удельный расход топлива на номинальном режиме"),
        regimeSpeed("txtnx", "Максимальный режим", "х"),
        value("txtGtx", "Gтх", "кг/ч", 1, "Часовой расход топлива на максимальном режиме"),
    };
    return results;
}
