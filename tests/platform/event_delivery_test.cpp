/*
 * Checks that EventDelivery runs a handler, reports whether it went through, turns a RuntimeError
 * into a message box and refuses handlers after endProgram().
 */
#include "platform/event_delivery.h"
#include "platform/runtime_error.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

TEST(EventDelivery, AFailingHandlerIsShownInABoxTitledQuilletAndTheProgramGoesOn)
{
    fakes::Application app;
    fakes::MessageBox box;
    platform::EventDelivery delivery(app, box);
    int after = 0;
    EXPECT_FALSE(delivery.deliver([&] {
        // The throw skips the increment below it, so after stays 0 until the second delivery.
        throw platform::RuntimeError(u"Cannot save /x/quillet.txt: No space left on device");
        ++after;
    }));
    EXPECT_EQ(after, 0);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].text, u"Cannot save /x/quillet.txt: No space left on device");
    EXPECT_EQ(box.shown[0].title, u"Quillet");
    EXPECT_TRUE(delivery.deliver([&] { ++after; }));
    EXPECT_EQ(after, 1);
}

TEST(EventDelivery, NoEventRunsOnceTheProgramHasEnded)
{
    fakes::Application app;
    fakes::MessageBox box;
    platform::EventDelivery delivery(app, box);
    int runs = 0;
    // The handler that ends the program still counts as delivered; the refusal starts with the
    // next one.
    EXPECT_TRUE(delivery.deliver([&] { ++runs; app.endProgram(); }));
    EXPECT_FALSE(delivery.deliver([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}
