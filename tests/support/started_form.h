#pragma once
// Form1 on fakes, started with a notes file and the given stored settings: the one way a test
// gets a started form. A test of the start itself makes the Desktop and Form1 and calls Form_Load.

#include "shell/form1.h"
#include "support/fakes.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace fakes {

struct StartedForm {
    explicit StartedForm(std::initializer_list<std::pair<std::u16string, std::u16string>> settings,
                         const std::string& notes = "notes\r\n")
    {
        desktop.writeNotes(notes);
        for (const auto& [key, value] : settings)
            desktop.storeSetting(key, value);
        form.Form_Load();
    }

    Desktop desktop;
    Form1 form{desktop.runtime()};
};

} // namespace fakes
