#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// Rules fixed in the program by directive and management year.

// The directive-year key: the code without leading zeros, "-", the
// management year as stored ("60-2009").
QString ChiaveDirettivaAnno(quint8 CodDiret, const QString& AnnGest);

// The working-context directive follows the current generation of rules:
// management year 2010 or later, or one of the 58 listed directive-year
// pairs of 2007-2009. A management year that is not numeric raises 13.
bool DirettivaConSezioneVAOre();

// Whether a declaration of the period (99 = closing) in the calendar year is
// coherent with the management year under the directive.
bool PeriodoSuccessivoAmmesso(const QString& NumPratica, int Quadrimestre, int AnnoSolare, int AnnGest, int CodDiret);

// The activity is of directive 60 with action code 10, 21, 22 or 30.
bool AttivitaAzioneEsclusa(qint32 IdAttivita);

// Every activity of the dossier of the reported types is an excluded action
// (True also when there is none).
bool ElencoAttivitaTipo(const QString& NumPratica);

// The activity's title is exactly "Azione di Sistema".
bool AttivitaAzioneDiSistema(qint32 IdAttivita);

// "regionale" for the region's own code "RV" (exact), "provinciale" for any
// other value, Null included.
QString DescrizioneTipoPratica(const kl::Variant& codice);
