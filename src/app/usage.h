// The command line's forms and options, each described once: in Russian, as
// `tracauto --help` prints them, and in English for the English manual
// page, which is made from the same rows (packaging/man).
#pragma once

#include <string>
#include <vector>

// A text in the two languages of the program's documentation.
struct Said {
    std::string ru;
    std::string en;
};

// A way to call the program, with an example of it.
struct CommandForm {
    Said synopsis;       // what follows "tracauto "
    std::string example; // a whole command line
    Said exampleSays;    // what the example does
};

struct CommandOption {
    Said form; // "--pdf ФАЙЛ.pdf"
    Said text; // one paragraph
};

const std::vector<CommandForm>& CommandForms();
const std::vector<CommandOption>& CommandOptions();
// The keys after --batch (its own help tells them with the class list's
// columns).
const std::vector<CommandOption>& BatchOptions();
// What the program is, in a sentence.
const Said& ProgramSummary();

// `tracauto --help`: the forms, the options, the calculations and the
// examples, in Russian.
std::string Usage();

// The words of `text` in lines of at most `width` characters (a longer word
// stands alone): the first line goes on from column `first`, the others
// start with `indent` spaces. Spaces inside brackets do not break:
// "[ИМЯ=ЗНАЧЕНИЕ ...]" stays whole.
std::string Wrapped(const std::string& text, std::size_t width, std::size_t first, std::size_t indent);
