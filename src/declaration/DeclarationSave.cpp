#include "declaration/DeclarationSave.h"

#include "core/ActivityLookups.h"
#include "core/CentsTolerance.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordQueries.h"
#include "declaration/PeriodRow.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace dichiarazione {

namespace {

QString filtroAttivita(qint32 id) { return QStringLiteral("IdAttivita = ") + QString::number(id); }
QString annoSalvato() { return QString::number(g_AnnoSolare.toInt()); }
QString periodoSalvato() { return QString::number(g_QuadrimestreNum); }

// The period of a table holding year and period as numbers.
QString filtroPeriodoSalvato(const QString& colonnaPeriodo = QStringLiteral("Quadrimestre")) {
    return QStringLiteral("AnnoSolare = ") + annoSalvato() + QStringLiteral(" AND ") + colonnaPeriodo +
           QStringLiteral(" = ") + periodoSalvato();
}

// An empty box is 0; otherwise the text as the Italian locale reads it.
double numeroBox(const QString& testo) { return testo.trimmed().isEmpty() ? 0 : kl::CDbl(testo.trimmed()); }
qint16 interoBox(const QString& testo) { return testo.trimmed().isEmpty() ? 0 : kl::CInt(testo.trimmed()); }

bool tipologiaDichiarata(const QString& t) {
    return t == QLatin1String("CORSO PRINCIPALE") || t == QLatin1String("CORSO DI PROGETTO") ||
           t == QLatin1String("MODULOtipo82") || t == QLatin1String("PROGETTOtipo82") ||
           t == QLatin1String("INTERVENTO HANDICAP");
}

}  // namespace

void SalvaSpeseSostenute(const DatiSpeseSostenute& dati) {
    const QString& tipo = g_TipologiaCorso;
    const bool dichiarata = tipologiaDichiarata(tipo);
    const bool accorpato = tipo == QLatin1String("CORSO ACCORPATO");
    // Every conversion first, so a refused text stores nothing.
    const qint16 allievi = dichiarata || accorpato ? interoBox(dati.allievi) : 0;
    const double importo = dichiarata ? numeroBox(dati.importo) : 0;
    const double euro = dichiarata ? numeroBox(dati.euro) : 0;
    const bool privato = g_QuadrimestreNum == 99 && dati.contribPrivato.has_value();
    // An amount the window could not compute (its box left empty) is not
    // recorded: Null, never a number made up from the empty text.
    const kl::Variant contribPrivato = privato && !ContributoPrivatoChiusuraMancante(dati)
                                           ? kl::Variant(kl::CDbl(dati.contribPrivato->trimmed()))
                                           : kl::Variant::null();

    const auto rs = RigaPeriodoDaScrivere(QStringLiteral("Spese_Sostenute"));
    if (dichiarata || accorpato) {
        rs->setField("Allievi_Maschi", allievi);
        rs->setField("Allievi_Femmine", qint16(0));
        rs->setField("Importo", importo);
        // A merged course's amounts are declared on its principal course: no
        // stale euro amount stays on its row.
        rs->setField("Euro", euro);
    }
    if (privato) rs->setField("ContribPrivatoEuro", contribPrivato);
    rs->update();
    rs->close();
}

bool ContributoPrivatoChiusuraMancante(const DatiSpeseSostenute& dati) {
    return g_QuadrimestreNum == 99 && dati.contribPrivato.has_value() && dati.contribPrivato->trimmed().isEmpty();
}

void SalvaValAttEOre() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString filtro = filtroAttivita(g_IdAttivita) + QStringLiteral(" AND ") + filtroPeriodoSalvato();
    kl::Transaction t(db);
    db.execute(QStringLiteral("DELETE * FROM Val_Att_e_Ore WHERE ") + filtro, kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore SELECT * FROM Val_Att_e_Ore_Provvi WHERE ") + filtro,
               kl::FailOnError);
    t.commit();
}

