// The print job's cases that need a POSIX system: links at the spool file's name, and the spool
// file's permission bits.

#include "platform/text_file.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"

#include <filesystem>
#include <functional>
#include <string>
#include <gtest/gtest.h>

// Each case puts a symbolic link at the spool file's name before printing. The job must put a file
// of its own there, so that victim keeps its text and nowhere is never created.
TEST(PrintJob, ALinkAtTheSpoolNameIsReplacedAndNotFollowed)
{
    fakes::StartedForm started({});
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"secret";
    const std::filesystem::path victim = desktop.directory.path() / "victim";
    const std::filesystem::path nowhere = desktop.directory.path() / "nowhere";
    const struct {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"a link to another file", [&] { std::filesystem::create_symlink(victim, form.TempFile()); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(nowhere, form.TempFile()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::saveTextAtomically(victim.u16string(), {u"victim's own"}, platform::TextEncoding::Utf8);
        c.place();
        std::string during;
        // The spool file is gone once mnuPrint_Click returns, so its bytes are caught while the
        // printer is taking lines; the first non-empty read is kept.
        desktop.printer.beforeLine = [&](const std::u16string&) {
            if (during.empty())
                during = platform::readFileBytes(form.TempFile());
        };
        form.mnuPrint_Click();
        EXPECT_EQ(during, "secret\r\n");
        EXPECT_FALSE(platform::fileEntryExists(form.TempFile()));
        EXPECT_EQ(platform::readFileBytes(victim.u16string()), "victim's own");
        // symlink_status looks at the entry itself and does not follow it, so even a dangling link
        // at this path would count as existing.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nowhere)));
    }
    // One document for each case. The printed line carries five leading spaces that the spool
    // file's bytes, checked above, do not have.
    ASSERT_EQ(desktop.printer.documents.size(), 2u);
    for (const fakes::PrintedDocument& document : desktop.printer.documents)
        EXPECT_EQ(document[0][2].text, u"     secret");
}

// The notes are nobody else's to read while they wait in the spool file.
TEST(PrintJob, TheSpoolFileIsReadableByItsOwnerAlone)
{
    fakes::StartedForm started({});
    // Starts with every bit set, so the test fails if the hook never runs.
    std::filesystem::perms permissions = std::filesystem::perms::all;
    started.desktop.printer.beforeLine = [&](const std::u16string&) {
        permissions = std::filesystem::status(std::filesystem::path(started.form.TempFile())).permissions();
    };
    started.form.mnuPrint_Click();
    // Masks out the owner's bits, which are left unchecked.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}
