/*
 * Turns a class list in CSV into one result sheet and, where asked, a course-work PDF and a
 * variant file per row. RunBatchCommand parses the arguments and RunBatch does the work: it reads
 * the list, settles the output places, then makes a variant and an outcome for each row under the
 * same index. The PDFs come from child runs of this same program, and the PDF and variant steps
 * write their failures into the outcomes, so the sheet is composed after both. While rows are
 * calculated and the sheet is formatted, the program-wide decimal mark is the list's own. Exit
 * status 2 means no usable results, 1 a missing PDF or variant file.
 */
#include "app/class_batch.h"

#include "app/child_runs.h"
#include "app/class_list.h"
#include "app/class_results.h"
#include "app/usage.h"
#include "app/variant_command.h"
#include "shell/state.h"
#include "shell/system_error.h"
#include "shell/utf8_text.h"
#include "shell/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The result sheet's numbers take the list's decimal mark while it runs.
class DecimalMark {
public:
    // The member is initialised before the body runs, so the old mark is saved before it is
    // overwritten.
    explicit DecimalMark(const std::string& mark) : before_(state().DecSep) { state().DecSep = mark; }
    ~DecimalMark() { state().DecSep = before_; }
    // A copy's destructor would put the old mark back while the first object still needs the
    // list's.
    DecimalMark(const DecimalMark&) = delete;
    DecimalMark& operator=(const DecimalMark&) = delete;

private:
    std::string before_;
};

// On a terminal the bar is redrawn in place after "\r"; otherwise a plain line comes once per
// hundred runs, which keeps a log readable.
class Progress {
public:
    Progress(std::ostream& err, std::size_t total, bool bar) : err_(err), total_(total), bar_(bar) {}

    void step(std::size_t done)
    {
        if (bar_) {
            constexpr std::size_t width = 30;
            // Integer division rounds down: 7 of 20 gives 7 * 30 / 20 = 10 marks and 20 dots.
            // `done` must not exceed the total, or `width - filled` would wrap around.
            const std::size_t filled = total_ ? done * width / total_ : width;
            err_ << "\rPDF [" << std::string(filled, '#') << std::string(width - filled, '.') << "] " << done
                 << " из " << total_ << std::flush;
        } else if (done % 100 == 0 && done < total_) {
            // For 250 runs this prints at 100 and 200; the end is left to finish().
            err_ << "PDF: " << done << " из " << total_ << '\n' << std::flush;
        }
    }

    void finish(std::size_t failed)
    {
        // The bar leaves the cursor on its own line, so that line is ended before the summary.
        if (bar_)
            err_ << '\n';
        err_ << "PDF: записано " << total_ - failed << " из " << total_ << '\n' << std::flush;
    }

private:
    std::ostream& err_;
    std::size_t total_;
    bool bar_;
};

// Working byte by byte does not harm UTF-8 text, since the bytes of a multi-byte character are all
// 0x80 or above.
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    return text;
}

