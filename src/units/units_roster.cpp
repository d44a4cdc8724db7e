// The units roster: making units with their forms and identifiers, and finding them.
#include "units/units_roster.h"

#include <optional>

#include "base/lists.h"
#include "data/unit_data.h"
#include "support/error_report.h"
#include "units/ports.h"
#include "units/roster.h"
#include "units/unit.h"

namespace qel {
namespace {

Roster<Unit>& TheRoster() { return Roster<Unit>::Instance(); }

/// One kind of link from a definition to another form, and how a bad target is reported.
struct FormLink {
    TextView feature;
    enum class Words { FromSecond, Second, First, Whole, Every } words;
    TextView notFound;
    TextView notGiven;
};

constexpr FormLink kFormLinks[] = {
    {u"変形", FormLink::Words::FromSecond, u"」の変形先形態「", {}},
    {u"ハイパーモード", FormLink::Words::Second, u"」のハイパーモード先形態「",
     u"」のハイパーモード先形態が指定されていません"},
    {u"ノーマルモード", FormLink::Words::First, u"」のノーマルモード先形態「",
     u"」のノーマルモード先形態が指定されていません"},
    {u"パーツ分離", FormLink::Words::Second, u"」のパーツ分離先形態「", u"」のパーツ分離先形態が指定されていません"},
    {u"パーツ合体", FormLink::Words::Whole, u"」のパーツ合体先形態「", u"」のパーツ合体先形態が指定されていません"},
    {u"変形技", FormLink::Words::Second, u"」の変形技使用後形態「", u"」の変形技使用後形態が指定されていません"},
    {u"換装", FormLink::Words::Every, u"」の換装先形態「", {}},
    {u"他形態", FormLink::Words::Every, u"」の他形態「", {}},
};

std::vector<TextView> Targets(const FormLink& link, TextView data) {
    switch (link.words) {
        case FormLink::Words::FromSecond: {
            std::vector<TextView> words = LSplit(data);
            if (!words.empty()) words.erase(words.begin());
            return words;
        }
        case FormLink::Words::Second: return {LIndex(data, 2)};
        case FormLink::Words::First: return {LIndex(data, 1)};
        case FormLink::Words::Whole: return {data};
        case FormLink::Words::Every: return LSplit(data);
    }
    return {};
}

/// The names of the other forms that a definition links to, in the order of the links; empty,
/// after a message, when a link points at nothing.
std::optional<std::vector<Text>> OtherFormNames(TextView asked, const UnitData& data) {
    std::vector<Text> names;
    for (const FormLink& link : kFormLinks) {
        // 変形技 may be written many times; the others count once.
        for (int position = 1; position <= data.CountFeature(); ++position) {
            const FeatureData& feature = *data.FindFeature(position);
            if (feature.Name != link.feature) continue;
            for (const TextView target : Targets(link, feature.StrData)) {
                if (target.empty() && !link.notGiven.empty()) {
                    View().ErrorMessage(Concat(u"ユニットデータ「", asked, link.notGiven));
                    return std::nullopt;
                }
                if (!Qel::UnitDefList().IsDefined(target)) {
                    View().ErrorMessage(
                        Concat(u"ユニットデータ「", asked, link.notFound, target, u"」が見つかりません"));
                    return std::nullopt;
                }
                names.emplace_back(target);
            }
            if (link.feature != u"変形技") break;
        }
    }
    return names;
}

std::unique_ptr<Unit> MakeUnit(const UnitData& data, int rank, Side side, TextView idName) {
    auto unit = std::make_unique<Unit>();
    unit->SetName(data.Name);
    unit->SetRank(rank);
    unit->SetParty(side);
    unit->ID = Units::CreateID(idName);
    unit->FullRecover();
    return unit;
}

/// Every form of the group knows every other.
void LinkAllToAll(Unit& main) {
    const std::vector<Unit*> forms = main.OtherForms().Snapshot();
    for (Unit* form : forms) {
        form->AddOtherForm(main);
        for (Unit* other : forms) {
            if (other != form) form->AddOtherForm(*other);
        }
    }
}

/// A part whose combination, or a combination whose part, is already in play waits as another form.
bool IsShapedElsewhere(const UnitData& data) {
    for (int position = 1; position <= data.CountFeature(); ++position) {
        const FeatureData& feature = *data.FindFeature(position);
        if (feature.Name == u"合体" && Units::IsDefined(LIndex(feature.StrData, 2))) return true;
        if (feature.Name == u"分離") {
            const std::vector<TextView> words = LSplit(feature.StrData);
            for (std::size_t i = 1; i < words.size(); ++i) {
                if (Units::IsDefined(words[i])) return true;
            }
        }
    }
    return false;
}

}  // namespace

Unit* Units::Add(TextView name, int rank, Side side) {
    const UnitData* data = Qel::UnitDefList().Item(name);
    if (!data) return nullptr;
    // The links are checked before anything is made: a unit refused for a broken link would
    // otherwise stay in play without its forms, although its maker was told that it failed.
    const auto formNames = OtherFormNames(name, *data);
    if (!formNames) {
        // The refused unit still spends its serial number, so that later identifiers stay as they were.
        CreateID(data->Name);
        return nullptr;
    }

    Unit& main = Add2(MakeUnit(*data, rank, side, data->Name));
    for (const Text& formName : *formNames) {
        if (main.IsOtherFormDefined(formName)) continue;
        Unit& form = Add2(MakeUnit(*Qel::UnitDefList().Item(formName), rank, side, data->Name));
        form.Status = UnitStatus::OtherForm;
        main.AddOtherForm(form);
    }
    LinkAllToAll(main);
    if (IsShapedElsewhere(*data)) main.Status = UnitStatus::OtherForm;
    return &main;
}

Unit& Units::Add2(std::unique_ptr<Unit> unit) {
    const Text id = unit->ID;
    return TheRoster().Add(id, std::move(unit));
}

Text Units::CreateID(TextView name) {
    return TheRoster().FreeKey([name] { return Concat(name, u':', ++IDCount); });
}

int Units::Count() { return TheRoster().Count(); }

Unit* Units::Item(KeyOrPosition index) {
    if (Unit* unit = TheRoster().Find(index)) return unit;
    if (index.IsPosition()) return nullptr;
    for (int position = 1; position <= Count(); ++position) {
        Unit& unit = At(position);
        if (unit.Name() == index.Key() && unit.Status != UnitStatus::Discarded) return &unit;
    }
    return nullptr;
}

Unit* Units::Item2(KeyOrPosition index) { return TheRoster().Find(index); }

Unit* Units::Item2(TextView id, int guess) { return TheRoster().Find(id, guess); }

Unit& Units::At(int position) { return TheRoster().At(position); }

std::vector<Unit*> Units::Snapshot() { return TheRoster().Snapshot(); }

void Units::Delete(KeyOrPosition index) { TheRoster().Remove(index); }

void Units::Delete(const Unit& unit) { TheRoster().Remove(unit); }

void Units::Clear() { TheRoster().Clear(); }

void Units::ReleaseRetired() { TheRoster().ReleaseRetired(); }

int Units::RetiredCount() { return TheRoster().RetiredCount(); }

// Another form made on demand.

Unit* UnitForms::OtherForm(NameOrPosition index) {
    if (Unit* form = otherForms_.Find(index)) return form;
    Unit& unit = AsUnit();
    const UnitData* data = index.IsPosition() ? nullptr : Qel::UnitDefList().Item(index.Name().text());
    if (!data) {
        View().ErrorMessage(Concat(u"ユニットデータ「", index.AsText(), u"」が見つかりません"));
        return nullptr;
    }
    auto made = std::make_unique<Unit>();
    made->SetName(data->Name);
    made->SetRank(unit.Rank());
    made->SetBossRank(unit.BossRank());
    made->SetParty(unit.Party0());
    made->ID = Units::CreateID(index.Name().text());
    made->Status = UnitStatus::OtherForm;
    made->X = unit.X;
    made->Y = unit.Y;
    Unit& form = Units::Add2(std::move(made));
    for (Unit* other : otherForms_.Snapshot()) {
        other->AddOtherForm(form);
        form.AddOtherForm(*other);
    }
    form.AddOtherForm(unit);
    AddOtherForm(form);
    return &form;
}

}  // namespace qel
