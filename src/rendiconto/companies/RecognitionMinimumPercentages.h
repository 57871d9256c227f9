#pragma once

class FinestraCofinanziamento;

// The minimum private co-financing percentages of the activity's client
// companies (g_IdAttivita) as the region's co-financing service gives them,
// checked before the client-company window at riconosciuto saves.
//
// The first check after the window opened (no TempPercAzienda: the window
// drops it when it loads) asks for them (ScaricoDatiRicalcoloCofinanziamento,
// which first deletes a reply file left by an earlier request) and loads
// the reply file's lines of this activity into TempPercAzienda in one
// transaction, telling how many lines of other activities it left out; the
// file is deleted once read. No file, one without lines of this activity
// (told; no table is left), one that does not read (told, nothing loaded)
// or one whose companies are not the approved ones gives False. Later checks reuse the table. True when every company
// of the activity at consuntivo has a percentage not below its downloaded minimum. Database errors reach the caller.
bool VerificaPercentualiMinimeCofinanziamento(FinestraCofinanziamento& finestra);
