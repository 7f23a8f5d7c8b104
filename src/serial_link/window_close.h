#pragma once
// Closing the COM edition's main window: at once, stopping the worker,
// unless a configuration write or a firmware upload is posted or running;
// that one finishes first (or ends on its own), and the window closes then.
#include "Unit1.h"

// The main window's close query.
bool QueryMainWindowClose(TForm1& form);
// On the user-interface thread after a transfer has ended: closes form when
// a close waits for it.
void CloseWindowIfWaiting(TForm1& form);
