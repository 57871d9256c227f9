#pragma once

// Start-up check of the INI file: without KL5500.ini in the program folder
// the program cannot go on; with it, the shared g_cFileINI is pointed at it.
// Ends the program (EndProgram) after its message when the file is missing.
void VerificaFileIni();
