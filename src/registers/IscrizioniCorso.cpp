#include "registers/IscrizioniCorso.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace iscrizioni_corso {

QString testoCampo(const kl::Recordset& rs, QAnyStringView campo) {
    return CampoInStringa(rs.field(campo), QStringLiteral("str"));
}

}  // namespace iscrizioni_corso

using namespace iscrizioni_corso;

QString EspressioneDataNascita(const QString& tabella) {
    return QStringLiteral(
               "IIf(IsNull(%1.DataNascGG) Or IsNull(%1.DataNascMM) Or IsNull(%1.DataNascAAAA) Or %1.DataNascGG = '' "
               "Or %1.DataNascMM = '' Or %1.DataNascAAAA = '', '', %1.DataNascGG & '/' & %1.DataNascMM & '/' & "
               "%1.DataNascAAAA) AS [Data Nascita]")
        .arg(tabella);
}

QList<CorsoElenco> CorsiRendicontati() {
    QString sql = QStringLiteral(
                      "SELECT Corsi.IdAttivita, Corsi.ProgrAttivita, Corsi.AnnoInizio, Corsi.ProgrAccorp, "
                      "Corsi.DenCorso, Corsi.FineCorso, Corsi.DataFine, Componenti.Componente AS CodComp, "
                      "Componenti.Denominazione AS DenComp FROM Corsi LEFT JOIN Componenti ON "
                      "(Corsi.Componente = Componenti.Componente) AND (Corsi.Operatore = Componenti.Operatore) AND "
                      "(Corsi.GrupOpe = Componenti.GrupOpe) WHERE Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND "
                      "Corsi.AnnGest = %3 AND Corsi.CodDiret = %4 AND Corsi.NumPratica = %5 AND "
                      "Corsi.NumDetermina = %6 AND Corsi.Rendicontato = 'S' AND Corsi.TipoAttivita = 'C'")
                      .arg(sqlTesto(g_GrupOpe))
                      .arg(g_Operatore)
                      .arg(sqlTesto(g_AnnGest))
                      .arg(g_CodDiret)
                      .arg(sqlTesto(g_NumPratica.trimmed()), sqlTesto(g_NumDetermina.trimmed()));
    if (g_StrutturaProgetto == QLatin1String("S"))
        sql += QStringLiteral(" AND Corsi.ProgrAccorp > 0");
    else
        sql += QStringLiteral(" AND Corsi.DenCorso <> 'Azione di Sistema'");
    sql += QStringLiteral(" ORDER BY Corsi.IdAttivita");
    const auto rs = g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot);
    QList<CorsoElenco> corsi;
    for (; !rs->eof(); rs->moveNext()) {
        CorsoElenco corso;
        corso.voce = testoCampo(*rs, "ProgrAttivita").trimmed() + QStringLiteral(" - ") +
                     testoCampo(*rs, "AnnoInizio") + QStringLiteral(" - ") + testoCampo(*rs, "ProgrAccorp").trimmed() +
                     QStringLiteral(" - ") + testoCampo(*rs, "DenCorso");
        corso.componente = testoCampo(*rs, "CodComp");
        corso.denComponente = testoCampo(*rs, "DenComp");
        corso.idAttivita = kl::CLng(rs->field("IdAttivita"));
        corso.fineCorso = rs->field("FineCorso").boolValue();
        corso.dataFine = CampoInStringa(rs->field("DataFine"), QStringLiteral("date"));
        corsi << corso;
    }
    return corsi;
}

QString SqlPersoneNonAssociate(const QString& anagrafica, const QString& associazioni, qint32 idAttivita) {
    return QStringLiteral(
               "SELECT %1.CodFiscale, %1.Cognome, %1.Nome, %2 FROM %1 WHERE %1.CodFiscale NOT IN (SELECT CodFiscale "
               "FROM %3 WHERE IdAttivita = %4) ORDER BY %1.Cognome, %1.Nome")
        .arg(anagrafica, EspressioneDataNascita(anagrafica), associazioni)
        .arg(idAttivita);
}