void AggiornaQuoteAziendeDichiarazione() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral(
                     "UPDATE AziendeCorsiDichiarazioni_Provvi INNER JOIN QuotePubblichePrivatePeriodo ON "
                     "(AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice = "
                     "QuotePubblichePrivatePeriodo.AzCompSubCodice) AND (AziendeCorsiDichiarazioni_Provvi.AzCodice "
                     "= QuotePubblichePrivatePeriodo.AzCodice) AND (AziendeCorsiDichiarazioni_Provvi.AzIpAddress = "
                     "QuotePubblichePrivatePeriodo.AzIpAddress) AND (AziendeCorsiDichiarazioni_Provvi.IdAttivita = "
                     "QuotePubblichePrivatePeriodo.IdAttivita) SET AziendeCorsiDichiarazioni_Provvi.ContribPubblico "
                     "= QuotePubblichePrivatePeriodo.QuotaPubblicaMaturata, "
                     "AziendeCorsiDichiarazioni_Provvi.ContribPrivato = "
                     "QuotePubblichePrivatePeriodo.QuotaCofinanziamentoMaturata, "
                     "AziendeCorsiDichiarazioni_Provvi.CostoTotale = "
                     "QuotePubblichePrivatePeriodo.QuotaPubblicaMaturata "
                     "+ QuotePubblichePrivatePeriodo.QuotaCofinanziamentoMaturata WHERE "
                     "AziendeCorsiDichiarazioni_Provvi.IdAttivita = ") +
                     QString::number(g_IdAttivita) +
                     QStringLiteral(" AND AziendeCorsiDichiarazioni_Provvi.AnnoSolare = '") + annoSalvato() +
                     QStringLiteral("' AND AziendeCorsiDichiarazioni_Provvi.Quadrimestre = ") + periodoSalvato(),
                 kl::FailOnError);
}

void AggiornaAziendeCorsiDichiarazioni() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString filtro = filtroAttivita(g_IdAttivita) + QStringLiteral(" AND AnnoSolare = '") + annoSalvato() +
                           QStringLiteral("' AND Quadrimestre = ") + periodoSalvato();
    kl::Transaction t(db);
    db.execute(QStringLiteral("DELETE * FROM AziendeCorsiDichiarazioni WHERE ") + filtro, kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni SELECT * FROM AziendeCorsiDichiarazioni_Provvi "
                              "WHERE ") +
                   filtro,
               kl::FailOnError);
    t.commit();
}

void AggiornaTabGrdMaturatoQR() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction t(db);
    db.execute(QStringLiteral("DELETE * FROM TabGrdMaturatoQR WHERE ") + filtroAttivita(g_IdAttivita) +
                   QStringLiteral(" AND ") + filtroPeriodoSalvato(QStringLiteral("Periodo")),
               kl::FailOnError);
    if (ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM TabGrdMaturatoQR_Provvi WHERE ") +
                       filtroAttivita(g_IdAttivita)) > 0)
        db.execute(QStringLiteral("INSERT INTO TabGrdMaturatoQR SELECT * FROM TabGrdMaturatoQR_Provvi"),
                   kl::FailOnError);
    t.commit();
}

void RiapriRendicontoChiusura(bool conferma) {
    const QString chiusura = QStringLiteral("Dichiarazione Chiusura");
    const QString dove = QStringLiteral(" WHERE ") + filtroAttivita(g_IdAttivita);
    kl::Database& db = databaseAperto(g_dbKL5500);
    const bool layoutM = g_Decentrato == QLatin1String("M");
    auto compilato = [&](const char* campo) {
        const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT ") + QLatin1String(campo) +
                                                       QStringLiteral(" FROM Corsi") + dove);
        const bool pieno = !rs->eof() && !rs->field(0).isNull() && !kl::CStr(rs->field(0)).isEmpty();
        rs->close();
        return pieno;
    };
    if ((!conferma || layoutM) && compilato("Rendicontato")) {
        kl::MsgBox(QStringLiteral("Sono stati modificati dati di chiusura di un'attività per la quale è già stata "
                                  "compilata la Sez.1 - Dati di Consuntivo del mod. R/1 di rendiconto. I dati già "
                                  "inseriti non sono stati cancellati, ma sarà necessario riconfermarli."),
                   kl::vbInformation, chiusura);
        db.execute(QStringLiteral("UPDATE Corsi SET Rendicontato = ''") + dove, kl::FailOnError);
        if (conferma) {
            db.execute(QStringLiteral("UPDATE Corsi SET CommittentiGestiti = 'N'") + dove, kl::FailOnError);
            db.execute(QStringLiteral("UPDATE Corsi SET CommittentiGestitiRicon = 'N'") + dove, kl::FailOnError);
        }
    }
    if (conferma && layoutM && g_Autocertificato == QLatin1String("S") && compilato("Certificato")) {
        kl::MsgBox(QStringLiteral("Sono stati modificati dati di chiusura di un'attività per la quale è già stata "
                                  "compilata la Sez.1 - Dati Riconosciuto Certificato del mod. R/1 di rendiconto. I "
                                  "dati già inseriti non sono stati cancellati, ma sarà necessario riconfermarli."),
                   kl::vbInformation, chiusura);
        db.execute(QStringLiteral("UPDATE Corsi SET Certificato = ''") + dove, kl::FailOnError);
    }
}

