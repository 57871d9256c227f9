#include "maintenance/redownload/R140ConsuntivoFiles.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingFiles.h"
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

// Field n (1-based) of the line.
const QString& campo(const Campi& c, int n) { return c[static_cast<size_t>(n - 1)]; }

kl::Variant testo(const Campi& c, int n) { return kl::Variant(campo(c, n)); }

// Two fields one after the other: a prefix and its number.
kl::Variant unite(const Campi& c, int prefisso, int numero) {
    return kl::Variant(campo(c, prefisso) + campo(c, numero));
}

void scriviSede(kl::Recordset& rs, const Campi& c) {
    rs.setField(u"CodComRend", testo(c, 6));
    rs.setField(u"CAPSedeRend", testo(c, 7));
    rs.setField(u"IndirSedeRend", testo(c, 8));
    rs.setField(u"TelSedeRend", unite(c, 9, 10));
    rs.setField(u"RiferimentoRend", testo(c, 11));
    rs.setField(u"AmmCoincide", kl::Variant(campo(c, 12) == QLatin1String("S")));
    rs.setField(u"CodComAmmRend", testo(c, 13));
    rs.setField(u"CAPAmmRend", testo(c, 14));
    rs.setField(u"IndirAmmRend", testo(c, 15));
    rs.setField(u"TelAmmRend", unite(c, 16, 17));
    rs.setField(u"RiferAmmRend", testo(c, 18));
    rs.setField(u"ContIntCC", testo(c, 19));
    rs.setField(u"ContNumCC", testo(c, 20));
    rs.setField(u"ContDesBanca", testo(c, 21));
    rs.setField(u"ContAge", testo(c, 22));
    rs.setField(u"ContIndirAge", testo(c, 23));
    rs.setField(u"FaxSedeRend", unite(c, 45, 46));
    rs.setField(u"EmailRend", testo(c, 47));
    rs.setField(u"FaxAmmRend", unite(c, 48, 49));
    rs.setField(u"EmailAmmRend", testo(c, 50));
    rs.setField(u"DataRichiestaRevisore", testo(c, 57));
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

// The whole number a key field holds (13 when it is none, 6 past 32 bits).
qint32 idAttivita(const QString& campo) { return kl::CLng(caricamento::inLong(campo)); }

// A field of hours or trainees that the column reads as it is; empty is 0.
kl::Variant oZero(const QString& campo) { return kl::Variant(campo.isEmpty() ? QStringLiteral("0") : campo); }

void scriviCorso(kl::Recordset& rs, const Campi& c) {
    rs.setField(u"RendOre", oZero(campo(c, 5)));
    rs.setField(u"RendOreTeoria", oZero(campo(c, 6)));
    rs.setField(u"RendOrePratica", kl::Variant(kl::Val(campo(c, 7))));
    rs.setField(u"RendOreStage", kl::Variant(kl::Val(campo(c, 8))));
    rs.setField(u"RendAllM", oZero(campo(c, 9)));
    rs.setField(u"RendAllF", oZero(campo(c, 10)));
    rs.setField(u"RendVA", kl::Variant(kl::Val(campo(c, 9)) + kl::Val(campo(c, 10))));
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
        rs.edit();
        scriviSede(rs, c);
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
        const qint32 id = idAttivita(campo(c, 2));
        const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
        const auto riga = attivita ? righe.trova(rs, ricarica_scarico::ChiaveNumerica{double(id)}) : std::nullopt;
        if (!riga) return RifiutaAttivitaR140(contesto, etichetta, id);
        rs.setBookmark(*riga);
        rs.edit();
        if (attivita->soppressa)
            rs.setField(u"Rendicontato", kl::Variant(QStringLiteral("N")));
        else
            scriviCorso(rs, c);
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
                                const qint32 id = idAttivita(campo(c, 2));
                                const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
                                if (!attivita) return RifiutaAttivitaR140(contesto, kEtichettaConsuntivi, id);
                                const double gruppo = caricamento::numero(campo(c, 3));
                                const double spesa = caricamento::numero(campo(c, 4));
                                const double euro = EuroScaricato(campo(c, 8));
                                const double lire = LireDaEuroScaricato(campo(c, 8));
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
                                                 riga.setField(u"Totale_Spesa_Euro", kl::Variant(euro));
                                                 riga.setField(u"Totale_Spesa", kl::Variant(lire));
                                                 riga.setField(u"NumAllievi", kl::Variant(kl::Val(campo(c, 7))));
                                             });
                                return true;
                            });
}
