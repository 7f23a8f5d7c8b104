// The COM edition's hooks into the main window.
#include "Unit1.h"
#include "window_close.h"

const char* const EditionSuffix = " (COM Bootloader)";

void EditionConstructorAdditions(TForm1& form) {
  form.OnCloseQuery = [&form] { return QueryMainWindowClose(form); };
}
