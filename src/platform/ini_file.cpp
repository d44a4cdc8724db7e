#include "platform/ini_file.h"

#include <optional>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "platform/files.h"

namespace qel {
namespace {

// One physical line, kept as bytes so that an update leaves every other line exactly as it was.
struct RawLine {
    std::string_view bytes;
    std::string_view ending;
};

std::vector<RawLine> SplitRawLines(std::string_view bytes) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // CR and LF are never the second byte of a double-byte character.
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({bytes.substr(start), {}});
            break;
        }
        const std::size_t endingSize = bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({bytes.substr(start, end - start), bytes.substr(end, endingSize)});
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
std::optional<Text> SectionName(TextView line) {
    const TextView trimmed = TrimSpacesAndTabs(line);
    if (!trimmed.starts_with(u'[')) return std::nullopt;
    const std::size_t close = trimmed.find(u']');
    if (close == TextView::npos) return std::nullopt;
    return Text{TrimSpacesAndTabs(trimmed.substr(1, close - 1))};
}

struct KeyLine {
    Text key;
    Text value;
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
    return KeyLine{Text{TrimSpacesAndTabs(trimmed.substr(0, equals))}, Text{value}};
}

struct Location {
    std::optional<std::size_t> sectionLine;
    std::optional<std::size_t> keyLine;
    /// After the last line of the section that holds a key; where a new key goes.
    std::size_t insertAt = 0;
    Text value;
};

// Only the first section of a name counts, and in it the first line of the key.
Location Locate(const std::vector<RawLine>& lines, TextView section, TextView key) {
    Location found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text line = DecodeCp932(lines[i].bytes);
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
            found.value = entry->value;
            break;
        }
    }
    return found;
}

// A value cannot hold a line break; anything after one would turn into lines of its own.
TextView FirstLine(TextView text) { return text.substr(0, text.find_first_of(u"\r\n")); }

}  // namespace

Text ReadIniValue(TextView path, TextView section, TextView key) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return {};
    return Locate(SplitRawLines(*bytes), section, key).value;
}

bool WriteIniValue(TextView path, TextView section, TextView key, TextView value) {
    const std::string old = ReadFileBytes(path).value_or(std::string{});
    const auto lines = SplitRawLines(old);
    const std::string_view ending = lines.empty() || lines.front().ending.empty() ? "\r\n" : lines.front().ending;
    const Location found = Locate(lines, section, key);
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
        append(lines[i].bytes, insertHere && lines[i].ending.empty() ? ending : lines[i].ending);
        if (insertHere) append(keyLine, ending);
    }
    if (!found.sectionLine) {
        if (!updated.empty() && updated.back() != '\n' && updated.back() != '\r') updated += ending;
        append(EncodeCp932(Concat(u"[", section, u"]")), ending);
        append(keyLine, ending);
    }
    try {
        WriteFileBytes(path, updated);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace qel
