#pragma once

// The daily repair and compaction of KL5500.mdb, the last step of the
// start-up. Once per calendar day (the settings store's entry "FP" / "Viduv
// Koral55" / "Data_Ultima_Compattazione", a dd/mm/yyyy date, "01/01/90" when
// absent): closes the splash, shows Avvio as the waiting notice, closes
// g_dbKL5500, repairs the file, compacts it into C_KL5500.mdb and puts the
// copy in place of KL5500.mdb by a rename (a failure leaves the original
// whole), writes today's date and reopens the database exclusively.
// Any error (an unreadable date included) writes today's date all the same,
// shows "Compattazione - <n> - <description>", removes C_KL5500.mdb,
// reopens the database when it is closed and returns: the start-up goes on.
void Compattazione();
