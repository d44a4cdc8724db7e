/*
 * Turns the text of label lines into prefix, kind and parameters and keeps the labels in three
 * lists: event labels, the system's normal labels and the scenario's normal labels. A first word
 * that names an event kind sends a label to the event list whichever way it is registered, so
 * system and scenario event labels share that list and differ only by line number. The lists own
 * their labels, and a removal frees them unless a LabelWalk is alive. Registering and removing
 * raise one shared version.
 */
#include "script/labels.h"

#include <memory>
#include <span>
#include <unordered_map>

#include "base/lists.h"
#include "base/numbers.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/ports.h"

namespace qel {
namespace {

constexpr TextView kLiteralWords[] = {u"味方", u"ＮＰＣ", u"敵", u"中立", u"全"};
constexpr TextView kEdgeWords[] = {u"N", u"W", u"S", u"E"};

bool IsAny(TextView word, std::span<const TextView> words) {
    for (const TextView candidate : words) {
        if (word == candidate) return true;
    }
    return false;
}

/// The LabelWalks alive: while there are any, removed labels are kept.
int g_labelWalks = 0;

/// A collection of labels keyed by text, blind to letter case, kept in registration order.
class LabelList {
public:
    LabelData* Find(TextView key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }
    // A key already present, in whatever letter case, is refused and the label passed in is freed;
    // the version then stays as it was.
    bool Add(Text key, std::unique_ptr<LabelData> label) {
        if (index_.contains(key)) return false;
        ++Event::detail::LabelVersion;
        LabelData* kept = label.get();
        // The index holds views of the keys, so each key has its own allocation: a short text kept
        // in the vector itself would move when the vector grows and leave its view dangling.
        keys_.push_back(std::make_unique<Text>(std::move(key)));
        labels_.push_back(std::move(label));
        order_.push_back(kept);
        index_.emplace(TextView{*keys_.back()}, kept);
        return true;
    }
    template <class Predicate>
    void RemoveIf(Predicate remove) {
        ++Event::detail::LabelVersion;
        if (g_labelWalks == 0) retired_.clear();
        std::vector<std::unique_ptr<LabelData>> kept;
        std::vector<std::unique_ptr<Text>> keptKeys;
        // Emptied first, since its views point into keys that are dropped below.
        index_.clear();
        order_.clear();
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            if (remove(*labels_[i])) {
                // Without a walk in progress nobody holds it, and it goes with the old list.
                if (g_labelWalks > 0) retired_.push_back(std::move(labels_[i]));
                continue;
            }
            order_.push_back(labels_[i].get());
            index_.emplace(TextView{*keys_[i]}, labels_[i].get());
            kept.push_back(std::move(labels_[i]));
            keptKeys.push_back(std::move(keys_[i]));
        }
        labels_ = std::move(kept);
        keys_ = std::move(keptKeys);
    }
    void Clear() {
        RemoveIf([](const LabelData&) { return true; });
    }
    const std::vector<LabelData*>& Order() const { return order_; }
    std::size_t KeptRemovedCount() const { return retired_.size(); }

private:
    std::vector<std::unique_ptr<LabelData>> labels_;
    std::vector<std::unique_ptr<Text>> keys_;
    std::vector<LabelData*> order_;
    std::unordered_map<TextView, LabelData*, TextHash, CaseBlindEqual> index_;
    /// Labels removed during a walk, which may still hold them.
    std::vector<std::unique_ptr<LabelData>> retired_;
};

LabelList g_eventLabels;
LabelList g_sysNormalLabels;
LabelList g_normalLabels;

int LineOf(const LabelData* label) { return label == nullptr ? 0 : label->LineNum(); }

void AddEventLabel(std::unique_ptr<LabelData> label) {
    Text key = label->Key();
    if (g_eventLabels.Find(key) != nullptr) key = Concat(key, u"(", label->LineNum(), u")");
    g_eventLabels.Add(std::move(key), std::move(label));
}

}  // namespace

LabelKind ParseEventKind(TextView word) {
    // Starts at 1 because the empty word at 0 stands for Normal; the words must stay in the order
    // of the enum, as the index becomes the kind.
    for (std::size_t i = 1; i < std::size(kEventKindWords); ++i) {
        if (kEventKindWords[i] == word) return static_cast<LabelKind>(i);
    }
    return LabelKind::Normal;
}

LabelData::LabelData(TextView text, int line) : line_(line) { SetData(text); }

void LabelData::SetData(TextView text) {
    text_ = Text{text};
    TextView word = ListIndex(text_, 1);
    asterNum_ = 0;
    // The prefix is stripped before the kind is read: *-ターン gives 2 and the kind Turn, -*ターン gives
    // 1, while - and -- are dropped and leave 0.
    if (word.starts_with(u'*')) {
        word.remove_prefix(1);
        if (word.starts_with(u'*')) {
            word.remove_prefix(1);
            asterNum_ = 3;
        } else {
            if (word.starts_with(u'-')) word.remove_prefix(1);
            asterNum_ = 2;
        }
    } else if (word.starts_with(u'-')) {
        word.remove_prefix(1);
        if (word.starts_with(u'*')) {
            word.remove_prefix(1);
            asterNum_ = 1;
        } else if (word.starts_with(u'-')) {
            word.remove_prefix(1);
        }
    }
    kind_ = ParseEventKind(word);
    params_.clear();
    numPara_ = ListLength(text_);
    if (numPara_ < 0) {
        Event::DisplayEventErrorMessage(Event::CurrentLineNum, u"ラベルの引数の括弧の対応が取れていません");
        return;
    }
    const SplitList split = ListSplit(text_);
    for (std::size_t i = 1; i < split.elements.size(); ++i) {
        const TextView element = split.elements[i];
        Parameter parameter{Text{element}, false};
        if (IsNumber(element) || IsAny(element, kLiteralWords) ||
            (kind_ == LabelKind::Escape && IsAny(element, kEdgeWords)) || Script::World().IsLiteralLabelName(element)) {
            parameter.isLiteral = true;
        } else if (element.size() >= 2 && element.front() == u'"' && element.back() == u'"' &&
                   !Contains(element, u"$(")) {
            // Quotes are stripped once here; a quoted text holding $( stays a term, as its content
            // has to be worked out at each reading.
            parameter.text = Text{element.substr(1, element.size() - 2)};
            parameter.isLiteral = true;
        }
        params_.push_back(std::move(parameter));
    }
}

