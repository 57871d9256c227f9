#include "checklists/CheckItemEntry.h"

#include "checklists/CheckListCall.h"
#include "core/CheckListChecks.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QStringList kCodiciVerifica{QString(), QStringLiteral("SI"), QStringLiteral("NO"), QStringLiteral("NP")};
const QStringList kCodiciEsito{QString(), QStringLiteral("PO"), QStringLiteral("PR"), QStringLiteral("PP"),
                               QStringLiteral("NE")};

std::optional<QString> traduci(const QStringList& da, const QStringList& a, const QString& valore) {
    const qsizetype i = da.indexOf(valore);
    if (i < 0) return std::nullopt;
    return a[i];
}

QString voceDellOperazione(qint32 idOperazione) {
    return QStringLiteral("OperazioneCheckList WHERE IdOperazione = ") + QString::number(idOperazione) +
           QStringLiteral(" AND Periodo = '") + kPeriodoFinale + QLatin1Char('\'');
}

// The text as stored, or the refusal that names the field.
std::optional<QString> normalizzato(QString testo, const QString& campo, QString& messaggio) {
    const QString risultato = NormalizzaTestoASCII(testo);
    if (risultato.size() <= kLunghezzaNote) return risultato;
    messaggio = QStringLiteral("Il testo del campo '") + campo + QStringLiteral("' supera i ") +
                QString::number(kLunghezzaNote) + QStringLiteral(" caratteri consentiti (") +
                QString::number(risultato.size()) +
                QStringLiteral(
                    " una volta convertite le lettere accentate e i simboli).\r\nAbbreviare il testo e "
                    "confermare nuovamente.");
    return std::nullopt;
}

}  // namespace

const QStringList& TestiVerifica() {
    static const QStringList testi{QString(), QStringLiteral("SI - effettuata"), QStringLiteral("NO - non effettuata"),
                                   QStringLiteral("NP - non pertinente")};
    return testi;
}

const QStringList& TestiEsito() {
    static const QStringList testi{QString(), QStringLiteral("PO - Positivo"),
                                   QStringLiteral("PR - Positivo con Raccomandazione"),
                                   QStringLiteral("PP - Parzialmente Positivo"), QStringLiteral("NE - Negativo")};
    return testi;
}

std::optional<QString> CodiceVerifica(const QString& testo) { return traduci(TestiVerifica(), kCodiciVerifica, testo); }
std::optional<QString> CodiceEsito(const QString& testo) { return traduci(TestiEsito(), kCodiciEsito, testo); }
std::optional<QString> TestoVerifica(const QString& codice) {
    return traduci(kCodiciVerifica, TestiVerifica(), codice);
}
std::optional<QString> TestoEsito(const QString& codice) { return traduci(kCodiciEsito, TestiEsito(), codice); }

// serves: ControllaVoce
QString MotivoRifiutoVoce(const VocePannello& v) {
    const QStringList& verifiche = TestiVerifica();
    const QStringList& esiti = TestiEsito();
    if (v.verifica.isEmpty()) return QStringLiteral("Selezionare una opzione di Verifica.");
    const bool nonEffettuata = v.verifica == verifiche[2] || v.verifica == verifiche[3];
    if (nonEffettuata && !v.esito.isEmpty())
        return QStringLiteral("Inserire l'esito solo se la verifica è stata effettuata.");
    if (!nonEffettuata && v.esito.isEmpty()) return QStringLiteral("Selezionare un Esito.");
    if (v.esito == esiti[2]) {
        if (v.raccomandazione.isEmpty())
            return QStringLiteral("Selezionando l' Esito 'PR' occorre compilare la 'Raccomandazione'.");
    } else if (!v.raccomandazione.isEmpty()) {
        return QStringLiteral("compilare la 'Raccomandazione' solo per l'esito 'PR'.");
    }
    if ((v.esito == esiti[3] || v.esito == esiti[4]) && v.motivazione.isEmpty())
        return QStringLiteral("Per l'Esito selezionato è prevista la compilazione dle campo 'Note'.");
    return QString();
}

