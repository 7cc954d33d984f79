/*
 * Gives each fuzz target the texts it starts from, well formed and deliberately broken. The
 * variant seeds are mostly built from the report tables, so they follow the tables when inputs
 * change; the others are literals.
 */
#include "fuzz_targets.h"

#include "app/variant_file.h"

#include <string>

std::vector<std::string> FuzzNumberSeeds()
{
    // Besides plain numbers there are overflow and underflow, non-ASCII digits, minus and
    // separator, and the smallest and largest finite doubles. The long strings leave the range of
    // a double by digits alone, without an exponent.
    return {"12,5", "-1.5e3", " 7 ", "0", "-0", "1e400", "-1e400", "1e-400", "nan", "inf", "0x10", "1.2.3",
            "１２", "−5", "1٫5", "+", ".", ",", "1e", "1e+9999999999", std::string(400, '9'),
            "0." + std::string(400, '0') + "1", "\t\r\n", "ε", "4.9e-324", "1.7976931348623157e308"};
}

std::vector<std::string> FuzzVariantSeeds()
{
    std::vector<std::string> seeds;
    for (const char* calculation : {"thermal", "tractor", "automobile"}) {
        Variant v;
        v.calculation = calculation;
        v.student = "Иванов И. И.";
        v.group = "ТА-21";
        const ReportTable& table = *VariantTable(calculation);
        // Writes the default of each input a variant holds, which makes these seeds complete
        // variants.
        const ReportValues defaults(table);
        for (const ReportInput& in : table.inputs)
            if (HeldByVariant(in))
                v.values.emplace_back(in.name, defaults.text(in.name));
        seeds.push_back(VariantText(v));
    }
    // These two add CRLF line ends, a decimal comma, a byte order mark and a comment.
    seeds.push_back("calculation=tractor\r\nPn1=16,5\r\nthermal=1\r\n");
    seeds.push_back("\xEF\xBB\xBF# комментарий\ncalculation=automobile\nPramUskor=3\nUskor=calc\n");
    return seeds;
}

std::vector<std::string> FuzzClassListSeeds()
{
    return {
        "calculation;student;group;Pn1;nn\r\ntractor;Иванов;ТА-21;14,5;2200\r\ntractor;\"Петров; П.\";ТА-21;;\r\n",
        "sep=,\ncalculation,student,group,mg,vmax\nautomobile,Orlova,TA-22,4.2,81\nautomobile,\"A \"\"B\"\"\",TA-22,,\n",
        "student\tgroup\tE\nИванов\tТА-21\t16\n",
        "calculation;student;group\r\nthermal;\xC8\xE2\xE0\xED\xEE\xE2;\xD2\xC0-21\r\n", // Windows-1251
        ";;;\n\"\n", "calculation;student;;\ntractor;x;;\n",
    };
}

std::vector<std::string> FuzzReportSeeds()
{
    // One argument a line, the report's name first. 2147483648 is one more than a 32-bit int
    // holds.
    return {"tractor\nPn1=14,5\nthermal=1", "automobile\nPramUskor=3\nUskor=0.8\n--state", "thermal\nmotor=diesel\nnadduv=1",
            "dynamics\nbVobr=1\nmFiTeta=90", "speed\nmotor=petrol\nDeltareg=1.2", "tractor\nTrac=1\nDelTag=2",
            "speed\n--help", "tractor\nPn1=1e400", "automobile\nz=2147483648", "thermal\nE=nan"};
}
