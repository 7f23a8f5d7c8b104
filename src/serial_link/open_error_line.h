#pragma once
// The log box line after the box "Serial port open error. ...": why the
// port did not open and what to do about it.
#include <string>

#include "com_port.h"

// name is the COM port that was to be opened ("COM1").
std::string PortOpenErrorLine(const std::string& name, const TComOpenFailure& failure);