// Only newlines and spaces at the end are removed; the lines themselves all stay. Text made of
// nothing else becomes empty, and the caller then reports the exit status instead.
std::string lastLines(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The course work of every calculated row, written beside each other: each
// PDF under a hidden name first, renamed once its run ended well. The rows
// whose PDF failed, by their index.
std::vector<std::size_t> writeCoursePdfs(const BatchRequest& request, const BatchSettings& settings,
                                         const ClassList& list, const std::vector<RowVariant>& variants,
                                         std::vector<RowOutcome>& outcomes, std::ostream& err)
{
    const fs::path dir = fs::u8path(request.pdfDir);
    std::vector<ChildRun> runs;
    // `runs`, `rowOf` and `names` grow together, one entry per run. A run's index is not its
    // row's: if row 1 is blank, rows 0 and 2 become runs 0 and 1, and rowOf[1] is 2.
    std::vector<std::size_t> rowOf;
    std::vector<std::string> names;
    // The PDF's numbers as the sheet's: a Russian locale writes ",".
    const std::string locale = list.decimalMark == "," ? "LC_ALL=ru_RU.UTF-8" : "LC_ALL=C.UTF-8";
    for (std::size_t r = 0; r < outcomes.size(); ++r) {
        if (variants[r].blank || !outcomes[r].status.empty())
            continue; // a blank row or a refused variant has no course work
        const Variant& v = variants[r].variant;
        // The number is the row's place in the whole list, skipped rows included, so writeVariants
        // arrives at the same name for the same row.
        const std::string name = CoursePdfName(r + 1, outcomes.size(), v.student);
        ChildRun run;
        // The last four bytes are the ".pdf" that CoursePdfName puts on every name: "03_A.pdf"
        // becomes ".03_A.part.pdf". It lies in the target folder itself, so the later rename stays
        // within one directory.
        run.temporaryFile = (dir / fs::u8path("." + name.substr(0, name.size() - 4) + ".part.pdf")).string();
        run.args = {"--report", v.calculation};
        for (const auto& [input, value] : v.values)
            run.args.push_back(input + "=" + value);
        // A line break in a name cell would otherwise reach the child inside the argument.
        run.args.insert(run.args.end(), {"--pdf", run.temporaryFile, "student=" + oneLine(v.student),
                                         "group=" + oneLine(v.group)});
        run.environment = {locale};
        runs.push_back(std::move(run));
        rowOf.push_back(r);
        names.push_back(name);
    }
    std::vector<std::size_t> failed;
    // Returning before Progress exists avoids a summary of 0 out of 0.
    if (runs.empty())
        return failed;
    Progress progress(err, runs.size(), settings.progressBar);
    std::size_t done = 0;
    // RunChildren calls this in the calling thread, one run at a time, so the outcomes and `done`
    // need no lock. Runs end in any order, which is why the row is looked up through `rowOf`.
    RunChildren(settings.program, runs, settings.jobs, [&](std::size_t k, const ChildEnd& end) {
        RowOutcome& o = outcomes[rowOf[k]];
        std::error_code ec;
        if (end.status == 0) {
            // The error_code form turns a failed rename into the row's status; a throw would leave
            // RunChildren with other runs still going. The PDF's name is recorded only after the
            // rename succeeded.
            fs::rename(fs::u8path(runs[k].temporaryFile), dir / fs::u8path(names[k]), ec);
            if (!ec)
                o.pdf = names[k];
            else
                o.status = "PDF не записан: " + SystemErrorText(ec.value());
        } else {
            // A run that could not start also lands here, with status 127 and the reason in
            // `errors`.
            const std::string why = lastLines(end.errors);
            o.status = "PDF не записан" + (why.empty() ? " (код выхода " + std::to_string(end.status) + ")"
                                                       : ": " + why);
        }
        // An empty `pdf` marks failure for both branches, the failed rename included. The child
        // may never have made its file, so the result of the removal is not looked at.
        if (o.pdf.empty()) {
            fs::remove(fs::u8path(runs[k].temporaryFile), ec);
            failed.push_back(rowOf[k]);
        }
        progress.step(++done);
    });
    progress.finish(failed.size());
    // Failures were added in the order the runs ended; sorting restores the order of the list for
    // the message.
    std::sort(failed.begin(), failed.end());
    return failed;
}

// "tracauto: PDF не записан для 2 строк из 30: 6 (Сбой Б. Б.), 9 (…)", the
// rows as the spreadsheet numbers them; the reason is in each row's status.
std::string failedPdfsText(const ClassList& list, const std::vector<RowVariant>& variants,
                           const std::vector<std::size_t>& failed, std::size_t made)
{
    constexpr std::size_t kNamed = 10;
    const std::size_t n = failed.size();
    // Russian number agreement: 1 and 21 take "строки", while 11, excluded by the second test,
    // takes "строк" as 2 and 5 do.
    const char* rows = n % 10 == 1 && n % 100 != 11 ? " строки из " : " строк из ";
    std::string text = "tracauto: PDF не записан для " + std::to_string(n) + rows + std::to_string(made) + ":";
    for (std::size_t k = 0; k < failed.size() && k < kNamed; ++k) {
        const std::string& student = variants[failed[k]].variant.student;
        text += (k ? ", " : " ") + std::to_string(list.rows[failed[k]].row) +
                (student.empty() ? "" : " (" + oneLine(student) + ")");
    }
    // With 13 failures ten rows are named and this adds "и еще 3".
    if (failed.size() > kNamed)
        text += " и еще " + std::to_string(failed.size() - kNamed);
    return text + "; почему — в столбце status.";
}

// Every row whose values are good as a variant file, named as its PDF
// would be; a file not written is told in the row's status. True when one
// was not written.
bool writeVariants(const std::string& dir, const std::vector<RowVariant>& variants, std::vector<RowOutcome>& outcomes,
                   std::ostream& err)
{
    bool failed = false;
    for (std::size_t r = 0; r < variants.size(); ++r) {
        // The test is on the refusal, not on the outcome's status, so a row whose calculation or
        // PDF failed still gets its variant file.
        if (!variants[r].refusal.empty())
            continue;
        const std::string pdf = CoursePdfName(r + 1, variants.size(), variants[r].variant.student);
        const std::string name = pdf.substr(0, pdf.size() - 4) + kVariantSuffix;
        const std::string path = (fs::u8path(dir) / fs::u8path(name)).string();
        if (const std::string why = WriteVariantFile(path, variants[r].variant); !why.empty()) {
            std::string& status = outcomes[r].status;
            // A status left by the calculation or the PDF step is kept, and this message is joined
            // to it with "; ".
            status += (status.empty() ? "" : "; ") + std::string("вариант не записан: ") + why;
            err << "tracauto: " << name << ": вариант не записан: " << why << '\n';
            failed = true;
        }
    }
    return failed;
}

// A letter or digit of any script, or "-": what a file name keeps of a
// student's name. Signs, blanks and controls are left out.
bool fileNameLetter(char32_t code)
{
    if (code < 0x80)
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
               code == '-';
    // Below 0xC0 lie controls and signs such as "«" (0xAB); 0xD7 and 0xF7 are the multiplication
    // and division signs amid the Latin letters. Everything from 0xFFF0 up counts as a sign too.
    // Cyrillic, from 0x400, is kept.
    const bool sign = code < 0xC0 || code == 0xD7 || code == 0xF7 || (code >= 0x2000 && code <= 0x2BFF) ||
                      (code >= 0x3000 && code <= 0x303F) || code == 0xFEFF || code >= 0xFFF0;
    return !sign;
}

// Returns an empty string when the folder is there and can be written, otherwise the message for
// the user. RunBatch uses it for the PDF and the variants folder alike.
std::string pdfFolder(const std::string& dir)
{
    std::error_code ec;
    const fs::path path = fs::u8path(dir);
    // Tested first so that a plain file of this name gets its own message and not a system error
    // from the creation below.
    if (fs::exists(path, ec) && !fs::is_directory(path, ec))
        return "«" + dir + "» — файл, а не папка";
    fs::create_directories(path, ec);
    // A folder that already exists is no error for create_directories. If there is no error code
    // and still no directory, ENOTDIR supplies the text.
    if (ec || !fs::is_directory(path, ec))
        return "папку «" + dir + "» не создать: " + SystemErrorText(ec ? ec.value() : ENOTDIR);
    // Making a file in a directory takes both write and search permission on it.
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return "в папку «" + dir + "» не записать: нет прав на запись";
    return {};
}

// Every result column the sheet can have, calculation by calculation.
std::string resultColumnsHelp()
{
    constexpr std::size_t kColumn = 22;
    std::string text;
    for (const std::string& calculation : CalculationNames()) {
        text += "  " + calculation + "\n";
        for (const ResultQuantity& r : SheetResults(calculation)) {
            const std::string name = r.name + (r.per.empty() ? "" : ".N");
            std::string title = ResultColumnTitle(name, {0});
            if (r.quantity != ReportQuantity::Plain)
                title += " (при Measure=1 — " + UnitOf(r, 1) + ")";
            std::string head = "    " + name;
            // Counted in characters, not bytes, because a name with Cyrillic letters has more
            // bytes than columns.
            const std::size_t length = Utf8Length(head);
            // A head of 21 characters still gets one space before the title; from 22 on the title
            // starts on the next line, under the same column.
            head += length < kColumn ? std::string(kColumn - length, ' ') : "\n" + std::string(kColumn, ' ');
            text += head + Wrapped(title, 80, kColumn, kColumn) + "\n";
        }
    }
    return text;
}

} // namespace

