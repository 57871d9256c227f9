#pragma once

// The check made when the user leaves the receipts-database path window:
// whether the receipts database at the path stored in KL5500.ini (key
// MDB_VX7310 of the section g_cFileINI has selected, "DATABASE ESTERNI"
// for the window) is usable. True only when it holds courses of the
// dossier g_NumPratica, its Corsi has the column "TipoPOR" (exact letter
// case), the flat-rate CIF choice is made where a local dossier needs it,
// it has ConvenzioneSceltaCIFAnnualita with a version of 359 or later, and
// the dossier's courses carry their path codes. Each failure is told to the
// user; after a missing-courses failure the later checks still run and may
// add their own messages. Database errors are shown by cause (3024 file no
// longer there, 3031 not the receipts database, any other: path not valid)
// and give False. The connection g_cnVX7310 is always left closed;
// g_PathMdbVX7310 is left as it was.
void ConnettiVX7310Exit(bool& esito);
