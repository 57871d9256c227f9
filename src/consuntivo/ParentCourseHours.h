#pragma once

#include <QString>
#include <QtGlobal>

// The hours of an activity in the working-context period (g_AnnoSolare with
// g_QuadrimestreNum) over the spending items that make up its duration
// (Centri_Di_Costo_Spese.Concorre_Totale_Ore "S"), read from `tabella`: the
// saved rows (Val_Att_e_Ore) or their work copy (Val_Att_e_Ore_Provvi).
// Empty hours do not count; 0 when no row counts. Database errors reach the
// caller.
double OreTotaliPeriodo(const QString& tabella, qint32 IdAttivita);

// The saved hours of the period of the course in which the handicap
// intervention IdAttivita takes place (its IdCorsoPadre), by
// OreTotaliPeriodo. An activity without a Corsi row shows "ANOMALIA:
// impossibile trovare il corso padre dell'intervento handicap selezionato.
// ..." (title `titolo`, critical icon) and ends the program; so does one
// whose IdCorsoPadre is empty, unless the caller counts it as 0 hours.
enum class PadreVuoto { Termina, ZeroOre };
double CalcolaOreCorsoPadre(qint32 IdAttivita, const QString& titolo = QStringLiteral("KL5500"),
                            PadreVuoto padreVuoto = PadreVuoto::Termina);
