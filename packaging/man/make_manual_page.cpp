// Build step: writes tracauto(1) from its template and the program's own
// descriptions. make_manual_page TEMPLATE ru|en VERSION DATE OUTPUT
#include "app/manual_page.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

// Exit status 2 stands for a wrong argument count, 1 for a template, page or output that failed.
int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::cerr << "usage: make_manual_page TEMPLATE ru|en VERSION DATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string templateText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream buffer directly and leave the stream's flags alone, so a
    // failed open is what shows here.
    if (!in && !in.eof()) {
        std::cerr << "make_manual_page: cannot read " << argv[1] << '\n';
        return 1;
    }
    // Only the exact text "en" selects English; every other value gives Russian.
    const HelpLanguage language = std::string(argv[2]) == "en" ? HelpLanguage::English : HelpLanguage::Russian;
    const ManualPage page = MakeManualPage(templateText, language, argv[3], argv[4]);
    if (!page.error.empty()) {
        std::cerr << "make_manual_page: " << argv[1] << ": " << page.error << '\n';
        return 1;
    }
    std::ofstream out(argv[5], std::ios::binary);
    out << page.text;
    // Closing flushes the buffer, so an error such as a full disk is seen by the check below.
    out.close();
    if (!out) {
        std::cerr << "make_manual_page: cannot write " << argv[5] << '\n';
        return 1;
    }
    return 0;
}
