#include "transmission/FinalReportFile.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DossierFileName.h"
#include "core/DossierMacroCourses.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramVersion.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/FlatRateCifShares.h"
#include "transmission/AccountingRegime.h"
#include "transmission/ActivityRecords.h"
#include "transmission/ActivityStatementRecords.h"
#include "transmission/CharacteristicRecords.h"
#include "transmission/CheckListRecords.h"
#include "transmission/ClientCompanyRecords.h"
#include "transmission/ConsuntivoPreparation.h"
#include "transmission/EnrolmentRecords.h"
#include "transmission/FinalReportRecord.h"
#include "transmission/MacroCourseStatementRecords.h"
#include "transmission/ReceiptRecords.h"
#include "transmission/RecordFields.h"
#include "transmission/RegisterRecords.h"
#include "transmission/StatementRecords.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

#include <QFile>

#include <functional>
#include <memory>
#include <vector>

namespace final_report_file_detail {

using Passo = std::function<bool()>;

// A step that writes all its records unless it raises.
Passo sempre(std::function<void()> passo) {
    return [passo = std::move(passo)] {
        passo();
        return true;
    };
}

// A work table made as an empty copy of the columns of its source (3010
// when it is there already, passed over), then emptied.
void preparaTabella(const QString& tabella, const QString& colonne, const QString& origine) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    try {
        db.execute(QStringLiteral("SELECT ") + colonne + QStringLiteral(" INTO ") + tabella + QStringLiteral(" FROM ") +
                       origine + QStringLiteral(" WHERE IdAttivita = 0"),
                   kl::FailOnError);
    } catch (const kl::AppError& e) {
        if (e.number() != kl::dberr::TableExists) throw;
    }
    db.execute(QStringLiteral("DELETE * FROM ") + tabella, kl::FailOnError);
}

// The pair of work tables of a statement, the consuntivo one first: the
// activity, its macro-item, two link columns defined as IdCorsoPrincipale,
// and the amounts.
void preparaCoppia(const QString& importi, const QString& consuntivo, const QString& origineConsuntivo,
                   const QString& riconosciuto, const QString& origineRiconosciuto) {
    const QString colonne = QStringLiteral(
                                "IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale AS IdMacrocorso, "
                                "IdCorsoPrincipale AS IdProgetto, ") +
                            importi;
    preparaTabella(consuntivo, colonne, origineConsuntivo);
    preparaTabella(riconosciuto, colonne, origineRiconosciuto);
}

void preparaTabelleI() {
    preparaCoppia(QStringLiteral("Totale_Spesa_Euro, NumAllievi"), QStringLiteral("TempConsuntiviI"),
                  QStringLiteral("Consuntivi"), QStringLiteral("TempRiconosciutiI"), QStringLiteral("Riconosciuti"));
}

void preparaTabelleQ() {
    preparaCoppia(QStringLiteral("TotaleSpesa"), QStringLiteral("TempConsuntiviAttivitaQ"),
                  QStringLiteral("ConsuntiviAttivita"), QStringLiteral("TempRiconosciutiAttivitaQ"),
                  QStringLiteral("RiconosciutiAttivita"));
}

// The dossier's check lists, not yet printed, marked printed today.
void segnaCheckListStampate() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE OperazioneCheckList SET FlagStampata = 'S', DataStampa = #") +
                     kl::clock().today().toString(QStringLiteral("MM/dd/yyyy")) +
                     QStringLiteral("# WHERE FlagStampata <> 'S' AND IdOperazione IN (SELECT IdOperazione FROM Corsi "
                                    "WHERE NumPratica = ") +
                     sqlTesto(g_NumPratica) + QStringLiteral(")"),
                 kl::FailOnError);
}

bool autocertificataRiconosciuto(quint8 stato) { return g_Autocertificato == QStringLiteral("S") && stato == 60; }

