#pragma once

#include <QString>
#include <QtGlobal>

// The value of the spending items of an activity realised (declared) in a
// period, taken from the items' approved parameters (trainees, unit amount,
// course duration, totals) and only the hours from the declaration. A
// calculation of the share module's own: the consuntivo splits compare it
// with the approved amounts. It is not the maturato engine
// (CalcolaMaturatoPerTipo), which values the items differently.
//
// None of the three traps errors: a database error, an approved row missing
// for a realised item (3021) or an empty value among those multiplied or
// summed (94) reaches the caller. An activity type or counting code not
// handled shows its message (critical, "KL5500") and counts 0; a directive
// structure g_StrutturaProgetto other than "S" and "N" shows the structure
// message and ends the program (kl::ProgramEnded).

// The sum of MaturatoVoce over the items declared in the period
// (Qry_Val_Att_e_Ore, the year filter applied also when it is 0) whose
// SoloCofinanziamento is the one given ("N" public items, "S" private-only).
double MaturatoVociRealizzate(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, const QString& TipoAttivita,
                              const QString& SoloCofinanziamento);

// One item, by directive structure and activity type (exact texts):
// "S" with "I"/"C" and "N" with "I" value the activity alone, "N" with
// "P"/"C" count the merged courses, "S" with "P" is 0.
double MaturatoVoce(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo, quint8 Cod_Spesa,
                    const QString& TipoAttivita);

// One item by its counting code (1, 4, 10, 13, 99 valued; 14 and 15 give 0;
// any other shows "ANOMALIA: codice conteggio ..." and gives 0). 0 when the
// item has no declared row in the period; AnnoSolare 0 stands for any year.
double MaturatoVocePerCodiceConteggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                                      quint8 Cod_Spesa, bool ConAccorpati);