Text LabelData::Para(int i) const {
    // For ターン 1 味方 CountPara is 3: Para(2) gives 1, Para(3) gives 味方 and Para(4) is empty.
    if (i < 2 || i > numPara_ || static_cast<std::size_t>(i - 2) >= params_.size()) return {};
    const Parameter& parameter = params_[static_cast<std::size_t>(i - 2)];
    if (parameter.isLiteral) return parameter.text;
    // This may run script that removes the label being read, so walks over the labels need a
    // LabelWalk around it.
    return Expression::GetValueAsString(parameter.text, true);
}

Text LabelData::Key() const {
    const SplitList split = ListSplit(text_);
    return Join(split.elements, u" ");
}

namespace Event {

void AddLabel(TextView text, int line) {
    auto label = std::make_unique<LabelData>(text, line);
    if (label->Name() != LabelKind::Normal) return AddEventLabel(std::move(label));
    // Copied before the call, since the label is moved away in the same argument list. A name
    // already taken keeps its first line here, unlike in AddSysLabel.
    const Text key = label->Data();
    g_normalLabels.Add(key, std::move(label));
}

void AddSysLabel(TextView text, int line) {
    auto label = std::make_unique<LabelData>(text, line);
    if (label->Name() != LabelKind::Normal) return AddEventLabel(std::move(label));
    if (LabelData* existing = g_sysNormalLabels.Find(label->Data())) {
        // The later line wins in the libraries; the text and its reading stay the same.
        existing->SetLineNum(line);
        // No Add takes place here, so the version is raised by hand; otherwise callers would trust
        // the old line.
        ++detail::LabelVersion;
        return;
    }
    const Text key = label->Data();
    g_sysNormalLabels.Add(key, std::move(label));
}

void RemoveScenarioLabels(int lastSystemLine) {
    g_normalLabels.Clear();
    // Event labels of both parts share a list, so the line decides: with lastSystemLine 1000 the
    // label at 1000 stays and the one at 1001 goes.
    g_eventLabels.RemoveIf([lastSystemLine](const LabelData& label) { return label.LineNum() > lastSystemLine; });
}

void RemoveAllLabels() {
    g_normalLabels.Clear();
    g_sysNormalLabels.Clear();
    g_eventLabels.Clear();
}

int FindScenarioNormalLabel(TextView name) { return LineOf(g_normalLabels.Find(name)); }
int FindSysNormalLabel(TextView name) { return LineOf(g_sysNormalLabels.Find(name)); }
int FindEventLabelByKey(TextView key) { return LineOf(g_eventLabels.Find(key)); }

int FindNormalLabel(TextView name) {
    if (const int line = FindScenarioNormalLabel(name)) return line;
    return FindSysNormalLabel(name);
}

int FindLabel(TextView name) {
    if (const int line = FindNormalLabel(name)) return line;
    if (const int line = FindEventLabelByKey(name)) return line;
    // Keys have single blanks, so a name spaced otherwise is found only after its elements are
    // joined the same way.
    const SplitList split = ListSplit(name);
    return FindEventLabelByKey(Join(split.elements, u" "));
}

// A label that is switched off still counts as defined.
bool IsEventLabelDefined(TextView key) { return g_eventLabels.Find(key) != nullptr; }

namespace {
/// The line of the event label nearest to `line` within ten lines, the smaller distance first.
int NearestEventLabelLine(int line) {
    const auto& labels = g_eventLabels.Order();
    for (int distance = 0; distance <= 10; ++distance) {
        for (const LabelData* label : labels) {
            if (label->LineNum() == line - distance || label->LineNum() == line + distance) return label->LineNum();
        }
    }
    return 0;
}
}  // namespace

void ClearEventLabelAt(int line) {
    const int found = NearestEventLabelLine(line);
    if (found == 0) return;
    // A library label registered twice has two entries; both go off, for the saved flags are positional.
    for (LabelData* label : g_eventLabels.Order()) {
        if (label->LineNum() == found) label->Enable = false;
    }
}

void RestoreEventLabel(TextView text) {
    for (LabelData* label : g_eventLabels.Order()) {
        if (label->Data() == text) {
            label->Enable = true;
            return;
        }
    }
}

// The vector is the live one: registering can reallocate it and a removal rebuilds it. A LabelWalk
// keeps the labels alive but not iterators into this vector.
const std::vector<LabelData*>& EventLabels() { return g_eventLabels.Order(); }

LabelWalk::LabelWalk() { ++g_labelWalks; }
LabelWalk::~LabelWalk() { --g_labelWalks; }

std::size_t KeptRemovedLabelCount() {
    return g_eventLabels.KeptRemovedCount() + g_sysNormalLabels.KeptRemovedCount() + g_normalLabels.KeptRemovedCount();
}

}  // namespace Event
}  // namespace qel
