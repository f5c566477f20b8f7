// Answers the open grown-up gate as a grown-up would: once its first half second is over, the
// two digits of the answer on its keys (or of a wrong one). Fails the test when no gate is up.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/base/GrownUpGate.h"

namespace lullwick::test {

inline void AnswerGrownUpGate(Engine& e, bool right = true) {
    GrownUpGate* gate = e.FindObjectOfType<GrownUpGate>();
    ASSERT_NE(gate, nullptr) << "no grown-up gate is up";
    e.Frame(GrownUpGate::kDeafSeconds);
    e.Frame();
    ASSERT_TRUE(gate->Listening());
    int n = gate->Answer();
    if (!right) n = n == 10 ? 12 : n - 1;
    gate->_Keys[size_t(n / 10)]->Require<Button>().Press();
    gate->_Keys[size_t(n % 10)]->Require<Button>().Press();
}

}  // namespace lullwick::test
