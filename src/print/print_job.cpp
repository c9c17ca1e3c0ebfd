// The print job: the text spooled to a file, read back line by line, word-wrapped and paginated.

#include "shell/form1.h"

void Form1::mnuPrint_Click() {}

void Form1::PrintPageHeader() {}
