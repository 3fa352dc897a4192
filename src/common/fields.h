#pragma once
#include <span>
#include <string_view>

#include "flag.h"

// The named flags and stages of a set's state record, for the scenario runner and the tests.
template <class State>
struct Field {
    const char* name;
    Flag State::* flag = nullptr;    // a flag, or
    Stage State::* stage = nullptr;  // a stage
};

template <class State>
const Field<State>* findField(std::span<const Field<State>> fields, std::string_view name) {
    for (const auto& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}
