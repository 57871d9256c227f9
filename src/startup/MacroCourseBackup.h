#pragma once

// The copy of KL5500.mdb kept before the correction of the 39-2004
// macro-courses: after telling the user, KL5500.mdb is closed and copied to
// "KL5500_39-2004.bak_<n>" in the program folder, n the first of 0..255
// whose file does not exist (earlier copies are never touched; with all 256
// taken nothing is copied and nothing more is said). The copy is written
// under a temporary name and renamed, so a failed copy never takes a
// number. The database is reopened in every case. A failure shows
// "<number> - <description>" and returns; it does not stop the correction.
void CreaCopiaBackUp();
