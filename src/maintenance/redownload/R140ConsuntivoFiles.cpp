#include "maintenance/redownload/R140ConsuntivoFiles.h"

#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "rendiconto/LineFields.h"
#include "maintenance/redownload/R140FileLayouts.h"
#include "maintenance/redownload/R140RecordLoader.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

namespace {

using rendiconto::Campi;

const QString kEtichettaConsuntivi = QStringLiteral("CaricaConsuntiviR140");

// The header's fields, each read (its column's size from the table) before
// any is written.
void scriviSede(kl::Recordset& rs, const CampiDiRiga& c) {
    using r140::tracciato::campoDi;
    constexpr const auto& t = r140::tracciato::kSedeRendiconto;
    const auto dimensione = [&rs](const char16_t* colonna) {
        return rs.fieldSize(rs.fieldIndex(QStringView(colonna)));
    };
    QList<std::pair<const char16_t*, kl::Variant>> valori;
    const auto testo = [&](const char16_t* colonna) {
        valori.append({colonna, kl::Variant(c.testoFino(kl::layout::campoIn(t, colonna), QString::fromUtf16(colonna),
                                                        dimensione(colonna)))});
    };
    // A number joined with its prefix: the prefix travels inside it.
    const auto unite = [&](const char16_t* prefisso, const char16_t* numero) {
        valori.append({numero, kl::Variant(c.unione(kl::layout::campoIn(t, prefisso), kl::layout::campoIn(t, numero),
                                                    QString::fromUtf16(numero), dimensione(numero)))});
    };
    testo(u"CodComRend");
    testo(u"CAPSedeRend");
    testo(u"IndirSedeRend");
    unite(u"PrefSedeRend", u"TelSedeRend");
    testo(u"RiferimentoRend");
    valori.append({u"AmmCoincide", kl::Variant(c.testoFino(campoDi(t, u"AmmCoincide"), QStringLiteral("AmmCoincide"),
                                                           -1) == QLatin1String("S"))});
    testo(u"CodComAmmRend");
    testo(u"CAPAmmRend");
    testo(u"IndirAmmRend");
    unite(u"PrefAmmRend", u"TelAmmRend");
    testo(u"RiferAmmRend");
    testo(u"ContIntCC");
    testo(u"ContNumCC");
    testo(u"ContDesBanca");
    testo(u"ContAge");
    testo(u"ContIndirAge");
    unite(u"PrefFaxSedeRend", u"FaxSedeRend");
    testo(u"EmailRend");
    unite(u"PrefFaxAmmRend", u"FaxAmmRend");
    testo(u"EmailAmmRend");
    valori.append({u"DataRichiestaRevisore",
                   kl::Variant(c.data(campoDi(t, u"DataRichiestaRevisore"), QStringLiteral("DataRichiestaRevisore")))});
    for (const auto& [colonna, valore] : valori) rs.setField(QStringView(colonna), valore);
    // The prefixes travel inside the numbers.
    for (const char16_t* prefisso : {u"PrefSedeRend", u"PrefAmmRend", u"PrefFaxSedeRend", u"PrefFaxAmmRend"})
        rs.setField(QStringView(prefisso), kl::Variant(QString()));
    rs.setField(u"TotaleAnticipi", kl::Variant(0.0));
    rs.setField(u"TotaleAnticipiEuro", kl::Variant(0.0));
    rs.setField(u"RelazioneAttivita", kl::Variant(QStringLiteral("I dati di consuntivo sono stati riscaricati dagli "
                                                                 "archivi centrali - Non è possibile compilare la "
                                                                 "relazione finale.")));
    rs.setField(u"ConsuntivoStampato", kl::Variant(QStringLiteral("S")));
    rs.setField(u"ConsuntivoTrasmesso", kl::Variant(QStringLiteral("S")));
}

void scriviCorso(kl::Recordset& rs, const CampiDiRiga& c, const QString& nomeFile) {
    constexpr const auto& t = r140::tracciato::kCorsi;
    const auto ore = [&](const char16_t* colonna) {
        return kl::Variant::fromLong(
            c.conteggio(kl::layout::campoIn(t, colonna), QString::fromUtf16(colonna), kMassimoLong));
    };
    const auto allievi = [&](const char16_t* colonna) {
        return c.conteggio(kl::layout::campoIn(t, colonna), QString::fromUtf16(colonna), kMassimoInteger);
    };
    const kl::Variant valori[] = {ore(u"RendOre"), ore(u"RendOreTeoria"), ore(u"RendOrePratica"), ore(u"RendOreStage")};
    const qint32 maschi = allievi(u"RendAllM");
    const qint32 femmine = allievi(u"RendAllF");
    // Their sum goes into RendVA, which holds a count of at most 32767: a
    // larger one is refused as the two fields' value, not left to the
    // column's overflow.
    const QString somma = QString::number(maschi + femmine);
    const qint64 totale =
        ValoreDiRisposta(ConteggioDiRisposta(somma, kMassimoInteger),
                         CampoDiRisposta{QStringLiteral("SCARICAR140CONSUNTIVO"),
                                         QStringLiteral("RendVA (RendAllM + RendAllF) di ") + nomeFile, somma});
    // Every field read before the row changes.
    rs.setField(u"RendOre", valori[0]);
    rs.setField(u"RendOreTeoria", valori[1]);
    rs.setField(u"RendOrePratica", valori[2]);
    rs.setField(u"RendOreStage", valori[3]);
    rs.setField(u"RendAllM", kl::Variant::fromInteger(static_cast<qint16>(maschi)));
    rs.setField(u"RendAllF", kl::Variant::fromInteger(static_cast<qint16>(femmine)));
    rs.setField(u"RendVA", kl::Variant::fromInteger(static_cast<qint16>(totale)));
}

}  // namespace

