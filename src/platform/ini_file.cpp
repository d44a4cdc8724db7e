#include "platform/ini_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "platform/files.h"

namespace qel {
namespace {

// One physical line, kept as bytes so that an update leaves every other line exactly as it was;
// or the same line decoded.
template <class Char>
struct LineOf {
    std::basic_string_view<Char> text;
    std::basic_string_view<Char> ending;
};
using RawLine = LineOf<char>;
using DecodedLine = LineOf<char16_t>;

template <class Char>
std::vector<LineOf<Char>> SplitLines(std::basic_string_view<Char> text) {
    const auto isBreak = [](Char c) { return c == Char{'\r'} || c == Char{'\n'}; };
    std::vector<LineOf<Char>> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end =
            static_cast<std::size_t>(std::find_if(text.begin() + start, text.end(), isBreak) - text.begin());
        if (end == text.size()) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        const bool crLf = text[end] == Char{'\r'} && end + 1 < text.size() && text[end + 1] == Char{'\n'};
        const std::size_t endingSize = crLf ? 2 : 1;
        lines.push_back({text.substr(start, end - start), text.substr(end, endingSize)});
        start = end + endingSize;
    }
    return lines;
}

TextView TrimSpacesAndTabs(TextView text) {
    const std::size_t first = text.find_first_not_of(u" \t");
    if (first == TextView::npos) return {};
    return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

// The name of a "[section]" line.
std::optional<TextView> SectionName(TextView line) {
    const TextView trimmed = TrimSpacesAndTabs(line);
    if (!trimmed.starts_with(u'[')) return std::nullopt;
    const std::size_t close = trimmed.find(u']');
    if (close == TextView::npos) return std::nullopt;
    return TrimSpacesAndTabs(trimmed.substr(1, close - 1));
}

struct KeyLine {
    TextView key;
    TextView value;
};

std::optional<KeyLine> KeyValue(TextView line) {
    const TextView trimmed = TrimSpacesAndTabs(line);
    if (trimmed.starts_with(u';')) return std::nullopt;
    const std::size_t equals = trimmed.find(u'=');
    if (equals == TextView::npos) return std::nullopt;
    TextView value = TrimSpacesAndTabs(trimmed.substr(equals + 1));
    // A value in matching quotes is read without them.
    if (value.size() >= 2 && (value[0] == u'"' || value[0] == u'\'') && value.back() == value[0]) {
        value = value.substr(1, value.size() - 2);
    }
    return KeyLine{TrimSpacesAndTabs(trimmed.substr(0, equals)), value};
}

struct Location {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    /// After the last line of the section that holds a key; where a new key goes.
    std::size_t insertAt = 0;
    Text value;
};

/// A file's lines, as bytes and decoded. Start-up reads and writes a hundred keys of one file, so
/// the lines of the bytes last seen are kept; any other content is split and decoded afresh. The
/// whole file is decoded at once: CR and LF are never part of a double-byte character, so its
/// lines are those of the bytes. (Each part is replaced whole, so that one read allocates as many
/// blocks as it frees.)
struct IniLines {
    std::string bytes;
    std::vector<RawLine> raw;
    Text text;
    std::vector<DecodedLine> decoded;
};

const IniLines& LinesOf(std::string bytes) {
    static IniLines last;
    if (!last.raw.empty() && last.bytes == bytes) return last;
    last.bytes = std::move(bytes);
    last.raw = SplitLines(std::string_view{last.bytes});
    last.text = DecodeCp932(last.bytes);
    last.decoded = SplitLines(TextView{last.text});
    return last;
}

// Only the first section of a name counts, and in it the first line of the key.
Location Locate(const std::vector<DecodedLine>& lines, TextView section, TextView key) {
    Location found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextView line = lines[i].text;
        if (const auto name = SectionName(line)) {
            if (found.sectionLine) break;
            if (EqualsIgnoringCase(*name, section)) found.sectionLine = found.insertAt = i;
            continue;
        }
        if (!found.sectionLine) continue;
        const auto entry = KeyValue(line);
        if (!entry) continue;
        found.insertAt = i;
        if (EqualsIgnoringCase(entry->key, key)) {
            found.keyLine = i;
            found.value = Text{entry->value};
            break;
        }
    }
    return found;
}

// A value cannot hold a line break; anything after one would turn into lines of its own.
TextView FirstLine(TextView text) { return text.substr(0, text.find_first_of(u"\r\n")); }

}  // namespace

Text ReadIniValue(TextView path, TextView section, TextView key) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return {};
    return Locate(LinesOf(std::move(*bytes)).decoded, section, key).value;
}

bool WriteIniValue(TextView path, TextView section, TextView key, TextView value) {
    const IniLines& file = LinesOf(ReadFileBytes(path).value_or(std::string{}));
    const std::string& old = file.bytes;
    const std::vector<RawLine>& lines = file.raw;
    const std::string_view ending = lines.empty() || lines.front().ending.empty() ? "\r\n" : lines.front().ending;
    const Location found = Locate(file.decoded, section, key);
    const std::string keyLine = EncodeCp932(Concat(key, u"=", FirstLine(value)));

    std::string updated;
    updated.reserve(old.size() + keyLine.size() + section.size() + 8);
    auto append = [&](std::string_view bytes, std::string_view lineEnding) {
        updated += bytes;
        updated += lineEnding;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (found.keyLine == i) {
            append(keyLine, lines[i].ending);
            continue;
        }
        const bool insertHere = found.sectionLine && !found.keyLine && i == found.insertAt;
        append(lines[i].text, insertHere && lines[i].ending.empty() ? ending : lines[i].ending);
        if (insertHere) append(keyLine, ending);
    }
    if (!found.sectionLine) {
        if (!updated.empty() && updated.back() != '\n' && updated.back() != '\r') updated += ending;
        append(EncodeCp932(Concat(u"[", section, u"]")), ending);
        append(keyLine, ending);
    }
    try {
        WriteFileBytes(path, updated);
        (void)LinesOf(std::move(updated));  // what the next read of this file finds
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace qel