// The row limit and the result columns are taken from the code and follow it by themselves. The
// options and exit statuses are written out by hand, so a change in ParseBatchArguments or
// RunBatch has to be made here as well.
std::string BatchHelp()
{
    return "Использование: tracauto --batch СПИСОК.csv [--out ИТОГИ.csv] [--pdf ПАПКА]\n"
           "                       [--variants ПАПКА] [--report ИМЯ]\n"
           "\n"
           "Варианты всего класса за один запуск, без окон. СПИСОК — таблица учителя,\n"
           "сохраненная из электронной таблицы как CSV: в первой строке имена столбцов,\n"
           "дальше по строке на ученика. Разделитель \",\" или \";\", числа с точкой или\n"
           "запятой, кодировка UTF-8 (с BOM или без) или Windows-1251 — одна на всю\n"
           "таблицу, ячейки в кавычках, первая строка sep=; по желанию — так, как\n"
           "сохраняют Excel и LibreOffice Calc. Файл самой электронной таблицы (.xlsx,\n"
           ".ods, .xls) не читается: его нужно сохранить как CSV. В списке не больше\n" +
           std::to_string(kClassListMaxRows) + " строк.\n"
           "\n"
           "Столбцы:\n"
           "  calculation  расчет строки: thermal (тепловой расчет ДВС), tractor (тяговый\n"
           "               расчет трактора) или automobile (тяговый расчет автомобиля).\n"
           "               Не нужен, если --report ИМЯ задает расчет всех строк.\n"
           "  student      ученик: в итогах, на титульном листе и в имени файла PDF.\n"
           "  group        группа: в итогах и на титульном листе PDF.\n"
           "  ИМЯ          исходное данное или переключатель расчета под именем отчета\n"
           "               (Pn1, vn1, z, motor, Measure, thermal …) или под подписью\n"
           "               окна, с единицей или без (\"Номинальная сила тяги на первой\n"
           "               передаче Pн1, кН\"); все имена, подписи и значения по\n"
           "               умолчанию: tracauto --report ИМЯ --help. Пустая ячейка —\n"
           "               значение по умолчанию. Значения проверяются, как их проверили\n"
           "               бы окна.\n"
           "Столбец с неизвестным именем, столбец того же исходного данного, что уже\n"
           "был, столбец без имени между столбцами с именами, непустая ячейка правее\n"
           "последнего имени, строка короче заголовка, незакрытая кавычка, не текст —\n"
           "отказ до расчета с номером строки и буквой столбца. Пустые столбцы без имени\n"
           "правее последнего имени не читаются. Пустая строка списка дает пустую строку\n"
           "итогов: строки итогов стоят рядом со строками списка.\n"
           "\n"
           "Итоги: столбцы списка как есть, status (пусто — вариант рассчитан, иначе\n"
           "сообщение, которое показало бы окно, для значения вне пределов — с\n"
           "допустимыми пределами), pdf (с --pdf: имя файла), затем результаты, как их\n"
           "показывают окна, всегда в одном порядке: thermal, tractor, automobile,\n"
           "каждый в порядке своих страниц. Столбец результата подписан, как окно\n"
           "подписывает поле: подпись, единица; столбец передачи или линии — с ее\n"
           "номером (транспортная передача трактора — ТN, \"N-я транспортная\n"
           "передача\"); скорость — в единицах строк. Все столбцы (имя в отчете,\n"
           "заголовок в итогах):\n" +
           resultColumnsHelp() +
           "Итоги пишутся с тем же разделителем, десятичным знаком и в той же кодировке,\n"
           "что и список, и открываются в той же электронной таблице (список только из\n"
           "латинских букв и цифр — в UTF-8 с BOM: так кириллицу итогов прочтет любая).\n"
           "Если в числах списка не видно десятичного знака, берется знак языка системы;\n"
           "число с запятой при разделителе \",\" пишется в кавычках.\n"
           "\n"
           "--out ФАЙЛ    итоги в файл (заменяется только целиком); без --out — в\n"
           "              стандартный вывод.\n"
           "--pdf ПАПКА   для каждого рассчитанного варианта еще и вся курсовая работа\n"
           "              в PDF: ПАПКА/03_Иванов_И_И.pdf (номер ученика в списке и его\n"
           "              имя). PDF делаются одновременно на всех ядрах; ход работы — в\n"
           "              stderr. Неудавшийся PDF отмечается в status его строки.\n"
           "--variants ПАПКА  для каждой строки с верными значениями еще и файл\n"
           "              варианта: ПАПКА/03_Иванов_И_И.tav — все исходные данные расчета,\n"
           "              не заданные — по умолчанию; ученик откроет его в окнах.\n"
           "              Незаписанный файл отмечается в status строки, код выхода 1.\n"
           "--report ИМЯ  один расчет (thermal, tractor, automobile) для всех строк.\n"
           "--help, -h    этот текст.\n"
           "\n"
           "Код выхода: 0 — список прочитан и итоги записаны (отказ в расчете варианта —\n"
           "тоже итог); 1 — итоги записаны, но не все PDF: строки без PDF названы в\n"
           "stderr; 2 — список не прочитать, ошибка в заголовке или итоги не записать:\n"
           "тогда не пишется ничего.\n";
}

