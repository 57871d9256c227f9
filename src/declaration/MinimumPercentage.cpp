#include "declaration/MinimumPercentage.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ReplyFields.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

DatiPercMin g_DatiPercMin;
QString g_ParametriPercMinPriv;

namespace {

const QString kTabella = QStringLiteral("TempPercMinPrivDimensione");

// A percentage text read as a whole number and written back without blanks
// (percentages are plain digits: no locale is involved).
QString comeNumero(const QString& testo) {
    bool numero = false;
    const int valore = testo.trimmed().toInt(&numero);
    return numero ? QString::number(valore) : testo.trimmed();
}

}  // namespace

QList<CampoQuery> QueryPercMinPriv(const DatiPercMin& d) {
    return {{QStringLiteral("annogestione"), g_AnnGest},  {QStringLiteral("direttiva"), QString::number(g_CodDiret)},
            {QStringLiteral("asse"), d.CodAsse},          {QStringLiteral("misura"), d.CodMisura},
            {QStringLiteral("azione"), d.CodAzione},      {QStringLiteral("codpercorso"), d.CodPercorso},
            {QStringLiteral("dimimpresa"), d.Dimensioni}, {QStringLiteral("percminist"), d.PercMinIstruttoria}};
}

QString ParolaDimensione(const QString& codice) {
    if (codice == QLatin1String("G")) return QStringLiteral("Grande");
    if (codice == QLatin1String("M")) return QStringLiteral("Media");
    if (codice == QLatin1String("P")) return QStringLiteral("Piccola");
    if (codice == QLatin1String("Y")) return QStringLiteral("Micro");
    return QString();
}

QString DescrizioneDimensione(const QString& codice) { return ParolaDimensione(codice).toUpper(); }

QList<RigaPercMin> LeggiRighePercMin(const QStringList& righe) {
    QList<RigaPercMin> lette;
    for (const QString& riga : righe) {
        ScomponiRecord(riga);
        if (g_CampiRecord[0].isEmpty()) continue;
        lette.append({g_CampiRecord[0], g_CampiRecord[1], g_CampiRecord[2], g_CampiRecord[3], g_CampiRecord[4]});
    }
    return lette;
}

void CaricaTempPercMinPrivDimensione(const QList<RigaPercMin>& righe) {
    // Every percentage read before the table is touched: a bad one leaves
    // the last download's rows in place.
    QList<qint16> percentuali;
    for (const RigaPercMin& r : righe) {
        // A percentage of the company's cost: a whole number from 0 to 100
        // as sent ("10.0" is 10), never one rounded, out of range or read
        // with a point as a thousands separator.
        const CampoLetto<qint16> percentuale = PercentualeDiRisposta(r.PercMinPrivato);
        if (!percentuale) {
            QString motivo = RigaCampoRifiutato(QStringLiteral("PERC_MIN_PRIV"), QStringLiteral("percentuale minima"),
                                                r.PercMinPrivato, percentuale.motivo);
            motivo[0] = motivo[0].toLower();
            throw kl::AppError(kl::err::TypeMismatch, motivo);
        }
        percentuali << *percentuale;
    }
    kl::Database& db = databaseAperto(g_dbKL5500);
    try {
        if (EsisteCampoTabella(QStringLiteral("*"), kTabella))
            db.execute(QStringLiteral("DROP TABLE ") + kTabella, kl::FailOnError);
        db.execute(QStringLiteral("SELECT Dimensioni, PercMinPrivato, Destinatario AS ZonaPrior, Destinatario AS "
                                  "TipoFormaz, Destinatario AS DestSvantaggio INTO ") +
                       kTabella + QStringLiteral(" FROM AziendeCorsi WHERE IdAttivita = 0"),
                   kl::FailOnError);
    } catch (const kl::AppError&) {
        if (g_ModoEsecuzione == QLatin1String("DEBUG")) kl::MsgBox(QStringLiteral("debug"));
        return;
    }
    kl::Transaction transazione(db);
    const auto rs = db.openRecordset(kTabella, kl::RecordsetType::Dynaset);
    for (int i = 0; i < righe.size(); ++i) {
        const RigaPercMin& r = righe[i];
        const std::array<kl::Variant, 5> valori{kl::Variant(r.Dimensioni), kl::Variant::fromInteger(percentuali[i]),
                                                kl::Variant(r.ZonaPrior), kl::Variant(r.TipoFormaz),
                                                kl::Variant(r.DestSvantaggio)};
        rs->addNew();
        for (std::size_t c = 0; c < valori.size(); ++c) rs->setField(kTracciatoPercMinPriv[c], valori[c]);
        rs->update();
    }
    rs->close();
    transazione.commit();
}

QList<qint16> PercentualiScaricate() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT DISTINCT PercMinPrivato FROM ") + kTabella +
                                                   QStringLiteral(" ORDER BY PercMinPrivato"));
    QList<qint16> percentuali;
    for (; !rs->eof(); rs->moveNext())
        if (!rs->field(0).isNull()) percentuali << static_cast<qint16>(CampoInNumero(rs->field(0)));
    rs->close();
    return percentuali;
}

QList<RigaPercMin> RighePercMinScaricate() {
    const auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM ") + kTabella +
                                                   QStringLiteral(" ORDER BY Dimensioni, PercMinPrivato"));
    const auto testo = [&rs](const char* campo) { return CampoInStringa(rs->field(campo), QStringLiteral("str")); };
    QList<RigaPercMin> righe;
    for (; !rs->eof(); rs->moveNext())
        righe.append({testo("Dimensioni"), testo("PercMinPrivato"), testo("ZonaPrior"), testo("TipoFormaz"),
                      testo("DestSvantaggio")});
    rs->close();
    return righe;
}

EsitoConfermaPercMin VerificaConfermaPercMin(const QString& P, const QString& N, const DatiPercMin& d) {
    using Azione = EsitoConfermaPercMin::Azione;
    if (comeNumero(d.PercMinPrivato) == P && d.NotePercMin == N) return {Azione::Chiudi, {}};
    if (P == d.PercMinIstruttoria && N.isEmpty()) return {Azione::ScriviEChiudi, {}};
    if (!P.isEmpty() && P != comeNumero(d.PercMinIstruttoria) && N.isEmpty())
        return {Azione::Rifiuta,
                QStringLiteral("La percentuale minima è stata modificata, occorre compilare il campo Note.")};
    if (!N.isEmpty() && P.isEmpty())
        return {Azione::Rifiuta,
                QStringLiteral("E' possibile compilare il campo note solo se viene indicata una percentuale minima. "
                               "Selezionare una percentuale inferiore a quella prevista in istruttoria oppure "
                               "rimuovere le note")};
    if (P == d.PercMinIstruttoria && !N.isEmpty())
        return {Azione::Rifiuta, QStringLiteral("E' possibile compilare il campo note solo se viene indicata una "
                                                "percentuale minima maggiore di quella approvata.\r\nSelezionare "
                                                "una percentuale maggiore di quella prevista in istruttoria oppure "
                                                "rimuovere le note")};
    return {Azione::ScriviEChiudi, {}};
}

std::optional<int> PercentualeIntera(const QString& testo) {
    bool numero = false;
    const int valore = testo.trimmed().toInt(&numero);
    if (!numero) return std::nullopt;
    return valore;
}