// The steps of the file after "A", in the record order.
std::vector<Passo> passiDelFile(quint8 stato, const QString& modo) {
    const bool riconosciuto = stato == 60;
    std::vector<Passo> passi{
        sempre([stato] { ScriviRecordRendicontoR1(stato); }),   sempre([stato] { ScriviRecordCorsiR1(stato); }),
        sempre([stato] { ScriviRecordAllieviR1(stato); }),      sempre([stato] { ScriviRecordIscrizioniR1(stato); }),
        sempre([stato] { ScriviRecordOrePresenzaR1(stato); }),  sempre([stato] { ScriviRecordDocentiR1(stato); }),
        sempre([stato] { ScriviRecordDocentiCorsiR1(stato); }),
    };
    if (g_StrutturaProgetto == QStringLiteral("S")) {
        passi.push_back(sempre([] { AggregaConsuntiviAccorpati(); }));
        passi.push_back(sempre([] {
            if (EsistonoMacrocorsi()) AggregaConsuntiviMacrocorsi();
        }));
        passi.push_back(sempre(preparaTabelleI));
        passi.push_back([stato] { return ScriviRecordConsuntiviR1(stato); });
        passi.push_back([stato] { return ScriviRecordMacrocorsoIR1(stato); });
        passi.push_back([stato] { return ScriviRecordPianoIR1(stato); });
        passi.push_back(sempre(AzzeraConsuntiviCorsiPrincipali));
        passi.push_back(sempre(AzzeraConsuntiviMacrocorsi));
    } else {
        passi.push_back(sempre(preparaTabelleI));
        passi.push_back([stato] { return ScriviRecordConsuntiviR1(stato); });
    }
    if (autocertificataRiconosciuto(stato)) passi.push_back(sempre([stato] { ScriviRecordVerbaleR1(stato); }));
    // The client-company part: asked once, when its turn comes.
    const auto committenti = std::make_shared<bool>(false);
    passi.push_back(sempre(
        [committenti] { *committenti = PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica); }));
    const auto conCommittenti = [committenti](Passo passo) -> Passo {
        return [committenti, passo = std::move(passo)] { return !*committenti || passo(); };
    };
    passi.push_back(conCommittenti([stato] { return ScriviRecordCommittentiR1(stato); }));
    passi.push_back(conCommittenti(sempre(preparaTabelleQ)));
    passi.push_back(conCommittenti([stato] { return ScriviRecordConsuntiviAttivitaR1(stato); }));
    passi.push_back(conCommittenti([stato] { return ScriviRecordMacrocorsoQR1(stato); }));
    passi.push_back(conCommittenti([stato] { return ScriviRecordPianoQR1(stato); }));
    passi.push_back(conCommittenti([stato] { return ScriviRecordConsuntiviAziendaR1(stato); }));
    if (riconosciuto) {
        passi.push_back(conCommittenti(sempre([stato] { ScriviRecordCaratteristicheR1(stato); })));
        passi.push_back(sempre([] { ScriviRecordValAttOreRideterminatoR1(g_NumPratica); }));
        passi.push_back(sempre([] { ScriviRecordRideterminatoPubblicoR1(g_NumPratica); }));
    }
    if (modo == QStringLiteral("con qqpp")) {
        passi.push_back(sempre([] { g_RegimeContabile = LeggiRegimeContabile(); }));
        passi.push_back(
            sempre([stato] { ScriviRecordGiustificativi(QStringLiteral("M"), QString(), QString(), stato); }));
        passi.push_back(sempre([stato] { ScriviRecordQuoteParte(QStringLiteral("N"), QString(), QString(), stato); }));
        passi.push_back(sempre([stato] {
            if (!EsisteQuotaCIFPratica()) return;
            ScriviRecordQuoteSede(stato);
            ScriviRecordQuoteSedeTipo4(stato);
        }));
    }
    if (autocertificataRiconosciuto(stato)) {
        passi.push_back([] {
            if (!DirettivaConCheckList(g_CodDiret, g_AnnGest.toInt())) return true;
            segnaCheckListStampate();
            return ScriviRecordCheckListR1();
        });
    }
    return passi;
}

// The driver's handler around one step. False: the file stops.
class GestoreErrori {
public:
    GestoreErrori() : ripresa_(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug) {
        ripresa_.onError([this](const kl::AppError& e) {
            if (!ripresa_.offered()) kl::MsgBox(e.numberAndDescription());
        });
    }