// Number 3 of 30 with the student "Иванов И. И." gives "03_Иванов_И_И.pdf". With no usable letter
// in the name the result is just "03.pdf". The number keeps students of the same name apart.
std::string CoursePdfName(std::size_t number, std::size_t count, const std::string& student)
{
    std::string digits = std::to_string(number);
    // At least two digits, more for a long list: of 120 rows, number 7 becomes "007", so sorting
    // by file name follows the list.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    // The comparison comes first because the sizes are unsigned and a number longer than the width
    // would make the subtraction wrap around.
    digits.insert(0, width > digits.size() ? width - digits.size() : 0, '0');
    // Letters and digits stay; every run of anything else is one "_".
    constexpr std::size_t kMaxBytes = 80;
    std::string name;
    bool gap = false;
    for (std::size_t at = 0; at < student.size();) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(student, at, code);
        // A length of zero means no valid character at this byte. Stepping over one byte keeps the
        // loop moving, and code 0 makes the byte part of a gap.
        if (length == 0)
            length = 1, code = 0;
        const bool keep = fileNameLetter(code);
        if (keep) {
            // Checked before a letter is added, so a multi-byte character is never cut in half; 80
            // bytes hold 40 Cyrillic letters.
            if (name.size() + length > kMaxBytes)
                break;
            // The "_" waits until another kept letter follows, so the name neither starts nor ends
            // with one: the last "." of "И. И." leaves nothing behind.
            if (gap && !name.empty())
                name += '_';
            name.append(student, at, length);
            gap = false;
        } else {
            gap = true;
        }
        at += length;
    }
    return digits + (name.empty() ? "" : "_" + name) + ".pdf";
}

