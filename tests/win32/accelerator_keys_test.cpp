/*
 * Checks how the key text of a menu entry becomes a Win32 accelerator: a table of texts with the
 * flags and key code each must give, then texts that must give no accelerator.
 */
#include "platform/win32/accelerator_keys.h"

#include <gtest/gtest.h>

using platform::win32::acceleratorFor;

TEST(AcceleratorKeys, KeySequencesOfTheMenuDesign)
{
    struct Row {
        const char* keys;
        BYTE flags;
        WORD key;
    };
    const Row rows[] = {
        {"F2", FVIRTKEY, VK_F2},
        {"F11", FVIRTKEY, VK_F11},
        {"Ctrl+S", FVIRTKEY | FCONTROL, 'S'},
        {"Ctrl+V", FVIRTKEY | FCONTROL, 'V'},
        {"Shift+Del", FVIRTKEY | FSHIFT, VK_DELETE},
        {"Ctrl+Shift+Ins", FVIRTKEY | FCONTROL | FSHIFT, VK_INSERT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        const auto accel = acceleratorFor(row.keys, 123);
        // Stops the test on an empty result, since the lines below dereference it.
        ASSERT_TRUE(accel.has_value());
        EXPECT_EQ(accel->fVirt, row.flags);
        EXPECT_EQ(accel->key, row.key);
        EXPECT_EQ(accel->cmd, 123);
    }
}

TEST(AcceleratorKeys, TextsThatNameNoKey)
{
    // Case and spelling count: Ctrl+s and Shift+Delete must fail where Ctrl+S and Shift+Del pass.
    for (const char* keys : {"", "Ctrl+", "F0", "F25", "F2x", "Ctrl+s", "Hyper+F2", "Shift+Delete"}) {
        SCOPED_TRACE(keys);
        EXPECT_FALSE(acceleratorFor(keys, 1).has_value());
    }
}
