// The Help menu: the usage text titled with the version, and the About box.

#include "help/help_texts.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "shell/form1.h"

void Form1::mnuHow2Use_Click()
{
    const platform::Version version = rt_.app.version();
    rt_.messageBox.show(help::usageText(CrLf_), help::versionString(version));
}

void Form1::mnuAbout_Click()
{
    rt_.messageBox.show(help::aboutText(rt_.app.version(), CrLf_), u"Quillet");
}