// Returns an empty string on success, otherwise the message to print. The request must come in
// fresh, since a field that is already filled counts as an option given twice.
std::string ParseBatchArguments(const std::vector<std::string>& args, BatchRequest& request)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string* value = a == "--out"        ? &request.out
                             : a == "--pdf"      ? &request.pdfDir
                             : a == "--variants" ? &request.variantsDir
                             : a == "--report"   ? &request.report
                                                 : nullptr;
        if (value) {
            // An empty value is refused because an empty field means "not given" everywhere else.
            // The next argument is taken whatever it looks like: after "--out", even "--pdf" is a
            // file name.
            if (i + 1 == args.size() || args[i + 1].empty())
                return "tracauto: после " + a + " нужно значение (см. tracauto --batch --help)";
            if (!value->empty())
                return "tracauto: " + a + " задан дважды";
            *value = args[++i];
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a wrong option later in the line is still reported;
            // only the list is no longer required.
            request.help = true;
        } else if (a.rfind("--", 0) == 0) {
            // Only a double dash marks an option here; any other word, apart from "-h", is taken
            // as the list.
            return "tracauto: неизвестный ключ «" + a + "» для --batch (см. tracauto --batch --help)";
        } else if (!request.list.empty()) {
            return "tracauto: список класса — только один, а не «" + request.list + "» и «" + a + "»";
        } else {
            request.list = a;
        }
    }
    if (request.list.empty() && !request.help)
        return "tracauto: для --batch нужен список класса (см. tracauto --batch --help)";
    if (!request.report.empty() && !VariantTable(request.report))
        return "tracauto: --report для списка класса — thermal, tractor или automobile, а не «" + request.report + "»";
    return {};
}

