#pragma once

#include <functional>

// The receipts-database path window (PathVX7310, in the menu's window
// library) shown by the context loader: the program installs at its start
// how the window is shown modally; the loader calls
// MostraFinestraPercorsoVX7310 with g_PathMdbVX7310 and g_Provenienza set.

// Installs how the window is shown (an empty function: none).
void ImpostaFinestraPercorsoVX7310(std::function<void()> mostra);

// Shows the window through the installed function and returns when it is
// closed; nothing when none is installed.
void MostraFinestraPercorsoVX7310();
