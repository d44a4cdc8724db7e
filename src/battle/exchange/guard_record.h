// The battle's record of the unit that took a hit in the defender's place. The callers raise the
// guard's destruction and damage events from it, so a strike nested inside an attack must not
// leave it changed.
#pragma once

#include "battle/exchange/attack_state.h"
#include "units/selection.h"

namespace qel {

/// Puts the record back as it was when the scope began, if the attack had a guard by then.
class [[nodiscard]] KeepGuardRecord {
public:
    explicit KeepGuardRecord(const AttackState& s)
        : hadGuard_(s.guard != nullptr),
          unit_(Commands::SupportGuardUnit),
          ratio_(Commands::SupportGuardUnitHPRatio),
          unit2_(Commands::SupportGuardUnit2),
          ratio2_(Commands::SupportGuardUnitHPRatio2) {}
    KeepGuardRecord(const KeepGuardRecord&) = delete;
    KeepGuardRecord& operator=(const KeepGuardRecord&) = delete;
    ~KeepGuardRecord() {
        if (!hadGuard_) return;
        Commands::SupportGuardUnit = unit_;
        Commands::SupportGuardUnitHPRatio = ratio_;
        Commands::SupportGuardUnit2 = unit2_;
        Commands::SupportGuardUnitHPRatio2 = ratio2_;
    }

private:
    bool hadGuard_;
    Unit* unit_;
    double ratio_;
    Unit* unit2_;
    double ratio2_;
};

}  // namespace qel
