// Copy, Cut, Paste and Delete on the selection of whichever control has the focus, through the
// clipboard's plain text.

#include "platform/clipboard.h"
#include "platform/screen.h"
#include "shell/form1.h"

void Form1::mnucopy_Click()
{
    rt_.clipboard.clear();
    platform::Control& control = rt_.screen.activeControl();
    rt_.clipboard.setText(control.selText());
}

// Cut keeps what it removes on the clipboard, as a user of Ctrl+X expects; with nothing to
// remove it changes nothing, the clipboard included.
void Form1::mnucut_Click()
{
    platform::Control& control = rt_.screen.activeControl();
    const std::u16string selected = control.selText();
    if (selected.empty())
        return;
    rt_.clipboard.clear();
    rt_.clipboard.setText(selected);
    control.setSelText({});
}

void Form1::mnupaste_Click()
{
    const std::u16string text = rt_.clipboard.text();
    rt_.screen.activeControl().setSelText(text);
}

void Form1::mnuDelete_Click()
{
    rt_.screen.activeControl().setSelText({});
}