QString SqlAllieviNonIscritti(qint32 idAttivita) {
    return SqlPersoneNonAssociate(QStringLiteral("AllieviAnagrafica"), QStringLiteral("AllieviIscrizioni"), idAttivita);
}

QString SqlAllieviIscritti(qint32 idAttivita, bool committenti) {
    QString colonne = QStringLiteral(
                          "AllieviAnagrafica.CodFiscale, AllieviAnagrafica.Cognome, AllieviAnagrafica.Nome, %1, "
                          "IIf(AllieviIscrizioni.Ritirato, 'SI', 'NO') AS Ritirato, AllieviIscrizioni.Ammesso, "
                          "AllieviIscrizioni.EsitoFinale, IIf(AllieviIscrizioni.Uditore, 'SI', 'NO') AS Uditore, "
                          "AllieviIscrizioni.PhaisingOut, AllieviIscrizioni.OrePresenza, "
                          "Format(AllieviIscrizioni.CostoOrario, '###,###,##0') AS CostoOrario, "
                          "Format(AllieviIscrizioni.CostoOrarioEuro, '###,##0.00') AS CostoOrarioEuro")
                          .arg(EspressioneDataNascita(QStringLiteral("AllieviAnagrafica")));
    if (!committenti)
        return QStringLiteral(
                   "SELECT %1 FROM AllieviIscrizioni INNER JOIN AllieviAnagrafica ON "
                   "AllieviIscrizioni.CodFiscale = AllieviAnagrafica.CodFiscale WHERE "
                   "AllieviIscrizioni.IdAttivita = %2 ORDER BY AllieviAnagrafica.Cognome, "
                   "AllieviAnagrafica.Nome")
            .arg(colonne)
            .arg(idAttivita);
    return QStringLiteral(
               "SELECT DISTINCT %1, AziendeCorsi.AzGruppoOperatore AS Gruppo, AziendeCorsi.AzCodOperatore AS Codice, "
               "AziendeCorsi.AzCompSubCodice AS Sede, AziendeCorsi.AzCompDenominazione AS Azienda FROM "
               "(AllieviIscrizioni INNER JOIN AllieviAnagrafica ON AllieviIscrizioni.CodFiscale = "
               "AllieviAnagrafica.CodFiscale) LEFT JOIN AziendeCorsi ON (AllieviIscrizioni.IdAttivita = "
               "AziendeCorsi.IdAttivita) AND (AllieviIscrizioni.AzCompSubCodice = AziendeCorsi.AzCompSubCodice) AND "
               "(AllieviIscrizioni.AzCodice = AziendeCorsi.AzCodice) AND (AllieviIscrizioni.AzIpAddress = "
               "AziendeCorsi.AzIpAddress) WHERE AllieviIscrizioni.IdAttivita = %2 ORDER BY "
               "AllieviAnagrafica.Cognome, AllieviAnagrafica.Nome")
        .arg(colonne)
        .arg(idAttivita);
}

void AssociaPersoneCorso(kl::Database& db, const QString& tabella, qint32 idAttivita,
                         const QStringList& codiciFiscali) {
    kl::Transaction transazione(db);
    for (const QString& codice : codiciFiscali)
        db.execute(QStringLiteral("INSERT INTO %1 (IdAttivita, CodFiscale) VALUES (%2, %3)")
                       .arg(tabella)
                       .arg(idAttivita)
                       .arg(sqlTesto(codice)),
                   kl::FailOnError);
    transazione.commit();
}

void RimuoviPersoneCorso(kl::Database& db, const QString& tabella, qint32 idAttivita,
                         const QStringList& codiciFiscali) {
    kl::Transaction transazione(db);
    for (const QString& codice : codiciFiscali)
        db.execute(QStringLiteral("DELETE FROM %1 WHERE IdAttivita = %2 AND CodFiscale = %3")
                       .arg(tabella)
                       .arg(idAttivita)
                       .arg(sqlTesto(codice)),
                   kl::FailOnError);
    transazione.commit();
}

