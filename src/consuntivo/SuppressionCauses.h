#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The suppression data the section-1 window offers and shows.

// The causes the operator may give when withdrawing an activity: an empty
// first item, then the causes 108, 110 and 113 of CausaleSoppressione in
// code order, each as the code, three blanks and the description; no
// other cause, whatever the table holds.
QStringList VociCausaliSoppressione();

// Why an activity may not be reported, from its Corsi row: "CAUSALE
// SOPPRESSIONE: " and the description of its suppression cause when there
// is one, otherwise "STATO AVANZAMENTO: " and the description of its
// progress state; an empty text when neither description is found (the
// caller then keeps its own caption).
QString MotivoNonRendicontabile(qint32 IdAttivita);

// The description of a suppression cause (CausaleSoppressione.CodCausale
// given as text); an empty text when the table has no such cause or no
// description.
QString DescrizioneCausaleSoppressione(const QString& codice);
