/*
 * Keeps the open files in one table by number, which Open fills and Close and CloseAll empty. A
 * file is either output, handed on to OutputFile, or input, held whole as text with a reading
 * position. ReadField and ReadLine move that same position, so a script may mix them, and each
 * leaves it after the separator it met. Failures are thrown as FileError.
 */
#include "script/open_files.h"

#include <cstdlib>
#include <map>
#include <optional>

#include "base/errors.h"
#include "platform/files.h"

namespace qel::OpenFiles {
namespace {

struct InputFile {
    Text text;
    std::size_t position = 0;
};

// Open fills exactly one of the two members, and the mode checks rest on which one is set.
struct OpenFile {
    std::unique_ptr<OutputFile> output;
    std::optional<InputFile> input;
};

std::map<int, OpenFile>& Table() {
    static std::map<int, OpenFile> table;
    // Registered once, after the table is constructed. Exit handlers and static destructors run in
    // reverse order, so CloseAll still finds the table alive.
    static const bool closedAtExit = [] { return std::atexit([] { CloseAll(); }) == 0; }();
    (void)closedAtExit;
    return table;
}

OpenFile& Find(int number) {
    const auto found = Table().find(number);
    if (found == Table().end()) throw FileError{Concat(u"file number ", number, u" is not open")};
    return found->second;
}

InputFile& FindInput(int number) {
    OpenFile& file = Find(number);
    if (!file.input) throw FileError{Concat(u"file number ", number, u" is not open for input")};
    return *file.input;
}

bool AtLineEnd(const InputFile& file) {
    return file.position < file.text.size() && (file.text[file.position] == u'\r' || file.text[file.position] == u'\n');
}

// Takes CR LF, a lone CR or a lone LF as one line end; LF CR counts as two.
void SkipLineEnd(InputFile& file) {
    if (file.position < file.text.size() && file.text[file.position] == u'\r') ++file.position;
    if (file.position < file.text.size() && file.text[file.position] == u'\n') ++file.position;
}

void SkipBlanks(InputFile& file) {
    while (file.position < file.text.size() &&
           (file.text[file.position] == u' ' || file.text[file.position] == u'\t')) {
        ++file.position;
    }
}

}  // namespace

int FreeNumber() {
    int number = 1;
    // The map runs in ascending order, so the first mismatch is a gap: with 1, 2 and 4 open, the
    // third step compares 4 with 3, and 3 is returned.
    for (const auto& [taken, file] : Table()) {
        if (taken != number) break;
        ++number;
    }
    return number;
}

void Open(int number, TextView path, Mode mode) {
    OpenFile file;
    if (mode == Mode::Input) {
        std::optional<Text> text = ReadTextFile(path);
        if (!text) throw FileError{Concat(u"cannot read ", path)};
        file.input = InputFile{std::move(*text)};
    } else {
        file.output = std::make_unique<OutputFile>(
            path, mode == Mode::Append ? OutputFile::Mode::Append : OutputFile::Mode::Replace);
    }
    // Reached only when opening succeeded, so a failure leaves the entry already held under this
    // number in place. On success that entry is replaced and its OutputFile destroyed.
    Table().insert_or_assign(number, std::move(file));
}

void Close(int number) { Table().erase(number); }
void CloseAll() { Table().clear(); }

void Write(int number, TextView text) {
    OpenFile& file = Find(number);
    if (!file.output) throw FileError{Concat(u"file number ", number, u" is not open for output")};
    file.output->Write(text);
}

Text ReadField(int number) {
    InputFile& file = FindInput(number);
    SkipBlanks(file);
    if (file.position >= file.text.size()) throw FileError{u"input past the end of the file"};
    Text field;
    if (file.text[file.position] == u'"') {
        // From "a,b" x,5 the first field is a,b: the comma inside the quotes is kept, x is passed
        // over and the next call gives 5. Without a closing quote the field runs to the end of the
        // text, line ends included.
        const std::size_t close = file.text.find(u'"', file.position + 1);
        const std::size_t end = close == Text::npos ? file.text.size() : close;
        field = file.text.substr(file.position + 1, end - file.position - 1);
        file.position = close == Text::npos ? end : close + 1;
        // What follows the closing quote up to the separator belongs to no field.
        while (file.position < file.text.size() && file.text[file.position] != u',' && !AtLineEnd(file))
            ++file.position;
    } else {
        const std::size_t start = file.position;
        while (file.position < file.text.size() && file.text[file.position] != u',' && !AtLineEnd(file))
            ++file.position;
        field = Text{TrimBlanks(TextView{file.text}.substr(start, file.position - start))};
    }
    // One separator is used up per call, so an empty line or the second of two commas in a row
    // gives an empty field.
    if (file.position < file.text.size() && file.text[file.position] == u',') {
        ++file.position;
    } else {
        SkipLineEnd(file);
    }
    return field;
}

Text ReadLine(int number) {
    InputFile& file = FindInput(number);
    if (file.position >= file.text.size()) throw FileError{u"input past the end of the file"};
    const std::size_t start = file.position;
    while (file.position < file.text.size() && !AtLineEnd(file)) ++file.position;
    Text line = file.text.substr(start, file.position - start);
    SkipLineEnd(file);
    return line;
}

bool AtEnd(int number) {
    const OpenFile& file = Find(number);
    // Writing always stands at the end of what has been written.
    return !file.input || file.input->position >= file.input->text.size();
}

}  // namespace qel::OpenFiles
