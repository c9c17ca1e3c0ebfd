#pragma once
// Form1 on fakes, started with a notes file and the given stored settings.

#include "shell/form1.h"
#include "support/fakes.h"

#include <QPair>
#include <initializer_list>

namespace fakes {

struct StartedForm {
    explicit StartedForm(std::initializer_list<QPair<QString, QString>> settings,
                         const QByteArray& notes = "notes\r\n")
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
