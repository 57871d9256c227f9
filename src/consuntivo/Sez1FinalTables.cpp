#include "consuntivo/Sez1FinalTables.h"

#include "calc/MaturatoGridTable.h"
#include "core/ActivityLookups.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QString>
#include <QStringList>

namespace {

bool tipologiaConSpese(TipologieConSpese quali) {
    static const QStringList tipologie{QStringLiteral("CORSO PRINCIPALE"),   QStringLiteral("CORSO DI PROGETTO"),
                                       QStringLiteral("PROGETTO"),           QStringLiteral("PROGETTOtipo82"),
                                       QStringLiteral("CORSO ACCORPATO"),    QStringLiteral("MODULOtipo82"),
                                       QStringLiteral("INTERVENTO HANDICAP")};
    static const QStringList precedenti{QStringLiteral("CORSO PRINCIPALE"), QStringLiteral("CORSO DI PROGETTO"),
                                        QStringLiteral("CORSO ACCORPATO"), QStringLiteral("INTERVENTO HANDICAP")};
    return (quali == TipologieConSpese::Precedenti ? precedenti : tipologie).contains(g_TipologiaCorso);
}

void esegui(const QString& istruzione) { g_dbKL5500->execute(istruzione, kl::FailOnError); }

QString attivita(qint32 id) { return QStringLiteral(" WHERE IdAttivita = ") + QString::number(id); }

void salvaSpese(const QString& tabella, qint32 id, bool ritirata, TipologieConSpese quali) {
    kl::Transaction t(*g_dbKL5500);
    if (ritirata) {
        esegui(QStringLiteral("DELETE * FROM ") + tabella + attivita(id));
        esegui(QStringLiteral("DELETE * FROM TblMaturati") + attivita(id));
    } else if (tipologiaConSpese(quali)) {
        esegui(QStringLiteral("DELETE * FROM ") + tabella + attivita(id));
        esegui(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" SELECT * FROM ") + tabella +
               QStringLiteral("_Provvi") + attivita(id));
    }
    t.commit();
}

}  // namespace

// serves: SalvaSpeseConsuntivo
void SalvaConsuntivi(qint32 IdAttivita, bool ritirata) {
    salvaSpese(QStringLiteral("Consuntivi"), IdAttivita, ritirata, TipologieConSpese::Tutte);
}

// serves: SalvaSpeseRiconosciuto
void SalvaRiconosciuti(qint32 IdAttivita, bool ritirata, TipologieConSpese quali) {
    salvaSpese(QStringLiteral("Riconosciuti"), IdAttivita, ritirata, quali);
}

void SalvaRideterminatoValAttOre(qint32 IdAttivita, bool completo, const kl::Variant& totalePubblicoEuro) {
    const QString righe = attivita(IdAttivita) + QStringLiteral(" AND AnnoSolare = 0 AND Quadrimestre = 60");
    const QString corso = QStringLiteral("UPDATE Corsi SET RideterPubbRicon = %1") + attivita(IdAttivita);
    kl::Transaction t(*g_dbKL5500);
    esegui(QStringLiteral("DELETE * FROM Val_Att_e_Ore") + righe);
    if (completo && !CorsoAccorpatoDir13(IdAttivita)) {
        esegui(QStringLiteral("INSERT INTO Val_Att_e_Ore SELECT * FROM Val_Att_e_Ore_Provvi") + righe);
        esegui(corso.arg(totalePubblicoEuro.isNull() ? QStringLiteral("Null")
                                                     : sqlNumero(kl::roundHalfEven(kl::CDbl(totalePubblicoEuro), 2))));
    } else {
        esegui(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = Null, Ore = Null") + righe);
        esegui(corso.arg(QStringLiteral("Null")));
    }
    t.commit();
}

void SalvaGrdMaturatoQR60(qint32 IdAttivita) {
    // An activity without approved items computes no grid: a database where
    // none was computed yet has neither table.
    AssicuraTabelleGrdMaturatoQR();
    kl::Transaction t(*g_dbKL5500);
    esegui(QStringLiteral("DELETE * FROM TabGrdMaturatoQR") + attivita(IdAttivita) +
           QStringLiteral(" AND Periodo = 60"));
    if (ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM TabGrdMaturatoQR_Provvi") +
                       attivita(IdAttivita)) > 0)
        esegui(QStringLiteral("INSERT INTO TabGrdMaturatoQR SELECT * FROM TabGrdMaturatoQR_Provvi"));
    t.commit();
}

void SalvaAziendeCorsiDichiarazioni60(qint32 IdAttivita) {
    kl::Transaction t(*g_dbKL5500);
    esegui(QStringLiteral("DELETE * FROM AziendeCorsiDichiarazioni") + attivita(IdAttivita) +
           QStringLiteral(" AND AnnoSolare = '0' AND Quadrimestre = 60"));
    esegui(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni SELECT * FROM AziendeCorsiDichiarazioni_Provvi") +
           attivita(IdAttivita) + QStringLiteral(" AND Quadrimestre = 60"));
    t.commit();
}

void SvuotaCommittentiRitirata(qint32 IdAttivita) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString attivita = QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita);
    for (const char* stato : {"40", "60"})
        db.execute(QStringLiteral("UPDATE AziendeCorsi SET NumAllievi = Null") + attivita +
                       QStringLiteral(" AND StatoAvanzamento = ") + QLatin1String(stato),
                   kl::FailOnError);
    for (const char* tabella : {"TblMaturatiAziende", "ConsuntiviAttivita", "ConsuntiviAzienda", "RiconosciutiAttivita",
                                "RiconosciutiAzienda"})
        db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) + attivita, kl::FailOnError);
}

void AnnullaCertificazioneConsuntivoModificato(qint32 IdAttivita) {
    const QString attivita = QStringLiteral(" WHERE IdAttivita = ") + QString::number(IdAttivita);
    const kl::Variant certificato = primoValoreONull(QStringLiteral("SELECT Certificato FROM Corsi") + attivita);
    if (certificato.isNull() || kl::CStr(certificato).isEmpty()) return;
    kl::MsgBox(QStringLiteral("Sono stati modificati dati di consuntivo di un'attività per la quale è già stata "
                              "compilata la Sez.1 - Dati Riconosciuto Certificato del mod. R/1 di rendiconto. I dati "
                              "già inseriti non sono stati cancellati, ma sarà necessario riconfermarli."),
               kl::vbInformation, QStringLiteral("Sez1. - Dati di Consuntivo"));
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET Certificato = ''") + attivita, kl::FailOnError);
}
