/*
 * Routes every message box and file dialog through Dialogs(), which returns the installed provider
 * or else a Qt provider built on first use. The box helpers supply each box's kind and caption;
 * TFileDialog passes its fields on as a request and keeps the chosen name.
 */
#include "dialogs.h"

#include "application.h"
#include "qt_dialogs.h"

namespace {

TDialogProvider* installed = nullptr;

}  // namespace

TDialogProvider& Dialogs() {
  static QtDialogProvider qtProvider;
  return installed ? *installed : qtProvider;
}

void SetDialogProvider(TDialogProvider* provider) { installed = provider; }

void InformationBox(const std::string& text) {
  Dialogs().ShowMessageBox({TMessageBoxKind::Information, "Information", text});
}

void InformationBox(const TTextNamingFile& text) {
  TMessageBoxRequest box{TMessageBoxKind::Information, "Information", text.Text()};
  box.QuoteFileName(text);
  Dialogs().ShowMessageBox(box);
}

void PlainMessageBox(const std::string& text) {
  Dialogs().ShowMessageBox({TMessageBoxKind::Plain, Application->Title(), text});
}

TFileDialog::TFileDialog(TFileDialogKind kind, std::string fileName, std::string filter)
    : FileName(std::move(fileName)), Filter(std::move(filter)), kind_(kind) {}

bool TFileDialog::Execute() {
  auto chosen = Dialogs().ExecuteFileDialog({kind_, InitialDir, FileName, Filter});
  if (!chosen) return false;
  FileName = *chosen;
  // Without a slash, npos plus 1 wraps to 0; a dot in a folder name is ignored, so "/a.b/file"
  // still gets the default extension.
  const std::size_t nameStart = FileName.find_last_of('/') + 1;
  if (!DefaultExt.empty() && FileName.find('.', nameStart) == std::string::npos) FileName += "." + DefaultExt;
  return true;
}
