/*
 * Keeps a list of the live prompts, which constructors join and the destructor leaves.
 */
#include "player/StartPrompt.h"

#include <algorithm>

namespace {
std::vector<StartPrompt*>& List() {
    static std::vector<StartPrompt*> list;
    return list;
}
} // namespace

StartPrompt::StartPrompt() {
    List().push_back(this);
}

// Delegates so that a copy is listed too; otherwise its destructor would erase the end iterator.
StartPrompt::StartPrompt(const StartPrompt&) : StartPrompt() {}

StartPrompt::~StartPrompt() {
    auto& list = List();
    list.erase(std::find(list.begin(), list.end(), this));
}

const std::vector<StartPrompt*>& StartPrompt::existing() {
    return List();
}
