/*
 * Holds the wording of the command line's help and lays it out as text for a terminal. The
 * descriptions sit in function-local static tables, built on the first call and returned by
 * constant reference, so callers may keep pointers into them. Each entry carries its Russian and
 * English wording side by side; Usage() takes only the Russian one. It walks the forms twice,
 * first for their synopses and at the end for their examples, with the summary, the options and
 * the list of calculations between. Wrapped() breaks the paragraphs into lines and counts on its
 * caller to have already written whatever stands before the starting column.
 */
#include "app/usage.h"

#include "app/report.h"
#include "shell/utf8_text.h"

namespace {

// The limit is inclusive: a line of exactly 80 characters is kept. It binds only text that goes
// through Wrapped(); the example commands and the list of calculations are written as they are.
constexpr std::size_t kWidth = 80;
// Where the options' descriptions begin. A form has to be at most 19 characters long to share a
// line with its description. The longest now, "--save-variant ФАЙЛ", is exactly 19, so a longer
// one needs either a wider column here or a line of its own.
constexpr std::size_t kOptionColumn = 20;

} // namespace

// Both sentences end with their own full stop, since Usage() adds nothing but line breaks around
// them.
const Said& ProgramSummary()
{
    static const Said summary{
        "Курсовая работа по тракторам и автомобилям: тепловой расчет ДВС, тяговые расчеты трактора и автомобиля.",
        "The course project on tractors and automobiles: an engine's thermal calculation, the traction "
        "calculations of a tractor and of an automobile."};
    return summary;
}

