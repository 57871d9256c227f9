#include "selection/Sez1Compilation82.h"

#include "calc/MaturatoGridTable.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/FlatRateCifChoice.h"

#include <QList>

#include <optional>

namespace compilazione82_detail {

kl::Database& locale() { return databaseAperto(g_dbKL5500); }

void eseguiLocale(const QString& sql) { locale().execute(sql, kl::FailOnError); }

QString pratica() { return sqlTesto(g_NumPratica); }

QString attivitaPratica() {
    return QStringLiteral("(SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + pratica() + QLatin1Char(')');
}

QString corsiPratica() {
    return QStringLiteral("(SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + pratica() +
           QStringLiteral(" AND TipoAttivita = 'C')");
}

// The course's approved rows in the database's order, the first one taken.
QString approvatiCorsiPratica(const QString& assegnazioni) {
    return QStringLiteral(
               "UPDATE Corsi INNER JOIN Corsi_Spese_Approvate ON Corsi.IdAttivita = "
               "Corsi_Spese_Approvate.IdAttivita SET ") +
           assegnazioni + QStringLiteral(" WHERE Corsi.NumPratica = ") + pratica() +
           QStringLiteral(" AND Corsi.TipoAttivita = 'C'");
}

// A value written into a statement: Null, a quoted text or a number with
// the point as decimal separator.
QString valoreSql(const kl::Variant& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("Null");
    if (v.isString()) return sqlTesto(v.stringValue());
    return sqlNumero(kl::CDbl(v));
}

bool confermato(const QString& testo, const QString& titolo) {
    return kl::MsgBox(testo, kl::vbYesNo, titolo) == kl::Answer::Yes;
}

bool rifiutato(bool bloccato, const QString& blocco) {
    if (bloccato) {
        kl::MsgBox(blocco);
        return true;
    }
    if (!DirettivaL2OperazioniP()) {
        kl::MsgBox(QStringLiteral("Questa funzionalità è attiva solo per la Direttiva 82 e simili."));
        return true;
    }
    return false;
}

}  // namespace compilazione82_detail

namespace comp82 = compilazione82_detail;

void CompilazioneAutomaticaConsuntivoEdizioni() {
    if (comp82::rifiutato(LeggiConsuntivoStampato(g_NumPratica), QStringLiteral("E' già stato richiesto il revisore.")))
        return;
    if (!comp82::confermato(QStringLiteral("Confermando l'operazione verrà effettuata la compilazione automatica del "
                                           "Consuntivo per tutte le Edizioni della pratica."),
                            QStringLiteral("Confermi la Compilazione Autimatica Consuntivo?")))
        return;
    kl::Transaction transazione(comp82::locale());
    ImpostaDateCorsi82();
    AzzeraConsuntivoPratica();
    CompilaConsuntivi82();
    transazione.commit();
}

void CompilazioneAutomaticaRiconosciutoEdizioni() {
    if (comp82::rifiutato(RendicontoTrasmessoPratica(g_NumPratica),
                          QStringLiteral("E' già stato stampato ilmodello R1")))
        return;
    if (!comp82::confermato(QStringLiteral("Confermando l'operazione verrà effettuata la compilazione automatica del "
                                           "Riconosiuto per tutte le Edizioni della pratica."),
                            kl::applicationTitle()))
        return;
    if (!CreaTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR"))) kl::EndProgram();
    {
        kl::Transaction transazione(comp82::locale());
        AzzeraRiconosciutoPratica();
        CompilaRiconosciuti82();
        transazione.commit();
    }
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    try {
        g_cnVX7310->execute(QStringLiteral("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita IN (SELECT "
                                           "IdAttivita FROM Corsi WHERE NumPratica = ") +
                                comp82::pratica() + QStringLiteral(" AND TipoAttivita = 'C')"),
                            kl::FailOnError);
    } catch (...) {
        ChiudiConnessioneVX7310();
        throw;
    }
    ChiudiConnessioneVX7310();
}

void ImpostaDateCorsi82() {
    comp82::eseguiLocale(
        QStringLiteral("UPDATE Corsi SET DataInizio = #04/01/2011#, DataFine = #06/01/2012# WHERE NumPratica = ") +
        comp82::pratica());
}

void AzzeraConsuntivoPratica() {
    comp82::eseguiLocale(QStringLiteral("UPDATE Corsi SET Rendicontato = '' WHERE NumPratica = ") + comp82::pratica());
    comp82::eseguiLocale(QStringLiteral("DELETE * FROM Consuntivi WHERE IdAttivita IN ") + comp82::attivitaPratica());
    comp82::eseguiLocale(QStringLiteral("DELETE * FROM TblMaturati WHERE IdAttivita IN ") + comp82::attivitaPratica());
}

void CompilaConsuntivi82() {
    comp82::eseguiLocale(comp82::approvatiCorsiPratica(QStringLiteral(
        "Corsi.Rendicontato = 'S', Corsi.RendAllM = Corsi_Spese_Approvate.Allievi_Valore, Corsi.RendAllF = 0, "
        "Corsi.RendOre = Corsi_Spese_Approvate.Ore_Spesa")));
    // One row per course and macro-item: items that share a macro-item add
    // up (the table holds one row per macro-item).
    comp82::eseguiLocale(
        QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) SELECT "
                       "Corsi_Spese_Approvate.IdAttivita, CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M, "
                       "Sum(Corsi_Spese_Approvate.TotEuro) FROM Corsi_Spese_Approvate INNER JOIN CdC_Ms ON "
                       "(Corsi_Spese_Approvate.Cod_Gruppo = CdC_Ms.Cod_Gruppo) AND (Corsi_Spese_Approvate.Cod_Spesa "
                       "= CdC_Ms.Cod_Spesa) WHERE CdC_Ms.CodDiret = 82 AND CdC_Ms.AnnGest = ") +
        sqlTesto(g_AnnGest) + QStringLiteral(" AND Corsi_Spese_Approvate.IdAttivita IN ") + comp82::corsiPratica() +
        QStringLiteral(" GROUP BY Corsi_Spese_Approvate.IdAttivita, CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M"));
}

void AzzeraRiconosciutoPratica() {
    comp82::eseguiLocale(
        QStringLiteral("UPDATE Corsi SET Certificato = '', RiconOreTeoria = Null, RiconOrePratica = Null, "
                       "RiconOreStage = Null, RiconOre = Null, RiconAllM = Null, RiconAllF = Null, RiconVA = Null "
                       "WHERE NumPratica = ") +
        comp82::pratica());
    comp82::eseguiLocale(QStringLiteral("DELETE * FROM Riconosciuti WHERE IdAttivita IN ") + comp82::attivitaPratica());
    comp82::eseguiLocale(QStringLiteral("DELETE * FROM TblMaturati WHERE IdAttivita IN ") + comp82::attivitaPratica());
    comp82::eseguiLocale(QStringLiteral("DELETE * FROM TabGrdMaturatoQR WHERE Periodo = 60 AND IdAttivita IN ") +
                         comp82::attivitaPratica());
    comp82::eseguiLocale(QStringLiteral("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 60 AND IdAttivita IN ") +
                         comp82::attivitaPratica());
}

void CompilaRiconosciuti82() {
    comp82::eseguiLocale(comp82::approvatiCorsiPratica(QStringLiteral(
        "Corsi.Certificato = 'S', Corsi.RiconOreTeoria = Corsi_Spese_Approvate.Ore_Spesa, Corsi.RiconOrePratica = "
        "0, Corsi.RiconOreStage = 0, Corsi.RiconOre = Corsi_Spese_Approvate.Ore_Spesa, Corsi.RiconAllM = "
        "Corsi_Spese_Approvate.Allievi_Valore, Corsi.RiconAllF = 0, Corsi.RiconVA = "
        "Corsi_Spese_Approvate.Allievi_Valore")));
    // Without fail-on-error: a row that the table refuses is left out.
    comp82::locale().execute(
        QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                       "Cod_Spesa, Val_Att, Ore) SELECT IdAttivita, 0, 60, Cod_Gruppo, Cod_Spesa, "
                       "Val_Att, Ore FROM Val_Att_e_Ore WHERE IdAttivita IN ") +
        comp82::corsiPratica());
    QList<qint32> corsi;
    {
        const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                       comp82::pratica() + QStringLiteral(" AND TipoAttivita = 'C'"));
        for (; !rs->eof(); rs->moveNext()) corsi << kl::CLng(rs->field(0));
    }
    std::optional<bool> forfait;
    for (const qint32 corso : corsi) {
        const QString id = QString::number(corso);
        const auto voce = snapshotLocale(
            QStringLiteral(
                "SELECT Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa, "
                "Corsi_Spese_Approvate.TotEuro, Corsi_Spese_Approvate.Euro, Corsi_Spese_Approvate.Ore_Spesa, "
                "Corsi_Spese_Approvate.Totale_Allievi, Centri_di_Costo_Spese.Descr_Breve FROM "
                "Corsi_Spese_Approvate LEFT JOIN Centri_di_Costo_Spese ON "
                "(Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND "
                "(Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) WHERE "
                "Corsi_Spese_Approvate.IdAttivita = ") +
            id);
        if (voce->eof()) continue;  // no approved item: the course stays uncertified
        const auto macro = snapshotLocale(
            QStringLiteral("SELECT CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M, Corsi_Spese_Approvate.TotEuro FROM "
                           "Corsi_Spese_Approvate INNER JOIN CdC_Ms ON (Corsi_Spese_Approvate.Cod_Gruppo = "
                           "CdC_Ms.Cod_Gruppo) AND (Corsi_Spese_Approvate.Cod_Spesa = CdC_Ms.Cod_Spesa) WHERE "
                           "Corsi_Spese_Approvate.IdAttivita = ") +
            id + QStringLiteral(" AND CdC_Ms.CodDiret = ") + QString::number(g_CodDiret) +
            QStringLiteral(" AND CdC_Ms.AnnGest = ") + sqlTesto(g_AnnGest));
        if (!macro->eof())
            comp82::locale()
                .execute(QStringLiteral(
                             "INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (") +
                             id + QStringLiteral(", ") + kl::CStr(macro->field(0)) + QStringLiteral(", ") +
                             kl::CStr(macro->field(1)) + QStringLiteral(", ") + comp82::valoreSql(macro->field(2)) +
                             QLatin1Char(')'),
                         kl::FailOnError);
        if (!forfait) {
            ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
            try {
                forfait = LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S");
            } catch (...) {
                ChiudiConnessioneVX7310();
                throw;
            }
            ChiudiConnessioneVX7310();
        }
        const kl::Variant totEuro = voce->field(u"TotEuro");
        const kl::Variant totSpesa =
            *forfait && !totEuro.isNull() ? kl::Variant(kl::roundHalfEven(kl::CDbl(totEuro) / 1.2, 2)) : totEuro;
        const kl::Variant pieno = *forfait ? totEuro : kl::Variant::null();
        const kl::Variant descr = voce->field(u"Descr_Breve");
        const QStringList valori = {id,
                                    QStringLiteral("60"),
                                    QStringLiteral("0"),
                                    comp82::valoreSql(voce->field(u"Cod_Gruppo")),
                                    comp82::valoreSql(voce->field(u"Cod_Spesa")),
                                    sqlTesto(kl::CStr(kl::Nz(descr))),
                                    comp82::valoreSql(voce->field(u"Euro")),
                                    comp82::valoreSql(voce->field(u"Ore_Spesa")),
                                    comp82::valoreSql(voce->field(u"Totale_Allievi")),
                                    comp82::valoreSql(totSpesa),
                                    comp82::valoreSql(pieno)};
        comp82::eseguiLocale(
            QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                           "Descr_Breve, parametroEuro, Ore, Val_Att, Tot_Spesa, Tot_SpesaPieno) VALUES (") +
            valori.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
}
