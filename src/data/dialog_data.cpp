/*
 * Turns the text of a dialog file into one record per crew, each holding its conversations by
 * situation. Load and LoadText differ only in where the text comes from: both end in Parse, which
 * skips blank lines and lets ParseRecord consume a whole record after each key line. Speakers are
 * looked up while parsing, so an unknown one fails the record at its own line.
 */
#include "data/dialog_data.h"

#include "base/errors.h"
#include "base/lists.h"
#include "data/data_file.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"

namespace qel {
namespace {

bool IsKnownSpeaker(TextView speaker) {
    return speaker.starts_with(u'@') || speaker == u"システム" || Qel::PilotDefList().IsDefined(speaker) ||
           Qel::NonPilotDefList().IsDefined(speaker);
}

}  // namespace

const DialogLine& Dialog::Line(int i) const {
    if (i < 1 || i > Count()) throw RangeError{u"no such dialog line"};
    return lines[static_cast<std::size_t>(i - 1)];
}

class Dialog& DialogData::AddDialog(TextView situation) {
    entries.push_back({Text{situation}, std::make_unique<class Dialog>()});
    return *entries.back().dialog;
}

const DialogEntry& DialogData::Entry(int i) const {
    if (i < 1 || i > CountDialog()) throw RangeError{u"no such dialog"};
    return entries[static_cast<std::size_t>(i - 1)];
}

void DialogDataList::Load(TextView path) {
    LoadDataFile(path, [this](DataFile& file) { Parse(file); });
}

void DialogDataList::LoadText(TextView fileName, Text content, DataReporter& reporter) {
    ParseDataText(fileName, std::move(content), reporter, [this](DataFile& file) { Parse(file); });
}

void DialogDataList::Parse(DataFile& file) {
    while (!file.AtEnd()) {
        const Text line = file.GetLine();
        if (!line.empty()) ParseRecord(file, line);
    }
}

void DialogDataList::ParseRecord(DataFile& file, TextView keyLine) {
    file.SetRecordName({});
    const std::vector<TextView> members = LSplit(keyLine);
    if (members.empty()) file.Fail();
    const Text key = Join(members, u" ");
    // Add would leave a second record of the same name reachable by position only, so the old one
    // goes first. The later definition wins and stands at the end of the list.
    if (IsDefined(key)) Delete(key);
    DialogData& record = Add(key);
    file.SetRecordName(key);

    // A line without a comma is the situation of the next conversation; a blank one ends the record.
    Text line = file.GetLine();
    while (!line.empty()) {
        class Dialog& dialog = record.AddDialog(line);
        while (true) {
            if (file.AtEnd()) return;
            line = file.GetLine();
            const std::size_t comma = line.find(u',');
            // The line just read is blank or the next situation. The outer loop decides which from
            // `line`, so it must not be read again.
            if (comma == Text::npos) break;
            const TextView speaker = TextView{line}.substr(0, comma);
            if (!IsKnownSpeaker(speaker)) file.Fail(Concat(u"パイロット「", speaker, u"」が定義されていません。"));
            if (comma + 1 == line.size()) file.Fail(u"メッセージが定義されていません。");
            // Only the first comma divides: "A,B, C" gives the speaker "A" and the message "B, C".
            dialog.AddMessage(speaker, TrimSpaces(TextView{line}.substr(comma + 1)));
        }
    }
}

namespace Qel {
DialogDataList& DialogList() {
    static DialogDataList list;
    return list;
}
}  // namespace Qel

}  // namespace qel