// The order of the rows is the order in the help, for the synopses and the examples alike, and the
// first row is the one that stands beside the word "Использование". The synopsis leaves out the
// program's name, which Usage() puts before it, while the example must be a whole command with the
// name in it. In a synopsis, an optional part with a space inside, such as "[ИМЯ=ЗНАЧЕНИЕ ...]",
// stays on one line only because of its square brackets; parts without them may be split at their
// spaces.
const std::vector<CommandForm>& CommandForms()
{
    static const std::vector<CommandForm> forms = {
        {{"[РЕЖИМ] [ФАЙЛ.tav]", "[MODE] [FILE.tav]"},
         "tracauto trac.tav",
         {"открывает вариант trac.tav в окнах программы, на первой странице его расчета",
          "opens the variant trac.tav in the program's windows, at the first page of its calculation"}},
        {{"--report ИМЯ [ИМЯ=ЗНАЧЕНИЕ ...] [--state]", "--report NAME [NAME=VALUE ...] [--state]"},
         "tracauto --report thermal motor=diesel nadduv=1 E=15.1 Nen=77",
         {"тепловой расчет дизеля с турбонаддувом: ε = 15,1, Nен = 77 кВт, остальные данные — демонстрационные",
          "the thermal calculation of a turbocharged diesel with ε = 15.1 and Nен = 77 kW, the other inputs "
          "from the demonstration"}},
        {{"--report [ИМЯ] --variant ФАЙЛ.tav [ИМЯ=ЗНАЧЕНИЕ ...] [--state]",
          "--report [NAME] --variant FILE.tav [NAME=VALUE ...] [--state]"},
         "tracauto --report tractor --variant trac.tav Pn1=16",
         {"то, что окна трактора показали бы для варианта trac.tav, но с Pн1 = 16 кН",
          "what the tractor's windows would show for the variant trac.tav, with Pн1 = 16 kN instead of the "
          "file's"}},
        {{"--report [ИМЯ] [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --pdf ФАЙЛ.pdf [student=…] [group=…]",
          "--report [NAME] [--variant FILE.tav] [NAME=VALUE ...] --pdf FILE.pdf [student=…] [group=…]"},
         "tracauto --report tractor thermal=1 Pn1=16 --pdf course.pdf student=\"Иванов И. И.\" group=ТА-21",
         {"вся курсовая работа по трактору с тепловым расчетом в course.pdf, с именем студента и группой на "
          "титульном листе",
          "the whole course work of a tractor with its engine's thermal calculation in course.pdf, the student "
          "and the group on its title page"}},
        {{"--report [ИМЯ] [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --note ФАЙЛ.odt [student=…] [group=…]",
          "--report [NAME] [--variant FILE.tav] [NAME=VALUE ...] --note FILE.odt [student=…] [group=…]"},
         "tracauto --report automobile --variant auto.tav --note note.odt",
         {"расчетно-пояснительная записка по варианту auto.tav в note.odt (OpenDocument, для текстового "
          "редактора): исходные данные, каждый результат с формулой и подставленными числами, таблицы и графики; "
          "вместе с --pdf пишутся оба файла",
          "the explanatory note of the variant auto.tav in note.odt (OpenDocument, for a word processor): the "
          "inputs, every result with its formula and the numbers put in, the tables and the graphs; with --pdf "
          "both files are written"}},
        {{"--report [ИМЯ] [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --save-variant НОВЫЙ.tav [student=…] [group=…]",
          "--report [NAME] [--variant FILE.tav] [NAME=VALUE ...] --save-variant NEW.tav [student=…] [group=…]"},
         "tracauto --report tractor Pn1=16 vn1=8.2 --save-variant ivanov.tav student=\"Иванов И. И.\"",
         {"файл варианта трактора с Pн1 = 16 кН и Vн1 = 8,2 км/ч, такой, какой сохранили бы окна, для выдачи "
          "студенту",
          "a tractor's variant file with Pн1 = 16 kN and Vн1 = 8.2 km/h, as the windows would save it, to hand "
          "out to a student"}},
        {{"--report thermal [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --steps",
          "--report thermal [--variant FILE.tav] [NAME=VALUE ...] --steps"},
         "tracauto --report thermal motor=diesel --steps",
         {"расчет с формулами теплового расчета дизеля, как его показывает окно «Расчет с формулами»: строка на "
          "шаг",
          "the thermal calculation of a diesel with its formulas, as the window «Расчет с формулами» shows it: a "
          "line per step"}},
        {{"--report dynamics|tractor|automobile [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --steps",
          "--report dynamics|tractor|automobile [--variant FILE.tav] [NAME=VALUE ...] --steps"},
         "tracauto --report tractor thermal=1 --steps",
         {"расчет с формулами по страницам: тепловой расчет, индикаторная диаграмма, силы T и Z для угла 30º, "
          "ΣT и маховик, затем страницы трактора; перед каждой страницей строка из \"#\", табуляции и ее "
          "заголовка",
          "the calculation with its formulas page by page: the thermal calculation, the indicator diagram, the "
          "forces T and Z for 30º, ΣT and the flywheel, then the tractor's pages; before each page a line of "
          "\"#\", a tab and its title"}},
        {{"--report automobile [--variant ФАЙЛ.tav] [ИМЯ=ЗНАЧЕНИЕ ...] --steps",
          "--report automobile [--variant FILE.tav] [NAME=VALUE ...] --steps"},
         "tracauto --report automobile PramUskor=3 --steps",
         {"расчет с формулами страниц тягового расчета автомобиля с ускоряющей передачей, страница за страницей "
          "после строки \"#\", табуляции и названия страницы",
          "the automobile's traction calculation with an overdrive, its pages' formulas one page after another, "
          "each after a line of \"#\", a tab and the page's title"}},
        {{"--report ИМЯ --help", "--report NAME --help"},
         "tracauto --report automobile --help",
         {"исходные данные и переключатели тягового расчета автомобиля: смысл, единица, значение по умолчанию, "
          "допустимые значения",
          "the inputs and switches of the automobile's traction calculation: meaning, unit, default and "
          "allowed values"}},
        {{"--batch СПИСОК.csv [--out ИТОГИ.csv] [--pdf ПАПКА] [--variants ПАПКА] [--report ИМЯ]",
          "--batch LIST.csv [--out RESULTS.csv] [--pdf FOLDER] [--variants FOLDER] [--report NAME]"},
         "tracauto --batch class.csv --out results.csv --pdf courseworks",
         {"варианты класса из class.csv: итоги в results.csv, курсовые работы в PDF в папке courseworks",
          "the variants of a class from class.csv: the results in results.csv, the course works as PDFs in the "
          "folder courseworks"}},
        {{"--help | -h | --version", "--help | -h | --version"},
         "tracauto --version",
         {"имя и версия программы", "the program's name and version"}},
    };
    return forms;
}

