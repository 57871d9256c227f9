#pragma once

#include <QString>
#include <QtGlobal>

class LettureChiusura;

// The maturato of one spending item of an activity, in euro and unrounded,
// decided by the directive structure g_StrutturaProgetto and the activity's
// type (compared exactly: "i" is not "I"):
//
//   structure  type        action
//   "S"        "I", "C"    calculator, merged courses left out
//   "S"        "P"         0, nothing read
//   "N"        "I"         calculator, merged courses left out
//   "N"        "P", "C"    calculator, merged courses counted
//   "S"/"N"    other       "ANOMALIA: tipo attività ..." (critical, "KL5500"), 0
//   other (also empty)     the structure message (critical, "KL5500"), then
//                          the program ends (kl::ProgramEnded)
//
// An empty calculator result (a product with an empty stored value) cannot
// be turned into a number and fails with 94.

// Whether the maturato of an activity of type TipoAttivita counts, beside
// its own declared rows, those of the courses merged into it (ProgrAccorp
// above 0, IdCorsoPrincipale the activity): "P" and "C" under structure
// "N", as the table above says. A merged course's amounts are then in its
// principal's, and a sum over the dossier that takes both counts them twice.
bool MaturatoContaAccorpati(const QString& TipoAttivita);

// On the final tables. Every failure, its own or the calculator's, is shown
// naming the activity and the item, "CalcolaMaturatoPerTipo - attività <id>,
// voce <gruppo>.<spesa> - number - description" (OK button, the program's
// title), and then reaches the caller as a kl::ToldError, so
// that no caller tells it again; in the "DEBUG" run mode the user may retry
// the item (a bounded number of times) first.
double CalcolaMaturatoPerTipo(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                              const QString& TipoAttivita);
// The same with the dossier's closing rows read once (`letture`) given to
// the calculator.
double CalcolaMaturatoPerTipo(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                              const QString& TipoAttivita, const LettureChiusura* letture);

// On the final tables; failures reach the caller.
double CalcolaMaturatoPerTipoRideterminati(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo,
                                           int Cod_Spesa, const QString& TipoAttivita);

// On the work copy of the declared values; failures reach the caller.
double CalcolaMaturatoPerTipoProvvi(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                                    const QString& TipoAttivita);

// By the second calculator (year always filtered, approved hours for codes
// 10 and 13). Under structure "N" of an L2 directive with project operations
// (DirettivaL2OperazioniP): "P" gives 0, "C" counts the merged courses, any
// other type ("I" included) gives the activity-type message ending with a
// point. Its messages are worded "... servizio di assistenza V.M.T. ...".
// Failures reach the caller.
double CalcolaMaturatoPerTipo2(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                               const QString& TipoAttivita);

// The closing maturato with trainees and hours given; the merged courses are
// never counted. Failures reach the caller.
double CalcolaMaturatoPerTipoParametri(qint32 IdAttivita, int Allievi, int Ore, int Cod_Gruppo, int Cod_Spesa,
                                       const QString& TipoAttivita);