bool CaricaSedeRendicontoR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                              AttesaScarico* attesa) {
    OpzioniRecordR140 opzioni{kEtichettaConsuntivi, true};
    return CaricaRecordR140(contesto, nomeFile, tabella, opzioni, attesa, [&](kl::Recordset& rs, const Campi& c) {
        rs.findFirst(QStringLiteral("GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
                     QString::number(g_Operatore) + QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                     QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica));
        if (rs.noMatch())
            return RifiutaR140(contesto, kEtichettaConsuntivi,
                               QStringLiteral("Nella base dati locale non sono presenti i dati di rendiconto della "
                                              "pratica ") +
                                   g_NumPratica +
                                   QStringLiteral(". Prima di effettuare lo scarico dei dati di Consuntivo è "
                                                  "necessario procedere allo scarico della pratica."));
        const CampiDiRiga campi(c, nomeFile, QStringLiteral("SCARICAR140CONSUNTIVO"));
        rs.edit();
        scriviSede(rs, campi);
        rs.update();
        return true;
    });
}

bool CaricaCorsiR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                     AttesaScarico* attesa) {
    const QString etichetta = QStringLiteral("CaricaCorsiR140");
    const AttivitaPraticaR140 pratica;
    // The activity of a line is found by its key among the rows read once.
    rendiconto::RigheChiave righe({QStringLiteral("IdAttivita")});
    return CaricaRecordR140(contesto, nomeFile, tabella, {etichetta}, attesa, [&](kl::Recordset& rs, const Campi& c) {
        const CampiDiRiga campi(c, nomeFile, QStringLiteral("SCARICAR140CONSUNTIVO"));
        const qint32 id = campi.intero(r140::tracciato::campoDi(r140::tracciato::kCorsi, u"IdAttivita"),
                                       QStringLiteral("IdAttivita"), kMassimoLong);
        const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
        const auto riga = attivita ? righe.trova(rs, ricarica_scarico::ChiaveNumerica{double(id)}) : std::nullopt;
        if (!riga) return RifiutaAttivitaR140(contesto, etichetta, id);
        rs.setBookmark(*riga);
        rs.edit();
        if (attivita->soppressa)
            rs.setField(u"Rendicontato", kl::Variant(QStringLiteral("N")));
        else
            scriviCorso(rs, campi, nomeFile);
        rs.update();
        return true;
    });
}

bool CaricaConsuntiviR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                          AttesaScarico* attesa) {
    const AttivitaPraticaR140 pratica;
    // The row of a line's activity and macro-item is found by its key among
    // the rows read once.
    rendiconto::RigheChiave righe(
        {QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M")});
    return CaricaRecordR140(contesto, nomeFile, tabella, {kEtichettaConsuntivi}, attesa,
                            [&](kl::Recordset& rs, const Campi& c) {
                                using r140::tracciato::campoDi;
                                constexpr const auto& t = r140::tracciato::kConsuntivi;
                                const CampiDiRiga campi(c, nomeFile, QStringLiteral("SCARICAR140CONSUNTIVO"));
                                const qint32 id =
                                    campi.intero(campoDi(t, u"IdAttivita"), QStringLiteral("IdAttivita"), kMassimoLong);
                                const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
                                if (!attivita) return RifiutaAttivitaR140(contesto, kEtichettaConsuntivi, id);
                                const double gruppo = campi.intero(campoDi(t, u"Cod_Gruppo_M"),
                                                                   QStringLiteral("Cod_Gruppo_M"), kMassimoByte);
                                const double spesa = campi.intero(campoDi(t, u"Cod_Spesa_M"),
                                                                  QStringLiteral("Cod_Spesa_M"), kMassimoByte);
                                const ImportoLireEuro importo =
                                    campi.euro(campoDi(t, u"Totale_Spesa_Euro"), QStringLiteral("Totale_Spesa_Euro"));
                                const qint32 allievi = campi.conteggio(campoDi(t, u"NumAllievi"),
                                                                       QStringLiteral("NumAllievi"), kMassimoInteger);
                                righe.scrivi(rs,
                                             rendiconto::chiaveCriterio({QString::number(id), QString::number(gruppo),
                                                                         QString::number(spesa)}),
                                             [&](kl::Recordset& riga) {
                                                 if (riga.editMode() == kl::EditMode::Add)
                                                     riga.setField(u"IdAttivita", kl::Variant::fromLong(id));
                                                 riga.setField(u"Cod_Gruppo_M", kl::Variant(gruppo));
                                                 riga.setField(u"Cod_Spesa_M", kl::Variant(spesa));
                                                 riga.setField(u"IdCorsoPrincipale",
                                                               kl::Variant::fromLong(attivita->idCorsoPrincipale));
                                                 riga.setField(u"Totale_Spesa_Euro", kl::Variant(importo.euro));
                                                 riga.setField(u"Totale_Spesa", kl::Variant(importo.lire));
                                                 riga.setField(u"NumAllievi",
                                                               kl::Variant::fromInteger(static_cast<qint16>(allievi)));
                                             });
                                return true;
                            });
}
