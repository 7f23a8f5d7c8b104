/*
 * Opens the COM port chosen in ComboBox2 through SerialPortCalls and sets it up. On success the
 * handle stays in ComPort. Any failed step logs it and shows an information box, and a failure
 * after the open also closes the port and resets ComPort.
 */
#include "serial_port.h"

#include <string>

#include "Unit1.h"
#include "dialogs.h"
#include "log_categories.h"
#include "open_error_line.h"

TSerialPortCalls SerialPortCalls;
TComHandle ComPort = InvalidComHandle;

namespace {

// Items 0 to 8 map to COM1 to COM9.
constexpr int ComPortCount = 9;

bool OpenFailed(const char* step, const std::string& box = SerialPortOpenErrorText) {
  qCInfo(lcSerial, "Open port: %s failed", step);
  InformationBox(box);
  return false;
}

std::string PortNotListedText(const std::string& typed) {
  return "Serial port \"" + typed + "\" not found. Please choose a port from the list.";
}

bool SetUpFailed(const char* step) {
  CloseComPort(ComPort);
  ComPort = InvalidComHandle;
  return OpenFailed(step);
}

}  // namespace

// A port name typed into the list that is one of its items (letter case
// and blanks around it ignored) selects that item; any other opens nothing.
bool TForm1::OpenSerialPort() {
  const int index = ComboBox2->NamedItemIndex();
  if (index < 0 || index >= ComPortCount) {
    return OpenFailed("choosing the port (no COM port selected)", PortNotListedText(ComboBox2->Text()));
  }
  ComboBox2->SetItemIndex(index);
  // Example: item index 2 opens COM3.
  const std::string name = "COM" + std::to_string(index + 1);
  qCInfo(lcSerial, "Open port: %s", name.c_str());
  const TComHandle port = SerialPortCalls.Open(name);
  if (port == InvalidComHandle) {
    const TComOpenFailure failure = LastComOpenFailure();
    OpenFailed("opening the port");
    Memo1->AddLine(PortOpenErrorLine(name, failure));
    return false;
  }
  // The handle is stored before set-up so that SetUpFailed can close it and reset ComPort to
  // InvalidComHandle.
  ComPort = port;

  TComSettings settings;
  if (!SerialPortCalls.BuildSettings(SerialPortModeText, settings)) return SetUpFailed("building the settings");
  // DTR and RTS are forced off after the settings are built, whatever the mode text asks for.
  settings.DtrOn = false;
  settings.RtsOn = false;
  // Time-outs are set before the line state. Either failure closes the port.
  if (!SerialPortCalls.SetTimeouts(ComPort, SerialPortTimeouts)) return SetUpFailed("setting the time-outs");
  if (!SerialPortCalls.SetState(ComPort, settings)) return SetUpFailed("setting the line state");

  qCInfo(lcSerial, "Open port: %s set up, %s, DTR and RTS off", name.c_str(), SerialPortModeText);
  InformationBox(SerialPortOpenedText);
  return true;
}
