#include "transmission/RegisterRecords.h"

#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/db/Recordset.h"
#include "transmission/RecordFields.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/TransmissionOutput.h"

namespace register_records_detail {

QString idCorsiPratica(const QString& condizione = QString()) {
    return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaOperatore() + condizione;
}

QStringList chiaveRecord(const QString& lettera) {
    return {lettera, g_GrupOpe, QString::number(g_Operatore), g_AnnGest, g_NumPratica};
}

QString campo(const kl::Recordset& rs, const char16_t* colonna) {
    return CampoRecordInTesto(rs.field(QStringView(colonna)));
}

QString dataNascita(const kl::Recordset& rs) {
    return campo(rs, u"DataNascAAAA") + campo(rs, u"DataNascMM") + campo(rs, u"DataNascGG");
}

QString indirizzo(const kl::Recordset& rs) { return CampoRecordInTesto(rs.field(u"IndirRes")).replace(u'#', u'N'); }

// The record's key and the person's identity and birth, as trainees and
// teachers share them.
QStringList persona(const QString& lettera, const kl::Recordset& rs) {
    return chiaveRecord(lettera) << campo(rs, u"CodFiscale") << campo(rs, u"CodFiscaleCalc")
                                 << FlagRecord(rs.field(u"CodFiscaleErr")) << FlagRecord(rs.field(u"CodFiscaleForz"))
                                 << campo(rs, u"Cognome") << campo(rs, u"Nome") << dataNascita(rs)
                                 << campo(rs, u"ComuneNasc") << campo(rs, u"EsteroNasc")
                                 << campo(rs, u"CittaEsteraNasc") << campo(rs, u"Sesso");
}

}  // namespace register_records_detail

using namespace register_records_detail;

QString TestoEsperienzaR1(const QString& testo) {
    QString pulito = testo;
    pulito.replace(QChar(13), QChar(u' ')).replace(QChar(10), QChar(u' '));
    return pulito.left(255);
}

void ScriviRecordAllieviR1(quint8 Stato) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT * FROM AllieviAnagrafica WHERE CodFiscale IN (SELECT CodFiscale FROM "
                       "AllieviIscrizioni WHERE IdAttivita IN (") +
        idCorsiPratica(QStringLiteral(" AND FineCorso = False")) + QStringLiteral(")) ORDER BY CodFiscale"));
    for (; !rs->eof(); rs->moveNext()) {
        const auto campo = [&](const char16_t* colonna) { return register_records_detail::campo(*rs, colonna); };
        QStringList campi = persona(QStringLiteral("D"), *rs);
        campi << campo(u"Nazionalita") << campo(u"Cittadinanza") << campo(u"ComuneRes") << campo(u"EsteroRes")
              << campo(u"CittaEsteraRes") << indirizzo(*rs) << campo(u"CAPRes") << campo(u"PrefRes") << campo(u"TelRes")
              << FlagRecord(rs->field(u"ConsensoInternet")) << QString::number(Stato) << g_NumInstall;
        ScriviRecordR1(campi, true);
    }
    rs->close();
}

void ScriviRecordDocentiR1(quint8 Stato) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT * FROM DocentiAnagrafica WHERE CodFiscale IN (SELECT CodFiscale FROM DocentiCorsi "
                       "WHERE IdAttivita IN (") +
        idCorsiPratica() + QStringLiteral(")) ORDER BY CodFiscale"));
    for (; !rs->eof(); rs->moveNext()) {
        const auto campo = [&](const char16_t* colonna) { return register_records_detail::campo(*rs, colonna); };
        QStringList campi = persona(QStringLiteral("F"), *rs);
        campi << campo(u"ComuneRes") << campo(u"EsteroRes") << campo(u"CittaEsteraRes") << indirizzo(*rs)
              << campo(u"CAPRes") << CampoVuotoR1B(rs->field(u"PrefRes")) << campo(u"TelRes") << campo(u"TitoloStudio")
              << TestoEsperienzaR1(campo(u"EsperienzeProf1")) << TestoEsperienzaR1(campo(u"EsperienzeProf2"))
              << TestoEsperienzaR1(campo(u"EsperienzeProf3")) << QString::number(Stato) << g_NumInstall;
        ScriviRecordR1(campi, true);
    }
    rs->close();
}

void ScriviRecordVerbaleR1(quint8 Stato) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT NumVerbale, DataVerbale, NoteVerbale, Esito FROM Rendiconti WHERE ") +
                       condizionePraticaOperatore());
    QStringList campi = chiaveRecord(QStringLiteral("G"));
    campi << NumeroRecord(rs->field(u"NumVerbale")) << DataRecord(rs->field(u"DataVerbale"))
          << CampoRecordInTesto(rs->field(u"NoteVerbale")) << CampoRecordInTesto(rs->field(u"Esito"))
          << QString::number(Stato) << g_NumInstall;
    rs->close();
    ScriviRecordR1(campi, true);
}

void ScriviRecordDocentiCorsiR1(quint8 Stato) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT * FROM DocentiCorsi WHERE IdAttivita IN (") +
                                   idCorsiPratica() + QStringLiteral(") ORDER BY IdAttivita, CodFiscale"));
    for (; !rs->eof(); rs->moveNext()) {
        QStringList campi = chiaveRecord(QStringLiteral("H"));
        campi << NumeroRecord(rs->field(u"IdAttivita")) << CampoRecordInTesto(rs->field(u"CodFiscale"))
              << NumeroRecord(rs->field(u"OreDocenza"))
              << ImportoRecord(rs->field(u"CostoOrarioEuro"), QStringLiteral("###0.00"))
              << CampoRecordInTesto(rs->field(u"TipoDocente")) << QString::number(Stato) << g_NumInstall;
        ScriviRecordR1(campi, true);
    }
    rs->close();
}
