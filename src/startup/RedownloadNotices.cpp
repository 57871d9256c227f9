#include "startup/RedownloadNotices.h"

#include "core/DossierActivityPredicates.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

void VerificaIscrizioniApprendistato() {
    QString elenco;
    const auto rs = snapshotLocale(QStringLiteral(
        "SELECT Corsi.NumPratica, Direttiva.ObbligoFineCorso FROM (AllieviIscrizioni INNER JOIN Corsi ON "
        "AllieviIscrizioni.IdAttivita = Corsi.IdAttivita) LEFT JOIN Direttiva ON (Corsi.CodDiret = Direttiva.CodDiret) "
        "AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE (AllieviIscrizioni.OreModulo IS NULL OR "
        "AllieviIscrizioni.OreModulo = 0) AND Corsi.IdAttivita <> Corsi.IdCorsoPrincipale AND "
        "Corsi.RendicontoTrasmesso = False AND Corsi.CodDiret = 13 AND AllieviIscrizioni.Ritirato = False GROUP BY "
        "Corsi.NumPratica, Direttiva.ObbligoFineCorso HAVING Direttiva.ObbligoFineCorso = 'S'"));
    for (; !rs->eof(); rs->moveNext()) elenco += CampoInStringa(rs->field(0), QStringLiteral("str")) + kACapo;
    rs->close();
    if (elenco.isEmpty()) return;
    kl::MsgBox(righeMessaggio({QStringLiteral("Le pratiche sottoelencate sono state scaricate prima "
                                              "dell'aggiornamento dell'applicativo"),
                               QStringLiteral("Il calcolo delle ore di presenza degli allievi sui moduli per "
                                              "apprendisti è variato."),
                               QStringLiteral("E' necessario aggiornare i dati delle frequenze rieffettuando lo "
                                              "scarico (dal menù rendiconto) delle seguenti pratiche."),
                               elenco}),
               kl::vbInformation, QStringLiteral("Controllo Iscrizioni Apprendistato"));
}

QString verificaAssenzaCaratteristiche57_2006() {
    QStringList pratiche;
    {
        const auto rs = snapshotLocale(QStringLiteral(
            "SELECT DISTINCT NumPratica FROM Corsi WHERE CodDiret = 57 AND AnnGest = '2006' ORDER BY NumPratica"));
        for (; !rs->eof(); rs->moveNext()) pratiche << CampoInStringa(rs->field(0), QStringLiteral("str"));
    }
    QString elenco;
    for (const QString& pratica : pratiche)
        if (EsistonoCorsiSenzaCaratteristiche(pratica)) elenco += kACapo + pratica + kACapo;
    return elenco;
}

void AvvisaAssenzaCaratteristiche57_2006(const QString& elenco) {
    kl::MsgBox(QStringLiteral("E' stata riscontrata l'assenza delle caratteristiche delle attività per le seguenti "
                              "pratiche:") +
                   kACapo + elenco + kACapo +
                   QStringLiteral("E' necessario procedere all'aggiornamento della pratica dal menù rendiconto."),
               kl::vbInformation, QStringLiteral("Direttiva 57-2006   (ASSENZA CARATTERISTICHE)"));
}