// The fields are filled by position, Russian first and English second, and both are plain strings,
// so the compiler does not notice a swap. Neighbouring literals are joined: each piece has to
// carry its own space at the seam, and a comma lost between the two languages would put both texts
// into the Russian field and leave the English one empty. A change to one wording has to be
// repeated by hand in the other.
const std::vector<CommandOption>& CommandOptions()
{
    static const std::vector<CommandOption> options = {
        {{"РЕЖИМ", "MODE"},
         {"первый аргумент: первая буква 'd' заполняет окна демонстрационными данными, вторая буква 'd' "
          "включает режим разработчика (например: tracauto dd).",
          "the first argument: a first letter 'd' fills the windows with demonstration data, a second letter "
          "'d' turns on the developer mode (for example: tracauto dd)."}},
        {{"ФАЙЛ.tav", "FILE.tav"},
         {"вариант курсовой работы, который откроется в окнах. Аргумент с окончанием .tav, с путем (./dd) или "
          "имя существующего файла длиннее двух букв — всегда файл, а не режим.",
          "a variant of the course work, opened in the windows. An argument that ends with .tav, holds a path "
          "(./dd) or names an existing file longer than two characters is always a file, never a mode."}},
        {{"--report ИМЯ", "--report NAME"},
         {"печатает без окон то, что показали бы окна расчета ИМЯ (расчеты — ниже); значения вводятся с \".\" "
          "или \",\", не заданное берется из демонстрационных данных.",
          "prints without windows what the windows of the calculation NAME would show (the calculations are "
          "listed below); values are typed with \".\" or \",\", what is not given comes from the "
          "demonstration."}},
        {{"ИМЯ=ЗНАЧЕНИЕ", "NAME=VALUE"},
         {"исходное данное или переключатель расчета (Pn1=16, motor=diesel); все имена: tracauto --report "
          "ИМЯ --help.",
          "an input or a switch of the calculation (Pn1=16, motor=diesel); every name: tracauto --report "
          "NAME --help."}},
        {{"--variant ФАЙЛ.tav", "--variant FILE.tav"},
         {"исходные данные из варианта (расчет — по строке calculation=, если ИМЯ не задано); ИМЯ=ЗНАЧЕНИЕ в "
          "командной строке заменяют значения файла.",
          "the inputs from a variant (the calculation from its line calculation= when NAME is not given); "
          "NAME=VALUE on the command line replace the file's values."}},
        {{"--state", "--state"},
         {"после результатов — значения общего состояния (state.ИМЯ).",
          "after the results, the values of the shared state (state.NAME)."}},
        {{"--steps", "--steps"},
         {"вместо результатов — расчет с формулами (thermal, dynamics, speed, tractor, automobile): строка на шаг, поля через табуляцию: "
          "номер, имя величины в отчете, величина словами, формула, формула с подставленными числами, результат, "
          "единица. Ветвь расчета — строка из \"#\", табуляции и слов. В подстановке только числа, + − · × / ^ "
          "( ), √(…), exp(…), ln(…) и π.",
          "instead of the results, the calculation with its formulas (thermal, dynamics, speed, tractor, automobile): a line per step, "
          "its fields separated by tabs: number, the value's name in the report, the quantity in words, the "
          "formula, the formula with the numbers put in, the result, the unit. A branch of the calculation is a "
          "line of \"#\", a tab and words. The substitution holds only numbers, + − · × / ^ ( ), √(…), exp(…), "
          "ln(…) and π."}},
        {{"--pdf ФАЙЛ.pdf", "--pdf FILE.pdf"},
         {"вместо печати — вся курсовая работа (thermal, tractor, automobile) одним документом PDF: титульный "
          "лист, исходные данные, страницы расчета с таблицами и графики. Дисплей не нужен.",
          "instead of printing, the whole course work (thermal, tractor, automobile) as one PDF document: a "
          "title page, the inputs, the pages of the calculation with their tables, and the graphs. No display "
          "is needed."}},
        {{"--note ФАЙЛ.odt", "--note FILE.odt"},
         {"вместо печати (или вместе с --pdf) — расчетно-пояснительная записка (thermal, tractor, automobile) "
          "текстом OpenDocument: титульный лист, исходные данные, для каждой страницы расчета каждый результат "
          "с формулой, подставленными числами и единицей, таблицы и графики (рисунками 300 dpi). Дисплей не "
          "нужен.",
          "instead of printing (or beside --pdf), the explanatory note (thermal, tractor, automobile) as "
          "OpenDocument text: a title page, the inputs, for every page of the calculation each result with its "
          "formula, the numbers put in and its unit, the tables and the graphs (as 300 dpi pictures). No "
          "display is needed."}},
        {{"--save-variant ФАЙЛ", "--save-variant FILE"},
         {"вместо печати (или вместе с --pdf) — файл варианта, такой, какой сохранили бы окна: все исходные "
          "данные расчета, не заданные — по умолчанию. Значения проверяются, как их проверяет отчет.",
          "instead of printing (or beside --pdf), the variant file the windows would save: every input of the "
          "calculation, those not given at their defaults. The values are checked as the report checks "
          "them."}},
        {{"student=…, group=…", "student=…, group=…"},
         {"студент и группа для титульного листа PDF; заменяют записанные в варианте.",
          "the student and the group for the PDF's title page; they replace the variant's."}},
        {{"--batch СПИСОК.csv", "--batch LIST.csv"},
         {"варианты всего класса из таблицы CSV за один запуск: итоги каждого ученика для сверки с его "
          "работой, по желанию и PDF курсовых работ; столбцы и ключи: tracauto --batch --help. Дисплей не "
          "нужен.",
          "the variants of a whole class from a CSV table in one run: each student's results to check the "
          "work against and, if asked, the course works as PDFs; the columns and keys: tracauto --batch "
          "--help. No display is needed."}},
        {{"--variants ПАПКА", "--variants FOLDER"},
         {"вместе с --batch: файл варианта каждого ученика с годными значениями, ПАПКА/01_Иванов_И_И.tav — для "
          "выдачи вариантов.",
          "with --batch: each student's variant file whose values are good, FOLDER/01_Иванов_И_И.tav, to hand "
          "the variants out."}},
        {{"--help, -h", "--help, -h"},
         {"вызовы и ключи программы; после --report ИМЯ или --batch — их данные и ключи.",
          "the program's forms and options; after --report NAME or --batch, their inputs and keys."}},
        {{"--version", "--version"}, {"имя и версия программы.", "the program's name and version."}},
    };
    return options;
}