int RunBatch(const BatchRequest& request, const BatchSettings& settings, std::ostream& out, std::ostream& err)
{
    if (request.help) {
        out << BatchHelp();
        return 0;
    }
    // The decimal mark is read before DecimalMark replaces it, so the reader is given the
    // program's own.
    const ClassListRead read = ReadClassList(request.list, request.report, state().DecSep);
    if (!read.error.empty()) {
        err << "tracauto: " << request.list << ": " << read.error << '\n';
        return 2;
    }
    const ClassList& list = read.list;
    // Where the results go is settled before the work: a sheet that could
    // not be written would waste every PDF.
    WholeFile sheetFile;
    if (!request.out.empty()) {
        std::error_code ec;
        // Compares the files themselves, so another path or a link to the list is caught too. An
        // output that does not exist yet yields false with the error in `ec`, and the run goes on.
        if (fs::equivalent(fs::u8path(request.out), fs::u8path(request.list), ec)) {
            err << "tracauto: --out «" << request.out << "» заменил бы сам список класса" << '\n';
            return 2;
        }
        if (const std::string error = sheetFile.open(request.out); !error.empty()) {
            err << "tracauto: " << error << '\n';
            return 2;
        }
    }
    for (const std::string* dir : {&request.pdfDir, &request.variantsDir})
        if (!dir->empty())
            if (const std::string error = pdfFolder(*dir); !error.empty()) {
                err << "tracauto: " << error << '\n';
                return 2;
            }

    std::vector<RowVariant> variants;
    std::vector<RowOutcome> outcomes;
    std::vector<std::size_t> failedPdfs;
    std::string sheet;
    bool variantsFailed = false;
    {
        // The block ends the mark's life once the sheet is text; the old mark is back before
        // anything is written out, and also if something in the block throws.
        const DecimalMark mark(list.decimalMark);
        for (const CsvRow& row : list.rows) {
            // One push to each vector per row keeps `variants`, `outcomes` and `list.rows` in
            // step; the later steps rely on a shared index.
            variants.push_back(RowAsVariant(list, row, request.report));
            outcomes.push_back(CalculateRow(variants.back()));
        }
        // The PDF step assigns the status and the variant step appends to it, so in the other
        // order a PDF failure would erase the message about a variant.
        if (!request.pdfDir.empty())
            failedPdfs = writeCoursePdfs(request, settings, list, variants, outcomes, err);
        if (!request.variantsDir.empty())
            variantsFailed = writeVariants(request.variantsDir, variants, outcomes, err);
        // Formatted inside the block because the numbers need the list's decimal mark, and last
        // because both steps above may have changed the outcomes.
        sheet = CsvText(ResultSheet(list, outcomes, !request.pdfDir.empty()), list.format);
    }
    if (!request.out.empty()) {
        if (const std::string error = sheetFile.commit(sheet); !error.empty()) {
            err << "tracauto: " << error << '\n';
            return 2;
        }
    } else {
        out.write(sheet.data(), static_cast<std::streamsize>(sheet.size()));
        // Output may sit in a buffer, so an error such as a full disk may not show until the
        // flush; the stream is tested after it.
        out.flush();
        if (!out) {
            err << "tracauto: итоги не записать в стандартный вывод" << '\n';
            return 2;
        }
    }
    // Variant failures were already told one by one in writeVariants, so only the exit status is
    // left to them here.
    if (failedPdfs.empty())
        return variantsFailed ? 1 : 0;
    // Counts the rows that got a PDF; adding the failed ones gives all that were tried, as 28 + 2
    // = 30. Blank and refused rows are in neither number.
    const std::size_t made = static_cast<std::size_t>(std::count_if(
        outcomes.begin(), outcomes.end(), [](const RowOutcome& o) { return !o.pdf.empty(); }));
    err << failedPdfsText(list, variants, failedPdfs, made + failedPdfs.size()) << '\n';
    return 1;
}

int RunBatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    BatchRequest request;
    if (const std::string error = ParseBatchArguments(args, request); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    BatchSettings settings;
    std::error_code ec;
    // The link names the running executable, so the children are the same program whatever argv[0]
    // or PATH says. If it cannot be read the path is empty, and each PDF run then ends as one that
    // would not start.
    settings.program = fs::read_symlink("/proc/self/exe", ec).string();
    // Each PDF is a process of its own, so one job per available core.
    settings.jobs = AvailableCores();
    settings.progressBar = ::isatty(STDERR_FILENO) == 1;
    return RunBatch(request, settings, out, err);
}
