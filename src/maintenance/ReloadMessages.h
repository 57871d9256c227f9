#pragma once

#include <QStringList>

#include <functional>

// The lines the checks before a transmission show when the dossier's
// downloaded data cannot be had or its reload found rows gone; each caller
// shows them in its own box.

// "A causa di una anomalia non è possibile effettuare la verifica " +
// `verifica`, then the three lines on a temporary connection problem.
QStringList RigheScaricoNonRiuscito(const QString& verifica);

// "Per la pratica <n> la situazione " + `cosa` + " ", "non risulta
// aggiornata.", "E' necessario riscaricare la pratica " + `daDove`, the two
// lines on the automatic correction, then `ultima`.
QStringList RigheSituazioneNonAggiornata(const QString& cosa, const QString& daDove, const QString& ultima);

// The partners and delegable items of the dossier downloaded by `scarica`
// and reloaded (AggiornaPartnerDaScarico, AggiornaDelegaDaScarico): True
// when nothing vanished. A failed download, a partner or a delegable item
// gone: its information box ("Impossibile procedere con i controlli sulle
// spese.", "Controllo Partner.", "Controllo Deleghe.") and False. The
// caller holds the receipts database as the reloads need it.
bool PartnerEDelegheVerificati(const std::function<bool()>& scarica);
