// The manual page tracauto(1) in Russian and in English. Its prose comes
// from a template (packaging/man); its synopsis, options, calculations with
// their inputs and its examples come from the program's own descriptions
// (usage.h, the reports' tables), so that the page tells what --help tells.
#pragma once

#include "shell/report_table.h"

#include <string>

// The template's marks @VERSION@, @DATE@, @SYNOPSIS@, @OPTIONS@,
// @BATCH_OPTIONS@, @REPORTS@ and @EXAMPLES@ replaced; an error line
// instead when the template lacks one of them.
struct ManualPage {
    std::string text;
    std::string error;
};
ManualPage MakeManualPage(const std::string& templateText, HelpLanguage language, const std::string& version,
                          const std::string& date);

// Text for a roff line: backslashes and minus signs escaped, a leading
// control character made plain.
std::string RoffText(const std::string& text);