    bool esegui(const Passo& passo) {
        bool completo = true;
        if (!ripresa_.run([&] { completo = passo(); })) {
            // "DEBUG": past the failing step, the file is not kept.
            incompleto_ = true;
            return ripresa_.offered();
        }
        if (!completo) incompleto_ = true;
        return completo;
    }

    bool incompleto() const { return incompleto_; }

private:
    kl::DebugRetry ripresa_;
    bool incompleto_ = false;
};

}  // namespace final_report_file_detail

using namespace final_report_file_detail;

QString ComponiNomeFileR1(quint8 Stato, const QString& NumInstall) {
    return QStringLiteral("KL5500_R1_") + QString::number(Stato) + u'_' + testoVersione(versioneProgramma(), u'-') +
           u'_' + g_AnnGest.right(2) + u'_' + SostituisciBarre(g_NumPratica) + u'_' + NumInstall +
           QStringLiteral("_00.") + g_GrupOpe + QString::number(g_Operatore);
}

void ScriviInizioFileR1() {
    ScriviRecordR1({QStringLiteral("Z"), QStringLiteral("VMT_ALLEGATO_KL5500_R1"), SostituisciBarre(g_NumPratica),
                    kl::clock().today().toString(QStringLiteral("yyyyMMdd")), testoVersione(versioneProgramma(), u'.'),
                    g_NumInstall},
                   false);
}

void ScriviRecordTestataR1(const QString& Email, quint8 Stato, const QString& ForfaitCIF) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT Denominazione, TipoOper FROM Operatore WHERE GrupOpe = ") +
                       sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore));
    if (!rs->eof())
        ScriviRecordR1({QStringLiteral("A"), g_GrupOpe, QString::number(g_Operatore),
                        CampoRecordInTesto(rs->field(u"Denominazione")), CampoRecordInTesto(rs->field(u"TipoOper")),
                        g_AnnGest, QString::number(g_CodDiret), g_NumPratica, g_NumDetermina,
                        FormattaDataAAAAMMGG(g_DataDetermina), QString::number(g_ProgrConvenzione), g_NumProtAtto,
                        FormattaDataAAAAMMGG(g_DataProtAtto), g_Obiettivo, Email, QStringLiteral("E"), ForfaitCIF,
                        QString::number(Stato), g_NumInstall},
                       false);
    rs->close();
}

void ScriviRecordEOFR1() { ScriviRigaTrasmissione(QStringLiteral("#Z#,#EOF#"), false); }

bool CreaFileR1(quint8 Stato, const QString& Modo) {
    GestoreErrori gestore;
    kl::Transaction transazione(databaseAperto(g_dbKL5500));
    if (!gestore.esegui(sempre([] { g_NumInstall = CampoRecordInTesto(LeggiNumInstall()); })) || gestore.incompleto())
        return false;
    g_NomeFileR1 = ComponiNomeFileR1(Stato, g_NumInstall);
    const QString percorso = g_PathApp + g_NomeFileR1;
    // An earlier file of this name must not stand for this one.
    if (!gestore.esegui(sempre([&percorso] {
            if (QFile::exists(percorso) && !QFile::remove(percorso)) kl::raiseError(kl::err::PermissionDenied);
        })) ||
        gestore.incompleto())
        return false;
    FileTrasmissioneAperto file(percorso);
    QString forfait;
    std::vector<Passo> passi{
        sempre([&forfait] { forfait = LeggiForfaitCIFConvenzione(); }),
        sempre(ScriviInizioFileR1),
        sempre(
            [&] { ScriviRecordTestataR1(Modo == QStringLiteral("senza qqpp") ? QString() : g_Email, Stato, forfait); }),
    };
    for (Passo& passo : passiDelFile(Stato, Modo)) passi.push_back(std::move(passo));
    for (const Passo& passo : passi)
        if (!gestore.esegui(passo)) return false;
    if (gestore.incompleto() || !gestore.esegui(sempre(ScriviRecordEOFR1)) || !gestore.esegui(sempre([&] {
            file.chiudi();
            transazione.commit();
        })))
        return false;
    g_FileDPS = g_NomeFileR1;
    return true;
}
