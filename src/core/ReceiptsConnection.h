#pragma once

#include <QString>

// The connection g_cnVX7310 to the sibling receipts database (TenutaDoc.mdb
// at g_PathMdbVX7310), opened with that database's own password, a setting
// of the installation (KL5500.ini, section "DATABASE ESTERNI", key
// "Password_VX7310").
//
// Users of the connection open it, run their queries, and close it.

// Replaces g_cnVX7310 by a new connection and opens it. The mode is compared
// upper-cased: "ESCLUSIVO" opens the file exclusively (refused while anybody
// else has it open), "MULTIUTENZA" - or any other text - shared for reading
// and writing. A failure (file missing 3024, password refused 3031, file in
// use 3356) leaves g_cnVX7310 empty and reaches the caller.
void ApriConnessioneVX7310(const QString& modo);

// Closes g_cnVX7310 and empties the reference; nothing when it is not open.
void ChiudiConnessioneVX7310();

// The receipts database's password as the installation sets it, for the
// other ways into the same file.
QString PasswordVX7310();
