#pragma once

#include <QString>
#include <QtGlobal>

// The activity types a directive reports in its final report, and lists of
// activities, as SQL list operands of IN: "( 'C', 'P' )", "( 12, 15 )",
// "(12, 15)".
//
// A list with nothing in it is always the empty list kElencoSqlVuoto,
// "( NULL )": it keeps "TipoAttivita in " + list valid SQL and selects no
// row. Callers that must refuse to go on without reported types ask
// DirettivaSenzaTipiAttRendiconto() (or ElencoSqlVuoto on a list).
inline const QString kElencoSqlVuoto = QStringLiteral("( NULL )");

// True for the empty list (also for the empty text and a bare ")" that an
// unloaded or older value may hold).
bool ElencoSqlVuoto(const QString& elenco);

// True when g_TipoAttRendiconto selects no activity type.
bool DirettivaSenzaTipiAttRendiconto();

// The reported types of the working-context directive. A missing directive
// shows "Base dati non completa" and gives the empty list; a Null or empty
// TipoAttRendiconto gives the empty list.
QString RicavaTipoAttRendiconto();

// The same for a directive given by key, without message: a missing row is
// an error for the caller (3021).
QString RicavaTipoAttRendicontoDir(quint8 CodDiret, const QString& AnnGest);

// True when the letter is one of the working-context directive's reported
// types (exact, case-sensitive). A missing directive is 3021.
bool LeggiTipoAttRendiconto(const QString& TipoAttivita);

// The working-context dossier's activities of the reported types, "( 12, 15 )".
QString ElencoAttivitaPerTipo();

// Every activity of the operation, "(12, 15)".
QString ElencoAttivitaOperazione(qint32 IdOperazione);
