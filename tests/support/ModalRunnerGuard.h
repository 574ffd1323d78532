#pragma once

// A modal runner for as long as the guard lives: the program's own (exec) comes back however the
// test ends.

#include "ui/ModalDialog.h"

#include <utility>

namespace testsupport {

class ModalRunnerGuard {
public:
    explicit ModalRunnerGuard(ui::ModalRunner runner) { ui::SetModalRunner(std::move(runner)); }
    ~ModalRunnerGuard() { ui::SetModalRunner({}); }
    ModalRunnerGuard(const ModalRunnerGuard&) = delete;
    ModalRunnerGuard& operator=(const ModalRunnerGuard&) = delete;
};

} // namespace testsupport
