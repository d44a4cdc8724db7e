// Loading definition text in tests: warnings are collected, and a fault is caught with its report.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "data/data_file.h"

namespace qel::data_tests {

struct Warnings : DataReporter {
    void Warn(const DataProblem& problem) override { problems.push_back(problem); }
    std::vector<Text> Messages() const {
        std::vector<Text> messages;
        for (const auto& problem : problems) messages.push_back(problem.message);
        return messages;
    }
    std::vector<DataProblem> problems;
};

/// The report of the record that stopped `load`, which takes a reporter.
template <class Load>
DataProblem FaultOf(const Load& load) {
    Warnings warnings;
    try {
        load(warnings);
    } catch (const DataFault& fault) {
        return fault.problem();
    }
    ADD_FAILURE() << "the load went through";
    return {};
}

}  // namespace qel::data_tests
