#include "startup/FlatRateCifStartup.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DossierActivityPredicates.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramFolder.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "maintenance/DatabaseBackups.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/FileHold.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/DirectiveTableChecks.h"
#include "receipts/ExclusiveAccessProbe.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/ReceiptsHold.h"
#include "startup/ConsuntivoCompanyAlignment.h"
#include "core/DossierFileName.h"

#include <optional>

namespace flat_rate_cif_detail {

struct Macrovoce {
    int gruppo = 0;
    double totale = 0;
};

std::optional<Macrovoce> macrovoce(qint32 id, const QString& condizione) {
    const auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi WHERE IdAttivita = ") +
                           QString::number(id) + QStringLiteral(" AND ") + condizione);
    if (rs->eof()) return std::nullopt;
    Macrovoce m{kl::CLng(rs->field(0)), kl::CDbl(rs->field(1))};
    rs->close();
    return m;
}

int conteggioContrPrivato(qint32 id) {
    const kl::Variant v =
        primoValore(QStringLiteral("SELECT ConteggioContrPrivato FROM Corsi WHERE IdAttivita = ") + QString::number(id),
                    QStringLiteral("ConteggioContrPrivato"));
    return v.isNull() ? -1 : kl::CLng(v);
}

// One activity: the shares' amount C taken off its consuntivo.
void correggiAttivita(qint32 id, double c, bool committenti) {
    const auto pubblica = macrovoce(id, QStringLiteral("Cod_Gruppo_M <> 17"));
    if (!pubblica) throw kl::AppError(3021, QStringLiteral("Nessuna macrovoce pubblica per l'attività %1").arg(id));
    double p = pubblica->totale;
    const auto privata = macrovoce(id, QStringLiteral("Cod_Gruppo_M = 17"));
    const int gr = privata ? 17 : 0;
    double r = privata ? privata->totale : 0;
    if (gr != 17 || committenti) {
        p -= c;
        r = 0;
    } else {
        switch (conteggioContrPrivato(id)) {
        case 15: {
            const double t = p + r;
            if (t == 0) kl::raiseError(kl::err::DivisionByZero);
            const double ridotto = t - c;
            p = kl::roundHalfEven(p / t * ridotto, 2);
            r = kl::roundHalfEven(r / t * ridotto, 2);
            if (kl::roundHalfEven(p + r, 2) != kl::roundHalfEven(ridotto, 2)) r = ridotto - p;
            break;
        }
        case 14:
        case 99: p -= c; break;
        default: break;
        }
    }
    databaseAperto(g_cnVX7310)
        .execute(QStringLiteral("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF = "
                                "'0000' AND IdAttivita = ") +
                     QString::number(id),
                 kl::FailOnError);
    kl::Database& locale = databaseAperto(g_dbKL5500);
    locale.execute(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa_Euro = %1 WHERE IdAttivita = %2 AND "
                                  "Cod_Gruppo_M = %3")
                       .arg(sqlNumero(p))
                       .arg(id)
                       .arg(pubblica->gruppo),
                   kl::FailOnError);
    locale.execute(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa_Euro = %1 WHERE IdAttivita = %2 AND "
                                  "Cod_Gruppo_M = %3")
                       .arg(sqlNumero(r))
                       .arg(id)
                       .arg(gr),
                   kl::FailOnError);
}

void fineProgramma() {
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    kl::MsgBox(QStringLiteral("Non è possibile proseguire nell'utilizzo dell'applicativo."), kl::vbInformation,
               QStringLiteral("Chiusura KL5500"));
    kl::EndProgram();
}

// Both copies put back, the receipts database first and alone: the record
// then says it is back, so that a start after a crash before the local copy
// is back puts back only that one, even when others have committed to the
// receipts database since. The restore's own hold takes the file before the
// correction's goes (the restore needs every other handle on the file
// closed), and keeps it until the record says the file is back: nobody else
// commits in between.
void ripristinaOTermina(const QString& copiaKL5500, const QString& copiaVX7310, PresaEsclusivaVX7310& tenuta) {
    QString errori;
    kl::db::FileHold presa(g_PathMdbVX7310, kl::db::FileHold::WhenRefused::OnlyLook);
    tenuta.rilascia();
    const bool ricevute = ripristinaDDBB(QString(), copiaVX7310, &errori, &presa);
    presa.release();
    if (ricevute && ripristinaDDBB(copiaKL5500, QString(), &errori)) return;
    kl::MsgBox(righeMessaggio({QStringLiteral("Il ripristino delle basi dati dalle copie di backup non è riuscito:"),
                               errori, QString(), QStringLiteral("Le copie restano disponibili:"), copiaKL5500,
                               copiaVX7310, QString(),
                               QStringLiteral("Si rende necessario terminare l'esecuzione di KL5500.")}),
               kl::vbCritical, QStringLiteral("Chiusura KL5500"));
    kl::EndProgram();
}