// Kept apart from CommandOptions() because the same key can mean something else here: --pdf takes
// a folder instead of a file, and --report sets one calculation for every row. Usage() does not
// print these rows.
const std::vector<CommandOption>& BatchOptions()
{
    static const std::vector<CommandOption> options = {
        {{"--out ИТОГИ.csv", "--out RESULTS.csv"},
         {"итоги в файл, который заменяется только целиком; без --out — в стандартный вывод.",
          "the results into a file, replaced only when written whole; without --out to the standard output."}},
        {{"--pdf ПАПКА", "--pdf FOLDER"},
         {"еще и курсовая работа каждого рассчитанного ученика в PDF: ПАПКА/03_Иванов_И_И.pdf (номер в списке "
          "и имя), на всех ядрах сразу.",
          "also every calculated student's course work as a PDF: FOLDER/03_Иванов_И_И.pdf (the number in the "
          "list and the name), on every core at once."}},
        {{"--report ИМЯ", "--report NAME"},
         {"один расчет (thermal, tractor, automobile) для всех строк вместо столбца calculation.",
          "one calculation (thermal, tractor, automobile) for every row instead of the column calculation."}},
    };
    return options;
}

// Works in two passes: the text is first cut into words, then the words are laid out greedily,
// each going on the current line if it fits. Only the space character separates words, and a run
// of spaces outside brackets shrinks to one. The result has no line break at its end and no
// padding before its first word, so the caller adds both. Empty text gives an empty string.
std::string Wrapped(const std::string& text, std::size_t width, std::size_t first, std::size_t indent)
{
    // Words, with the spaces inside brackets kept in them.
    std::vector<std::string> words(1);
    // Counts open square brackets, so nested ones stay whole too. Scanning byte by byte works for
    // Cyrillic text because in UTF-8 no byte of a multi-byte character equals an ASCII space or
    // bracket.
    int depth = 0;
    for (char c : text) {
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        // A stray closing bracket takes the depth below zero, and words still break there. A
        // bracket that is never closed glues the rest of the text into one word.
        if (c == ' ' && depth <= 0) {
            // Starts a new word only after a finished one, so leading and repeated spaces leave no
            // empty words in the middle.
            if (!words.back().empty())
                words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    std::string out;
    std::size_t column = first;
    // Says that no word has been put on this line yet, whatever its column. The first word
    // therefore goes straight to the starting column, with no space before it and no check of its
    // length.
    bool lineEmpty = true;
    for (const std::string& word : words) {
        // Empty text, or a space at the end, leaves one empty word in the list. Without this skip
        // a trailing space would be written out.
        if (word.empty())
            continue;
        // Measured in characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, and
        // size() would break Russian lines at about half the width.
        const std::size_t length = Utf8Length(word);
        // The 1 is the space that would come before the word. With a width of 80 and the column at
        // 70, a word of 9 fits exactly (70 + 1 + 9 = 80), while one of 10 gives 81 and goes to the
        // next line. On an empty line the test is skipped, so a word longer than the width is
        // written past the limit instead of causing one break after another.
        if (!lineEmpty && column + 1 + length > width) {
            // The break takes the place of the space, so no line ends in a blank.
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += length;
        lineEmpty = false;
    }
    return out;
}

// Every call builds the text anew from the tables. Each part ends its own last line, and the blank
// lines between parts come from the extra line breaks written here, so a part that changes its
// ending shifts the layout of the next.
std::string Usage()
{
    const std::string lead = "Использование: ";
    std::string text;
    for (const CommandForm& form : CommandForms()) {
        // Text is empty only on the first round, which gets the heading; later rounds get as many
        // spaces as the heading has characters, 15, so that the forms line up under each other.
        text += text.empty() ? lead : std::string(Utf8Length(lead), ' ');
        // The further 9 is the length of "tracauto " with its space, so continued lines start at
        // column 24, under the first argument. In the --pdf form the words end at columns 23, 32,
        // 38, 59 and 78; "--pdf" would need 78 + 1 + 5 = 84, so it opens the second line. If the
        // program's name changes, this number has to change with it.
        text += Wrapped("tracauto " + form.synopsis.ru, kWidth, Utf8Length(lead), Utf8Length(lead) + 9) + "\n";
    }
    text += "\n" + Wrapped(ProgramSummary().ru, kWidth, 0, 0) + "\n\n";
    for (const CommandOption& option : CommandOptions()) {
        std::string head = option.form.ru;
        const std::size_t length = Utf8Length(head);
        // Pads a short form up to the column: "--report ИМЯ" has 12 characters and gets 8 spaces.
        // A form of 20 or more keeps its line to itself, and the description starts on the next
        // one at the same column. In both cases the text now stands at column 20, which is what
        // the call to Wrapped() below is told.
        head += length < kOptionColumn ? std::string(kOptionColumn - length, ' ') : "\n" + std::string(kOptionColumn, ' ');
        text += head + Wrapped(option.text.ru, kWidth, kOptionColumn, kOptionColumn) + "\n";
    }
    // ReportList() ends each of its lines itself, so the one break after it makes the blank line.
    // The names come from the reports' own tables, and a calculation added there appears here
    // without a change.
    text += "\nРасчеты (ИМЯ):\n" + ReportList() + "\nПримеры:\n";
    // The command is written unwrapped, however long, so that it stays a single line. Its
    // explanation starts after 6 spaces written by hand, and the two sixes given to Wrapped() must
    // match them, or the first line would be measured wrongly and the others would not align with
    // it.
    for (const CommandForm& form : CommandForms())
        text += "  " + form.example + "\n      " + Wrapped(form.exampleSays.ru, kWidth, 6, 6) + "\n";
    return text;
}