void VerificaDichiarazioneProgetto() {
    const qint32 progetto = LeggiIdCorsoPrincipale(g_IdAttivita);
    const QString periodoMaturato = filtroPeriodoSalvato(QStringLiteral("Periodo"));
    if (ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM TabGrdMaturatoQR WHERE ") +
                       filtroAttivita(progetto) + QStringLiteral(" AND ") + periodoMaturato) == 0)
        return;

    kl::Database& db = databaseAperto(g_dbKL5500);
    const auto moduli =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT TabGrdMaturatoQR.Cod_Gruppo, TabGrdMaturatoQR.Cod_Spesa, "
                           "Sum(TabGrdMaturatoQR.Tot_Spesa) "
                           "AS SommaModuli FROM TabGrdMaturatoQR INNER JOIN Corsi ON TabGrdMaturatoQR.IdAttivita = "
                           "Corsi.IdAttivita WHERE TabGrdMaturatoQR.Periodo = ") +
                           periodoSalvato() + QStringLiteral(" AND TabGrdMaturatoQR.AnnoSolare = ") + annoSalvato() +
                           QStringLiteral(" AND Corsi.IdCorsoPrincipale = ") + QString::number(progetto) +
                           QStringLiteral(" AND Corsi.TipoAttivita = 'C' GROUP BY TabGrdMaturatoQR.Cod_Gruppo, "
                                          "TabGrdMaturatoQR.Cod_Spesa"));
    bool differenza = false;
    for (; !moduli->eof(); moduli->moveNext()) {
        const auto proprio =
            snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Tot_Spesa FROM TabGrdMaturatoQR WHERE ") +
                                           filtroAttivita(progetto) + QStringLiteral(" AND ") + periodoMaturato +
                                           QStringLiteral(" AND Cod_Gruppo = ") +
                                           kl::CStr(moduli->field("Cod_Gruppo")) + QStringLiteral(" AND Cod_Spesa = ") +
                                           kl::CStr(moduli->field("Cod_Spesa")));
        // Equal to the cent: a sum of amounts in cents carries binary noise
        // (100.10 + 200.20 is not the double 300.30).
        const kl::Variant somma = moduli->field("SommaModuli");
        if (proprio->eof() || proprio->field(0).isNull() || somma.isNull() ||
            !entroCentesimi(kl::CDbl(proprio->field(0)), kl::CDbl(somma), 0))
            differenza = true;
        proprio->close();
    }
    moduli->close();
    if (!differenza) return;

    kl::Transaction t(db);
    db.execute(QStringLiteral("DELETE * FROM Spese_Sostenute WHERE ") + filtroAttivita(progetto) +
                   QStringLiteral(" AND ") + filtroPeriodoSalvato(),
               kl::FailOnError);
    db.execute(QStringLiteral("DELETE * FROM TabGrdMaturatoQR WHERE ") + filtroAttivita(progetto) +
                   QStringLiteral(" AND ") + periodoMaturato,
               kl::FailOnError);
    t.commit();
    kl::MsgBox(QStringLiteral("A seguito delle modifiche apportate sul modulo, sarà necessario reinserire la "
                              "dichiarazione periodica per il Progetto."),
               kl::vbInformation, QStringLiteral("Le variazioni coinvolgono il Progetto."));
}

}  // namespace dichiarazione