// Steps 4 to 7 of the block, once the auditor was requested and flat-rate
// shares of POR-4 courses exist.
void proponiCorrezione() {
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Per la pratica selezionata, per la quale è già avvenuta la stampa e "
                                       "trasmissione dei dati di Consuntivo, "),
                        QStringLiteral("sono presenti una o più quote parte CIF a forfait gestite in una modalità ora "
                                       "non più prevista."),
                        QStringLiteral("Su richiesta della Regione è stato creato un automatismo che permette, "
                                       "evitando la richiesta di sblocco,"),
                        QStringLiteral("di rimuovere la quota parte CIF e di allineare l'importo del Consuntivo."),
                        QStringLiteral("Procedere con l'aggiornamento ora?"),
                        QStringLiteral("(E' possibile eseguirlo anche ai successivi avvii).")}),
                   kl::vbYesNo, QStringLiteral("Correzione automatica del Consuntivo."));
    if (risposta != kl::Answer::Yes) return;
    ChiudiConnessioneVX7310();
    if (!VerificaAccessoEsclusivoVX7310Avvio()) {
        kl::MsgBox(QStringLiteral("Non è stato possibile effettuare l'aggiornamento dei dati."));
        return;
    }
    // The connection the check left open becomes the hold, kept to the end:
    // nobody else connects between the copy and the record, nor commits
    // anything that a restore of the copy would put back over.
    PresaEsclusivaVX7310 tenuta;
    tenuta.prendiDalControllo();
    const QString radice =
        kl::inProgramFolder(QStringLiteral("CIF_40_") + SostituisciBarre(g_NumPratica) + DataOraPerNomeFile());
    const QString copiaVX7310 = radice + QStringLiteral("TenutaDoc.mdb");
    const QString copiaKL5500 = radice + QStringLiteral("KL5500.mdb");
    CreaCopieBackupBasiDati(copiaVX7310, copiaKL5500);
    // The correction commits the two databases one after the other: until
    // it has ended, a start puts both back from these copies.
    RegistraCorsa({CorsaDueBasiDati::CorrezioneCIF40, g_NumPratica, g_dbKL5500->name(), copiaKL5500, g_PathMdbVX7310,
                   copiaVX7310});
    const QString esito = CorreggiConsuntivoQuoteParteCIFForfait();
    if (esito == QLatin1String("Correzione Effettuata")) {
        // Ended: a crash while the box is up is told by the next start.
        TerminaCorsa();
        kl::MsgBox(QStringLiteral("Operazione di aggiornamento effettuata."));
    } else if (esito == QLatin1String("Errore")) {
        kl::MsgBox(
            QStringLiteral("L'operazione di aggiornamento non è andata a buon fine. E' possibile ritentare "
                           "l'aggiornamento automatico al prossimo avvio. Se il problema persiste contattare "
                           "l'assistenza tecnica riportando questo messaggio"));
        ChiudiConnessioneVX7310();
        ripristinaOTermina(copiaKL5500, copiaVX7310, tenuta);
    } else {
        // Nothing was changed.
        ConcludiCorsa();
        kl::MsgBox(
            QStringLiteral("Operazione di aggiornamento non effettuabile a causa dello stato praticolare della "
                           "spesa (più spese private o più macrovoci pubbliche."));
    }
    ConcludiCorsa();
}

}  // namespace flat_rate_cif_detail

using namespace flat_rate_cif_detail;

