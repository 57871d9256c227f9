#include "maintenance/redownload/R140ConsuntivoFiles.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "maintenance/closing/ClosingFiles.h"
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

// Field n (1-based) of the line.
const QString& campo(const Campi& c, int n) { return c[static_cast<size_t>(n - 1)]; }

kl::Variant testo(const Campi& c, int n) { return kl::Variant(campo(c, n)); }

// Two fields one after the other: a prefix and its number.
kl::Variant unite(const Campi& c, int prefisso, int numero) {
    return kl::Variant(campo(c, prefisso) + campo(c, numero));
}

void scriviSede(kl::Recordset& rs, const Campi& c) {
    using r140::tracciato::campoDi;
    constexpr const auto& t = r140::tracciato::kSedeRendiconto;
    rs.setField(u"CodComRend", testo(c, campoDi(t, u"CodComRend")));
    rs.setField(u"CAPSedeRend", testo(c, campoDi(t, u"CAPSedeRend")));
    rs.setField(u"IndirSedeRend", testo(c, campoDi(t, u"IndirSedeRend")));
    rs.setField(u"TelSedeRend", unite(c, campoDi(t, u"PrefSedeRend"), campoDi(t, u"TelSedeRend")));
    rs.setField(u"RiferimentoRend", testo(c, campoDi(t, u"RiferimentoRend")));
    rs.setField(u"AmmCoincide", kl::Variant(campo(c, campoDi(t, u"AmmCoincide")) == QLatin1String("S")));
    rs.setField(u"CodComAmmRend", testo(c, campoDi(t, u"CodComAmmRend")));
    rs.setField(u"CAPAmmRend", testo(c, campoDi(t, u"CAPAmmRend")));
    rs.setField(u"IndirAmmRend", testo(c, campoDi(t, u"IndirAmmRend")));
    rs.setField(u"TelAmmRend", unite(c, campoDi(t, u"PrefAmmRend"), campoDi(t, u"TelAmmRend")));
    rs.setField(u"RiferAmmRend", testo(c, campoDi(t, u"RiferAmmRend")));
    rs.setField(u"ContIntCC", testo(c, campoDi(t, u"ContIntCC")));
    rs.setField(u"ContNumCC", testo(c, campoDi(t, u"ContNumCC")));
    rs.setField(u"ContDesBanca", testo(c, campoDi(t, u"ContDesBanca")));
    rs.setField(u"ContAge", testo(c, campoDi(t, u"ContAge")));
    rs.setField(u"ContIndirAge", testo(c, campoDi(t, u"ContIndirAge")));
    rs.setField(u"FaxSedeRend", unite(c, campoDi(t, u"PrefFaxSedeRend"), campoDi(t, u"FaxSedeRend")));
    rs.setField(u"EmailRend", testo(c, campoDi(t, u"EmailRend")));
    rs.setField(u"FaxAmmRend", unite(c, campoDi(t, u"PrefFaxAmmRend"), campoDi(t, u"FaxAmmRend")));
    rs.setField(u"EmailAmmRend", testo(c, campoDi(t, u"EmailAmmRend")));
    rs.setField(u"DataRichiestaRevisore", testo(c, campoDi(t, u"DataRichiestaRevisore")));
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
    using r140::tracciato::campoDi;
    constexpr const auto& t = r140::tracciato::kCorsi;
    rs.setField(u"RendOre", oZero(campo(c, campoDi(t, u"RendOre"))));
    rs.setField(u"RendOreTeoria", oZero(campo(c, campoDi(t, u"RendOreTeoria"))));
    rs.setField(u"RendOrePratica", kl::Variant(kl::Val(campo(c, campoDi(t, u"RendOrePratica")))));
    rs.setField(u"RendOreStage", kl::Variant(kl::Val(campo(c, campoDi(t, u"RendOreStage")))));
    const QString& maschi = campo(c, campoDi(t, u"RendAllM"));
    const QString& femmine = campo(c, campoDi(t, u"RendAllF"));
    rs.setField(u"RendAllM", oZero(maschi));
    rs.setField(u"RendAllF", oZero(femmine));
    rs.setField(u"RendVA", kl::Variant(kl::Val(maschi) + kl::Val(femmine)));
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
        const qint32 id = idAttivita(campo(c, r140::tracciato::campoDi(r140::tracciato::kCorsi, u"IdAttivita")));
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
                                using r140::tracciato::campoDi;
                                constexpr const auto& t = r140::tracciato::kConsuntivi;
                                const qint32 id = idAttivita(campo(c, campoDi(t, u"IdAttivita")));
                                const AttivitaPraticaR140::Attivita* attivita = pratica.trova(id);
                                if (!attivita) return RifiutaAttivitaR140(contesto, kEtichettaConsuntivi, id);
                                const double gruppo = caricamento::numero(campo(c, campoDi(t, u"Cod_Gruppo_M")));
                                const double spesa = caricamento::numero(campo(c, campoDi(t, u"Cod_Spesa_M")));
                                const double euro = EuroScaricato(campo(c, campoDi(t, u"Totale_Spesa_Euro")));
                                const double lire = LireDaEuroScaricato(campo(c, campoDi(t, u"Totale_Spesa_Euro")));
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
                                                 riga.setField(u"NumAllievi",
                                                               kl::Variant(
                                                                   kl::Val(campo(c, campoDi(t, u"NumAllievi")))));
                                             });
                                return true;
                            });
}
