#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The approved budget of an activity by macro-item, which the client-company
// window shows under "PREVENTIVO": the tables TblMaturatiAttivita and
// TblMaturatiAziende rebuilt from the partial approved items, and the grid
// lines listed from QryMacrovociAttivita and QryMacrovociAziende.

enum class LivelloMacrovoci { Attivita, Aziende };

struct RigaPreventivo {
    QString descrizione;  // Descr_Breve
    QString importo;      // "L. 1.936.270" or "E. 1.000,00" by g_Valuta
};

struct PreventivoMacrovoci {
    QList<RigaPreventivo> righe;
    double totale = 0;               // euro, whatever the currency
    bool contributoPrivato = false;  // group 17 approved: its row (17, 0, 0) was added
};

// CaricaMacrovociAttivita / CaricaMacrovociAziende: deletes the activity's
// rows of the table, writes one row per macro-item of the partial table
// with the sum of its items rounded to 2 decimals, lists the query's rows
// (the company level ordered by macro-item) and, when the activity has an
// approved item of group 17, adds the row (activity, 17, 0, 0) after the
// listing. Rows that break a rule are skipped. A database error shows
// "CaricaMacrovociAttivita - " (or "CaricaMacrovociAziende - ") with its
// number and description, titled "Contattare il servizio di assistenza
// V.M.T. riportando questo messaggio", and ends the load with what was read.
//
// With ElencoMacrovoci::Rideterminato (the riconosciuto window) the amounts
// are always shown in euro ("E. 1.000,00") and the activity level lists
// instead its rideterminato: the period-60 Tot_SpesaPieno of
// TabGrdMaturatoQR by macro-item of CdC_Ms_Attivita (working-context
// directive and year) with the Descr_Breve of Centri_di_Costo_Spese.
enum class ElencoMacrovoci { Preventivo, Rideterminato };
PreventivoMacrovoci CaricaMacrovoci(qint32 IdAttivita, LivelloMacrovoci livello,
                                    ElencoMacrovoci elenco = ElencoMacrovoci::Preventivo);

// AggColTotConsAzi: for each company-level macro-item of
// QryMacrovociAziende (by Cod_Gruppo_M, Cod_Spesa_M) the consuntivo of all
// the companies in ConsuntiviAzienda_Provvi (or the work copy `sorgente`),
// as "E. " and the amount ("E. 0,00" without amounts); at most 255
// macro-items. Database errors reach the caller.
QStringList TotaliConsuntivoMacrovociAziende(qint32 IdAttivita,
                                             const QString& sorgente = QStringLiteral("ConsuntiviAzienda_Provvi"));
