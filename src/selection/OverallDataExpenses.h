#pragma once

#include <QString>

#include <functional>
#include <optional>

// The expenses by macro-item and the completeness notices of the overall
// data of the agreement (the two windows differ only in the name their
// messages carry: "Sez1_DatiComplessivi_P" for the P window).

// One row of GrdSpese: the macro-item's description, then the maturato
// (headed "Totale Preventivo" in the P window), consuntivo and riconosciuto
// texts, each "L. " or "E. " (g_Valuta "LIRE" or not) and the amount in
// "###,###,###,##0" (lire) or "###,###,##0.00" (euro).
struct RigaSpese {
    QString descrizione;
    QString maturato;
    QString consuntivo;
    QString riconosciuto;
};

// CaricaSpese: the maturato of QryMacrovoci by macro-item code and
// description (ascending), with the consuntivo (Consuntivi) and
// riconosciuto (Riconosciuti) sums matched by Cod_Gruppo_M alone, over the
// dossier's courses (GrupOpe, Operatore, AnnGest, NumPratica) merged into
// another (ProgrAccorp > 0) under g_StrutturaProgetto "S", not merged under
// "N"; maturato and consuntivo of the courses with Rendicontato 'S',
// riconosciuto of those with Certificato 'S'. Lire maturato: the euro sum x
// 1936.27 rounded half to even to the lira; lire consuntivo and riconosciuto
// come from their own lire columns. A macro-item without consuntivo or
// riconosciuto shows 0; a Null maturato or consuntivo sum shows the prefix
// alone, a Null riconosciuto 0. Rows are handed to `aggiungi` in order.
// Another structure: the structure message and the end of the program.
// Any other error: "<window> (CaricaSpese) - number - description"
// (critical, title "Contattare il V.M.T."), the rows handed so far kept.
void CaricaSpese(const QString& finestra, const std::function<void(const RigaSpese&)>& aggiungi);

// ControllaRen / ControllaRicon: whether LblMsg / LblMsg2 shows: no course
// of the dossier (any type, merged or not) has the empty text in
// Rendicontato / Certificato (a Null is not pending). On an error the
// message "<window> (ControllaRen) - ..." and nothing (the notice keeps its
// visibility).
std::optional<bool> ControllaRen(const QString& finestra);
std::optional<bool> ControllaRicon(const QString& finestra);
