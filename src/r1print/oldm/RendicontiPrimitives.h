#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The small routines the older M-layout form's pages share, each the R/1
// page kit's routine under this form's name. The page header
// (StampaIntestazionePagina), the progress bar (AggiornaAvanzamento), the
// pause (Attendi, with AttesaR1::SenzaCedere: the window does not repaint
// meanwhile) and the page-foot signature line (StampaFirmaPiePagina) are
// the kit's own, called by the same names.

// Sets the printer's current x so that the text, printed next in the current
// font, is centred on the printable width: half that width less half the
// text's width in whole twips (an exact half to the even one). The current y
// stays; nothing is printed.
void CentraTesto(const QString& testo);

// "" for Null, otherwise the value's text ("" for an empty text).
QString NullInStringa(const kl::Variant& valore);

// "" for Null, otherwise "/" (an empty text too).
QString BarraSeNonNull(const kl::Variant& valore);

// The word of a teacher type for the "Totale Costo " line of section 5-B:
// the TipoDocenti description without its last character and "I"; "" for a
// type without a row (or with a Null or empty description).
QString DescrizioneTipoDocenti(quint8 tipoDocente);

// The signature blocks, in the printer's font: the captions on y at x +
// 396.9, 4252.5 and 8278.2 twips, the dotted lines (23, 34 and 28 dots) at
// x + 396.9, 3912.3 and 8221.5 on the line after the captions moved down by
// `gap`. The training body's block: "Luogo e data", "Timbro Soggetto
// attuatore", "Firma Legale rappresentante"; the auditor's: "Timbro
// Revisore" and "Firma Revisore".
void StampaFirmaSoggettoAttuatore(double x, double y, double gap);
void StampaFirmaRevisore(double x, double y, double gap);

// Whether no activity of the working-context dossier (GrupOpe, Operatore,
// AnnGest, NumPratica of Corsi; any directive) is reported (Rendicontato
// "S"), or certified (Certificato "S"). Database errors reach the caller.
bool NessunCorsoRendicontato();
bool NessunCorsoCertificato();