bool VerificaQuoteParteCIFForfaitNonPreviste(const QString& NumPratica) {
    const auto rs = snapshotAperto(
        g_cnVX7310,
        QStringLiteral("SELECT Corsi.NumPratica, Corsi.IdAttivita, GiustifCorsi.QuotaParteEuro FROM Corsi INNER JOIN "
                       "GiustifCorsi ON Corsi.IdAttivita = GiustifCorsi.IdAttivita WHERE (Corsi.Certificato633 <> 'S' "
                       "OR Corsi.Certificato633 IS NULL) AND GiustifCorsi.ProgrGiustificativo = '000000' AND "
                       "GiustifCorsi.AnnualitaCIF = '0000' AND (GiustifCorsi.ConsuntivoStampato <> 'S' OR "
                       "GiustifCorsi.ConsuntivoStampato IS NULL) AND Corsi.TipoPOR = 4 AND Corsi.NumPratica = ") +
            sqlTesto(NumPratica));
    const bool nessuna = rs->eof();
    rs->close();
    return nessuna;
}

QString CorreggiConsuntivoQuoteParteCIFForfait() {
    QString esito;
    kl::DebugRetry ripeti(QStringLiteral("Resume"));
    const bool riuscita = ripeti.run([&] {
        if (EsistonoSpese17Duplicate(g_NumPratica)) {
            esito = QStringLiteral("PiuSpesePrivate");
            return;
        }
        if (EsistonoConsuntiviDuplicati(g_NumPratica)) {
            esito = QStringLiteral("DueMacrovociPubbliche");
            return;
        }
        kl::Transaction ricevute(databaseAperto(g_cnVX7310));
        kl::Transaction locale(databaseAperto(g_dbKL5500));
        const bool committenti = DirettivaGestioneCommittentiEsiste(g_CodDiret, g_AnnGest);
        const auto rs = snapshotAperto(
            g_cnVX7310,
            QStringLiteral("SELECT Corsi.IdAttivita, GiustifCorsi.QuotaParteEuro FROM GiustifCorsi INNER JOIN Corsi ON "
                           "GiustifCorsi.IdAttivita = Corsi.IdAttivita WHERE (Corsi.Certificato633 IS NULL OR "
                           "Corsi.Certificato633 = '' OR Corsi.Certificato633 = 'N') AND "
                           "GiustifCorsi.ProgrGiustificativo = '000000' AND GiustifCorsi.AnnualitaCIF = '0000' AND "
                           "Corsi.NumPratica = ") +
                sqlTesto(g_NumPratica));
        while (!rs->eof()) {
            correggiAttivita(kl::CLng(rs->field(0)), kl::CDbl(rs->field(1)), committenti);
            rs->moveNext();
        }
        rs->close();
        if (DirettivaGestisceCommittenti(g_CodDiret, g_AnnGest)) {
            if (!ConsuntiviAttivitaCorreggibili()) {
                esito = QStringLiteral("Errore");
                return;  // both transactions roll back
            }
            CorreggiIncoerenzaConsuntivoAttivita();
        }
        locale.commit();
        // The run's last change of either file, after the local one.
        UltimoCommitCorsa(g_PathMdbVX7310);
        ricevute.commit();
        AggiornaRegistroCorsa();
        esito = QStringLiteral("Correzione Effettuata");
    });
    return riuscita ? esito : QStringLiteral("Errore");
}

void BloccoQuoteParteCIFForfait() {
    ApriConnessioneVX7310(QStringLiteral("Multiutenza"));
    if (!LeggiDataRichiestaRevisore(g_NumPratica)) {
        if (!VerificaQuoteParteCIFForfaitNonPreviste(g_NumPratica)) {
            kl::MsgBox(righeMessaggio(
                           {QStringLiteral("E' stata riscontrata la presenza di quote parte cif a forfait che "
                                           "non sono previste per lo stato avanzamento della pratica."),
                            QStringLiteral("E' necessario avviare l'applicativo VX7310 al fine di allineare la "
                                           "gestione dei CIF alla nuova modalità.")}),
                       kl::vbInformation, QStringLiteral("Controllo gestione CIF a Forfait"));
            ChiudiConnessioneVX7310();
            fineProgramma();
        }
        ChiudiConnessioneVX7310();
        return;
    }
    // While a record of a run that did not end stands, the correction is not
    // even proposed: its copies would be made over that run's half-done pair.
    if (EsisteQuotaParteForfaitPraticaPOR4(g_NumPratica) && !CorsaNonTerminataImpedisce()) proponiCorrezione();
    AllineaConsuntiviCommittenti();
    ChiudiConnessioneVX7310();
}
