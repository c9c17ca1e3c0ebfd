// The notes file's cases that need a POSIX system: a file that exists and cannot be read (a link
// to /proc/self/mem), and an address space limit (setrlimit).

#include "platform/runtime_error.h"
#include "shell/form1.h"
#include "support/fakes.h"
#include "support/started_form.h"
#include "support/text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

TEST(NotesFile, AnUnreadableFileFailsTheReadInsteadOfLookingEmpty)
{
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    std::filesystem::create_symlink("/proc/self/mem", desktop.notesPath());
    EXPECT_ANY_THROW(form.Form_Load());
    EXPECT_TRUE(desktop.settings.reads.empty());
}

// Under an address space limit, a file whose text could not be held is refused with its size in
// the message, before it is read (its bytes alone would not fit) or after (its one long line
// could not be laid out); the text stays empty and the settings are not read.
TEST(NotesFile, AFileTooLargeForMemoryIsRefusedNamingItsSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory leaves no address space limit to set";
#endif
    struct Case {
        const char* what;
        std::uintmax_t size;
        std::uintmax_t room; // what the limit leaves above the memory in use
        const char* inWords;
    };
    const Case cases[] = {
        {"too large to read", std::uintmax_t(256) << 20, std::uintmax_t(256) << 20, "268,435,456 bytes (256.0 MB)"},
        {"a line too long to lay out", std::uintmax_t(64) << 20, std::uintmax_t(512) << 20, "67,108,864 bytes (64.0 MB)"},
    };
    fakes::Desktop desktop;
    Form1 form(desktop.runtime());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.writeNotes("");
        std::filesystem::resize_file(desktop.notesPath(), c.size); // sparse, all one line
        const auto loadUnderTheLimit = [&] {
            long pages = 0;
            std::FILE* statm = std::fopen("/proc/self/statm", "r");
            if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1)
                std::_Exit(3);
            const rlim_t limit = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(c.room);
            const rlimit space{limit, limit};
            ::setrlimit(RLIMIT_AS, &space);
            try {
                form.Form_Load();
            } catch (const platform::RuntimeError& error) {
                const std::u16string message = error.message();
                const bool named = message.find(desktop.notesPath().u16string()) != message.npos &&
                    message.find(testText::latin1(c.inWords)) != message.npos &&
                    message.find(u"more than Quillet can hold in memory") != message.npos;
                std::_Exit(named && desktop.text1.text_.empty() && desktop.settings.reads.empty() ? 0 : 2);
            }
            std::_Exit(1);
        };
        EXPECT_EXIT(loadUnderTheLimit(), ::testing::ExitedWithCode(0), "");
    }
}

TEST(NotesFile, ARevertThatCannotReadTheFileLeavesTextCaretAndEncodingAsTheyWere)
{
    fakes::StartedForm started({}, "K\xe4se\r\n");
    fakes::Desktop& desktop = started.desktop;
    Form1& form = started.form;
    desktop.text1.text_ = u"K\u00e4se und Brot";
    desktop.text1.select(4, 3);
    const int assignmentsBefore = desktop.text1.assignments;
    std::filesystem::remove(desktop.notesPath());
    std::filesystem::create_symlink("/proc/self/mem", desktop.notesPath());
    EXPECT_ANY_THROW(form.mnuRevert_Click());
    EXPECT_EQ(desktop.text1.text_, u"K\u00e4se und Brot");
    EXPECT_EQ(desktop.text1.assignments, assignmentsBefore) << "the text box was touched";
    EXPECT_EQ(desktop.text1.selStart, 4u);
    EXPECT_EQ(desktop.text1.selLength, 3u);
    std::filesystem::remove(desktop.notesPath());
    form.mnuSave_Click();
    EXPECT_EQ(desktop.notes(), "K\xe4se und Brot\r\n") << "saved in another encoding";
}
