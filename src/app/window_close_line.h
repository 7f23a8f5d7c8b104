#pragma once
// The log box's line when a close of the main window waits for a write of
// the device's memory to end; both editions say it.
inline constexpr char WindowClosesAfterTransferLine[] = "The window closes when the transfer has finished.";