std::unique_ptr<kl::Recordset> ModificaAssociazione(kl::Database& db, const QString& tabella, qint32 idAttivita,
                                                    const QString& codFiscale) {
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE CodFiscale = %2 AND IdAttivita = %3")
                                   .arg(tabella, sqlTesto(codFiscale))
                                   .arg(idAttivita),
                               kl::RecordsetType::Dynaset);
    if (rs->eof()) throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
    rs->edit();
    return rs;
}

void IscriviAllievi(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali) {
    AssociaPersoneCorso(db, QStringLiteral("AllieviIscrizioni"), idAttivita, codiciFiscali);
}

void RimuoviIscrizioni(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali) {
    RimuoviPersoneCorso(db, QStringLiteral("AllieviIscrizioni"), idAttivita, codiciFiscali);
}

void SalvaDettagliIscrizione(kl::Database& db, qint32 idAttivita, const CelleIscrizione& celle, bool committenti) {
    const auto cella = [&celle](int i) { return celle.value(i); };
    // Every value converted before anything is written.
    const qint16 ore = kl::CInt(kl::Variant(cella(10)));
    const double costo = kl::CDbl(kl::Variant(cella(11)));
    const double costoEuro = kl::CDbl(kl::Variant(cella(12)));
    kl::Variant ip, codice, sede;
    const bool azienda = committenti && !cella(13).isEmpty();
    if (azienda) {
        const auto rs =
            db.openRecordset(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice FROM AziendeCorsi WHERE "
                                            "AzGruppoOperatore = %1 AND AzCodOperatore = %2 AND AzCompSubCodice = %3")
                                 .arg(sqlTesto(cella(13)))
                                 .arg(kl::CLng(kl::Variant(cella(14))))
                                 .arg(kl::CLng(kl::Variant(cella(15)))),
                             kl::RecordsetType::Snapshot);
        if (rs->eof()) throw kl::AppError(3021, QStringLiteral("Azienda committente non trovata"));
        ip = rs->field("AzIpAddress");
        codice = rs->field("AzCodice");
        sede = rs->field("AzCompSubCodice");
    }
    const auto rs = ModificaAssociazione(db, QStringLiteral("AllieviIscrizioni"), idAttivita, cella(1));
    rs->setField("Ritirato", cella(5) != QLatin1String("NO"));
    rs->setField("Ammesso", cella(6));
    rs->setField("EsitoFinale", cella(7));
    rs->setField("Uditore", cella(8) != QLatin1String("NO"));
    rs->setField("PhaisingOut", cella(9));
    rs->setField("OrePresenza", kl::Variant::fromInteger(ore));
    rs->setField("CostoOrario", costo);
    rs->setField("CostoOrarioEuro", costoEuro);
    if (azienda) {
        rs->setField("AzIpAddress", ip);
        rs->setField("AzCodice", codice);
        rs->setField("AzCompSubCodice", sede);
    }
    rs->update();
}

QDate ComponiData(const QString& giorno, const QString& mese, const QString& anno) {
    if (giorno.isEmpty() || mese.isEmpty() || anno.isEmpty()) return QDate();
    bool okG = false, okM = false, okA = false;
    const int g = giorno.toInt(&okG), m = mese.toInt(&okM), a = anno.toInt(&okA);
    if (!okG || !okM || !okA || anno.size() != 4) return QDate();
    return QDate(a, m, g);
}

void SalvaDateFineCorso(kl::Database& db, const QList<CorsoElenco>& corsi) {
    kl::Transaction transazione(db);
    for (const CorsoElenco& corso : corsi) {
        const QDate data = QDate::fromString(corso.dataFine, QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid()) continue;
        db.execute(QStringLiteral("UPDATE Corsi SET DataFine = %1 WHERE IdAttivita = %2")
                       .arg(LetteraleData(data))
                       .arg(corso.idAttivita),
                   kl::FailOnError);
    }
    transazione.commit();
}