SalvataggioVoce SalvaVoce(const ChiaveVoce& chiave, const VocePannello& voce, const QString& completa) {
    SalvataggioVoce esito;
    const std::optional<QString> motivazione =
        normalizzato(voce.motivazione, QStringLiteral("Motivazioni/ Prescrizioni / Note"), esito.messaggio);
    if (!motivazione) {
        esito.esito = EsitoSalvataggio::TestoTroppoLungo;
        return esito;
    }
    const std::optional<QString> raccomandazione =
        normalizzato(voce.raccomandazione, QStringLiteral("Raccomandazione"), esito.messaggio);
    if (!raccomandazione) {
        esito.esito = EsitoSalvataggio::TestoTroppoLungo;
        return esito;
    }
    auto rs =
        databaseAperto(g_dbKL5500)
            .openRecordset(QStringLiteral("SELECT * FROM ") + voceDellOperazione(chiave.idOperazione) +
                               QStringLiteral(" AND CodIndice = ") + sqlTesto(chiave.codIndice) +
                               QStringLiteral(" AND CodIndicatore = ") + sqlTesto(chiave.codIndicatore) +
                               QStringLiteral(" AND NumSequenzaItem = ") + QString::number(chiave.numSequenzaItem),
                           kl::RecordsetType::Dynaset);
    if (rs->eof()) {
        rs->close();
        esito.esito = EsitoSalvataggio::VoceAssente;
        esito.messaggio = QStringLiteral(
            "La voce selezionata non è più presente nella check list dell'operazione: i dati inseriti non sono stati "
            "salvati.\r\nL'elenco dei controlli viene ricaricato.");
        return esito;
    }
    rs->edit();
    if (const auto codice = CodiceVerifica(voce.verifica)) rs->setField(u"Verifica", kl::Variant(*codice));
    if (const auto codice = CodiceEsito(voce.esito)) rs->setField(u"Esito", kl::Variant(*codice));
    rs->setField(u"Motivazione", kl::Variant(*motivazione));
    rs->setField(u"Raccomandazioni", kl::Variant(*raccomandazione));
    rs->setField(u"FlagStampata", kl::Variant(QStringLiteral("N")));
    rs->setField(u"VoceCompleta", kl::Variant(completa));
    rs->setField(u"SchedaCompleta", kl::Variant(QString()));
    rs->update();
    rs->close();
    return esito;
}

qint32 VociIncomplete(qint32 idOperazione) {
    return kl::CLng(primoValore(QStringLiteral("SELECT Count(*) AS NumRec FROM ") + voceDellOperazione(idOperazione) +
                                    QStringLiteral(" AND VoceCompleta <> 'S'"),
                                QStringLiteral("NumRec")));
}

bool AggiornaSchedaCompleta(qint32 idOperazione) {
    const bool completa = VociIncomplete(idOperazione) == 0;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE OperazioneCheckList SET SchedaCompleta = '") +
                     (completa ? QLatin1Char('S') : QLatin1Char('N')) + QStringLiteral("' WHERE IdOperazione = ") +
                     QString::number(idOperazione) + QStringLiteral(" AND Periodo = '") + kPeriodoFinale +
                     QLatin1Char('\''),
                 kl::FailOnError);
    return completa;
}

bool NessunaOperazioneSenzaScheda() {
    return kl::CLng(
               primoValore(QStringLiteral(
                               "SELECT Count(*) AS NumRec FROM OperazioneNumCheckList WHERE IdOperazione IN (SELECT "
                               "IdOperazione FROM Corsi WHERE NumPratica = ") +
                               sqlTesto(g_NumPratica) +
                               QStringLiteral(
                                   " AND Rendicontato = 'S') AND IdOperazione NOT IN (SELECT IdOperazione FROM "
                                   "OperazioneCheckList WHERE Periodo = 'R')"),
                           QStringLiteral("NumRec"))) == 0;
}

Situazione SituazioneVoce(bool completa) {
    return completa ? Situazione{QStringLiteral("Voce scheda compilata."), kColoreCompleto}
                    : Situazione{QStringLiteral("Voce scheda NON compilata."), kColoreIncompleto};
}

Situazione SituazioneScheda(qint32 vociIncomplete) {
    return vociIncomplete > 0 ? Situazione{QStringLiteral("Check List NON compilata integralmente."), kColoreIncompleto}
                              : Situazione{QStringLiteral("Check List compilata integralmente."), kColoreCompleto};
}

Situazione SchedaNonCompilata() { return {QStringLiteral("Check List NON compilata."), kColoreIncompleto}; }

Situazione SituazionePratica(bool operazioniElencate) {
    if (!operazioniElencate) return {QStringLiteral("Check List NON compilate."), kColoreIncompleto};
    if (VerificaCheckListCompilate(g_NumPratica, kPeriodoFinale))
        return {QStringLiteral("Check List compilate integralmente per la pratica."), kColoreCompleto};
    return {QStringLiteral("Check List NON compilate integralmente per la pratica."), kColoreIncompleto};
}
